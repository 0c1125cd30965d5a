#pragma once
// The training director of a training flight (process 23, classes 0x14002:
// control input, weapon impacts and finished streamed sounds). This one
// reads its messages and lets the lesson run on by itself.

#include "core/process.h"

class CTraining : public CProcessObj {
 public:
  static constexpr uint32_t kClassMask = CONTROL_MESSAGE_CLASS | STREAM_DONE_MESSAGE_CLASS | WEAPON_IMPACT_MESSAGE_CLASS;

  CTraining(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
      : CProcessObj(game, executeList, postOffice, gameHandle, TRAINING_PROCESS_ID, 0, kClassMask) {}
};
