/*
 * Carries out the file pages' shared clicks and hover lights by writing to the page: its next
 * page, its leave delay and its item states. The flight-line target is worked out from the pilot's
 * aircraft at the moment of the click.
 */
#include "career/files/file_controls.h"

#include "career/files/file_layouts.h"
#include "career/pages/room_controls.h"
#include "core/game.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_switch.h"

PageId FlightLineOfTour(const CGame* game, bool usaf, PageId current) {
  if (usaf) {
    const PageId line = UsafFlightLinePage(game->pAFPilot ? game->pAFPilot->aircraft : kNoTour);
    return line == kPageNotGiven ? current : line;
  }
  return RusFlightLinePage(game->pRusPilot ? game->pRusPilot->aircraft : kNoTour);
}

void LeaveForFlightLine(CMenuPage* page, const CGame* game, bool usaf) {
  // The page's present NextPageId is the fallback, so a US pilot outside the tours leaves that
  // target as it was.
  LeaveTo(page, FlightLineOfTour(game, usaf, page->NextPageId));
}

void ConfirmFlight(CMenuPage* page) {
  PlayClickSound(1);
  page->NextPageId = FLY_PAGE_ID;
  page->bConfirmAnim = 1;
}

void PressAndLeave(CMenuPage* page, const char* button, const HotSpotHit& spot, int32_t delay, bool skipPrevious) {
  CMenuPage::SetItemState(page, button, 1);
  LeaveTo(page, spot.Page());
  // Written after LeaveTo, so this delay is the one that stands.
  page->LeaveDelay = delay;
  if (skipPrevious) page->bSkipPrevOnce = 1;
}

void LightFileControl(CMenuPage* page, const HotSpotHit& spot) {
  LightNamedItem(page, spot, {"setup", "previous", "main"});
  if (FileLampAt(page->PageId, spot.szName) >= 0) CMenuPage::SetItemState(page, spot.szName, 1);
}
