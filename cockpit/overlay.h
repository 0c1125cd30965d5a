#pragma once
// The cockpit process (id 14, class 0x100): panel and instruments of the human
// pilot's aircraft. Besides its Execute it has two passes in the frame: the
// software blit of the panel after the 3D view, and the polygon pass of the
// needles after the black-out overlay and the screen layer.
//
// So far the panels are not drawn: both passes succeed, and in the menus they
// return at once as they always do.

#include "core/process.h"

class CExecuteList;

class COverlay : public CProcessObj {
 public:

  COverlay(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle, int32_t value);

  int SoftwareBlit();
  int ExecutePolygons();
};

// Hands the cockpit's two passes to the execute list.
void InstallCockpitPasses(CExecuteList& executeList);
