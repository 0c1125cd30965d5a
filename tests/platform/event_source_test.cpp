#include "platform/input/event_source.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/input/virtual_keys.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace platform;

class EventSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEventSource();
    SetMaxPasses(std::nullopt);
  }
  void TearDown() override {
    ResetEventSource();
    SetMaxPasses(std::nullopt);
  }

  void UseScript(const char* text) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript(text, script, error)) << error;
    SetInputScript(std::move(script));
  }

  // Runs passes, taking one message per pass as the main loop does.
  std::vector<WindowMessage> RunPasses(int passes) {
    std::vector<WindowMessage> taken;
    for (int i = 0; i < passes; ++i) {
      BeginMainLoopPass();
      WindowMessage message;
      if (PeekWindowMessage(message)) taken.push_back(message);
      EndMainLoopPass();
    }
    return taken;
  }
};

TEST_F(EventSourceTest, ScriptEventsArriveOneMessagePerPassFromTheirPass) {
  UseScript("2 click 300 200\n2 text ok\n");
  BeginMainLoopPass();
  WindowMessage message;
  EXPECT_FALSE(PeekWindowMessage(message)) << "nothing is due at pass 1";
  std::vector<WindowMessage> taken = RunPasses(5);
  ASSERT_EQ(taken.size(), 5u);
  const uint32_t expected[] = {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_CHAR, WM_CHAR};
  for (size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(taken[i].message, expected[i]) << i;
  EXPECT_EQ(taken[1].lParam, (200 << 16) | 300);
  EXPECT_EQ(taken[1].wParam, MK_LBUTTON);
  EXPECT_EQ(taken[3].wParam, static_cast<WPARAM>('o'));
}

TEST_F(EventSourceTest, NegativePositionsPackAsSixteenBitWords) {
  LPARAM packed = MakeMouseLParam(-1, -2);
  EXPECT_EQ(static_cast<uint32_t>(packed), 0xFFFEFFFFu);
  EXPECT_EQ(MouseX(packed), -1);
  EXPECT_EQ(MouseY(packed), -2);
}

TEST_F(EventSourceTest, KeyStateFollowsTakenMessages) {
  UseScript("1 key 16 down\n1 key A press\n1 key 16 up\n");
  RunPasses(1);
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  std::vector<WindowMessage> taken = RunPasses(3);
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0].message, WM_KEYDOWN);
  EXPECT_EQ(taken[1].message, WM_KEYUP);
  EXPECT_NE(taken[1].lParam & kKeyReleased, 0);
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

// A held key's auto-repeats and a moving mouse come faster than the passes
// take messages; only the last of a run waits for a pass, so a key let go
// and the next one pressed act at once.
TEST_F(EventSourceTest, RepeatsAndMotionsWaitingBehindTheirKindArePassedOver) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const auto key = [](Uint32 type, SDL_Keycode code, SDL_Scancode scancode, bool repeat) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = code;
    event.key.keysym.scancode = scancode;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  };
  const auto motion = [](int x) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = 7;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  };
  key(SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_UP, false);
  for (int i = 0; i < 10; ++i) key(SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_UP, true);
  key(SDL_KEYUP, SDLK_UP, SDL_SCANCODE_UP, false);
  key(SDL_KEYDOWN, SDLK_DOWN, SDL_SCANCODE_DOWN, false);
  for (int i = 0; i < 5; ++i) key(SDL_KEYDOWN, SDLK_DOWN, SDL_SCANCODE_DOWN, true);
  for (int x = 1; x <= 10; ++x) motion(x);
  std::vector<WindowMessage> taken = RunPasses(30);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  const struct {
    uint32_t message;
    WPARAM wParam;
  } expected[] = {{WM_KEYDOWN, VK_UP}, {WM_KEYUP, VK_UP}, {WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_DOWN}, {WM_MOUSEMOVE, 0}};
  ASSERT_EQ(taken.size(), std::size(expected));
  for (size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(taken[i].message, expected[i].message) << i;
    EXPECT_EQ(taken[i].wParam, expected[i].wParam) << i;
  }
  EXPECT_EQ(taken.back().lParam, (7 << 16) | 10) << "the last position";
}

TEST_F(EventSourceTest, CursorKeysAreExtendedAndKeypadKeysAreNot) {
  UseScript("1 key UP down\n1 key NUMPAD8 down\n");
  std::vector<WindowMessage> taken = RunPasses(2);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].wParam, static_cast<WPARAM>(VK_UP));
  EXPECT_NE(taken[0].lParam & kKeyExtended, 0);
  EXPECT_EQ(taken[1].wParam, 0x68u);
  EXPECT_EQ(taken[1].lParam & kKeyExtended, 0);
}

TEST_F(EventSourceTest, QuitLineClosesTheWindowAndTheFrameLimitAnswersQuit) {
  UseScript("2 quit\n");
  std::vector<WindowMessage> taken = RunPasses(2);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].message, WM_CLOSE);

  ResetEventSource();
  SetMaxPasses(3);
  EXPECT_TRUE(RunPasses(3).empty());
  taken = RunPasses(1);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].message, WM_QUIT);
}

TEST_F(EventSourceTest, JoystickLinesSetTheStateFromTheirPass) {
  UseScript("3 joy 100 200 5 18000\n");
  RunPasses(2);
  EXPECT_FALSE(GetScriptedJoystick().has_value());
  RunPasses(1);
  ASSERT_TRUE(GetScriptedJoystick().has_value());
  EXPECT_EQ(GetScriptedJoystick()->y, 200u);
  EXPECT_EQ(GetScriptedJoystick()->pov, 18000u);
}

// An await holds the script until its file exists; the events after it keep
// their distance in passes from it.
TEST_F(EventSourceTest, AnAwaitHoldsTheLaterEventsUntilItsFileExists) {
  kelvo_test::TempFolder folder;
  const std::filesystem::path marker = folder.Path() / "ready";
  UseScript(("2 await " + marker.string() + "\n3 key A\n").c_str());
  EXPECT_TRUE(RunPasses(6).empty());
  std::ofstream(marker) << "";
  EXPECT_TRUE(RunPasses(1).empty()) << "the await ends in this pass";
  std::vector<WindowMessage> taken = RunPasses(1);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].message, WM_KEYDOWN);
  EXPECT_EQ(taken[0].wParam, static_cast<WPARAM>('A'));
}

// A follow stops the program until its file comes, then the file's events go
// on after it: a program watching the captures answers each look with the
// keys it decides on, and names the next look in the same file. The passes
// do not run on while it thinks, so each key comes at its own pass.
TEST_F(EventSourceTest, AFollowedFileContinuesTheScriptAndThePassesWaitForIt) {
  kelvo_test::TempFolder folder;
  const std::filesystem::path first = folder.Path() / "look-2";
  const std::filesystem::path second = folder.Path() / "look-5";
  UseScript(("2 follow " + first.string() + "\n9 key B\n").c_str());
  std::ofstream(first) << "3 key A\n5 follow " << second.string() << "\n";
  std::thread player([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::ofstream(second.string() + ".part") << "6 key C\n";
    std::filesystem::rename(second.string() + ".part", second);
  });
  std::vector<std::pair<WPARAM, uint64_t>> pressed;  // key, pass
  for (int i = 0; i < 12; ++i) {
    for (const WindowMessage& message : RunPasses(1)) {
      if (message.message == WM_KEYDOWN) pressed.emplace_back(message.wParam, CurrentPass());
    }
  }
  player.join();
  const std::vector<std::pair<WPARAM, uint64_t>> expected = {{'A', 3}, {'C', 6}, {'B', 9}};
  EXPECT_EQ(pressed, expected);
}

// Keys decided at one look may fall due after the next look's follow: they
// still come at their passes while the next file is awaited and merged.
TEST_F(EventSourceTest, AFollowedFilesLaterKeysComeAfterTheNextFollowOnTime) {
  kelvo_test::TempFolder folder;
  const std::filesystem::path first = folder.Path() / "look-2";
  const std::filesystem::path second = folder.Path() / "look-4";
  UseScript(("2 follow " + first.string() + "\n").c_str());
  std::ofstream(first) << "4 follow " << second.string() << "\n8 key A down\n12 key A up\n";
  std::ofstream(second) << "10 key B\n";
  std::vector<WindowMessage> taken = RunPasses(14);
  std::vector<std::pair<uint32_t, WPARAM>> keys;
  for (const WindowMessage& message : taken) keys.emplace_back(message.message, message.wParam);
  const std::vector<std::pair<uint32_t, WPARAM>> expected = {
      {WM_KEYDOWN, 'A'}, {WM_KEYDOWN, 'B'}, {WM_KEYUP, 'B'}, {WM_KEYUP, 'A'}};
  EXPECT_EQ(keys, expected);
}

// A followed file is outside input like the script: a bad line or an event
// due before the follow ends the run rather than playing half of it.
TEST_F(EventSourceTest, ABadFollowedFileEndsTheRun) {
  for (const char* text : {"4 key A\n1 key B\n", "4 fly\n"}) {
    ResetEventSource();
    SetMaxPasses(std::nullopt);
    kelvo_test::TempFolder folder;
    const std::filesystem::path look = folder.Path() / "look";
    std::ofstream(look) << text;
    UseScript(("3 follow " + look.string() + "\n").c_str());
    std::vector<WindowMessage> taken = RunPasses(4);
    ASSERT_FALSE(taken.empty()) << text;
    EXPECT_EQ(taken.back().message, static_cast<uint32_t>(WM_QUIT)) << text;
  }
}

TEST(VirtualKeys, KeypadKeepsApartFromTheCursorBlock) {
  struct Case {
    SDL_Scancode scancode;
    bool numLock;
    int code;
    bool extended;
  };
  const Case cases[] = {
      {SDL_SCANCODE_KP_8, false, VK_UP, false},  {SDL_SCANCODE_KP_8, true, 0x68, false},
      {SDL_SCANCODE_UP, false, VK_UP, true},      {SDL_SCANCODE_UP, true, VK_UP, true},
      {SDL_SCANCODE_KP_5, false, VK_CLEAR, false}, {SDL_SCANCODE_KP_0, false, VK_INSERT, false},
      {SDL_SCANCODE_INSERT, false, VK_INSERT, true}, {SDL_SCANCODE_KP_ENTER, true, VK_RETURN, true},
      {SDL_SCANCODE_F10, false, VK_F10, false},   {SDL_SCANCODE_ESCAPE, false, VK_ESCAPE, false},
  };
  for (const Case& c : cases) {
    SDL_Keysym key{};
    key.scancode = c.scancode;
    key.sym = SDLK_UNKNOWN;
    VirtualKey virtualKey = VirtualKeyFromSdl(key, c.numLock);
    EXPECT_EQ(virtualKey.code, c.code) << SDL_GetScancodeName(c.scancode) << " numlock " << c.numLock;
    EXPECT_EQ(virtualKey.extended, c.extended) << SDL_GetScancodeName(c.scancode);
  }
  SDL_Keysym letter{};
  letter.scancode = SDL_SCANCODE_Q;
  letter.sym = SDLK_q;
  EXPECT_EQ(VirtualKeyFromSdl(letter, false).code, 'Q');
}

TEST(Clock, FixedStepAdvancesPerPass) {
  SetFixedClockStep(16);
  EXPECT_EQ(TimeGetTime(), 0u);
  AdvanceClockOnePass();
  AdvanceClockOnePass();
  EXPECT_EQ(TimeGetTime(), 32u);
  EXPECT_EQ(GetTickCount(), 32u);
  SetFixedClockStep(0);
}

}  // namespace
