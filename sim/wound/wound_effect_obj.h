#pragma once
// The wound effect of the human pilot's aircraft (process id 19), made once
// when its pilot is wounded. This one keeps the aircraft and changes
// nothing of it.

#include "core/process.h"

class CPlaneObject;

class CWoundEffectObj : public CProcessObj {
 public:
  CWoundEffectObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                  CPlaneObject* plane);

  int Execute() override { return bFailed ? 0 : 1; }

  CPlaneObject* pPlane;
};
