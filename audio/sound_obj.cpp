#include "audio/sound_obj.h"

CSoundObj::CSoundObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, SOUND_PROCESS_ID, 0, kClassMask) {}

int CSoundObj::Execute() {
  if (bFailed) return 0;
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    if (Requests.size() == kRecordedRequests) Requests.pop_front();
    Requests.push_back(std::move(message));
  }
  return 1;
}

int CSoundObj::PauseSounds(int32_t on) {
  ++PauseCalls;
  bSoundsPaused = on ? 1 : 0;
  return 1;
}

int CSoundObj::RestoreMasterVolume() {
  ++RestoreVolumeCalls;
  return 1;
}
