// The main window's procedure: the debug word and keyboard and mouse messages to the input
// callbacks, accelerator commands, menu-loop pauses and the window's end.

#include "menus/key_sequences.h"
#include "shell/shell_state.h"
#include "platform/input/event_source.h"

namespace {

using namespace platform;

constexpr uint16_t kToggleWindowCommand = 7;
// The message number under which the keyboard callback receives accelerator commands.
constexpr uint32_t kCommandMessage = 273;

// A close request goes back through WindowProc as WM_DESTROY, so both ways of ending the window
// raise the quit request in one place.
intptr_t DefWindowProc(void* window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  // Closing the window destroys it.
  if (message == WM_CLOSE) return WindowProc(window, WM_DESTROY, 0, 0);
  return 0;
}

// Needs a non-null shell.pD3DApp, which WindowProc checks. A failed switch in either direction
// ends the run with kRunAborted.
void ToggleFullscreen() {
  bool ok = shell.pD3DApp->bFullscreen
                ? D3DAppWindow(shell.pD3DApp->ClientSize.Width, shell.pD3DApp->ClientSize.Height)
                : D3DAppSetFullscreenMode(shell.pD3DApp->CurMode);
  if (ok) return;
  ReportD3DAppError();
  AbortApp();
}

bool IsMouseMessage(uint32_t message) {
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return true;
    default: return false;
  }
}

}  // namespace

// There is one callback at a time, and a new one replaces the old. Null turns it off, as
// WindowProc tests before calling.
int SetKeyboardCallback(InputCallback callback) {
  shell.KeyboardCallback = callback;
  return 1;
}

int SetMouseCallback(InputCallback callback) {
  shell.MouseCallback = callback;
  return 1;
}

intptr_t WindowProc(void* window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  int32_t handled = 0;
  intptr_t result = 0;
  // The framework sees each message first; one it has handled goes no further.
  if (!D3DAppFilterWindowMessage(&handled, &result, window, message, wParam, lParam)) {
    ReportD3DAppError();
    AbortApp();
    return 0;
  }
  if (handled) return result;

  switch (message) {
    case WM_DESTROY:
      shell.hWndMain = nullptr;
      QuitApp();
      break;
    case WM_CHAR:
      // The character goes on to the keyboard callback as well.
      CheckDebugKeyWord(static_cast<char>(wParam));
      [[fallthrough]];
    case WM_KEYDOWN:
    case WM_KEYUP:
      // A nonzero result means the callback has used the message up.
      if (shell.KeyboardCallback && shell.KeyboardCallback(message, wParam, lParam)) return 1;
      break;
    case WM_SYSKEYDOWN:
      // Windows reports F10 as a system key. Posting it again as WM_KEYDOWN lets the keyboard
      // callback get it like other keys.
      if (wParam == static_cast<WPARAM>(VK_F10)) {
        PostWindowMessage({WM_KEYDOWN, wParam, lParam});
        return 0;
      }
      break;
    case WM_COMMAND:
      if (shell.KeyboardCallback) shell.KeyboardCallback(kCommandMessage, wParam, 0);
      // The command is in the low 16 bits: a wParam of 0x10007 gives 7. The callback's result
      // above does not stop the toggle.
      if ((wParam & 0xFFFF) == kToggleWindowCommand && shell.bIsProgrammer && shell.pD3DApp) ToggleFullscreen();
      return 0;
    case WM_ENTERMENULOOP: AppPause(1); break;
    case WM_EXITMENULOOP: AppPause(0); break;
    default:
      if (IsMouseMessage(message) && shell.MouseCallback && shell.MouseCallback(message, wParam, lParam)) return 1;
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}
