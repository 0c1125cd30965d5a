/*
 * Runs both recon photo pages with shared enter, click and hover handlers, chosen by a flag that
 * is true for the US Air Force. Entering releases the side buttons and looks up the photo by the
 * pilot's tour and mission number. A side button shows its target in the preview under the cursor
 * and leaves for it after a short press; other spots go to the shared room controls.
 */
#include "career/pages/recon_photo_pages.h"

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
constexpr int32_t kBriefPreview = 1;
constexpr int32_t kMapPreview = 2;

RoomExits Exits(bool usaf) {
  // The US page names its own main page, which overrides the target of the "main" spot; the Soviet
  // page below leaves that to the spot.
  if (usaf) return {true, LampRoom::kReconPhoto, UsafFlightLinePage(GetAFPlayerObj()->aircraft), DEMO_MAIN_MENU_PAGE_ID};
  return {false, LampRoom::kReconPhoto, RusFlightLinePage(GetRusPlayerObj()->aircraft), kPageNotGiven};
}

// The photo of the mission's row; a mission without a row keeps the photo
// shown last.
void ShowPhoto(CMenuPage* page, const char* photo, const ReconRow* row) {
  // Setting the frame the item already has makes it visible without changing the photo. This has
  // to come before the test for a row, since an earlier mission without a picture may have left
  // the item hidden.
  ShowItem(page, photo, CMenuPage::GetItemState(page, photo));
  if (!row) return;
  if (row->Frame == kNoPicture) HideItem(page, photo);
  else CMenuPage::SetItemState(page, photo, row->Frame);
}

void Enter(CMenuPage* page, bool usaf) {
  // LeaveAfterPress leaves a button on frame 1, so both are put back to rest whenever the page is
  // entered.
  CMenuPage::SetItemState(page, "view maps", 0);
  CMenuPage::SetItemState(page, "brief but", 0);
  if (usaf) {
    const CAFPlayerData& pilot = *GetAFPlayerObj();
    ShowPhoto(page, "recon pics", FindReconRow(UsafReconPhotos(), pilot.aircraft, pilot.CurMsnNum));
  } else {
    const CRusPlayerData& pilot = *GetRusPlayerObj();
    ShowPhoto(page, "miss recon", FindReconRow(RusReconPhotos(), pilot.aircraft, pilot.CurMsnNum));
  }
}

void Click(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  if (SpotIs(spot, "map box")) LeaveAfterPress(page, "view maps", spot.Page());
  else if (SpotIs(spot, "brief box")) LeaveAfterPress(page, "brief but", spot.Page());
  else ClickRoomExit(spot, page, Exits(usaf));
}

// The US page empties the preview at every hover before the spot under the
// cursor fills it.
void Hover(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  // The Soviet page skips this step, so its preview keeps its last frame while the cursor is over
  // a lamp or another button.
  if (usaf) ShowItem(page, "zoom pics", kEmptyPreview);
  if (SpotIs(spot, "map box")) ShowItem(page, "zoom pics", kMapPreview);
  else if (SpotIs(spot, "brief box")) ShowItem(page, "zoom pics", kBriefPreview);
  else LightRoomControl(spot, page, Exits(usaf));
}

constexpr PageEvents<bool> kEvents = {Enter, Click, Hover};

}  // namespace

void def_USAF_ReconMap(CMenuPage* page) { DefineGridPage(page, UsafReconLayout()); }

void def_RUS_ReconMap(CMenuPage* page) { DefineGridPage(page, RusReconLayout()); }

int sel_USAF_ReconMap(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, true, event, spot, page);
}

int sel_RUS_ReconMap(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, false, event, spot, page);
}
