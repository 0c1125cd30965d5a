/*
 * Connects the prompt decisions to the running program: DecideGameKey updates GamePromptFlags and
 * returns an outcome, which HandleGameKeys applies in a fixed order of paused-step guard, actions,
 * framework pause and text. KeyboardCallback feeds it and posts a character on only when the
 * result is not 0.
 */
#include "shell/game_keys.h"

#include "audio/sound_obj.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/sound_control_messages.h"
#include "shell/game_control_message.h"
#include "shell/shell_state.h"
#include "core/system_requests.h"
#include "platform/input/system_cursor.h"

PromptFlags GamePromptFlags;

namespace {

// Without a framework this counts as the menus, where 'p' and 'Q' open nothing.
bool FrameworkInFlight() { return shell.pD3DApp && shell.pD3DApp->bFlight; }

// The sound manager's pause, when there is a sound manager.
void PauseSounds(CGame* game, int32_t on) {
  CProcessObj* sound = game ? game->FindProcess(SOUND_PROCESS_ID) : nullptr;
  if (sound) static_cast<CSoundObj*>(sound)->PauseSounds(on);
}

void CarryOut(PromptAction action, CGame* game) {
  switch (action) {
    case PromptAction::kShowCursor:
      platform::ShowSystemCursor(true);
      platform::MoveSystemCursor(0, 0);
      break;
    case PromptAction::kHideCursor: platform::ShowSystemCursor(false); break;
    case PromptAction::kPostResumeSounds: PostGlobal(SOUND_CONTROL_MESSAGE_CLASS, kResumeSounds); break;
    case PromptAction::kPauseSounds: PauseSounds(game, 1); break;
    case PromptAction::kResumeSounds: PauseSounds(game, 0); break;
    case PromptAction::kPostStopSounds:
      PostGlobal(SOUND_CONTROL_MESSAGE_CLASS, kStopAllSounds, MessageValue::FromInt(game ? game->SoundVolumes[0] : 0));
      break;
    case PromptAction::kPostReturnToMenus: PostGlobal(SYSTEM_MESSAGE_CLASS, kSystemReturnToMenus); break;
    case PromptAction::kQuit: QuitApp(); break;
  }
}

}  // namespace

int HandleGameKeys(uint32_t message, uint32_t key) {
  CGame* game = GetGame();
  if (message != platform::WM_CHAR && message != kCommandMessage) return 1;
  const GameKeySource source = message == platform::WM_CHAR ? GameKeySource::kCharacter : GameKeySource::kCommand;
  const bool bNetworkGame = game && game->IsNetworkGame();
  GameKeyOutcome outcome = DecideGameKey(GamePromptFlags, source, key, FrameworkInFlight(), bNetworkGame);
  // 0 lets the main loop's PausedStep run once during this pause, 1 holds it back, and -1 keeps
  // the old value.
  if (outcome.pausedStepDone >= 0) shell.bPausedStepDone = outcome.pausedStepDone;
  for (PromptAction action : outcome.actions) CarryOut(action, game);
  // Runs after each character and command, not just prompt keys, so the framework's pause follows
  // the flag; unpausing also resets the frame statistics.
  AppPause(GamePromptFlags.bPromptOpen);
  // Drawn after pausing, when the main loop renders no more frames that would paint over the text.
  if (outcome.pPromptText) DrawGameControlMessage(game ? game->hWnd : nullptr, outcome.pPromptText);
  return outcome.result;
}
