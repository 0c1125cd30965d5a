/*
 * Ties an object's lifetime to its world: construction enters it in the object list and asks for a
 * visual, destruction gives both back, and the base behaviour drains messages and reports no hit.
 */
#include "render/world/world_object.h"

#include "render/model/visual_instance.h"
#include "render/world/world.h"

int32_t CWorldObject::NextObjectNumber = 0;

CWorldObject::CWorldObject(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                           CWorld* world, int32_t kind, int32_t modelIndex, int32_t renderList, uint32_t classMask)
    : CProcessObj(game, executeList, postOffice, gameHandle, WORLD_OBJECT_PROCESS_ID, 0, classMask),
      nRenderList(renderList),
      nKind(kind),
      nModelIndex(modelIndex),
      pWorld(world),
      nObjectNumber(NextObjectNumber++) {
  pWorldNode = pWorld->Objects.Append(this);
  pWorld->ObjectJoinedOrLeft(nKind);
  pVisual = pWorld->CreateVisual(modelIndex, renderList);
  if (pVisual) {
    bHasVisual = 1;
    // All six extents start as the bounding radius cut to a whole number, so 37.8 gives 37;
    // without a visual they stay 0.
    for (int32_t& extent : HalfExtent) extent = int32_t(pVisual->boundingRadius);
  }
}

CWorldObject::~CWorldObject() {
  if (pVisual) pWorld->RemoveVisual(pVisual, nRenderList);
  // A failed append left no node, so there is nothing to unlink.
  if (!pWorldNode) return;
  pWorld->Objects.Unlink(pWorldNode);
  pWorld->ObjectJoinedOrLeft(nKind);
}

int CWorldObject::Execute() {
  while (GetMsg().MsgClass != 0) {
  }
  return 1;
}

int CWorldObject::CheckHit(const Vec3& currentPoint, float radius, int32_t shooter, const Vec3& previousPoint,
                           int32_t damage) {
  return 0;
}
