#include "render/land/land_pager.h"

#include "core/game.h"
#include "render/land/land_instance.h"
#include "render/land/map_model.h"
#include "render/world/world.h"

CLandPagerObj::CLandPagerObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, LAND_PAGER_PROCESS_ID, 0, 0) {}

CWorld* CLandPagerObj::FindWorld() const {
  return static_cast<CWorld*>(pGame->FindProcess(WORLD_PROCESS_ID));
}

CLandPagerObj::~CLandPagerObj() {
  // The world may have gone first, or have deleted its models already (the
  // return to the menus clears it): only what it still holds is taken out.
  if (!pWorld || FindWorld() != pWorld) return;
  while (auto* node = pWorld->LandList.pHead) pWorld->RemoveVisual(node->pItem, kLandList);
  if (!pMap || pWorld->pLandMap != pMap) return;
  for (auto* node = pWorld->Models.pHead; node; node = node->pNext) {
    if (node->pItem != pMap) continue;
    pWorld->Models.Unlink(node);
    delete pMap;
    break;
  }
  pWorld->pLandMap = nullptr;
  pMap = nullptr;
}

int CLandPagerObj::Execute() {
  if (bFailed) return 0;
  if (!pGame->bFlightBuilt) return 1;
  // Looked up every frame, so a world or map deleted meanwhile is never
  // reached again.
  pWorld = FindWorld();
  if (!pWorld) return 1;
  pMap = static_cast<CMapModel*>(pWorld->pLandMap);
  Blocks.Lay(pWorld->vCamPos.x, pWorld->vCamPos.y);
  for (auto* node = pWorld->LandList.pHead; node;) {
    auto* next = node->pNext;
    if (!Blocks.Keep(*node->pItem)) pWorld->RemoveVisual(node->pItem, kLandList);
    node = next;
  }
  if (!pMap) return 1;
  for (CLandInstance* instance : Blocks.Fill(*pMap)) {
    if (!pWorld->LandList.Append(instance)) delete instance;
  }
  return 1;
}
