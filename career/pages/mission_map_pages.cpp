#include "career/pages/mission_map_pages.h"

#include "career/pages/mission_pictures.h"
#include "career/pages/room_controls.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_dispatch.h"
#include "menus/service_pilot.h"

namespace {

// "zoom pics" frames.
constexpr int32_t kEmptyPreview = 0;
constexpr int32_t kBriefPreview = 1;
constexpr int32_t kNoPhotosPreview = 2;
constexpr int32_t kPhotosPreview = 3;

void Enter(CMenuPage* page, int32_t mapFrame) {
  CMenuPage::SetItemState(page, "view photos", 0);
  CMenuPage::SetItemState(page, "brief but", 0);
  if (mapFrame != kNoPicture) CMenuPage::SetItemState(page, "miss map", mapFrame);
}

void Click(const HotSpotHit& spot, CMenuPage* page, const CPlayerData& pilot, const RoomExits& exits) {
  if (SpotIs(spot, "photo box")) {
    if (pilot.IsReconAvl()) LeaveAfterPress(page, "view photos", spot.Page());
  } else if (SpotIs(spot, "brief box")) {
    LeaveAfterPress(page, "brief but", spot.Page());
  } else {
    ClickRoomExit(spot, page, exits);
  }
}

void Hover(const HotSpotHit& spot, CMenuPage* page, const CPlayerData& pilot, const RoomExits& exits) {
  if (SpotIs(spot, "photo box")) {
    ShowItem(page, "zoom pics", pilot.IsReconAvl() ? kPhotosPreview : kNoPhotosPreview);
  } else if (SpotIs(spot, "brief box")) {
    ShowItem(page, "zoom pics", kBriefPreview);
  } else {
    LightRoomControl(spot, page, exits);
  }
}

int Handle(int32_t event, HotSpotHit* spot, CMenuPage* page, const CPlayerData& pilot, const RoomExits& exits) {
  if (!spot) return 1;
  if (event == kPageEventClick) Click(*spot, page, pilot, exits);
  if (event == kPageEventHover) Hover(*spot, page, pilot, exits);
  return 1;
}

}  // namespace

void def_USAF_Map(CMenuPage* page) { DefineGridPage(page, UsafMapLayout()); }

void def_RUS_Map(CMenuPage* page) { DefineGridPage(page, RusMapLayout()); }

int sel_USAF_Map(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  const CAFPlayerData& pilot = *GetAFPlayerObj();
  if (event == kPageEventEnter) Enter(page, UsafMissionFrame(pilot.aircraft, pilot.CurMsnNum));
  if (event == kPageEventHover) ShowItem(page, "zoom pics", kEmptyPreview);
  return Handle(event, spot, page, pilot,
                {true, LampRoom::kMissionMap, UsafFlightLinePage(pilot.aircraft), DEMO_MAIN_MENU_PAGE_ID});
}

int sel_RUS_Map(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  const CRusPlayerData& pilot = *GetRusPlayerObj();
  if (event == kPageEventEnter) Enter(page, RusMissionFrame(pilot.aircraft == 0 ? 0 : 1, pilot.CurMsnNum));
  return Handle(event, spot, page, pilot, {false, LampRoom::kMissionMap, RusFlightLinePage(pilot.aircraft), kPageNotGiven});
}
