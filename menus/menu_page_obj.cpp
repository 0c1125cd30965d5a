#include "menus/menu_page_obj.h"

#include "core/game.h"
#include "menus/stand_in_art.h"
#include "platform/surface/surface.h"
#include "render/framework/d3d_app.h"
#include "render/screen/screen_obj.h"
#include "core/system_requests.h"

namespace {

constexpr uint32_t kMenuClassMask = CONTROL_MESSAGE_CLASS | STREAM_DONE_MESSAGE_CLASS | NETWORK_MESSAGE_CLASS;
constexpr int32_t kControlKeyDown = 10;
constexpr int32_t kReturnKey = 0x0D;

}  // namespace

CMenuPageObj::CMenuPageObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                           CScreenObj* screen)
    : CProcessObj(game, executeList, postOffice, gameHandle, MENU_PAGE_PROCESS_ID, 0, kMenuClassMask), pScreen(screen) {
  pGame->CurrentPage = pGame->DefaultPage;
  InitDirectXObjects();
}

CMenuPageObj::~CMenuPageObj() { ReleaseDirectXObjects(); }

void CMenuPageObj::ReleaseDirectXObjects() {
  platform::ReleaseAndClear(pPageSurface);
}

int CMenuPageObj::InitDirectXObjects() {
  ReleaseDirectXObjects();
  pPageSurface = MakeStandInPage(pGame->pDirectDraw);
  bPageDirty = 1;
  return 1;
}

// A lost picture is drawn again.
int CMenuPageObj::RestoreDirectXObjects() {
  if (pPageSurface && pPageSurface->IsLost() == platform::SurfaceLost) return InitDirectXObjects();
  return 1;
}

int CMenuPageObj::Execute() {
  if (bPageDirty && pScreen && pPageSurface && !bLeaving) {
    if (!pScreen->AddBlt(0, 0, pPageSurface, {0, 0, 640, 480}, platform::BltFastWait)) return 0;
    bPageDirty = 0;
  }
  for (ProcessMsg msg = GetMsg(); msg.MsgClass; msg = GetMsg()) {
    const bool bConfirm = msg.MsgClass == CONTROL_MESSAGE_CLASS && msg.MsgId == kControlKeyDown && msg.Value1 == kReturnKey;
    if (bConfirm && !bLeaving) return LeaveForFlight();
  }
  return 1;
}

int CMenuPageObj::LeaveForFlight() {
  bLeaving = 1;
  if (pScreen) pScreen->SkipRepeatBlits();
  if (pGame->bFullscreen && !D3DAppSetFullscreenMode(pGame->FlightModeIndex)) return 0;
  Post(SYSTEM_MESSAGE_CLASS, kSystemBuildFlight, 0, 0, nullptr);
  Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, 0, 0, this);
  return 1;
}
