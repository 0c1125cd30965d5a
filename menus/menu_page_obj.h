#pragma once
// The menu process (id 13) as the core needs it until the menu pages exist:
// it opens the page the game names, and Return leaves the menus to fly: the
// flight device and mode are switched on, a flight is requested from the
// system process (class 1, id 2) and the process asks for its own deletion.

#include "core/process.h"

class CScreenObj;
namespace platform {
class Surface;
}  // namespace platform

class CMenuPageObj : public CProcessObj {
 public:
  CMenuPageObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
               CScreenObj* screen);

  ~CMenuPageObj() override;

  void ReleaseDirectXObjects() override;
  int InitDirectXObjects() override;
  int RestoreDirectXObjects() override;
  int Execute() override;

  CScreenObj* pScreen;
  platform::Surface* pPageSurface = nullptr;  // the stand-in page picture
  int32_t bPageDirty = 1;                     // the page is to be drawn again
  int32_t bLeaving = 0;

 private:
  int LeaveForFlight();
};
