#include "cockpit/alpha_obj.h"

CAlphaObj::CAlphaObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, ALPHA_PROCESS_ID, 0, BLACKOUT_MESSAGE_CLASS) {}

int CAlphaObj::Execute() {
  int32_t level = 0;
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    if (message.MsgId == kLevelMessage) level = message.Value1;
  }
  Level = level;
  return 1;
}
