#include "career/flight_result/debrief_page.h"

#include <algorithm>
#include <cstdio>

#include "career/career_update.h"
#include "career/flight_result/debrief_decision.h"
#include "career/flight_result/debrief_layout.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/current_pilot.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"
#include "platform/debug_trace.h"

namespace {

// Dial text frames: the preset's text on the last mission of the last tour,
// and after any other complete mission.
constexpr int32_t kTextTourEnd = 3, kTextCarryOn = 5;
// The text of a career that the result ended otherwise: the pilot fell.
constexpr int32_t kTextCareerOver = 4;

// The dial position and, once the result was applied, the page the preset
// position leads to; both last for the run.
struct DebriefRunState {
  int32_t Dial = 0;
  PageId CareerRoute = kNoPage;  // kNoPage: the air base of the service
  bool CareerOver = false;  // the result ended the career: no flight and no briefing follow
};
DebriefRunState state;

int32_t SetNumbered(CMenuPage* page, const char* pattern, int32_t n, int32_t frame) {
  char name[kArtNameSize];
  std::snprintf(name, sizeof name, pattern, n);
  return CMenuPage::SetItemState(page, name, frame);
}

bool IsUSAF(const CGame* game) { return game->Service == CAFPlayerData::kService; }

PageId AirBase(const CGame* game) { return IsUSAF(game) ? USAF_BASE_PAGE_ID : RUS_BASE_PAGE_ID; }

void ShowCounter(CMenuPage* page, int32_t n, int32_t value) { SetNumbered(page, "count%d", n, std::clamp(value, 0, 9)); }

CareerMissionResult CareerInputs(const MsnResultBlock& result, const DebriefDecision& decision) {
  return {result.bMsnComplete, result.bMsnSuccess, result.NumAirKills, decision.NumFriendlyKills,
          result.bWounded,     result.bObjListA,   decision.bTourEnd};
}

void FillBoxes(CMenuPage* page, CGame* game, const DebriefDecision& decision) {
  const MsnResultBlock& result = game->MsnResult;
  if (result.bKIA) CMenuPage::SetItemState(page, "box0", 1);
  if (result.bPOW) CMenuPage::SetItemState(page, "box1", 1);
  if (decision.bCourtMartial) {
    CMenuPage::SetItemState(page, "comment0", 11);
    CMenuPage::SetItemState(page, "box2", 1);
  }
  if (decision.bTourEnd) {
    CMenuPage::SetItemState(page, "comment0", 16);
    CMenuPage::SetItemState(page, "box3", 1);
  }
  // an exclusive outcome is ticked
  const bool shown = result.bKIA || result.bPOW || decision.bCourtMartial || decision.bTourEnd;
  if (result.bRescuedLand || result.bRescuedWater) CMenuPage::SetItemState(page, "box4", 1);
  bool commented = false;
  if (result.bMsnComplete) {
    CMenuPage::SetItemState(page, "box5", 1);
  } else if (!shown) {
    CMenuPage::SetItemState(page, "comment2", result.NumFriendlyKills > 0 ? 13 : 12);
    commented = true;
  }
  if (result.bMsnSuccess) CMenuPage::SetItemState(page, "box6", 1);
  else if (!shown) ShowOutcomeComment(page, game, commented ? 1 : 0);
  if (!result.bMsnComplete) CMenuPage::SetItemState(page, "box7", 1);
}

void FillCounters(CMenuPage* page, CGame* game, const DebriefDecision& decision) {
  const MsnResultBlock& result = game->MsnResult;
  ShowCounter(page, 0, result.NumGndKills);
  ShowCounter(page, 1, result.NumLostSide0);
  ShowCounter(page, 2, result.bMsnComplete ? CountMissionAwards(*game, CareerInputs(result, decision)) : 0);
  ShowCounter(page, 3, result.NumAirKills);
  ShowCounter(page, 4, result.NumLostSide1);
  if (result.NumFriendlyKills > 0) CMenuPage::SetItemState(page, "comment4", 9);
  else if (decision.bBorderCounted) CMenuPage::SetItemState(page, "comment4", 10);
  ShowCounter(page, 5, decision.NumFriendlyKills);
}

// The tour (aircraft) and retirement of the current pilot.
struct CareerStage {
  TourIndex tour = kNoTour;
  int32_t retired = 0;
};

CareerStage StageOf(const CGame* game) {
  if (game->Service == CAFPlayerData::kService && game->pAFPilot)
    return {game->pAFPilot->aircraft, game->pAFPilot->RetirementStatus};
  if (game->Service == CNavyPlayerData::kService && game->pNavyPilot)
    return {game->pNavyPilot->aircraft, game->pNavyPilot->RetirementStatus};
  if (game->Service == CRusPlayerData::kService && game->pRusPilot)
    return {game->pRusPilot->aircraft, game->pRusPilot->RetirementStatus};
  return {};
}

// Where the career goes on after the result: the retired pages of a pilot
// killed in action, the go-home movie when the last tour ended the career,
// the new tour's movie when it changed the tour (the Navy's tours have
// none), else the base.
PageId CareerRoute(const CGame* game, const CareerStage& before, const CareerStage& after) {
  if (after.retired == kKilledInAction && !before.retired) return RETIRED_MENU_PAGE_ID;
  if (after.retired && !before.retired) return IsUSAF(game) ? US_GO_HOME_ANIM_PAGE_ID : USSR_GO_HOME_ANIM_PAGE_ID;
  const ServiceId service = game->Service;
  if (after.tour != before.tour && IsCareerTour(service, after.tour)) {
    const PageId movie = CareerTour(service, after.tour).TourMovie;
    if (movie != kNoPage) return movie;
  }
  return AirBase(game);
}

// The flight's end as the pilot's record took it, for the debug trace.
void TraceCareerRecord(const MsnResultBlock& result, const char* record) {
  char line[160];
  std::snprintf(line, sizeof line,
                "Debrief: career record %s: killed=%d captured=%d rescued land=%d rescued sea=%d complete=%d\n", record,
                result.bKIA, result.bPOW, result.bRescuedLand, result.bRescuedWater, result.bMsnComplete);
  platform::OutputDebugTrace(line);
}

// The result applied to the logged-on pilot's record, which is saved. A
// flight flown with no pilot logged on (the default record of a fresh
// start, which belongs to no roster row) goes into no record: its pilot
// neither falls nor counts the mission, and the career goes on as before.
void ApplyResultToCareer(CGame* game, const DebriefDecision& decision) {
  MsnResultBlock& result = game->MsnResult;
  result.bCareerUpdated = 1;
  CPlayerData* pilot = LoggedOnPilot(*game);
  if (!pilot) {
    TraceCareerRecord(result, "of no pilot, nothing saved");
    return;
  }
  const CareerStage before = StageOf(game);
  UpdateCareerAfterMission(*game, CareerInputs(result, decision));
  if (result.bKIA && !pilot->RetirementStatus) pilot->RetirementStatus = kKilledInAction;
  TraceCareerRecord(result, SaveCurrentPilot(*game) ? "saved" : "not saved");
  const CareerStage after = StageOf(game);
  state.CareerRoute = CareerRoute(game, before, after);
  state.CareerOver = after.retired && !before.retired;
}

void TurnDial(CMenuPage* page, int32_t position) {
  SetNumbered(page, "dial_light%d", state.Dial, 0);
  SetNumbered(page, "dial_light%d", position, 1);
  CMenuPage::SetItemState(page, "dial_knob", position);
  CMenuPage::SetItemState(page, "knob_text", position);
  state.Dial = position;
}

// The result is decided once, shown, and its decision kept in the result;
// a career flight's result then goes into the pilot's record.
void Enter(CMenuPage* page, CGame* game) {
  if (page->NextPageId != SETUP_MENU_PAGE_ID) state.Dial = 0;
  MsnResultBlock& result = game->MsnResult;
  if (!result.bCareerUpdated) {
    state.CareerRoute = kNoPage;
    state.CareerOver = false;
    const DebriefDecision decision = DecideDebrief(result, StandingOf(*game));
    FillDebriefPage(page, game, decision);
    RecordDebriefDecision(result, decision);
    if (result.bMsnComplete && decision.Discipline < kCourtMartialDiscipline) {
      state.Dial = 2;
      CMenuPage::SetItemState(page, "knob_text", IsTourEndPending(game) ? kTextTourEnd : kTextCarryOn);
    } else {
      CMenuPage::SetItemState(page, "knob_text", state.Dial);
    }
    if (game->GameMode == kCareerMode && result.bResultPosted) ApplyResultToCareer(game, decision);
    if (state.CareerRoute == RETIRED_MENU_PAGE_ID) {
      state.Dial = 2;
      CMenuPage::SetItemState(page, "knob_text", kTextCareerOver);
    }
  }
  SetNumbered(page, "dial_light%d", state.Dial, 1);
  CMenuPage::SetItemState(page, "dial_knob", state.Dial);
}

void Click(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  if (SpotIs(spot, "confirm")) {
    PlayClickSound(0);
    ApplyDebriefChoice(state.Dial, game, page);
    return;
  }
  if (SpotIs(spot, "main")) {
    LeaveTo(page, DEMO_MAIN_MENU_PAGE_ID);
    return;
  }
  if (SpotIs(spot, "setup")) {
    LeaveTo(page, spot.Page());
    return;
  }
  // A career the result ended has one way on: the dial stays where it was set.
  for (int32_t i = 0; i < kDebriefDialPositions && !state.CareerOver; ++i) {
    char name[kArtNameSize];
    std::snprintf(name, sizeof name, "dial_light%d", i);
    if (SpotIs(spot, name)) TurnDial(page, i);
  }
}

void Hover(const HotSpotHit& spot, CMenuPage* page, CGame*) { LightNamedItem(page, spot, {"main", "setup"}); }

constexpr PageEvents<CGame*> kEvents = {Enter, Click, Hover};

}  // namespace

void def_Debrief(CMenuPage* page) { DefineGridPage(page, DebriefLayout()); }

int sel_Debrief(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  return HandlePageEvent(kEvents, game, event, spot, page);
}

void FillDebriefPage(CMenuPage* page, CGame* game, const DebriefDecision& decision) {
  FillBoxes(page, game, decision);
  FillCounters(page, game, decision);
}

void ShowOutcomeComment(CMenuPage* page, CGame* game, int32_t useThird) {
  const MsnResultBlock& result = game->MsnResult;
  int32_t frame = 0;
  if (result.MsnOutcome[0]) frame = result.bLandingMissedOnly ? kCommentLandingMissed : kCommentProtectedLost;
  else if (result.MsnOutcome[1]) frame = 4;
  else if (result.MsnOutcome[2]) frame = 5;
  else if (result.MsnOutcome[4]) frame = result.bUndamagedPutDown ? 14 : 6;
  else if (result.MsnOutcome[5]) frame = 1;
  if (frame) CMenuPage::SetItemState(page, useThird ? "comment3" : "comment2", frame);
}

void ApplyDebriefChoice(int32_t choice, CGame* game, CMenuPage* page) {
  if (state.CareerOver) {
    LeavePageTo(page, state.CareerRoute);
  } else if (choice == 0) {
    LeavePageTo(page, FLY_PAGE_ID);
  } else if (choice == 1) {
    LeavePageTo(page, IsUSAF(game) ? USAF_BRIEF_PAGE_ID : RUS_BASE_PAGE_ID);
  } else if (choice == 2) {
    const int32_t text = CMenuPage::GetItemState(page, "knob_text");
    const bool preset = text == kTextTourEnd || text == kTextCarryOn;
    LeavePageTo(page, !preset ? CREDITS_ANIM_PAGE_ID : state.CareerRoute != kNoPage ? state.CareerRoute : AirBase(game));
  }
}

void LeavePageTo(CMenuPage* page, PageId id) {
  page->NextPageId = id;
  page->bConfirmAnim = 1;
  page->bSkipPrevOnce = 1;
}

int32_t DebriefDialPosition() { return state.Dial; }

void ResetDebriefRunState() { state = {}; }
