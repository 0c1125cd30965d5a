#include "sim/ordnance/ordnance_obj.h"

#include "core/process_ids.h"
#include "core/system_requests.h"
#include "render/world/world.h"

COrdnanceObj::COrdnanceObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                           CWorld* world, int32_t kind)
    : CWorldObject(game, executeList, postOffice, gameHandle, world, kKindOrdnance, kModelIndex, kMovingList, 0),
      Kind(kind) {}

int COrdnanceObj::Execute() {
  Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, 0, 0, this);
  return 1;
}
