/*
 * Lets the player pick a service and keeps the game's Service in step with the page's knob.
 * Entering switches the game to career mode and takes the service from the knob's present line; a
 * click on a seal or a name moves knob, lamp and seal together and stores the service. Confirm
 * reads the knob once more before the animation starts, then takes the next page from it.
 */
#include "menus/start_career_page.h"

#include <cstdio>

#include "core/game.h"
#include "core/game_mode.h"
#include "core/page_ids.h"
#include "core/service_id.h"
#include "menus/front_end_layout.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"

namespace {

// Knob line k stands for service k + 1: 1 US Air Force, 2 US Navy, 3 Soviet.
void ChooseService(CMenuPage* page, CGame* game, int32_t line, PageId nextPageId) {
  // The knob also gets the clicked spot's page, the one confirm will go to.
  TurnKnob(page, line, nextPageId);
  SetFrameAndPosition(page, "lite", line);
  SetFrameAndPosition(page, "seal", line);
  game->Service = ServiceOfNumber(line + 1);
}

void ClickStartCareer(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  if (SpotIs(spot, "airforce seal") || SpotIs(spot, "airforce")) {
    ChooseService(page, game, 0, spot.Page());
  } else if (SpotIs(spot, "navy seal") || SpotIs(spot, "navy")) {
    ChooseService(page, game, 1, spot.Page());
  } else if (SpotIs(spot, "cccp seal") || SpotIs(spot, "ussr")) {
    ChooseService(page, game, 2, spot.Page());
  } else if (SpotIs(spot, "previous")) {
    GoBack(page);
  } else if (SpotIs(spot, "main") || SpotIs(spot, "setup")) {
    LeaveTo(page, spot.Page());
  } else if (SpotIs(spot, "confirm")) {
    const int32_t line = CMenuPage::GetItemState(page, "knob");
    // A knob state outside 0 to 2 has no service number here, so the service already set stays.
    if (line >= 0 && line <= 2) game->Service = ServiceOfNumber(line + 1);
    StartConfirm(page, 0);
    CMenuPage::SetNextPageFromKnob(page);
  }
}

void EnterStartCareer(CMenuPage* page, CGame* game) {
  game->GameMode = kCareerMode;
  const int32_t line = CMenuPage::GetItemState(page, "knob");
  // The knob may still stand where an earlier visit left it, so the service is derived from it; a
  // state other than 0 or 1 counts as Soviet.
  game->Service = line == 0 ? kAirForceService : line == 1 ? kNavyService : kSovietService;
}

void HoverStartCareer(const HotSpotHit& spot, CMenuPage* page, CGame*) {
  LightNamedItem(page, spot, {"setup", "previous", "main"});
}

constexpr PageEvents<CGame*> kEvents = {EnterStartCareer, ClickStartCareer, HoverStartCareer};

}  // namespace

void def_StartCareer(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "start car");
  page->PageId = START_CAREER_PAGE_ID;
  // The target until the knob supplies a real one.
  page->NextPageId = NOT_AVL_PAGE_ID;
  page->PrevPageId = STANDALONE_PAGE_ID;
  DefineFromLayout(page, *FindFrontEndLayout(START_CAREER_PAGE_ID));
}

int sel_StartCareer(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  return HandlePageEvent(kEvents, game, event, spot, page);
}
