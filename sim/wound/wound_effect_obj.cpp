#include "sim/wound/wound_effect_obj.h"

#include "core/process_ids.h"

CWoundEffectObj::CWoundEffectObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                                 CGameHandle* gameHandle, CPlaneObject* plane)
    : CProcessObj(game, executeList, postOffice, gameHandle, WOUND_EFFECT_PROCESS_ID, 0, 0), pPlane(plane) {}
