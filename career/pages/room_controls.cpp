/*
 * Carries out what the career rooms have in common: leaving, starting the flight, showing items
 * and working the lamp panel. A room hands its clicks to ClickRoomExit and its hovers to
 * LightRoomControl, with a RoomExits that tells which lamps it has and where the flight line and
 * "main" lead. Both find lamps by the spot's name in the room's lamp list.
 */
#include "career/pages/room_controls.h"

#include "career/pages/room_panel.h"
#include "core/page_ids.h"
#include "core/pilots/career_aircraft.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_switch.h"

PageId UsafFlightLinePage(TourIndex tour) {
  return IsCareerTour(kAirForceService, tour) ? CareerTour(kAirForceService, tour).FlightLine : kPageNotGiven;
}

PageId RusFlightLinePage(TourIndex tour) { return CareerTour(kSovietService, tour).FlightLine; }

void LeaveForPage(CMenuPage* page, PageId pageId) { LeaveTo(page, pageId == kPageNotGiven ? page->NextPageId : pageId); }

void LeaveBack(CMenuPage* page) { GoBack(page); }

// Only prepares the departure: the next page is set and the animation started, with no call to
// LeaveTo here.
void FlyCareerMission(CMenuPage* page) {
  PlayClickSound(1);
  page->NextPageId = FLY_PAGE_ID;
  page->bConfirmAnim = 1;
}

// The delay and the skip flag are set on the page before LeaveTo is called with the target.
void LeaveAfterPress(CMenuPage* page, const char* button, PageId pageId) {
  CMenuPage::SetItemState(page, button, 1);
  page->LeaveDelay = kReturnDelayMs;
  page->bSkipPrevOnce = 1;
  LeaveTo(page, pageId);
}

void ShowItem(CMenuPage* page, const char* item, int32_t frame) {
  // SetItemState also gives back the item's index, which saves a second search.
  const int32_t i = CMenuPage::SetItemState(page, item, frame);
  page->bVisible[i] = 1;
}

// The frame is left alone, so GetItemState still gives the last one when the item is shown again.
// The item is marked dirty here because no frame change is made.
void HideItem(CMenuPage* page, const char* item) {
  const int32_t i = CMenuPage::FindItem(page, item);
  page->bVisible[i] = 0;
  page->bItemDirty[i] = 1;
}

bool SpotIsOneOf(const HotSpotHit& spot, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (SpotIs(spot, name)) return true;
  }
  return false;
}

namespace {

// The flight line lamp to the page of the pilot's tour, any other lamp to
// its spot's target; false for a spot that is no lamp of the room.
bool ClickLamp(const HotSpotHit& spot, CMenuPage* page, const RoomExits& exits) {
  for (const RoomLamp& lamp : LampItemsOf(exits.Usaf, exits.Room)) {
    if (!SpotIs(spot, lamp.Name)) continue;
    // The slot decides, not the name, so "hangar lite" and "flt line lite" count as flight line
    // lamps too. For them the spot's own page is not used.
    LeaveForPage(page, lamp.Slot == panel::kFlightLineLamp ? exits.FlightLinePage : spot.Page());
    return true;
  }
  return false;
}

}  // namespace

bool ClickRoomExit(const HotSpotHit& spot, CMenuPage* page, const RoomExits& exits) {
  if (SpotIs(spot, "previous")) {
    LeaveBack(page);
  } else if (SpotIs(spot, "main")) {
    LeaveForPage(page, exits.MainPage == kPageNotGiven ? spot.Page() : exits.MainPage);
  } else if (SpotIs(spot, "setup")) {
    LeaveForPage(page, spot.Page());
  } else if (SpotIs(spot, "confirm")) {
    FlyCareerMission(page);
  } else {
    return ClickLamp(spot, page, exits);
  }
  return true;
}

// The "confirm" lever is not among the lit controls, and nothing is put out here.
void LightRoomControl(const HotSpotHit& spot, CMenuPage* page, const RoomExits& exits) {
  LightNamedItem(page, spot, {"previous", "main", "setup"});
  for (const RoomLamp& lamp : LampItemsOf(exits.Usaf, exits.Room)) {
    if (SpotIs(spot, lamp.Name)) CMenuPage::SetItemState(page, lamp.Name, 1);
  }
}
