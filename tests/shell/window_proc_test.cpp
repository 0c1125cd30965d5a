/*
 * Sends messages straight to the window procedure of a started shell and checks what comes of
 * each: calls of the keyboard and mouse callbacks, the result, a message put back in the queue, or
 * changed flags of the shell and its framework. The two recorders stand in for the program's input
 * handlers and append to lists that outlive a single test, so a test clears them before it counts.
 */
#include <gtest/gtest.h>

#include "tests/shell/shell_fixture.h"

namespace {

using namespace platform;
using kelvo_test::ShellTest;

struct Seen {
  uint32_t message;
  WPARAM wParam;
};
std::vector<Seen> keyboardSeen, mouseSeen;

// The 1 returned here is what the case table expects back from the window procedure for key and
// character messages.
int RecordKeyboard(uint32_t message, WPARAM wParam, LPARAM) {
  keyboardSeen.push_back({message, wParam});
  return 1;
}
int RecordMouse(uint32_t message, WPARAM wParam, LPARAM) {
  mouseSeen.push_back({message, wParam});
  return 1;
}

TEST_F(ShellTest, WindowProcedureRoutesMessagesToTheCallbacks) {
  struct Case {
    uint32_t message;
    WPARAM wParam;
    intptr_t result;
    size_t keyboardCalls, mouseCalls;
  };
  // WM_COMMAND is the odd row: the keyboard callback is called once, yet the result stays 0.
  // WM_SYSKEYDOWN with 'A' reaches neither callback.
  const Case cases[] = {
      {WM_KEYDOWN, 'A', 1, 1, 0},     {WM_KEYUP, 'A', 1, 1, 0},       {WM_CHAR, 'a', 1, 1, 0},
      {WM_MOUSEMOVE, 0, 1, 0, 1},     {WM_LBUTTONDOWN, 0, 1, 0, 1},   {WM_RBUTTONUP, 0, 1, 0, 1},
      {WM_MBUTTONDOWN, 0, 1, 0, 1},   {WM_COMMAND, 2, 0, 1, 0},       {WM_SYSKEYDOWN, 'A', 0, 0, 0},
  };
  SetKeyboardCallback(RecordKeyboard);
  SetMouseCallback(RecordMouse);
  for (const Case& c : cases) {
    keyboardSeen.clear();
    mouseSeen.clear();
    EXPECT_EQ(WindowProc(shell.hWndMain, c.message, c.wParam, 0), c.result) << c.message;
    EXPECT_EQ(keyboardSeen.size(), c.keyboardCalls) << c.message;
    EXPECT_EQ(mouseSeen.size(), c.mouseCalls) << c.message;
  }
  keyboardSeen.clear();
  WindowProc(shell.hWndMain, WM_COMMAND, 2, 0);
  ASSERT_EQ(keyboardSeen.size(), 1u);
  EXPECT_EQ(keyboardSeen[0].message, 273u) << "commands reach the keyboard callback as message 273";
}

TEST_F(ShellTest, WindowProcedureWithoutCallbacksLeavesInputAlone) {
  SetKeyboardCallback(nullptr);
  SetMouseCallback(nullptr);
  EXPECT_EQ(WindowProc(shell.hWndMain, WM_KEYDOWN, 'A', 0), 0);
  EXPECT_EQ(WindowProc(shell.hWndMain, WM_LBUTTONDOWN, 0, 0), 0);
  EXPECT_EQ(shell.bQuit, 0);
}

// Windows sends F10 as a system key. The procedure answers 0 and queues a plain WM_KEYDOWN, so the
// key is found by peeking, not in the recorder.
TEST_F(ShellTest, F10AsSystemKeyComesBackAsKeyDown) {
  SetKeyboardCallback(RecordKeyboard);
  keyboardSeen.clear();
  EXPECT_EQ(WindowProc(shell.hWndMain, WM_SYSKEYDOWN, VK_F10, 0), 0);
  WindowMessage message;
  ASSERT_TRUE(PeekWindowMessage(message));
  EXPECT_EQ(message.message, WM_KEYDOWN);
  EXPECT_EQ(message.wParam, static_cast<WPARAM>(VK_F10));
}

TEST_F(ShellTest, MenuLoopPausesAndResumesRendering) {
  WindowProc(shell.hWndMain, WM_ENTERMENULOOP, 0, 0);
  EXPECT_EQ(shell.pD3DApp->bPaused, 1);
  WindowProc(shell.hWndMain, WM_EXITMENULOOP, 0, 0);
  EXPECT_EQ(shell.pD3DApp->bPaused, 0);
}

TEST_F(ShellTest, AltEnterTogglesFullscreenOnlyForProgrammers) {
  // The framework starts fullscreen in the 640 x 480 menu mode.
  ASSERT_EQ(shell.pD3DApp->bFullscreen, 1);
  // The same command is sent before and after the programmer flag is set, so only the flag can
  // account for the change.
  WindowProc(shell.hWndMain, WM_COMMAND, 0x10007, 0);
  EXPECT_EQ(shell.pD3DApp->bFullscreen, 1);
  shell.bIsProgrammer = 1;
  WindowProc(shell.hWndMain, WM_COMMAND, 0x10007, 0);
  EXPECT_EQ(shell.pD3DApp->bFullscreen, 0);
  EXPECT_EQ(shell.pD3DApp->ClientSize.Width, 640);
  EXPECT_EQ(shell.pD3DApp->ClientSize.Height, 480);
  WindowProc(shell.hWndMain, WM_COMMAND, 0x10007, 0);
  EXPECT_EQ(shell.pD3DApp->bFullscreen, 1);
}

TEST_F(ShellTest, DestroyingTheWindowRaisesTheQuitRequestOnly) {
  WindowProc(shell.hWndMain, WM_CLOSE, 0, 0);
  EXPECT_EQ(shell.bQuit, 1);
  EXPECT_EQ(shell.hWndMain, nullptr);
  EXPECT_NE(GetGame(), nullptr) << "the teardown waits for the end of the pass";
}

}  // namespace
