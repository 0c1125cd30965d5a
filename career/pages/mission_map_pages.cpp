/*
 * Handles the events of both mission map pages, with a bool choosing the US or the Soviet pilot
 * record. Enter picks the map of the current mission, Hover fills the preview window, and Click
 * leaves for the photos, the briefing or another room. Nothing is cached: the record is read at
 * each event.
 */
#include "career/pages/mission_map_pages.h"

#include "career/pages/mission_pictures.h"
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

// "zoom pics" frames.
constexpr int32_t kEmptyPreview = 0;
// These numbers follow the order of the preview labels in the layout.
constexpr int32_t kBriefPreview = 1;
constexpr int32_t kNoPhotosPreview = 2;
constexpr int32_t kPhotosPreview = 3;

RoomExits Exits(bool usaf) {
  // The flight line exit follows the pilot's present aircraft, so the exits are worked out anew at
  // each use.
  if (usaf) return {true, LampRoom::kMissionMap, UsafFlightLinePage(GetAFPlayerObj()->aircraft), DEMO_MAIN_MENU_PAGE_ID};
  return {false, LampRoom::kMissionMap, RusFlightLinePage(GetRusPlayerObj()->aircraft), kPageNotGiven};
}

// The map of the pilot's mission; the Soviet pages show a tour outside the
// service's with the last tour's maps.
int32_t MapFrame(bool usaf) {
  if (usaf) return UsafMissionFrame(GetAFPlayerObj()->aircraft, GetAFPlayerObj()->CurMsnNum);
  const CRusPlayerData& pilot = *GetRusPlayerObj();
  // Takes the place of a range failure: with ten missions before the last tour, mission 3 of an
  // unknown tour gives 10 + 3 - 1 = 12, the third MiG map. A mission number outside the tour still
  // gives kNoPicture.
  const TourIndex tour = IsCareerTour(pilot.kService, pilot.aircraft) ? pilot.aircraft : LastTour(pilot.kService);
  return RusMissionFrame(tour, pilot.CurMsnNum);
}

void Enter(CMenuPage* page, bool usaf) {
  const int32_t mapFrame = MapFrame(usaf);
  CMenuPage::SetItemState(page, "view photos", 0);
  CMenuPage::SetItemState(page, "brief but", 0);
  // kNoPicture is -1 and no frame of the item, so the map shown last stays.
  if (mapFrame != kNoPicture) CMenuPage::SetItemState(page, "miss map", mapFrame);
}

void Click(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  if (SpotIs(spot, "photo box")) {
    // Without photos the click ends here and isn't offered to the room exits; Hover shows the "no
    // recon photos" preview instead.
    if (CareerPilot(usaf).IsReconAvl()) LeaveAfterPress(page, "view photos", spot.Page());
  } else if (SpotIs(spot, "brief box")) {
    LeaveAfterPress(page, "brief but", spot.Page());
  } else {
    ClickRoomExit(spot, page, Exits(usaf));
  }
}

// The US map empties the preview at every hover before the spot under the
// cursor fills it.
void Hover(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  if (usaf) ShowItem(page, "zoom pics", kEmptyPreview);
  if (SpotIs(spot, "photo box")) {
    ShowItem(page, "zoom pics", CareerPilot(usaf).IsReconAvl() ? kPhotosPreview : kNoPhotosPreview);
  } else if (SpotIs(spot, "brief box")) {
    ShowItem(page, "zoom pics", kBriefPreview);
  } else {
    LightRoomControl(spot, page, Exits(usaf));
  }
}

constexpr PageEvents<bool> kEvents = {Enter, Click, Hover};

}  // namespace

void def_USAF_Map(CMenuPage* page) { DefineGridPage(page, UsafMapLayout()); }

void def_RUS_Map(CMenuPage* page) { DefineGridPage(page, RusMapLayout()); }

int sel_USAF_Map(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, true, event, spot, page);
}

int sel_RUS_Map(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, false, event, spot, page);
}
