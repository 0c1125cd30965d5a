#pragma once
// CAlphaObj: the black-out overlay of a flight (process 18, class 0x1000).
// It reads the black-out level (class 0x1000, id 1, value 1 = level 1..109)
// that the wound effect posts each frame while the pilot blacks out, and
// keeps the last one; this one draws nothing.

#include <cstdint>

#include "core/process.h"

class CAlphaObj : public CProcessObj {
 public:
  static constexpr int32_t kLevelMessage = 1;

  CAlphaObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);

  int Execute() override;

  int32_t Level = 0;  // 0 clear, 1..100 a spell, up to 109 after the effect's time ran out
};
