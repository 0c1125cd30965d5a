#include "career/pages/operations_room_pages.h"

#include "core/pilots/af_player_data.h"
#include "career/pages/room_controls.h"
#include "core/pilots/rus_player_data.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_dispatch.h"
#include "menus/service_pilot.h"

namespace {

constexpr int32_t kEmptyMailboxZoom = 2;
constexpr int32_t kMailZoom = 3;
constexpr int32_t kFileCabinetZoom = 4;

void Enter(CMenuPage* page, const CPlayerData& pilot) {
  CMenuPage::SetItemState(page, "mailbox", pilot.HasMail() ? 1 : 0);
}

void Hover(const HotSpotHit& spot, CMenuPage* page, const CPlayerData& pilot, const RoomExits& exits) {
  if (SpotIs(spot, "mailbox")) {
    CMenuPage::SetItemState(page, "zoom window", pilot.HasMail() ? kMailZoom : kEmptyMailboxZoom);
  } else if (SpotIs(spot, "file cabinet")) {
    CMenuPage::SetItemState(page, "zoom window", kFileCabinetZoom);
  } else {
    LightRoomControl(spot, page, exits);
  }
}

void Click(const HotSpotHit& spot, CMenuPage* page, const CPlayerData& pilot, const RoomExits& exits) {
  if (ClickRoomExit(spot, page, exits)) return;
  if (SpotIs(spot, "file cabinet") || (SpotIs(spot, "mailbox") && pilot.HasMail())) LeaveForPage(page, spot.Page());
}

}  // namespace

void def_USAF_Ops(CMenuPage* page) { DefineGridPage(page, UsafOpsLayout()); }

void def_RUS_Ops(CMenuPage* page) { DefineGridPage(page, RusOpsLayout()); }

int sel_USAF_Ops(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  const CAFPlayerData& pilot = *GetAFPlayerObj();
  if (event == kPageEventEnter) {
    page->BackgroundVariant = pilot.aircraft;
    Enter(page, pilot);
  }
  if (!spot) return 1;
  const RoomExits exits = {true, LampRoom::kOperations, UsafFlightLinePage(pilot.aircraft), kPageNotGiven};
  if (event == kPageEventHover) Hover(*spot, page, pilot, exits);
  if (event == kPageEventClick) Click(*spot, page, pilot, exits);
  return 1;
}

int sel_RUS_Ops(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  const CRusPlayerData& pilot = *GetRusPlayerObj();
  if (event == kPageEventEnter) {
    Enter(page, pilot);
    if (pilot.aircraft == 0 || pilot.aircraft == 1) CMenuPage::SetItemState(page, "sqr name", pilot.aircraft);
  }
  if (!spot) return 1;
  const RoomExits exits = {false, LampRoom::kOperations, RusFlightLinePage(pilot.aircraft), kPageNotGiven};
  if (event == kPageEventHover) Hover(*spot, page, pilot, exits);
  if (event == kPageEventClick) Click(*spot, page, pilot, exits);
  return 1;
}
