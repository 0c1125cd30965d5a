/*
 * Runs both operations rooms with one set of handlers, told apart by a flag that is true for the
 * US Air Force. The def functions set a page up from its layout, and the sel functions pass each
 * event with the handler table to HandlePageEvent. The handlers keep no state: mail and tour are
 * read from the pilot's record whenever they are needed.
 */
#include "career/pages/operations_room_pages.h"

#include "core/pilots/af_player_data.h"
#include "career/pages/room_controls.h"
#include "core/pilots/rus_player_data.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/service_pilot.h"

namespace {

constexpr int32_t kEmptyMailboxZoom = 2;
constexpr int32_t kMailZoom = 3;
constexpr int32_t kFileCabinetZoom = 4;

// Built anew for each use, so the flight line follows the pilot's present tour. The last value
// names no main page, which sends "main" to its spot's own target.
RoomExits Exits(bool usaf) {
  if (usaf) return {true, LampRoom::kOperations, UsafFlightLinePage(GetAFPlayerObj()->aircraft), kPageNotGiven};
  return {false, LampRoom::kOperations, RusFlightLinePage(GetRusPlayerObj()->aircraft), kPageNotGiven};
}

// The US room's picture is the tour's; the Soviet room names the squadron
// of the tour.
void Enter(CMenuPage* page, bool usaf) {
  if (usaf) page->BackgroundVariant = TourNumber(GetAFPlayerObj()->aircraft);
  CMenuPage::SetItemState(page, "mailbox", CareerPilot(usaf).HasMail() ? 1 : 0);
  if (usaf) return;
  const TourIndex tour = GetRusPlayerObj()->aircraft;
  // A tour outside the Soviet career leaves the plate on the frame it had.
  if (IsCareerTour(kSovietService, tour)) CMenuPage::SetItemState(page, "sqr name", TourNumber(tour));
}

void Hover(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  const CPlayerData& pilot = CareerPilot(usaf);
  if (SpotIs(spot, "mailbox")) {
    CMenuPage::SetItemState(page, "zoom window", pilot.HasMail() ? kMailZoom : kEmptyMailboxZoom);
  } else if (SpotIs(spot, "file cabinet")) {
    CMenuPage::SetItemState(page, "zoom window", kFileCabinetZoom);
  } else {
    LightRoomControl(spot, page, Exits(usaf));
  }
}

void Click(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  // The shared exits get the click first and report whether they took it. What remains is the
  // room's own: a click on a mailbox without mail does nothing.
  if (ClickRoomExit(spot, page, Exits(usaf))) return;
  if (SpotIs(spot, "file cabinet") || (SpotIs(spot, "mailbox") && CareerPilot(usaf).HasMail()))
    LeaveForPage(page, spot.Page());
}

constexpr PageEvents<bool> kEvents = {Enter, Click, Hover};

}  // namespace

void def_USAF_Ops(CMenuPage* page) { DefineGridPage(page, UsafOpsLayout()); }

void def_RUS_Ops(CMenuPage* page) { DefineGridPage(page, RusOpsLayout()); }

int sel_USAF_Ops(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, true, event, spot, page);
}

int sel_RUS_Ops(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, false, event, spot, page);
}
