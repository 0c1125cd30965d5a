/*
 * Sets up the sound manager and runs its message loop. The constructor fills the slot table before
 * InitSound, because loading takes the file names from that table; when InitSound fails, bFailed
 * makes Execute return 0. Execute empties the queue in one pass and hands cues, controls and typed
 * characters to their handlers.
 */
#include "audio/sound_obj.h"

#include "core/control_messages.h"
#include "core/error_report.h"
#include "core/game.h"
#include "core/settings_messages.h"
#include "core/sound_control_messages.h"
#include "platform/clock.h"
#include "platform/random.h"

CSoundObj::CSoundObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, SOUND_PROCESS_ID, 0, kClassMask) {
  BuildSlotTable();
  platform::SeedRand(platform::TimeGetTime());
  if (!InitSound(game->hWnd)) {
    bFailed = 1;
    ReportError("926: InitSound FAILED");
  }
}

CSoundObj::~CSoundObj() {
  // The volume goes back first, while pDirectSound still points to the device.
  RestoreMasterVolume();
  ReleaseDirectSound();
}

int CSoundObj::Execute() {
  if (bFailed) return 0;
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    // Without sound the queue is still emptied, but nothing is answered.
    if (!bSoundEnabled) continue;
    switch (message.MsgClass) {
      case SOUND_CUE_MESSAGE_CLASS:
        if (bEffectsOn) OnSoundRequest(message);
        break;
      case SOUND_CONTROL_MESSAGE_CLASS: OnSoundControl(message); break;
      case CONTROL_MESSAGE_CLASS:
        if (message.MsgId == kControlChar && pGame->bIsProgrammer) OnTypedCharacter(message);
        break;
    }
  }
  return 1;
}

// Programmer keys: "?" asks for the settings notice, "{" pauses and "}"
// resumes every sound.
void CSoundObj::OnTypedCharacter(const ProcessMsg& message) {
  switch (message.Value1) {
    case '?': Post(SETTINGS_MESSAGE_CLASS, kSettingsAskedNotice); break;
    case '{': Post(SOUND_CONTROL_MESSAGE_CLASS, kPauseSounds); break;
    case '}': Post(SOUND_CONTROL_MESSAGE_CLASS, kResumeSounds); break;
  }
}
