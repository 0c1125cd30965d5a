/*
 * Drives the headless shell's main loop with scripted input and pass limits, and checks how it
 * renders, pauses, quits, fails and rests. ShellProcess objects leave their names in a Log when
 * they execute, so the number and order of entries tell which frames ran. Tests of the program's
 * end call RunMainLoop, which also tears the game down; the others step with RunPasses and leave
 * the shell up for the fixture. IdleRestTest swaps the event wait for a recorder, so rests can be
 * counted without sleeping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "core/screen_messages.h"
#include "core/sound_control_messages.h"
#include "core/system_requests.h"
#include "platform/clock.h"
#include "platform/movie/movie_libraries.h"
#include "platform/window/idle_rest.h"
#include "platform/window/presenter.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/movie_libraries_loaded.h"

namespace {

using kelvo_test::MovieLibrariesLoaded;
using kelvo_test::ShellProcess;
using kelvo_test::ShellTest;
using Log = std::vector<std::string>;

size_t Count(const Log& log, const std::string& name) { return std::count(log.begin(), log.end(), name); }

TEST_F(ShellTest, OrderlyQuitAfterTheFrameLimit) {
  Log log;
  new ShellProcess(20, 0, &log, "listed");
  platform::SetMaxPasses(100);
  EXPECT_EQ(RunMainLoop(), 0);
  EXPECT_EQ(log.size(), 100u) << "one frame per pass";
  EXPECT_EQ(GetGame(), nullptr) << "the teardown ran";
}

// Unloading FFmpeg's hundred libraries one by one took tens of milliseconds
// of the quit; the exit drops them with the process. Run in a child, whose
// libraries then stay loaded.
TEST_F(ShellTest, TheQuitLeavesAPlayingMoviesLibrariesToTheExit) {
  // The parent sees only the child's exit status and stderr, so the child folds its three
  // conditions into the exit code: a loop result of 0, the game torn down, the libraries still
  // loaded.
  EXPECT_EXIT(
      {
        ShellProcess* player = new ShellProcess(20, 0, nullptr, "player");
        player->onExecute = [held = std::make_shared<platform::MovieLibraries>()] {};
        platform::SetMaxPasses(1);
        const int exitCode = RunMainLoop();
        std::exit(exitCode == 0 && GetGame() == nullptr && MovieLibrariesLoaded() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(ShellTest, ThirdFailedFrameEndsTheProgramWithItsText) {
  Log log;
  ShellProcess* failing = new ShellProcess(20, 0, &log, "failing");
  // With fail set, Execute returns 0. The process logs once in pass 1; passes 2 and 3 count as
  // failed without running it, and the third ends the loop well short of the limit of 50.
  failing->fail = true;
  platform::SetMaxPasses(50);
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunMainLoop(), kRunAborted);
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_NE(shown.find("Rendering has failed too many times.  Aborting execution.\n\r\n"), std::string::npos) << shown;
  EXPECT_EQ(platform::CurrentPass(), 3u);
  EXPECT_EQ(log.size(), 1u) << "after the first failure no process runs";
  EXPECT_EQ(GetGame(), nullptr);
}

TEST_F(ShellTest, QuitDuringAFrameTearsDownAfterTheFrame) {
  UseScript("1 text y\n");  // the pass's message is no quit message
  Log log;
  ShellProcess* quitter = new ShellProcess(20, 0, &log, "quitter");
  quitter->onExecute = [] { QuitApp(); };
  new ShellProcess(21, 0, &log, "after");
  new ShellProcess(18, 0, &log, "overlay");
  // Only a backstop: if the quit were lost, the loop would still end and the pass count of 1 below
  // would fail, instead of the test hanging.
  platform::SetMaxPasses(10);
  EXPECT_EQ(RunMainLoop(), 0);
  EXPECT_EQ(log, (Log{"quitter", "after", "overlay"})) << "the frame runs to its end";
  EXPECT_EQ(platform::CurrentPass(), 1u);
  EXPECT_EQ(GetGame(), nullptr);
}

TEST_F(ShellTest, PausedStepActsOncePerPrompt) {
  Log log;
  // The listener gets a null log, so its own runs stay out of the comparison; it only gathers the
  // messages of the two classes in its mask.
  ShellProcess* listener =
      new ShellProcess(30, SCREEN_MESSAGE_CLASS | SOUND_CONTROL_MESSAGE_CLASS, nullptr, "listener");
  new ShellProcess(11, 0, &log, "cursor");
  new ShellProcess(20, 0, &log, "listed");
  AppPause(1);
  RunPasses(4);
  EXPECT_EQ(log, (Log{"cursor"})) << "no frame while paused; the paused step ran once";
  ASSERT_EQ(listener->Inbox.size(), 2u);
  EXPECT_EQ(listener->Inbox[0].MsgClass, int32_t(SCREEN_MESSAGE_CLASS));
  EXPECT_EQ(listener->Inbox[0].MsgId, SCREEN_CURSOR_OFF);
  EXPECT_EQ(listener->Inbox[1].MsgClass, int32_t(SOUND_CONTROL_MESSAGE_CLASS));
  EXPECT_EQ(listener->Inbox[1].MsgId, kPauseSounds);

  // Clearing the flag arms the paused step again. Three more passes add one run of the cursor,
  // from 1 to 2, and one more pair of messages, from 2 to 4, since nothing here empties the inbox.
  shell.bPausedStepDone = 0;  // a "Q" or "p" prompt opens
  RunPasses(3);
  EXPECT_EQ(Count(log, "cursor"), 2u);
  EXPECT_EQ(listener->Inbox.size(), 4u);

  AppPause(0);
  RunPasses(2);
  EXPECT_EQ(Count(log, "listed"), 2u) << "frames run again after the resume";
}

TEST_F(ShellTest, ClosingTheWindowQuitsInOrder) {
  UseScript("3 quit\n");
  Log log;
  new ShellProcess(20, 0, &log, "listed");
  platform::SetMaxPasses(100);
  // Passes 1 and 2 each log a frame; pass 3 takes the quit and logs none, hence 3 passes but 2
  // entries.
  EXPECT_EQ(RunMainLoop(), 0);
  EXPECT_EQ(platform::CurrentPass(), 3u);
  EXPECT_EQ(log.size(), 2u) << "the closing pass renders no frame";
}

TEST_F(ShellTest, AnExceptionInAFrameEndsTheProgramWithTheFatalText) {
  EXPECT_EXIT(
      {
        ShellProcess* thrower = new ShellProcess(20, 0, nullptr, "thrower");
        thrower->onExecute = [] { throw 1; };
        platform::WindowMessage message;
        RunMainLoopPass(message);
      },
      testing::ExitedWithCode(EXIT_FAILURE), "FATAL ERROR:  This Session Is Terminating.  Exiting To Desktop.");
}

struct InputRecord {
  uint32_t message;
  platform::WPARAM wParam;
};
// At file level because the callback is a plain function and can capture nothing; the test clears
// it before each script.
std::vector<InputRecord> keyboardSeen;

int RecordKeyboard(uint32_t message, platform::WPARAM wParam, platform::LPARAM) {
  keyboardSeen.push_back({message, wParam});
  return 1;
}

TEST_F(ShellTest, AcceleratorsTurnKeysIntoCommands) {
  struct Case {
    const char* script;
    std::vector<InputRecord> expected;
  };
  // An accelerator replaces only the key-down; the key-up still arrives as itself. The last two
  // cases are the counter-examples: ESCAPE with key 16 held, and A without key 17, stay plain
  // key-downs.
  const Case cases[] = {
      {"1 key ESCAPE press\n", {{273, 0x10002}, {platform::WM_KEYUP, platform::VK_ESCAPE}}},
      {"1 key 17 down\n1 key A press\n1 key 17 up\n",
       {{platform::WM_KEYDOWN, 17}, {273, 0x1001A}, {platform::WM_KEYUP, 'A'}, {platform::WM_KEYUP, 17}}},
      {"1 key 16 down\n1 key ESCAPE down\n", {{platform::WM_KEYDOWN, 16}, {platform::WM_KEYDOWN, platform::VK_ESCAPE}}},
      {"1 key A down\n", {{platform::WM_KEYDOWN, 'A'}}},
  };
  SetKeyboardCallback(RecordKeyboard);
  for (const Case& c : cases) {
    // Every script here starts at pass 1, so the event source must start over before the next one
    // is set.
    platform::ResetEventSource();
    keyboardSeen.clear();
    UseScript(c.script);
    RunPasses(6);
    // Fatal on purpose: the loop below indexes both lists by the expected size.
    ASSERT_EQ(keyboardSeen.size(), c.expected.size()) << c.script;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(keyboardSeen[i].message, c.expected[i].message) << c.script << " #" << i;
      EXPECT_EQ(keyboardSeen[i].wParam, c.expected[i].wParam) << c.script << " #" << i;
    }
  }
}

TEST_F(ShellTest, SystemProcessDeletesEachRequestedProcessOnce) {
  Log log;
  ShellProcess* doomed = new ShellProcess(20, 0, &log, "doomed");
  PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, doomed);
  // This second request names a process that the first one already deletes, and the third names
  // none; both must pass without harm.
  PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, doomed);
  PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess);
  RunPasses(2);
  EXPECT_EQ(log, Log{}) << "deleted at the start of the next frame, before it runs";
  EXPECT_EQ(GetGame()->FindProcess(20), nullptr);
}


// The idle rest's waits, recorded instead of waited.
std::vector<uint32_t> restsAsked;
void RecordRest(uint32_t timeoutMs) { restsAsked.push_back(timeoutMs); }

// A headless shell whose idle passes rest as a window's do, on the real
// clock, with the waits recorded.
class IdleRestTest : public ShellTest {
 protected:
  // The base class starts the shell, so it comes first. The recorder and the idle rest are in
  // place before the opening passes run, so those passes may record waits too; RestsIn drops them.
  void SetUp() override {
    ShellTest::SetUp();
    previousWait_ = platform::SetEventWait(RecordRest);
    platform::SetHeadlessIdleRest(true);
    platform::SetFixedClockStep(0);
    RunPasses(kPassesToUnchangedPage);
  }
  void TearDown() override {
    // The wait function is a setting outside the fixture, so the former one is put back before
    // later tests run.
    platform::SetEventWait(previousWait_);
    platform::SetHeadlessIdleRest(false);
    ShellTest::TearDown();
  }

  // The waits asked for in the next passes.
  std::vector<uint32_t> RestsIn(int passes) {
    restsAsked.clear();
    RunPasses(passes);
    return restsAsked;
  }

  // The start movies are over and the main menu is drawn.
  static constexpr int kPassesToUnchangedPage = 10;
  platform::EventWait previousWait_ = nullptr;
};

TEST_F(IdleRestTest, AnUnchangedMenuPageWaitsOneRefreshEachPass) {
  // 1000 ms / 60 is 16.67, cut to 16 whole milliseconds.
  EXPECT_EQ(RestsIn(5), std::vector<uint32_t>(5, 16u)) << "one refresh of a 60 Hz display, every pass";
}

TEST_F(IdleRestTest, APassWithAMessageOrAPictureDoesNotWait) {
  std::vector<uint16_t> pixels(640 * 480);
  bool drawing = false;
  ShellProcess* painter = new ShellProcess(20, 0, nullptr, "painter");
  // The painter stays for all the cases and reads the flag by reference, so a case switches
  // drawing on without making a new process. The case that does neither shows that the painter
  // alone does not keep a pass from resting.
  painter->onExecute = [&] {
    if (drawing) platform::Present(platform::PackedPixels16(pixels.data(), 640, 480));
  };
  struct Case {
    const char* pass;
    std::function<void()> make;
    size_t rests;
  };
  const Case cases[] = {
      {"takes a message", [] { platform::PostWindowMessage({platform::WM_SETCURSOR, 0, 0}); }, 0},
      {"presents a picture", [&] { drawing = true; }, 0},
      {"does neither", [] {}, 1},
  };
  for (const Case& c : cases) {
    drawing = false;
    c.make();
    EXPECT_EQ(RestsIn(1).size(), c.rests) << "a pass that " << c.pass;
  }
}

TEST_F(IdleRestTest, RunsThatKeepTheirTimingNeverWait) {
  struct Case {
    const char* run;
    std::function<void()> set;
  };
  // The script's only line is due in pass 1000, far beyond the four passes run, so it is the
  // presence of a script that stops the waits, not a message from it.
  const Case cases[] = {
      {"fixed clock step", [] { platform::SetFixedClockStep(10); }},
      {"input script", [this] { UseScript("1000 text x\n"); }},
      {"headless", [] { platform::SetHeadlessIdleRest(false); }},
      {"paused", [] { AppPause(1); }},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_TRUE(RestsIn(4).empty()) << c.run;
    // All four settings are undone whichever case ran, so the next starts from a resting shell.
    // The four rests then expected prove that the case's setting, not something left behind, had
    // stopped them.
    platform::SetFixedClockStep(0);
    platform::ResetEventSource();
    platform::SetHeadlessIdleRest(true);
    AppPause(0);
    EXPECT_EQ(RestsIn(4).size(), 4u) << "back to a resting run after the " << c.run;
  }
}

}  // namespace
