/*
 * Handles the two retired flight line pages through one event table whose bool picks the US or the
 * Soviet side. The define functions build a page from its layout, and the select functions hand
 * each event to HandlePageEvent, which reaches Enter, Click or Hover with that bool. CountsOf
 * reads the pilot's record afresh for each event that needs it, so the pages keep no counts of
 * their own. What the player sees changes through named items of the page.
 */
#include "career/retirement/retired_flight_line_pages.h"

#include <algorithm>

#include "career/files/file_controls.h"
#include "career/files/file_rules.h"
#include "career/flight_line_rules.h"
#include "career/retirement/retired_flight_line_layout.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"

namespace {

constexpr int32_t kReturnDelay = 100;
constexpr int32_t kNoseArtRank = 2;

struct Counts {
  int32_t victories = 0, missions = 0, rank = 0, noseArt = 0;
};

// Without a pilot record all four counts are zero, so the pages still open. The Soviet side fills
// only victories and missions; rank and noseArt keep their default zero.
Counts CountsOf(bool usaf) {
  const CGame* game = GetGame();
  if (usaf && game->pAFPilot) {
    const CAFPlayerData& p = *game->pAFPilot;
    return {p.num_vics, p.num_SucessMsns, p.GetRank(), p.NoseArt};
  }
  if (!usaf && game->pRusPilot) return {game->pRusPilot->num_vics, game->pRusPilot->num_SucessMsns};
  return {};
}

void EnterUSAF(CMenuPage* page) {
  const Counts c = CountsOf(true);
  // Undoes the state 1 that a click on "return" leaves on the button, so a second visit starts
  // with it at rest.
  CMenuPage::SetItemState(page, "return", 0);
  HideCounter(page);
  ShowNoseArt(page, c.noseArt, c.rank >= kNoseArtRank);
  // The marks are capped at 25 and split over two items, the top one taking the first 15. With 18
  // missions the items get 15 and 3, with 40 they get 15 and 10. With 10 the bottom item gets -5,
  // so ShowCount must go on accepting a count below zero.
  const int32_t marks = std::min(c.missions, 25);
  ShowCount(page, "ac msn marks top", std::min(marks, 15));
  ShowCount(page, "ac msn marks btm", marks - 15);
  ShowStars(page, "ac 5 star", "ac star", c.victories, 109);
}

void EnterSoviet(CMenuPage* page) {
  const Counts c = CountsOf(false);
  CMenuPage::SetItemState(page, "return", 0);
  // One item holds all the marks on this page, so the count is capped at 20 and not split.
  ShowCount(page, "ac msn marks", std::min(c.missions, 20));
  ShowStars(page, "ac 5 star", "ac star marks", c.victories, 150);
}

// The clicks both pages share; false when the spot is none of them.
bool CommonClick(const HotSpotHit& spot, CMenuPage* page) {
  if (SpotIs(spot, "previous")) GoBack(page);
  else if (SpotIs(spot, "main") || SpotIs(spot, "setup")) LeaveTo(page, spot.Page());
  else if (SpotIs(spot, "return")) {
    // State 1 goes on the button as the page is told to leave, and the delay of 100 goes with this
    // spot only; "previous", "main" and "setup" set none here.
    CMenuPage::SetItemState(page, "return", 1);
    LeaveTo(page, RETIRED_MENU_PAGE_ID);
    page->LeaveDelay = kReturnDelay;
  } else return false;
  return true;
}

void ClickUSAF(const HotSpotHit& spot, CMenuPage* page) {
  // The shared spots come first, and a true result ends the click, so the page's own spots are
  // tested only when none of those was hit.
  if (CommonClick(spot, page)) return;
  const Counts c = CountsOf(true);
  if (SpotIs(spot, "msn vics box") || SpotIs(spot, "msn vics box1")) {
    ShowCounter(page, spot, "zoom msgs", c.victories, c.missions);
  } else if (SpotIs(spot, "nose art box")) {
    ZoomNoseArt(page, spot, c.noseArt);
  } else if (SpotIs(spot, "album box")) {
    LeaveTo(page, spot.Page());
  }
}

void HoverUSAF(const HotSpotHit& spot, CMenuPage* page) {
  const Counts c = CountsOf(true);
  // Everything an earlier hover may have shown is put back first, and the tests below then set the
  // state for the spot now hit. Moving these calls below the tests would wipe what they had just
  // shown.
  HideCounter(page);
  HideItem(page, "zoom nose art");
  SetIdleCaption(page, c.noseArt > 0 ? kCaptionIdleWithNoseArt : kCaptionIdle);
  LightNamedItem(page, spot, {"previous", "main"});
  if (SpotIs(spot, "msn vics box") || SpotIs(spot, "msn vics box1")) CMenuPage::SetItemState(page, "zoom msgs", kCaptionMarks);
  // Without nose art the box keeps the idle caption, in step with the choice made by
  // SetIdleCaption above.
  if (SpotIs(spot, "nose art box") && c.noseArt > 0) CMenuPage::SetItemState(page, "zoom msgs", kCaptionNoseArt);
  if (SpotIs(spot, "album box")) CMenuPage::SetItemState(page, "zoom msgs", kCaptionAlbum);
}

void ClickSoviet(const HotSpotHit& spot, CMenuPage* page) {
  if (CommonClick(spot, page) || !SpotIs(spot, "msn vics box")) return;
  const Counts c = CountsOf(false);
  ShowCounter(page, spot, "zoom window", c.victories, c.missions);
}

void HoverSoviet(const HotSpotHit& spot, CMenuPage* page) {
  HideCounter(page);
  // State 0 is the rest state of "zoom window" here; state 1 below replaces it while the pointer
  // is on the marks.
  ShowItem(page, "zoom window", 0);
  LightNamedItem(page, spot, {"previous", "main"});
  if (SpotIs(spot, "msn vics box")) CMenuPage::SetItemState(page, "zoom window", 1);
}

void Enter(CMenuPage* page, bool usaf) {
  if (usaf) EnterUSAF(page);
  else EnterSoviet(page);
}
void Click(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  if (usaf) ClickUSAF(spot, page);
  else ClickSoviet(spot, page);
}
void Hover(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  if (usaf) HoverUSAF(spot, page);
  else HoverSoviet(spot, page);
}

// The order is enter, click, hover, and the bool given to HandlePageEvent is the usaf argument of
// each.
constexpr PageEvents<bool> kEvents = {Enter, Click, Hover};

}  // namespace

void def_USAF_RetFltLine(CMenuPage* page) {
  // The layout is dereferenced without a test, so RetiredFlightLineLayout must keep an entry for
  // this id and for the Soviet one below.
  DefineGridPage(page, *RetiredFlightLineLayout(US_RETIRED_FLTLINE_PAGE_ID));
}
void def_RUS_RetFltLine(CMenuPage* page) {
  DefineGridPage(page, *RetiredFlightLineLayout(RUS_RETIRED_FLTLINE_PAGE_ID));
}

int sel_USAF_RetFltLine(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, true, event, spot, page);
}

int sel_RUS_RetFltLine(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, false, event, spot, page);
}
