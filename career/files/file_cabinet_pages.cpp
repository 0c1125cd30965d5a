/*
 * Runs the cabinet and lead-file pages of both services with one set of handlers. A def_ function
 * gives the page its layout from FileLayout; a sel_ function passes the event, with a flag that is
 * true for the US Air Force, to HandlePageEvent and the page's event table. A click goes through
 * CommonClick first, and a page tries its own spots when that returns false. No state is kept
 * here: the tour is read from the game when the leaders are shown or the flight-line lamp is
 * clicked.
 */
#include "career/files/file_cabinet_pages.h"

#include "career/files/file_controls.h"
#include "career/files/file_layouts.h"
#include "career/files/file_rules.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"

namespace {

constexpr int32_t kReturnDelay = 500;

// The result of FileLayout is dereferenced unchecked, so pageId must be one that MakeLayouts
// builds.
void Define(CMenuPage* page, PageId pageId) { DefineGridPage(page, *FileLayout(pageId)); }

// The clicks the cabinet and the lead file share: the buttons and the
// lamps, the flight-line lamp to the flight line of the pilot's tour and
// the others to their spots' pages; false when the spot is none of them.
bool CommonClick(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  const int32_t lamp = FileLampAt(page->PageId, spot.szName);
  // The flight-line lamp is index 4 and would also pass lamp >= 0, so its test has to come first;
  // otherwise the click would go to the fixed page in the panel, whatever the pilot's tour.
  if (SpotIs(spot, "previous")) GoBack(page);
  else if (SpotIs(spot, "confirm")) ConfirmFlight(page);
  else if (lamp == kFileFlightLineLamp) LeaveForFlightLine(page, GetGame(), usaf);
  else if (lamp >= 0 || SpotIs(spot, "main") || SpotIs(spot, "setup")) LeaveTo(page, spot.Page());
  else return false;
  return true;
}

void ClickCabinet(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  if (CommonClick(spot, page, usaf)) return;
  if (SpotIs(spot, "lead file") || SpotIs(spot, "your file")) LeaveTo(page, spot.Page());
}

void HoverCabinet(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  LightFileControl(page, spot);
  // States 1 and 2 follow the order of the texts FileCabinet gives the zoom grid, where frame 0 is
  // the cabinet itself.
  if (SpotIs(spot, "lead file")) CMenuPage::SetItemState(page, "zoom window", 1);
  if (SpotIs(spot, "your file")) CMenuPage::SetItemState(page, "zoom window", 2);
}

constexpr PageEvents<bool> kCabinetEvents = {.Click = ClickCabinet, .Hover = HoverCabinet};

// The leaders of the tours before the last (US Air Force F-51 and F-80,
// Soviet Yak-9); none for the last tour.
void ShowLeaders(CMenuPage* page, bool usaf) {
  const CGame* game = GetGame();
  const ServiceId service = usaf ? kAirForceService : kSovietService;
  const TourIndex tour = usaf ? (game->pAFPilot ? game->pAFPilot->aircraft : kNoTour)
                              : (game->pRusPilot ? game->pRusPilot->aircraft : kNoTour);
  // LeadFile draws two leader frames for the US Air Force and one for the Soviet service, so the
  // last tour has no frame and the item is hidden, as it is without a pilot.
  if (IsCareerTour(service, tour) && tour != LastTour(service)) ShowItem(page, "flt leaders", TourNumber(tour));
  else HideItem(page, "flt leaders");
}

void EnterLeadFile(CMenuPage* page, bool usaf) {
  // ClickLeadFile leaves the button in state 1, so entering the page puts it back to 0.
  CMenuPage::SetItemState(page, "return", 0);
  ShowLeaders(page, usaf);
}

void ClickLeadFile(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  if (CommonClick(spot, page, usaf)) return;
  if (SpotIs(spot, "return")) PressAndLeave(page, "return", spot, kReturnDelay, true);
}

void HoverLeadFile(const HotSpotHit& spot, CMenuPage* page, bool) { LightFileControl(page, spot); }

constexpr PageEvents<bool> kLeadFileEvents = {EnterLeadFile, ClickLeadFile, HoverLeadFile};

}  // namespace

void def_USAF_FileCab(CMenuPage* page) { Define(page, AF_FILE_CAB_PAGE_ID); }
void def_RUS_FileCab(CMenuPage* page) { Define(page, RUS_FILE_CAB_PAGE_ID); }
void def_USAF_LeadFile(CMenuPage* page) { Define(page, AF_LEAD_FILE_PAGE_ID); }
void def_RUS_LeadFile(CMenuPage* page) { Define(page, RUS_LEAD_FILE_PAGE_ID); }
int sel_USAF_FileCab(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kCabinetEvents, true, event, spot, page);
}
int sel_RUS_FileCab(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kCabinetEvents, false, event, spot, page);
}
int sel_USAF_LeadFile(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kLeadFileEvents, true, event, spot, page);
}
int sel_RUS_LeadFile(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kLeadFileEvents, false, event, spot, page);
}
