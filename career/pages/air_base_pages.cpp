#include "career/pages/air_base_pages.h"

#include "core/pilots/af_player_data.h"
#include "career/pages/room_controls.h"
#include "career/pages/room_panel.h"
#include "core/pilots/rus_player_data.h"
#include "core/globals.h"
#include "core/process_ids.h"
#include "core/screen_messages.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/service_pilot.h"

namespace {

// A building or its lamp (by slot): the lamp lit and the close-up shown.
struct Building {
  const char* Spot;
  int32_t Lamp;
  int32_t ZoomFrame;
};

constexpr Building kUsafBuildings[] = {
    {"barracks", panel::kBarracksLamp, 1}, {"view ac", panel::kFlightLineLamp, 2}, {"operations", panel::kOpsLamp, 3},
    {"briefing", panel::kBriefLamp, 4},    {"training", panel::kTrainingLamp, 5},
};
constexpr Building kRusBuildings[] = {
    {"barracks", panel::kBarracksLamp, 1}, {"fltline", panel::kFlightLineLamp, 2}, {"operations", panel::kOpsLamp, 4},
    {"briefing", panel::kBriefLamp, 3},    {"training", panel::kTrainingLamp, 5},
};

RoomExits Exits(bool usaf) {
  if (usaf) return {true, LampRoom::kAirBase, UsafFlightLinePage(GetAFPlayerObj()->aircraft), kPageNotGiven};
  return {false, LampRoom::kAirBase, RusFlightLinePage(GetRusPlayerObj()->aircraft), kPageNotGiven};
}

void Hover(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  const std::span<const Building> buildings = usaf ? std::span(kUsafBuildings) : std::span(kRusBuildings);
  for (const Building& b : buildings) {
    const char* lamp = LampNameOf(usaf, LampRoom::kAirBase, b.Lamp);
    if (!SpotIs(spot, b.Spot) && !SpotIs(spot, lamp)) continue;
    CMenuPage::SetItemState(page, lamp, 1);
    CMenuPage::SetItemState(page, "zoom window", b.ZoomFrame);
    return;
  }
  LightNamedItem(page, spot, {"previous", "main", "setup"});
}

// The panel's ways out, and the buildings: the flight line to the page of
// the pilot's tour, the others to their spots' targets.
void Click(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  const RoomExits exits = Exits(usaf);
  if (ClickRoomExit(spot, page, exits)) return;
  if (SpotIs(spot, usaf ? "view ac" : "fltline")) LeaveForPage(page, exits.FlightLinePage);
  else if (SpotIsOneOf(spot, {"operations", "training", "briefing", "barracks"})) LeaveForPage(page, spot.Page());
}

// Entering turns the screen layer on; the US base's picture is the tour's,
// the Soviet base shows the Yak building on the first tour and hides it on
// the second.
void Enter(CMenuPage* page, bool usaf) {
  PostGlobal(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_ON);
  if (usaf) {
    page->BackgroundVariant = TourNumber(GetAFPlayerObj()->aircraft);
    return;
  }
  const TourIndex tour = GetRusPlayerObj()->aircraft;
  if (tour == kFirstTour) ShowItem(page, "yak blt", 0);
  else if (IsCareerTour(kSovietService, tour)) HideItem(page, "yak blt");
}

constexpr PageEvents<bool> kEvents = {Enter, Click, Hover};

}  // namespace

void def_USAF_Base(CMenuPage* page) { DefineGridPage(page, UsafBaseLayout()); }

void def_RUS_Base(CMenuPage* page) { DefineGridPage(page, RusBaseLayout()); }

int sel_USAF_Base(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, true, event, spot, page);
}

int sel_RUS_Base(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, false, event, spot, page);
}
