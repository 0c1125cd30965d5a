/*
 * Handles the single-player hub, where a knob picks a destination and a confirm click acts on it.
 * Clicks on a knob line only turn the knob and move the lamp; confirm later reads the knob for the
 * next page. The quick flight, credits, setup and main spots bypass the knob and set their own
 * target. The events reach these handlers through one table passed to HandlePageEvent.
 */
#include "menus/standalone_page.h"

#include <cstdio>

#include "core/page_ids.h"
#include "menus/front_end_layout.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"
#include "menus/quick_flights.h"

namespace {

constexpr int32_t kTrainingLine = 1;
// The kind of the queued request; entering the page looks for this same kind to remove it.
constexpr int32_t kTrainingRequest = 2;
// The confirm animation runs at the lever or at the "go fly" handle.
constexpr int32_t kLeverPosition = 0;
constexpr int32_t kHandlePosition = 1;

void ClickStandalone(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  if (SpotIs(spot, "start career") || SpotIs(spot, "training") || SpotIs(spot, "fly custom") ||
      SpotIs(spot, "a/c info")) {
    // The spot's Index serves as both the knob line and the lamp position, so the layout's indexes
    // must follow the knob's order.
    TurnKnob(page, spot.Index, spot.Page());
    SetFrameAndPosition(page, "lite", spot.Index);
  } else if (SpotIs(spot, "go fly")) {
    // The flight is set up before the animation starts, and the next page is given directly,
    // whatever the knob shows.
    SetGoFlyFlight(game);
    page->NextPageId = FLY_PAGE_ID;
    StartConfirm(page, kHandlePosition);
  } else if (SpotIs(spot, "view credits")) {
    LeaveTo(page, CREDITS_ANIM_PAGE_ID);
  } else if (SpotIs(spot, "setup") || SpotIs(spot, "main")) {
    LeaveTo(page, spot.Page());
  } else if (SpotIs(spot, "confirm")) {
    CMenuPage::SetNextPageFromKnob(page);
    if (CMenuPage::GetItemState(page, "knob") == kTrainingLine) {
      CMenuPage::PushRequest(kTrainingRequest, "Training Selection", 0, 0);
    }
    StartConfirm(page, kLeverPosition);
  }
}

// Entering drops a training left chosen.
void EnterStandalone(CMenuPage*, CGame*) { CMenuPage::RemoveRequest(CMenuPage::FindRequest(kTrainingRequest)); }

void HoverStandalone(const HotSpotHit& spot, CMenuPage* page, CGame*) {
  LightNamedItem(page, spot, {"setup", "main", "view credits"});
}

constexpr PageEvents<CGame*> kEvents = {EnterStandalone, ClickStandalone, HoverStandalone};

}  // namespace

void def_Standalone(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "standalone");
  page->PageId = STANDALONE_PAGE_ID;
  page->NextPageId = START_CAREER_PAGE_ID;
  page->PrevPageId = STANDALONE_PAGE_ID;
  DefineFromLayout(page, *FindFrontEndLayout(STANDALONE_PAGE_ID));
}

int sel_Standalone(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  return HandlePageEvent(kEvents, game, event, spot, page);
}
