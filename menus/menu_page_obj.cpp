#include "menus/menu_page_obj.h"

#include "core/game.h"
#include "core/system_requests.h"

namespace {

constexpr int32_t kMenuPageId = 13;
constexpr uint32_t kMenuClassMask = 0x44002;
constexpr uint32_t kClassControl = 0x2;
constexpr int32_t kControlKeyDown = 10;
constexpr int32_t kReturnKey = 0x0D;

}  // namespace

CMenuPageObj::CMenuPageObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                           CScreenObj* screen)
    : CProcessObj(game, executeList, postOffice, gameHandle, kMenuPageId, 0, kMenuClassMask), pScreen(screen) {
  pGame->CurrentPage = pGame->DefaultPage;
}

int CMenuPageObj::Execute() {
  for (ProcessMsg msg = GetMsg(); msg.MsgClass; msg = GetMsg()) {
    const bool bConfirm = msg.MsgClass == kClassControl && msg.MsgId == kControlKeyDown && msg.Value1 == kReturnKey;
    if (bConfirm && !bLeaving) return LeaveForFlight();
  }
  return 1;
}

int CMenuPageObj::LeaveForFlight() {
  bLeaving = 1;
  Post(kClassSystem, kSystemBuildFlight, 0, 0, nullptr);
  Post(kClassSystem, kSystemDeleteProcess, 0, 0, this);
  return 1;
}
