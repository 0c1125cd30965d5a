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
#include "menus/page_dispatch.h"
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

void Hover(const HotSpotHit& spot, CMenuPage* page, bool usaf, std::span<const Building> buildings) {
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
void Click(const HotSpotHit& spot, CMenuPage* page, const RoomExits& exits, const char* flightLine) {
  if (ClickRoomExit(spot, page, exits)) return;
  if (SpotIs(spot, flightLine)) LeaveForPage(page, exits.FlightLinePage);
  else if (SpotIsOneOf(spot, {"operations", "training", "briefing", "barracks"})) LeaveForPage(page, spot.Page());
}

void TurnScreenLayerOn() { PostGlobal(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_ON); }

}  // namespace

void def_USAF_Base(CMenuPage* page) { DefineGridPage(page, UsafBaseLayout()); }

void def_RUS_Base(CMenuPage* page) { DefineGridPage(page, RusBaseLayout()); }

int sel_USAF_Base(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  const CAFPlayerData* pilot = GetAFPlayerObj();
  if (event == kPageEventEnter) {
    TurnScreenLayerOn();
    page->BackgroundVariant = pilot->aircraft;
    return 1;
  }
  if (!spot) return 1;
  if (event == kPageEventHover) Hover(*spot, page, true, kUsafBuildings);
  if (event == kPageEventClick)
    Click(*spot, page, {true, LampRoom::kAirBase, UsafFlightLinePage(pilot->aircraft), kPageNotGiven}, "view ac");
  return 1;
}

int sel_RUS_Base(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  const CRusPlayerData* pilot = GetRusPlayerObj();
  if (event == kPageEventEnter) {
    TurnScreenLayerOn();
    if (pilot->aircraft == 0) ShowItem(page, "yak blt", 0);
    if (pilot->aircraft == 1) HideItem(page, "yak blt");
    return 1;
  }
  if (!spot) return 1;
  if (event == kPageEventHover) Hover(*spot, page, false, kRusBuildings);
  if (event == kPageEventClick)
    Click(*spot, page, {false, LampRoom::kAirBase, RusFlightLinePage(pilot->aircraft), kPageNotGiven}, "fltline");
  return 1;
}
