#pragma once
// The menu cursor process (id 11, second in every frame): turns the window's
// mouse messages into control input for the menu pages: cursor moved (class
// 0x2, id 5), left click (6) and right click (7), with the position clamped to
// the 640 x 480 menu screen (x in Value1, y in Value2). It also keeps the
// screen layer's mouse cursor where the mouse is.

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
  int RestoreDirectXObjects() override;
  int Execute() override;

  CScreenObj* pScreen;
  platform::Surface* pCursorSurface = nullptr;
  int32_t CursorX = 0;
  int32_t CursorY = 0;
};
