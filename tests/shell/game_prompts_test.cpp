// The prompts' state table: which key opens, answers or leaves each prompt.

#include <gtest/gtest.h>

#include <string>

#include "shell/game_prompts.h"

namespace {

using A = PromptAction;
constexpr GameKeySource kChar = GameKeySource::kCharacter;
constexpr GameKeySource kCommand = GameKeySource::kCommand;

// No prompt open and every field at its default. A prompt that has been closed differs from this:
// its PromptKind stays, as the rows ending in {0, 0, 0, kind} show.
PromptFlags Closed() { return {}; }
PromptFlags Paused() { return {1, 0, 0, kPromptPause}; }
PromptFlags ExitToMenusOpen() { return {1, 0, 1, kPromptExitToMenus}; }
PromptFlags ExitGameOpen() { return {1, 1, 0, kPromptExitGame}; }

// One row: the flags before a key, the key with its setting, and what DecideGameKey must leave in
// the flags and return.
struct Case {
  const char* name;
  PromptFlags before;
  GameKeySource source;
  uint32_t key;
  bool bFlight;
  bool bNetwork;
  PromptFlags after;
  // 0 in the rows where Y or y answers an exit prompt, 1 in the others; the shell keeps a
  // character with 0 off the bus.
  int32_t result;
  const char* text;
  // 0 when p or Q opens a prompt, 1 when Esc opens one or p ends the pause, and -1 in the rows
  // that do neither.
  int32_t pausedStepDone;
  // Compared in order: ending the pause must show the cursor before it posts the sound message.
  std::vector<PromptAction> actions;
};

// Checks the fields one by one, so a failure names both the field and the row, and the remaining
// fields are still checked.
void ExpectFlags(const PromptFlags& got, const PromptFlags& want, const char* name) {
  EXPECT_EQ(got.bPromptOpen, want.bPromptOpen) << name;
  EXPECT_EQ(got.bExitGamePrompt, want.bExitGamePrompt) << name;
  EXPECT_EQ(got.bExitToMenusPrompt, want.bExitToMenusPrompt) << name;
  EXPECT_EQ(got.PromptKind, want.PromptKind) << name;
}

TEST(GamePrompts, StateTable) {
  // The opening keys are case-sensitive, while an exit prompt takes its answer in either case.
  // Only the low 16 bits of a key count: 0x10000 + 'p' is 65648, which cut to 16 bits is 112, 'p'
  // again, and so pauses the flight.
  const Case cases[] = {
      {"p pauses a flight", Closed(), kChar, 'p', true, false, Paused(), 1, kPausePromptText, 0, {A::kHideCursor}},
      {"p ends the pause", Paused(), kChar, 'p', true, false, {0, 0, 0, kPromptPause}, 1, nullptr, 1,
       {A::kShowCursor, A::kPostResumeSounds}},
      {"p refused in a network game", Closed(), kChar, 'p', true, true, Closed(), 1, nullptr, -1, {}},
      {"p in the menus is a character", Closed(), kChar, 'p', false, false, Closed(), 1, nullptr, -1, {}},
      {"P does not pause", Closed(), kChar, 'P', true, false, Closed(), 1, nullptr, -1, {}},
      {"p during the exit-game prompt", ExitGameOpen(), kChar, 'p', true, false, ExitGameOpen(), 1, nullptr, -1, {}},
      {"Q opens exit to menus", Closed(), kChar, 'Q', true, false, ExitToMenusOpen(), 1, kExitToMenusPromptText, 0,
       {A::kPauseSounds}},
      {"q does not", Closed(), kChar, 'q', true, false, Closed(), 1, nullptr, -1, {}},
      {"Q in the menus is a character", Closed(), kChar, 'Q', false, false, Closed(), 1, nullptr, -1, {}},
      {"Q during the pause", Paused(), kChar, 'Q', true, false, Paused(), 1, nullptr, -1, {}},
      {"Esc opens exit game in the menus", Closed(), kCommand, 2, false, false, ExitGameOpen(), 1,
       kExitGamePromptText, 1, {A::kPauseSounds}},
      {"Esc opens exit game in flight", Closed(), kCommand, 2, true, false, ExitGameOpen(), 1, kExitGamePromptText, 1,
       {A::kPauseSounds}},
      {"Esc during the pause", Paused(), kCommand, 2, true, false, Paused(), 1, nullptr, -1, {}},
      {"Esc during exit to menus", ExitToMenusOpen(), kCommand, 2, true, false, ExitToMenusOpen(), 1, nullptr, -1,
       {}},
      {"other command", Closed(), kCommand, 7, true, false, Closed(), 1, nullptr, -1, {}},
      {"Y quits", ExitGameOpen(), kChar, 'Y', false, false, {0, 0, 0, kPromptExitGame}, 0, nullptr, -1,
       {A::kPostStopSounds, A::kQuit}},
      {"y quits", ExitGameOpen(), kChar, 'y', true, false, {0, 0, 0, kPromptExitGame}, 0, nullptr, -1,
       {A::kPostStopSounds, A::kQuit}},
      {"Y returns to the menus", ExitToMenusOpen(), kChar, 'Y', true, false, {0, 0, 0, kPromptExitToMenus}, 0,
       nullptr, -1, {A::kPostStopSounds, A::kPostReturnToMenus}},
      {"y returns to the menus", ExitToMenusOpen(), kChar, 'y', true, false, {0, 0, 0, kPromptExitToMenus}, 0,
       nullptr, -1, {A::kPostStopSounds, A::kPostReturnToMenus}},
      {"Y without a prompt is a character", Closed(), kChar, 'Y', true, false, Closed(), 1, nullptr, -1, {}},
      {"Y during the pause", Paused(), kChar, 'Y', true, false, Paused(), 1, nullptr, -1, {}},
      {"N closes exit game", ExitGameOpen(), kChar, 'N', false, false, {0, 0, 0, kPromptExitGame}, 1, nullptr, -1,
       {A::kResumeSounds}},
      {"n closes exit to menus", ExitToMenusOpen(), kChar, 'n', true, false, {0, 0, 0, kPromptExitToMenus}, 1,
       nullptr, -1, {A::kResumeSounds}},
      {"N during the pause", Paused(), kChar, 'N', true, false, Paused(), 1, nullptr, -1, {}},
      {"key taken as 16 bits", Closed(), kChar, 0x10000 + 'p', true, false, Paused(), 1, kPausePromptText, 0,
       {A::kHideCursor}},
      {"non-ASCII character", Closed(), kChar, 0xE9, true, false, Closed(), 1, nullptr, -1, {}},
  };
  for (const Case& c : cases) {
    // DecideGameKey changes the flags in place, so each row works on a copy of its own.
    PromptFlags flags = c.before;
    GameKeyOutcome outcome = DecideGameKey(flags, c.source, c.key, c.bFlight, c.bNetwork);
    ExpectFlags(flags, c.after, c.name);
    EXPECT_EQ(outcome.result, c.result) << c.name;
    // Compares the text and not the pointers. Null becomes an empty string first, because building
    // a std::string from null is undefined.
    EXPECT_EQ(outcome.pPromptText ? std::string(outcome.pPromptText) : std::string(),
              c.text ? std::string(c.text) : std::string())
        << c.name;
    EXPECT_EQ(outcome.pausedStepDone, c.pausedStepDone) << c.name;
    EXPECT_EQ(outcome.actions, c.actions) << c.name;
  }
}

TEST(GamePrompts, OnlyOnePromptAtATime) {
  PromptFlags flags;
  // The returned outcome is not needed here; the open prompt is carried on in flags through the
  // calls that follow.
  DecideGameKey(flags, kChar, 'Q', true, false);
  for (uint32_t key : {uint32_t{'p'}, uint32_t{'Q'}}) {
    EXPECT_EQ(DecideGameKey(flags, kChar, key, true, false).pPromptText, nullptr);
  }
  // Command 2 is what the table's Esc rows send.
  EXPECT_EQ(DecideGameKey(flags, kCommand, 2, true, false).pPromptText, nullptr);
  ExpectFlags(flags, ExitToMenusOpen(), "exit to menus stays the one prompt");
  // The n clears the open flag, which lets the next command open a prompt; PromptKind then goes
  // from exit-to-menus to exit-game.
  DecideGameKey(flags, kChar, 'n', true, false);
  EXPECT_NE(DecideGameKey(flags, kCommand, 2, true, false).pPromptText, nullptr);
  ExpectFlags(flags, ExitGameOpen(), "after N another prompt may open");
}

}  // namespace
