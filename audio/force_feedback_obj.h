#pragma once
// The force-feedback process (id 26; classes 0x4 sound requests, 0x4000
// streamed-sound ends and 0x20000 force-feedback events): starts and stops
// the stick's effects as guns, cannon, rockets, tyres, ejection and the
// flight's force-feedback events arrive. Made only when the stick started.

#include "core/process.h"
#include "core/sound_ids.h"

class CForceFeedbackStick;

class CForceFeedbackObj : public CProcessObj {
 public:
  static constexpr uint32_t kClassMask =
      SOUND_CUE_MESSAGE_CLASS | STREAM_DONE_MESSAGE_CLASS | FLIGHT_EVENT_MESSAGE_CLASS;

  CForceFeedbackObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);
  ~CForceFeedbackObj() override { pStick = nullptr; }

  int Execute() override;

  CForceFeedbackStick* pStick;

 private:
  void OnSoundRequest(SoundId request);
  void OnFlightEvent(const ProcessMsg& message);
};
