#pragma once
// The menu process (id 13) as the core needs it until the menu pages exist:
// it opens the page the game names, and Return leaves the menus to fly: the
// flight device and mode are switched on, a flight is requested from the
// system process (class 1, id 2) and the process asks for its own deletion.

#include "core/process.h"

class CScreenObj;

class CMenuPageObj : public CProcessObj {
 public:
  CMenuPageObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
               CScreenObj* screen);

  int Execute() override;

  CScreenObj* pScreen;
  int32_t bLeaving = 0;

 private:
  int LeaveForFlight();
};
