#include "audio/sound_obj.h"

#include "core/error_report.h"
#include "core/game.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

constexpr uint32_t kClassControlInput = 0x2;
constexpr uint32_t kClassSoundRequest = 0x4;
constexpr uint32_t kClassSoundControl = 0x800;
constexpr uint32_t kClassSettingsNotice = 0x2000;
constexpr int32_t kTypedCharacter = 9;
constexpr int32_t kPauseSounds = 1215;
constexpr int32_t kResumeSounds = 1216;

}  // namespace

CSoundObj::CSoundObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, kProcessId, 0, kClassMask) {
  BuildSlotTable();
  platform::SeedRand(platform::TimeGetTime());
  if (!InitSound(game->hWnd)) {
    bFailed = 1;
    ReportError("926: InitSound FAILED");
  }
}

CSoundObj::~CSoundObj() {
  RestoreMasterVolume();
  ReleaseDirectSound();
}

int CSoundObj::Execute() {
  if (bFailed) return 0;
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    if (!bSoundEnabled) continue;
    switch (message.MsgClass) {
      case kClassSoundRequest:
        if (bEffectsOn) OnSoundRequest(message);
        break;
      case kClassSoundControl: OnSoundControl(message); break;
      case kClassControlInput:
        if (message.MsgId == kTypedCharacter && pGame->bIsProgrammer) OnTypedCharacter(message);
        break;
    }
  }
  return 1;
}

// Programmer keys: "?" asks for the settings notice, "{" pauses and "}"
// resumes every sound.
void CSoundObj::OnTypedCharacter(const ProcessMsg& message) {
  switch (message.Value1) {
    case '?': Post(kClassSettingsNotice, 2, 0, 0, nullptr); break;
    case '{': Post(kClassSoundControl, kPauseSounds, 0, 0, nullptr); break;
    case '}': Post(kClassSoundControl, kResumeSounds, 0, 0, nullptr); break;
  }
}
