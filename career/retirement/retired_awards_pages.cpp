/*
 * Runs both retired awards pages with one set of handlers that take the service as a bool. The def
 * functions give a page its layout, and the sel functions pass their events on with kEvents and
 * the flag of their service. The handlers find items and spots by name, so the names must agree
 * with those in the layout.
 */
#include "career/retirement/retired_awards_pages.h"

#include <algorithm>
#include <string>

#include "career/files/file_controls.h"
#include "career/files/file_rules.h"
#include "career/medal_zoom_rules.h"
#include "career/pages/room_controls.h"
#include "career/retirement/retired_awards_layout.h"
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

void Enter(CMenuPage* page, bool usaf) {
  const Decorations d = DecorationsOf(usaf);
  CMenuPage::SetItemState(page, "return", 0);
  ShowDecorations(page, d);
  // The US wings item has three states and needs one chosen. The Soviet item has just one, so that
  // page goes on to close its zooms instead.
  if (usaf) {
    CMenuPage::SetItemState(page, "wings", d.wings);
    return;
  }
  CloseZooms(page, false);
  HideItem(page, "zoom wings");
}

void Click(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  // Decorations get the click first; the buttons are tried only when it was not for one of them.
  // The closed lights and "setup" match no branch, so a click on them has no effect here.
  if (ZoomDecoration(spot, page, usaf)) return;
  if (SpotIs(spot, "previous")) {
    LeaveTo(page, page->PrevPageId);
    if (!usaf) page->bSkipPrevOnce = 1;
  } else if (SpotIs(spot, "main")) {
    // The Soviet page reads the target from the spot, which the layout also sets to the main menu.
    LeaveTo(page, usaf ? MAIN_MENU_PAGE_ID : spot.Page());
  } else if (SpotIs(spot, "return")) {
    PressAndLeave(page, "return", spot, kReturnDelay, false);
  }
}

void Hover(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  CaptionDecoration(spot, page, usaf);
  LightNamedItem(page, spot, {"previous", "main"});
}

// The order is enter, click, hover.
constexpr PageEvents<bool> kEvents = {Enter, Click, Hover};

}  // namespace

// The lookup result is dereferenced at once, so the id must be one of the two the layouts carry.
void def_USAF_RetAwards(CMenuPage* page) { DefineGridPage(page, *RetiredAwardsLayout(US_VIEW_AWARDS_PAGE_ID)); }
void def_RUS_RetAwards(CMenuPage* page) { DefineGridPage(page, *RetiredAwardsLayout(RUS_VIEW_AWARDS_PAGE_ID)); }
int sel_USAF_RetAwards(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, true, event, spot, page);
}
int sel_RUS_RetAwards(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, false, event, spot, page);
}
