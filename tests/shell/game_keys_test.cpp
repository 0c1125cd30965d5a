// The keyboard and mouse callbacks on a started shell: what reaches the bus,
// and the prompts they open and answer.

#include <gtest/gtest.h>

#include "audio/sound_obj.h"
#include "core/raw_input_messages.h"
#include "core/sound_control_messages.h"
#include "core/system_requests.h"
#include "shell/game_keys.h"
#include "shell/input_callbacks.h"
#include "tests/shell/shell_fixture.h"

namespace {

using namespace platform;
using kelvo_test::ShellProcess;
using kelvo_test::ShellTest;

// The four parts of a process message that these tests compare. With the defaulted equality
// EXPECT_EQ matches a whole drained vector, so an extra, missing or misplaced message fails.
struct Msg {
  int32_t msgClass, id, value1, value2;
  bool operator==(const Msg&) const = default;
};

class GameKeysTest : public ShellTest {
 protected:
  void SetUp() override {
    // The prompt flags are global and outlive a test, and a closed prompt still leaves its
    // PromptKind behind, so they are cleared before the shell starts.
    GamePromptFlags = {};
    ShellTest::SetUp();
    listener_ = new ShellProcess(40, SYSTEM_MESSAGE_CLASS | RAW_INPUT_MESSAGE_CLASS | SOUND_CONTROL_MESSAGE_CLASS,
                                 nullptr, "listener");
  }

  // Takes messages until GetMsg returns one of class 0, which marks the end of the queue. The
  // listener's queue is empty afterwards, so a second call would see only newer messages.
  std::vector<Msg> Drain() {
    std::vector<Msg> got;
    for (ProcessMsg m = listener_->GetMsg(); m.MsgClass; m = listener_->GetMsg()) {
      got.push_back({m.MsgClass, m.MsgId, m.Value1, m.Value2});
    }
    return got;
  }

  void Type(uint32_t character) { KeyboardCallback(WM_CHAR, character, 0); }
  void Command(uint32_t command) { KeyboardCallback(kCommandMessage, command, 0); }
  void InFlight() { shell.pD3DApp->bFlight = 1; }

  ShellProcess* listener_ = nullptr;
  // Character and key-up messages carry the Shift state in value2 as a packed float: 0.0 with
  // Shift up, 1.0 with it held. Key-down messages carry a plain 0 there.
  const int32_t noShift_ = FloatToValue(0.0f);
};

TEST_F(GameKeysTest, KeypadKeysKeepOneCodeFromPressToRelease) {
  // Num Lock is off: keypad 8 arrives as VK_UP without the extended bit, the
  // cursor block's arrow with it.
  KeyboardCallback(WM_KEYDOWN, VK_UP, 0);
  KeyboardCallback(WM_KEYUP, VK_UP, 0);
  KeyboardCallback(WM_KEYDOWN, VK_UP, kKeyExtended);
  KeyboardCallback(WM_KEYUP, VK_UP, kKeyExtended);
  // 0x68 is VK_NUMPAD8 and 38 is VK_UP. The release must carry the same code as the press, or
  // whoever tracks held keys by code would see keypad 8 stay down.
  EXPECT_EQ(Drain(), (std::vector<Msg>{{RAW_INPUT_MESSAGE_CLASS, kRawKeyDown, 0x68, 0},
                                       {RAW_INPUT_MESSAGE_CLASS, kRawKeyUp, 0x68, noShift_},
                                       {RAW_INPUT_MESSAGE_CLASS, kRawKeyDown, 38, 0},
                                       {RAW_INPUT_MESSAGE_CLASS, kRawKeyUp, 38, noShift_}}));
}

TEST_F(GameKeysTest, CharactersReachTheBusUnlessTheyAnswerAPrompt) {
  Type('Y');
  Type(0xE9);  // outside ASCII: passes unchanged
  Command(kCommandExitGame);
  EXPECT_EQ(GamePromptFlags.bExitGamePrompt, 1);
  EXPECT_EQ(shell.pD3DApp->bPaused, 1);
  Type('n');
  EXPECT_EQ(GamePromptFlags.bPromptOpen, 0);
  EXPECT_EQ(shell.pD3DApp->bPaused, 0);
  // The 'n' that closes the prompt is posted too; of the answers only Y, in either case, is kept
  // off the bus. The exit command itself posts no raw input.
  EXPECT_EQ(Drain(), (std::vector<Msg>{{RAW_INPUT_MESSAGE_CLASS, kRawChar, 'Y', noShift_},
                                       {RAW_INPUT_MESSAGE_CLASS, kRawChar, 0xE9, noShift_},
                                       {RAW_INPUT_MESSAGE_CLASS, kRawChar, 'n', noShift_}}));
}

TEST_F(GameKeysTest, WithCapsLockOnLetterCaseFollowsShift) {
  // Caps Lock pressed and released, as the event source sees keys taken.
  WindowMessage taken;
  for (uint32_t message : {WM_KEYDOWN, WM_KEYUP}) {
    PostWindowMessage({message, VK_CAPITAL, 0});
    ASSERT_TRUE(PeekWindowMessage(taken));
  }
  // The character arrives with Caps Lock already applied, so the case is set again from Shift
  // alone: 'A' with Shift up becomes 'a', and 'a' with Shift down becomes 'A'.
  Type('A');  // "a" typed with Caps Lock on
  PostWindowMessage({WM_KEYDOWN, VK_SHIFT, 0});
  ASSERT_TRUE(PeekWindowMessage(taken));
  Type('a');  // Shift+"a" with Caps Lock on
  const int32_t shift = FloatToValue(1.0f);
  std::vector<Msg> got = Drain();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], (Msg{RAW_INPUT_MESSAGE_CLASS, kRawChar, 'a', noShift_}));
  EXPECT_EQ(got[1], (Msg{RAW_INPUT_MESSAGE_CLASS, kRawChar, 'A', shift}));
}

TEST_F(GameKeysTest, EscBeforeTheSoundManagerExistsOpensThePrompt) {
  // No pass has run, so there is no sound process: pausing on the prompt and resuming on N must
  // both work without one.
  ASSERT_EQ(GetGame()->FindProcess(SOUND_PROCESS_ID), nullptr);
  Command(kCommandExitGame);
  EXPECT_EQ(GamePromptFlags.bExitGamePrompt, 1);
  Type('N');
  EXPECT_EQ(GamePromptFlags.bPromptOpen, 0);
}

TEST_F(GameKeysTest, PromptsPauseAndResumeTheSoundManager) {
  RunPasses(1);
  auto* sound = static_cast<CSoundObj*>(GetGame()->FindProcess(SOUND_PROCESS_ID));
  ASSERT_NE(sound, nullptr);
  InFlight();
  Type('Q');
  EXPECT_EQ(sound->bSoundsPaused, 1);
  EXPECT_EQ(shell.bPausedStepDone, 0) << "the paused step runs once for this prompt";
  Type('N');
  EXPECT_EQ(sound->bSoundsPaused, 0);
}

TEST_F(GameKeysTest, YesOnExitToMenusStopsSoundsAndAsksForTheMenus) {
  InFlight();
  // An unusual volume shows where value1 of the stop message comes from: SoundVolumes[0], here 77.
  GetGame()->SoundVolumes[0] = 77;
  Type('Q');
  Type('y');
  EXPECT_EQ(Drain(), (std::vector<Msg>{{RAW_INPUT_MESSAGE_CLASS, kRawChar, 'Q', noShift_},
                                       {SOUND_CONTROL_MESSAGE_CLASS, kStopAllSounds, 77, 0},
                                       {SYSTEM_MESSAGE_CLASS, kSystemReturnToMenus, 0, 0}}));
  EXPECT_EQ(shell.bQuit, 0);
}

TEST_F(GameKeysTest, YesOnExitGameQuits) {
  Command(kCommandExitGame);
  Type('Y');
  EXPECT_EQ(Drain(), (std::vector<Msg>{{SOUND_CONTROL_MESSAGE_CLASS, kStopAllSounds, 100, 0}}));
  EXPECT_EQ(shell.bQuit, 1);
}

TEST_F(GameKeysTest, PauseOnlyOutsideANetworkGame) {
  InFlight();
  // A nonzero entry 5 marks a network game, where 'p' opens nothing yet still goes out as a
  // character.
  GetGame()->NetValues[5] = 1;
  Type('p');
  EXPECT_EQ(GamePromptFlags.bPromptOpen, 0);
  GetGame()->NetValues[5] = 0;
  Type('p');
  EXPECT_EQ(GamePromptFlags.PromptKind, kPromptPause);
  EXPECT_EQ(shell.pD3DApp->bPaused, 1);
  Type('p');
  EXPECT_EQ(shell.pD3DApp->bPaused, 0);
  EXPECT_EQ(shell.bPausedStepDone, 1);
  // All three 'p' presses are posted. The third ends the pause, and its resume message comes
  // before its character because the prompt's actions are carried out first.
  EXPECT_EQ(Drain(), (std::vector<Msg>{{RAW_INPUT_MESSAGE_CLASS, kRawChar, 'p', noShift_},
                                       {RAW_INPUT_MESSAGE_CLASS, kRawChar, 'p', noShift_},
                                       {SOUND_CONTROL_MESSAGE_CLASS, kResumeSounds, 0, 0},
                                       {RAW_INPUT_MESSAGE_CLASS, kRawChar, 'p', noShift_}}));
}

TEST_F(GameKeysTest, OnlyMovesAndButtonPressesOfLeftAndRightReachTheBus) {
  const LPARAM at = MakeMouseLParam(100, 200);
  for (uint32_t message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDOWN,
                           WM_MBUTTONUP}) {
    MouseCallback(message, 0, at);
  }
  const int32_t packed = static_cast<int32_t>(at);
  // Seven messages go in and three come out: both releases and the middle button are dropped.
  EXPECT_EQ(Drain(), (std::vector<Msg>{{RAW_INPUT_MESSAGE_CLASS, kRawMouseMove, packed, 0},
                                       {RAW_INPUT_MESSAGE_CLASS, kRawLeftDown, packed, 0},
                                       {RAW_INPUT_MESSAGE_CLASS, kRawRightDown, packed, 0}}));
}

}  // namespace
