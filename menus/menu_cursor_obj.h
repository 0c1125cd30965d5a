#pragma once
// The menu cursor process (id 11, class 0x8, early in every frame): turns the
// window's mouse buttons into control input for the menu process (class 0x2:
// 6 left click, 7 right click, at the cursor position) and samples the
// cursor at most 50 times a second, posting id 5 when it moved and keeping
// the screen layer's cursor picture ("kelvo_arrow", black transparent) where
// the mouse is. Positions are packed, y in the high and x in the low 16 bits,
// clamped to the 640 x 480 page. Without a cursor picture the input still
// flows and no cursor is drawn.

#include "core/process.h"

class CScreenObj;
namespace platform {
class Surface;
}  // namespace platform

class CMenuCursorObj : public CProcessObj {
 public:
  CMenuCursorObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                 CScreenObj* screen);

  ~CMenuCursorObj() override;

  void ReleaseDirectXObjects() override;
  int InitDirectXObjects() override;
  int Execute() override;
  // The packed cursor position in page coordinates.
  int ReadCursorPos(int32_t* position);

  CScreenObj* pScreen;
  float LastCheckTime = 0;
  float SinceCheck = 0;
  int32_t LastReportedPos = 0;
  int32_t CursorPos = 0;
  platform::Surface* pCursorSurface = nullptr;

 private:
  int ShowCursorAt(int32_t position);
};
