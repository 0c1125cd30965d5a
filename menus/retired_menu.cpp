/*
 * Keeps the dial, its lights and the pictures in step, whether the player clicks a dial position
 * or a picture. The state of the "dial_knob" item holds the chosen position: TurnDial writes it,
 * Enter reads it back to draw the page again, and "confirm" uses it to pick a row of the keepsake
 * table. Page events reach the three handlers through kEvents.
 */
#include "menus/retired_menu.h"

#include <cstdio>

#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/process_ids.h"
#include "core/screen_messages.h"
#include "core/service_id.h"
#include "menus/front_end_layout.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"

namespace {

constexpr int32_t kDialPositions = 4;
constexpr int32_t kPictures = 3;
// The keepsake of each dial position: US Air Force page, Soviet page.
constexpr PageId kKeepsakes[kDialPositions][2] = {
    {US_SCRAP_BOOK_PAGE_ID, RUS_SCRAP_BOOK_PAGE_ID},
    {US_RETIRED_FLTLINE_PAGE_ID, RUS_RETIRED_FLTLINE_PAGE_ID},
    {US_VIEW_AWARDS_PAGE_ID, RUS_VIEW_AWARDS_PAGE_ID},
    {US_RETIREMENT_FILE_PAGE_ID, RUS_RETIREMENT_FILE_PAGE_ID},
};

// The pattern takes one number: "dial_spot%d" with n = 2 tests for the spot "dial_spot2".
bool SpotNumbered(const HotSpotHit& spot, const char* pattern, int32_t n) {
  char name[kArtNameSize];
  std::snprintf(name, sizeof name, pattern, n);
  return SpotIs(spot, name);
}

void SetNumbered(CMenuPage* page, const char* pattern, int32_t n, int32_t frame) {
  char name[kArtNameSize];
  std::snprintf(name, sizeof name, pattern, n);
  CMenuPage::SetItemState(page, name, frame);
}

// The dial at position d with its light alone on.
void TurnDial(CMenuPage* page, int32_t d) {
  CMenuPage::SetItemState(page, "dial_knob", d);
  // The lights are cleared first, or the light of the old position would stay on beside the new
  // one.
  CMenuPage::ClearDialLights(page);
  SetNumbered(page, "dial_light%d", d, 1);
}

// Position 0 lights no picture; position p lights picture p - 1.
void ShowPictures(CMenuPage* page, const CGame* game, int32_t d) {
  if (d == 0) CMenuPage::ResetDialPics(page, game);
  else CMenuPage::SelectDialPic(page, game, d - 1);
}

void Click(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  int32_t d = 0;
  if (SpotIs(spot, "confirm")) {
    PlayClickSound(1);
    page->bConfirmAnim = 1;
    // This page stands when the knob's state is no row of the table. Otherwise state 2 leads to
    // the awards page, in the column of the current service.
    page->NextPageId = STANDALONE_PAGE_ID;
    d = CMenuPage::GetItemState(page, "dial_knob");
    if (d >= 0 && d < kDialPositions) page->NextPageId = kKeepsakes[d][game->Service == kAirForceService ? 0 : 1];
  } else if (SpotIs(spot, "previous")) {
    LeaveTo(page, LOGON_PAGE_ID);
    page->bSkipPrevOnce = 1;
  } else if (SpotIs(spot, "main")) {
    LeaveTo(page, MAIN_MENU_PAGE_ID);
  }
  for (int32_t i = 0; i < kDialPositions; ++i) {
    if (!SpotNumbered(spot, "dial_spot%d", i)) continue;
    PlayClickSound(0);
    TurnDial(page, i);
    d = i;
  }
  for (int32_t i = 0; i < kPictures; ++i) {
    if (!SpotNumbered(spot, "pic_spot%d", i)) continue;
    PlayClickSound(0);
    CMenuPage::SelectDialPic(page, game, i);
    // Picture i belongs to position i + 1, as position 0 has none: "pic_spot2" turns the dial to
    // 3, the retirement file.
    TurnDial(page, i + 1);
    d = i + 1;
  }
  ShowPictures(page, game, d);
}

void Enter(CMenuPage* page, CGame* game) {
  page->NextPageId = LOGON_PAGE_ID;
  // The knob keeps the position it was left in, so the light and picture are set to match it.
  const int32_t d = CMenuPage::GetItemState(page, "dial_knob");
  TurnDial(page, d);
  ShowPictures(page, game, d);
  PostGlobal(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_ON);
}

void Hover(const HotSpotHit& spot, CMenuPage* page, CGame*) { LightNamedItem(page, spot, {"previous", "main"}); }

constexpr PageEvents<CGame*> kEvents = {Enter, Click, Hover};

}  // namespace

void def_RetiredMenu(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "retired menu page");
  page->PageId = RETIRED_MENU_PAGE_ID;
  page->NextPageId = STANDALONE_PAGE_ID;
  page->PrevPageId = DEBRIEF_PAGE_ID;
  // The layout found is dereferenced at once, so the front end must have one for this page.
  DefineFromLayout(page, *FindFrontEndLayout(RETIRED_MENU_PAGE_ID));
}

int sel_RetiredMenu(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  return HandlePageEvent(kEvents, game, event, spot, page);
}
