/*
 * Handles the events of both mission text pages, with a TextPage row naming the service and its
 * return button. Enter selects the text of the pilot's current mission, Click returns to the
 * briefing or takes a room exit, and Hover just lights the panel controls, as these pages have no
 * preview.
 */
#include "career/pages/mission_text_pages.h"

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

// What sets the two services' text pages apart: the button back to the
// briefing and its spot.
struct TextPage {
  // Chooses the pilot record and, through it, the exits and the frame.
  bool usaf;
  const char* returnButton;
  const char* returnSpot;
};
// The names must match the item and spot names in the layout, since they are found by text.
constexpr TextPage kUsafText = {true, "rtn brief btn", "rtn brief btn box"};
constexpr TextPage kRusText = {false, "return", "return box"};

RoomExits Exits(const TextPage& text) {
  if (text.usaf)
    return {true, LampRoom::kMissionText, UsafFlightLinePage(GetAFPlayerObj()->aircraft), DEMO_MAIN_MENU_PAGE_ID};
  // Unlike the US page, the Soviet one gives no page for the last exit.
  return {false, LampRoom::kMissionText, RusFlightLinePage(GetRusPlayerObj()->aircraft), kPageNotGiven};
}

int32_t TextFrame(const TextPage& text) {
  if (text.usaf) return UsafMissionFrame(GetAFPlayerObj()->aircraft, GetAFPlayerObj()->CurMsnNum);
  // A Soviet tour outside the service's gives kNoPicture here, whereas the map page falls back to
  // the last tour.
  return RusMissionFrame(GetRusPlayerObj()->aircraft, GetRusPlayerObj()->CurMsnNum);
}

// The text of the mission; one outside the tours keeps the text shown last.
void Enter(CMenuPage* page, const TextPage& text) {
  const int32_t textFrame = TextFrame(text);
  if (textFrame != kNoPicture) CMenuPage::SetItemState(page, "msn text", textFrame);
  // Set on each entry whatever the frame, so a button pressed on the last visit starts at state 0
  // again.
  CMenuPage::SetItemState(page, text.returnButton, 0);
}

void Click(const HotSpotHit& spot, CMenuPage* page, const TextPage& text) {
  // The return spot is tested first; any other spot goes to the shared room exits.
  if (SpotIs(spot, text.returnSpot)) LeaveAfterPress(page, text.returnButton, spot.Page());
  else ClickRoomExit(spot, page, Exits(text));
}

void Hover(const HotSpotHit& spot, CMenuPage* page, const TextPage& text) {
  LightRoomControl(spot, page, Exits(text));
}

// The row is passed by reference, which is sound because both rows are constants that last as long
// as the program.
constexpr PageEvents<const TextPage&> kEvents = {Enter, Click, Hover};

}  // namespace

void def_USAF_MsnText(CMenuPage* page) { DefineGridPage(page, UsafTextLayout()); }

void def_RUS_MsnText(CMenuPage* page) { DefineGridPage(page, RusTextLayout()); }

int sel_USAF_MsnText(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, kUsafText, event, spot, page);
}

int sel_RUS_MsnText(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, kRusText, event, spot, page);
}
