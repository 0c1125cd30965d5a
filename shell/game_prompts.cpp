/*
 * Decides what a key does to the prompts, changing nothing but the flags passed in and returning
 * the effects as data. DecideGameKey starts from a default outcome, which lets the character go on
 * and lists no actions, and a handler fills it in. The handlers set and clear bPromptOpen together
 * with the exit flags; when it is set without either of them, the open prompt is the pause.
 */
#include "shell/game_prompts.h"

const char* const kPausePromptText = "Game paused, 'p' to continue";
const char* const kExitToMenusPromptText = "'Y' to exit to menus, 'N' to continue";
const char* const kExitGamePromptText = "'Y' to exit game, 'N' to continue";

namespace {

bool PauseAloneOpen(const PromptFlags& flags) {
  return flags.bPromptOpen && !flags.bExitGamePrompt && !flags.bExitToMenusPrompt;
}

// Closing is tested first and ignores bNetworkGame, which only bars opening. With an exit prompt
// open neither branch applies, so 'p' does nothing.
void PauseKey(PromptFlags& flags, bool bNetworkGame, GameKeyOutcome& outcome) {
  if (PauseAloneOpen(flags)) {
    outcome.pausedStepDone = 1;
    flags.bPromptOpen = 0;
    outcome.actions = {PromptAction::kShowCursor, PromptAction::kPostResumeSounds};
  } else if (!flags.bPromptOpen && !bNetworkGame) {
    flags.bPromptOpen = 1;
    // The pause lists no sound action, because a guard of 0 lets PausedStep post kPauseSounds.
    outcome.pausedStepDone = 0;
    outcome.actions = {PromptAction::kHideCursor};
    outcome.pPromptText = kPausePromptText;
    flags.PromptKind = kPromptPause;
  }
}

void ExitToMenusKey(PromptFlags& flags, GameKeyOutcome& outcome) {
  if (flags.bPromptOpen) return;
  flags.bExitToMenusPrompt = 1;
  flags.bPromptOpen = 1;
  outcome.pausedStepDone = 0;
  outcome.pPromptText = kExitToMenusPromptText;
  flags.PromptKind = kPromptExitToMenus;
  outcome.actions = {PromptAction::kPauseSounds};
}

void YesKey(PromptFlags& flags, GameKeyOutcome& outcome) {
  if (flags.bExitGamePrompt) {
    flags.bPromptOpen = 0;
    flags.bExitGamePrompt = 0;
    outcome.actions = {PromptAction::kPostStopSounds, PromptAction::kQuit};
    // Keeps an accepted 'Y' off the bus; with no exit prompt open it goes on as an ordinary
    // character.
    outcome.result = 0;
  } else if (flags.bExitToMenusPrompt) {
    outcome.actions = {PromptAction::kPostStopSounds, PromptAction::kPostReturnToMenus};
    flags.bPromptOpen = 0;
    flags.bExitToMenusPrompt = 0;
    outcome.result = 0;
  }
}

void NoKey(PromptFlags& flags, GameKeyOutcome& outcome) {
  if (flags.bExitGamePrompt) {
    flags.bExitGamePrompt = 0;
    flags.bPromptOpen = 0;
    outcome.actions.push_back(PromptAction::kResumeSounds);
  }
  if (flags.bExitToMenusPrompt) {
    flags.bExitToMenusPrompt = 0;
    flags.bPromptOpen = 0;
    outcome.actions.push_back(PromptAction::kResumeSounds);
  }
}

void CharacterKey(PromptFlags& flags, uint32_t character, bool bFlight, bool bNetworkGame,
                  GameKeyOutcome& outcome) {
  // Case counts here. UndoCapsLock has already made it follow Shift alone, so 'Q' needs Shift and
  // 'p' must come without it.
  if (bFlight && character == 'p') {
    PauseKey(flags, bNetworkGame, outcome);
  } else if (bFlight && character == 'Q') {
    ExitToMenusKey(flags, outcome);
  } else if (character == 'Y' || character == 'y') {
    YesKey(flags, outcome);
  } else if (character == 'N' || character == 'n') {
    NoKey(flags, outcome);
  }
}

void ExitGameCommand(PromptFlags& flags, GameKeyOutcome& outcome) {
  if (flags.bExitToMenusPrompt || flags.bPromptOpen) return;
  flags.bExitGamePrompt = 1;
  flags.bPromptOpen = 1;
  // Unlike the other two prompts, this one sets the guard to 1, so PausedStep does nothing while
  // it is open.
  outcome.pausedStepDone = 1;
  outcome.pPromptText = kExitGamePromptText;
  flags.PromptKind = kPromptExitGame;
  outcome.actions = {PromptAction::kPauseSounds};
}

}  // namespace

GameKeyOutcome DecideGameKey(PromptFlags& flags, GameKeySource source, uint32_t key, bool bFlight,
                             bool bNetworkGame) {
  GameKeyOutcome outcome;
  // The high word of a WM_COMMAND parameter tells its source, so an accelerator's 0x10002 becomes
  // 2, kCommandExitGame.
  const uint32_t key16 = key & 0xFFFF;
  if (source == GameKeySource::kCharacter) {
    CharacterKey(flags, key16, bFlight, bNetworkGame, outcome);
  } else if (key16 == kCommandExitGame) {
    ExitGameCommand(flags, outcome);
  }
  return outcome;
}
