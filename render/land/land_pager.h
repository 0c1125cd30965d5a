#pragma once
// The land pager (process 15): keeps the ground around the viewer loaded.
// Once a frame, after the flight is built, it lays the 9 x 9 window of
// 26,400-ft blocks over the camera, keeps the land instances of the blocks
// still inside it, deletes those that left it, asks the terrain map for an
// instance of every block that has none, and marks the far blocks. When it
// is destroyed it takes the land and the terrain map out of the world.

#include <cstdint>

#include "core/process.h"
#include "render/land/land_window.h"

class CMapModel;
class CWorld;

class CLandPagerObj : public CProcessObj {
 public:

  CLandPagerObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);
  ~CLandPagerObj() override;

  int Execute() override;

  CWorld* pWorld = nullptr;
  CLandWindow Blocks;
  CMapModel* pMap = nullptr;

 private:
  // The world of the game, or null when there is none (any more).
  CWorld* FindWorld() const;
};
