/*
 * Runs the two briefing rooms: Enter sets the scene for the pilot's tour, Hover picks the close-up
 * in the zoom window, and Click opens the page behind it. kEvents feeds all three through
 * HandlePageEvent with a usaf flag. That flag selects the pilot, the exits and the hover function.
 * Nothing is stored here; the pilot's data is read again at each event.
 */
#include "career/pages/briefing_room_pages.h"

#include "career/pages/room_controls.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/service_pilot.h"

namespace {

// Zoom window frames of page 23.
constexpr int32_t kUsafReconZoom = 1;
// The frame numbers index the zoom label lists in the layout, which are ordered differently for
// the two pages.
constexpr int32_t kUsafNoReconZoom = 6;
// Zoom window frames of page 60.
constexpr int32_t kRusNoReconZoom = 1;
constexpr int32_t kRusReconZoom = 5;

struct Closeup {
  const char* Spot;
  int32_t Frame;
};
// The recon spot is left out because its frame depends on the mission and is chosen in the hover
// functions.
constexpr Closeup kUsafCloseups[] = {{"ac info", 2}, {"mission text", 3}, {"squad sign", 4}, {"mission map", 5}};
constexpr Closeup kRusCloseups[] = {{"ac info", 2}, {"mission text", 3}, {"mission map", 4}};

// The panel's ways out, the close-ups' pages, and the recon photos while
// the mission has them.
void Click(const HotSpotHit& spot, CMenuPage* page, const CPlayerData& pilot, const char* reconSpot,
           const RoomExits& exits) {
  // The exits come first, and a click they have used ends here, so it cannot also open a
  // close-up's page.
  if (ClickRoomExit(spot, page, exits)) return;
  // The page id comes from the spot's entry in the layout. "squad sign" is not listed, so it has a
  // close-up but opens nothing here.
  if (SpotIsOneOf(spot, {"mission map", "mission text", "ac info"}) || (SpotIs(spot, reconSpot) && pilot.IsReconAvl()))
    LeaveForPage(page, spot.Page());
}

void UsafHover(const HotSpotHit& spot, CMenuPage* page, const CPlayerData& pilot, const RoomExits& exits) {
  if (SpotIs(spot, "recon photos")) {
    CMenuPage::SetItemState(page, "zoom window", pilot.IsReconAvl() ? kUsafReconZoom : kUsafNoReconZoom);
    return;
  }
  for (const Closeup& c : kUsafCloseups) {
    // Spot names are unique, so at most one entry matches; on "mission map" the window goes to
    // frame 5.
    if (SpotIs(spot, c.Spot)) CMenuPage::SetItemState(page, "zoom window", c.Frame);
  }
  LightRoomControl(spot, page, exits);
}

void RusHover(const HotSpotHit& spot, CMenuPage* page, const CPlayerData& pilot, const RoomExits& exits) {
  // Hidden first, so that a spot without a close-up leaves no old picture standing; ShowItem
  // brings the window back for the others.
  HideItem(page, "zoom window");
  if (SpotIs(spot, "recon room")) {
    ShowItem(page, "zoom window", pilot.IsReconAvl() ? kRusReconZoom : kRusNoReconZoom);
    return;
  }
  for (const Closeup& c : kRusCloseups) {
    if (SpotIs(spot, c.Spot)) ShowItem(page, "zoom window", c.Frame);
  }
  LightRoomControl(spot, page, exits);
}

RoomExits Exits(bool usaf) {
  if (usaf) return {true, LampRoom::kBriefing, UsafFlightLinePage(GetAFPlayerObj()->aircraft), DEMO_MAIN_MENU_PAGE_ID};
  return {false, LampRoom::kBriefing, RusFlightLinePage(GetRusPlayerObj()->aircraft), kPageNotGiven};
}

// The US room's picture is the tour's; the Soviet room shows the squadron
// room on the first tour alone.
void Enter(CMenuPage* page, bool usaf) {
  // UsafBrief lists its pictures as F-51, F-80, F-86, and the tour number selects among them, so
  // that order matters.
  if (usaf) page->BackgroundVariant = TourNumber(GetAFPlayerObj()->aircraft);
  else if (GetRusPlayerObj()->aircraft == kFirstTour) ShowItem(page, "sqd room", 0);
  else HideItem(page, "sqd room");
}

void Click(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  Click(spot, page, CareerPilot(usaf), usaf ? "recon photos" : "recon room", Exits(usaf));
}

void Hover(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  if (usaf) UsafHover(spot, page, CareerPilot(usaf), Exits(usaf));
  else RusHover(spot, page, CareerPilot(usaf), Exits(usaf));
}

// Click is overloaded; the table's function type picks the three-parameter version, which looks up
// the pilot and exits and calls the longer one.
constexpr PageEvents<bool> kEvents = {Enter, Click, Hover};

}  // namespace

void def_USAF_Brief(CMenuPage* page) { DefineGridPage(page, UsafBriefLayout()); }

void def_RUS_Brief(CMenuPage* page) { DefineGridPage(page, RusBriefLayout()); }

int sel_USAF_Brief(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, true, event, spot, page);
}

int sel_RUS_Brief(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, false, event, spot, page);
}
