#include "career/pages/recon_photo_pages.h"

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
constexpr int32_t kMapPreview = 2;

// The photo of the mission's row; a mission without a row keeps the photo
// shown last.
void Enter(CMenuPage* page, const char* photo, const ReconRow* row) {
  CMenuPage::SetItemState(page, "view maps", 0);
  CMenuPage::SetItemState(page, "brief but", 0);
  ShowItem(page, photo, CMenuPage::GetItemState(page, photo));
  if (!row) return;
  if (row->Frame == kNoPicture) HideItem(page, photo);
  else CMenuPage::SetItemState(page, photo, row->Frame);
}

int Handle(int32_t event, HotSpotHit* spot, CMenuPage* page, const RoomExits& exits) {
  if (!spot) return 1;
  if (event == kPageEventClick) {
    if (SpotIs(*spot, "map box")) LeaveAfterPress(page, "view maps", spot->Page());
    else if (SpotIs(*spot, "brief box")) LeaveAfterPress(page, "brief but", spot->Page());
    else ClickRoomExit(*spot, page, exits);
  }
  if (event == kPageEventHover) {
    if (SpotIs(*spot, "map box")) ShowItem(page, "zoom pics", kMapPreview);
    else if (SpotIs(*spot, "brief box")) ShowItem(page, "zoom pics", kBriefPreview);
    else LightRoomControl(*spot, page, exits);
  }
  return 1;
}

}  // namespace

void def_USAF_ReconMap(CMenuPage* page) { DefineGridPage(page, UsafReconLayout()); }

void def_RUS_ReconMap(CMenuPage* page) { DefineGridPage(page, RusReconLayout()); }

int sel_USAF_ReconMap(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  const CAFPlayerData& pilot = *GetAFPlayerObj();
  if (event == kPageEventEnter) Enter(page, "recon pics", FindReconRow(UsafReconPhotos(), pilot.aircraft, pilot.CurMsnNum));
  if (event == kPageEventHover) ShowItem(page, "zoom pics", kEmptyPreview);
  return Handle(event, spot, page,
                {true, LampRoom::kReconPhoto, UsafFlightLinePage(pilot.aircraft), DEMO_MAIN_MENU_PAGE_ID});
}

int sel_RUS_ReconMap(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  const CRusPlayerData& pilot = *GetRusPlayerObj();
  if (event == kPageEventEnter) Enter(page, "miss recon", FindReconRow(RusReconPhotos(), pilot.aircraft, pilot.CurMsnNum));
  return Handle(event, spot, page, {false, LampRoom::kReconPhoto, RusFlightLinePage(pilot.aircraft), kPageNotGiven});
}
