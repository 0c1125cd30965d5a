#include "sim/bailout/bail_out_obj.h"

#include "core/process_ids.h"
#include "core/system_requests.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"

CBailOutObj::CBailOutObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                         CWorld* world, uint32_t classMask, CPlaneObject* aircraft, int32_t scripted)
    : CWorldObject(game, executeList, postOffice, gameHandle, world, kKindBailOut, kModelIndex, kMovingList,
                   classMask),
      pAircraft(aircraft),
      BailOutKind(scripted) {
  vPosition = aircraft->vPosition;
  vVelocity = aircraft->vVelocity;
}

int CBailOutObj::Execute() {
  while (GetMsg().MsgClass != 0) {
  }
  Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, 0, 0, this);
  return 1;
}
