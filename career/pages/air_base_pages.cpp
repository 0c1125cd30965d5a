#include "career/pages/air_base_pages.h"

#include "core/pilots/af_player_data.h"
#include "career/pages/room_controls.h"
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

// A building or its lamp: the lamp lit and the close-up shown.
struct Building {
  const char* Spot;
  const char* LampSpot;
  const char* Lamp;
  int32_t ZoomFrame;
};

constexpr Building kUsafBuildings[] = {
    {"barracks", "barracks lite", "barracks lite", 1}, {"view ac", "fltline lite", "fltline lite", 2},
    {"operations", "ops lite", "ops lite", 3},         {"briefing", "brief lite", "brief lite", 4},
    {"training", "training lite", "training lite", 5},
};
constexpr Building kRusBuildings[] = {
    {"barracks", "bar lite", "bar lite", 1},   {"fltline", "fltline lite", "fltline lite", 2},
    {"operations", "ops lite", "ops lite", 4}, {"briefing", "brief lite", "brief lite", 3},
    {"training", "training lite", "training lite", 5},
};

void Hover(const HotSpotHit& spot, CMenuPage* page, std::span<const Building> buildings) {
  for (const Building& b : buildings) {
    if (!SpotIs(spot, b.Spot) && !SpotIs(spot, b.LampSpot)) continue;
    CMenuPage::SetItemState(page, b.Lamp, 1);
    CMenuPage::SetItemState(page, "zoom window", b.ZoomFrame);
    return;
  }
  LightNamedItem(page, spot, {"previous", "main", "setup"});
}

// The ways out both bases share; false for a spot they do not know.
bool CommonClick(const HotSpotHit& spot, CMenuPage* page, std::initializer_list<const char*> rooms) {
  if (SpotIs(spot, "previous")) {
    LeaveBack(page);
  } else if (SpotIs(spot, "main") || SpotIs(spot, "setup") || SpotIsOneOf(spot, rooms)) {
    LeaveForPage(page, spot.Value);
  } else if (SpotIs(spot, "confirm")) {
    FlyCareerMission(page);
  } else {
    return false;
  }
  return true;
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
  if (event == kPageEventHover) Hover(*spot, page, kUsafBuildings);
  if (event != kPageEventClick) return 1;
  if (CommonClick(*spot, page,
                  {"operations", "ops lite", "training", "training lite", "briefing", "brief lite", "barracks",
                   "barracks lite"})) {
    return 1;
  }
  if (SpotIs(*spot, "view ac") || SpotIs(*spot, "fltline lite")) LeaveForPage(page, UsafFlightLinePage(pilot->aircraft));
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
  if (event == kPageEventHover) Hover(*spot, page, kRusBuildings);
  if (event != kPageEventClick) return 1;
  if (CommonClick(*spot, page,
                  {"operations", "ops lite", "training", "training lite", "briefing", "brief lite", "barracks",
                   "bar lite"})) {
    return 1;
  }
  if (SpotIs(*spot, "fltline") || SpotIs(*spot, "fltline lite")) LeaveForPage(page, RusFlightLinePage(pilot->aircraft));
  return 1;
}
