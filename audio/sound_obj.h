#pragma once
// The sound manager process (id 7, classes 0x806: control input, sound cues
// and sound control). Sounds are requested only by messages: class 4 with the
// sound number as id.
//
// So far it plays nothing: it records the requests it reads and the pause and
// volume calls it gets, so that the rest of the program can be run and
// checked against it.

#include <cstdint>
#include <deque>

#include "core/process.h"

class CSoundObj : public CProcessObj {
 public:
  static constexpr uint32_t kClassMask = CONTROL_MESSAGE_CLASS | SOUND_CUE_MESSAGE_CLASS | SOUND_CONTROL_MESSAGE_CLASS;
  static constexpr size_t kRecordedRequests = 256;

  CSoundObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);

  int Execute() override;
  // 1 pauses the effect loops and every streamed sound, 0 restarts them.
  int PauseSounds(int32_t on);
  // Puts the master volume back to the value saved when sound started.
  int RestoreMasterVolume();

  std::deque<ProcessMsg> Requests;  // the latest requests read, oldest first
  int32_t PauseCalls = 0;
  int32_t bSoundsPaused = 0;
  int32_t RestoreVolumeCalls = 0;
};
