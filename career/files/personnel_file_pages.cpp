/*
 * Shows the file of a serving or retired pilot of either service and handles the mouse on it. Each
 * page has a def function that builds it from its layout and a sel function that hands events to a
 * table of enter, click and hover handlers, along with a bool for the service. Entering reads the
 * pilot's record from the game and sets the page's items from it; clicks are matched by the name
 * of the spot.
 */
#include "career/files/personnel_file_pages.h"

#include <algorithm>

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

constexpr int32_t kFileButtonDelay = 500;
constexpr int32_t kReturnDelay = 100;
// The mission number shows at most 99 (a record of 99 completed missions).
constexpr int32_t kMaxMissionShown = 99;

// The page must be one that FileLayout has a layout for, as its result is dereferenced at once.
void Define(CMenuPage* page, PageId pageId) { DefineGridPage(page, *FileLayout(pageId)); }

// The part of the file both pages show.
void ShowRecord(CMenuPage* page, const CPlayerData& pilot, TourIndex tour, int32_t rank) {
  WritePilotName(page, pilot.GetName());
  CMenuPage::SetItemState(page, "squadron", TourNumber(tour));
  CMenuPage::SetItemState(page, "rank", rank);
  CMenuPage::SetItemState(page, "discipline", pilot.NumDisciplineAct);
  ShowTwoDigits(page, "sucess msn 10s", "sucess msn 1s", pilot.num_SucessMsns);
}

// The current mission is one past the completed ones: 0 completed shows 1, 41 shows 42, and 99
// would give 100 but stays at 99.
void ShowCurrentMission(CMenuPage* page, const CPlayerData& pilot) {
  ShowTwoDigits(page, "current msn 10s", "current msn 1s", std::min(pilot.num_CompleteMsns + 1, kMaxMissionShown));
}

void EnterUSAF(CMenuPage* page, bool retirement) {
  const CAFPlayerData* pilot = GetGame()->pAFPilot;
  // With no pilot the record's items are left as they are; the calling enter handler still resets
  // its button.
  if (!pilot) return;
  ShowRecord(page, *pilot, pilot->aircraft, pilot->GetRank());
  // A retired pilot is on no mission, so both digits are hidden.
  if (retirement) {
    HideItem(page, "current msn 10s");
    HideItem(page, "current msn 1s");
  } else {
    ShowCurrentMission(page, *pilot);
  }
  ShowVictories(page, pilot->num_vics);
  ShowUSAFDecorations(page, *pilot);
}

// Works as EnterUSAF does, from the Soviet record, but also passes retirement on to the
// decorations, because the retirement file orders two Soviet medals differently.
void EnterSoviet(CMenuPage* page, bool retirement) {
  const CRusPlayerData* pilot = GetGame()->pRusPilot;
  if (!pilot) return;
  ShowRecord(page, *pilot, pilot->aircraft, pilot->GetRank());
  if (retirement) {
    HideItem(page, "current msn 10s");
    HideItem(page, "current msn 1s");
  } else {
    ShowCurrentMission(page, *pilot);
  }
  ShowVictories(page, pilot->num_vics);
  ShowSovietDecorations(page, *pilot, retirement);
}

void EnterYourFile(CMenuPage* page, bool usaf) {
  if (usaf) EnterUSAF(page, false);
  else EnterSoviet(page, false);
  CMenuPage::SetItemState(page, "files button", 0);
}

// The buttons, the lamps (the flight-line lamp to the flight line of the
// pilot's tour, the others to their spots' pages) and the files button.
void ClickYourFile(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  // A result below 0 means the spot is no lamp. The flight-line lamp has to be tested before the
  // general lamp case, which would otherwise catch it and lead to the spot's own page instead of
  // the flight line of the pilot's tour.
  const int32_t lamp = FileLampAt(page->PageId, spot.szName);
  if (SpotIs(spot, "previous")) GoBack(page);
  else if (SpotIs(spot, "main") || SpotIs(spot, "setup")) LeaveTo(page, spot.Page());
  else if (SpotIs(spot, "confirm")) ConfirmFlight(page);
  else if (lamp == kFileFlightLineLamp) LeaveForFlightLine(page, GetGame(), usaf);
  else if (lamp >= 0) LeaveTo(page, spot.Page());
  else if (SpotIs(spot, "file button box")) PressAndLeave(page, "files button", spot, kFileButtonDelay, true);
}

void HoverYourFile(const HotSpotHit& spot, CMenuPage* page, bool) { LightFileControl(page, spot); }

constexpr PageEvents<bool> kYourFileEvents = {EnterYourFile, ClickYourFile, HoverYourFile};

void EnterRetirementFile(CMenuPage* page, bool usaf) {
  if (usaf) EnterUSAF(page, true);
  else EnterSoviet(page, true);
  CMenuPage::SetItemState(page, "return", 0);
}

// The ways out are the same for both services, so the bool is not used. The return button has a
// shorter delay than the file button, 100 against 500.
void ClickRetirementFile(const HotSpotHit& spot, CMenuPage* page, bool) {
  if (SpotIs(spot, "return")) PressAndLeave(page, "return", spot, kReturnDelay, false);
  else if (SpotIs(spot, "previous")) LeaveTo(page, page->PrevPageId);
  else if (SpotIs(spot, "main")) LeaveTo(page, MAIN_MENU_PAGE_ID);
}

void HoverRetirementFile(const HotSpotHit& spot, CMenuPage* page, bool) {
  LightNamedItem(page, spot, {"previous", "main"});
}

constexpr PageEvents<bool> kRetirementFileEvents = {EnterRetirementFile, ClickRetirementFile, HoverRetirementFile};

}  // namespace

void def_USAF_YourFile(CMenuPage* page) { Define(page, USAF_YOURFILE_PAGE_ID); }
void def_RUS_YourFile(CMenuPage* page) { Define(page, RUS_YOURFILE_PAGE_ID); }
void def_USAF_RetFile(CMenuPage* page) { Define(page, US_RETIREMENT_FILE_PAGE_ID); }
void def_RUS_RetFile(CMenuPage* page) { Define(page, RUS_RETIREMENT_FILE_PAGE_ID); }
// The bool picks the pilot record: true for the US Air Force, false for the Soviet one. One event
// table serves both services.
int sel_USAF_YourFile(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kYourFileEvents, true, event, spot, page);
}
int sel_RUS_YourFile(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kYourFileEvents, false, event, spot, page);
}
int sel_USAF_RetFile(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kRetirementFileEvents, true, event, spot, page);
}
int sel_RUS_RetFile(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kRetirementFileEvents, false, event, spot, page);
}
