#include "career/pages/mission_text_pages.h"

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

// The text of the mission; one outside the tours keeps the text shown last.
void Enter(CMenuPage* page, int32_t textFrame, const char* returnButton) {
  if (textFrame != kNoPicture) CMenuPage::SetItemState(page, "msn text", textFrame);
  CMenuPage::SetItemState(page, returnButton, 0);
}

int Handle(int32_t event, HotSpotHit* spot, CMenuPage* page, const char* returnSpot, const char* returnButton,
           const RoomExits& exits) {
  if (!spot) return 1;
  if (event == kPageEventClick) {
    if (SpotIs(*spot, returnSpot)) LeaveAfterPress(page, returnButton, spot->Page());
    else ClickRoomExit(*spot, page, exits);
  }
  if (event == kPageEventHover) LightRoomControl(*spot, page, exits);
  return 1;
}

}  // namespace

void def_USAF_MsnText(CMenuPage* page) { DefineGridPage(page, UsafTextLayout()); }

void def_RUS_MsnText(CMenuPage* page) { DefineGridPage(page, RusTextLayout()); }

int sel_USAF_MsnText(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  const CAFPlayerData& pilot = *GetAFPlayerObj();
  if (event == kPageEventEnter) Enter(page, UsafMissionFrame(pilot.aircraft, pilot.CurMsnNum), "rtn brief btn");
  return Handle(event, spot, page, "rtn brief btn box", "rtn brief btn",
                {true, LampRoom::kMissionText, UsafFlightLinePage(pilot.aircraft), DEMO_MAIN_MENU_PAGE_ID});
}

int sel_RUS_MsnText(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  const CRusPlayerData& pilot = *GetRusPlayerObj();
  if (event == kPageEventEnter) Enter(page, RusMissionFrame(pilot.aircraft, pilot.CurMsnNum), "return");
  return Handle(event, spot, page, "return box", "return",
                {false, LampRoom::kMissionText, RusFlightLinePage(pilot.aircraft), kPageNotGiven});
}
