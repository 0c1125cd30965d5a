#include "sim/smoke/smoke_obj.h"

#include "core/process_ids.h"
#include "core/system_requests.h"
#include "render/world/world.h"

CSmokeObj* NewestPuff[CSmokeObj::kNumTrailSlots] = {};

CSmokeObj::CSmokeObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                     CWorld* world, int32_t type)
    : CWorldObject(game, executeList, postOffice, gameHandle, world, kKindSmoke, kModelIndex, kMovingList, 0),
      Type(type) {}

int CSmokeObj::Execute() {
  // A puff that leaves the world must not stay the head of a trail.
  for (CSmokeObj*& newest : NewestPuff) {
    if (newest == this) newest = nullptr;
  }
  Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, 0, 0, this);
  return 1;
}
