#pragma once
// The input poller (id 6, third in every frame): turns the window's key
// messages (class 0x8) into control input (class 0x2: 10 key down, 11 key up,
// 9 character) and, while a flight wants the joystick and one is present,
// reads joystick 0 once a frame into ids 0-3 (X, Y, and Z and R when the
// stick has them) and 4 (buttons, with the hat in the high word).

#include "core/process.h"

class CJoystickObj : public CProcessObj {
 public:
  CJoystickObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);

  int Execute() override;

 private:
  void ForwardKeys();
  void PostJoystick();
};
