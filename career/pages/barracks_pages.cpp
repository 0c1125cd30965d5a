/*
 * Handles the events of both barracks pages with one set of functions, told apart by a usaf flag.
 * HandlePageEvent passes each event to Enter, Click or Hover through kEvents. Awards are dealt
 * with by the shared decoration functions, and the lamps and buttons by the shared room controls.
 */
#include "career/pages/barracks_pages.h"

#include "career/medal_zoom_rules.h"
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

// Made anew for each click or hover, so the flight line lamp follows the aircraft the pilot has at
// that moment.
RoomExits Exits(bool usaf) {
  if (usaf) return {true, LampRoom::kBarracks, UsafFlightLinePage(GetAFPlayerObj()->aircraft), kPageNotGiven};
  return {false, LampRoom::kBarracks, RusFlightLinePage(GetRusPlayerObj()->aircraft), kPageNotGiven};
}

void Enter(CMenuPage* page, bool usaf) {
  const Decorations d = DecorationsOf(usaf);
  ShowDecorations(page, d);
  if (usaf) {
    // The wings frame is set on the US page only, which then returns without reaching CloseZooms.
    CMenuPage::SetItemState(page, "wings", d.wings);
    return;
  }
  CloseZooms(page, false);
}

void Click(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  // An award spot is used up by ZoomDecoration; the exits are tried only when it returns false.
  if (!ZoomDecoration(spot, page, usaf)) ClickRoomExit(spot, page, Exits(usaf));
}

void Hover(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  CaptionDecoration(spot, page, usaf);
  LightRoomControl(spot, page, Exits(usaf));
}

// Click and Hover have the same signature, so swapping them here would still compile.
constexpr PageEvents<bool> kEvents = {Enter, Click, Hover};

}  // namespace

// The dereference relies on BarracksLayout building a table for both ids used here.
void def_USAF_Barracks(CMenuPage* page) { DefineGridPage(page, *BarracksLayout(USAF_BARRACKS_PAGE_ID)); }
void def_RUS_Barracks(CMenuPage* page) { DefineGridPage(page, *BarracksLayout(RUS_BARRACKS_PAGE_ID)); }
int sel_USAF_Barracks(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, true, event, spot, page);
}
int sel_RUS_Barracks(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, false, event, spot, page);
}
