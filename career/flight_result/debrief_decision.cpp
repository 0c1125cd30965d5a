#include "career/flight_result/debrief_decision.h"

#include "core/game.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"

namespace {

constexpr int kBorderCrossed = 6;  // the outcome flag of a border crossing

}  // namespace

PilotStanding StandingOf(const CGame& game) {
  if (game.Service == CAFPlayerData::kService && game.pAFPilot)
    return {game.pAFPilot->NumDisciplineAct, game.pAFPilot->IsLastMission() != 0};
  if (game.Service == CRusPlayerData::kService && game.pRusPilot)
    return {game.pRusPilot->NumDisciplineAct, game.pRusPilot->IsLastMission() != 0};
  return {};
}

// A killed or captured pilot's end outranks the court martial, and the court
// martial outranks the end of the tour.
DebriefDecision DecideDebrief(const MsnResultBlock& result, const PilotStanding& pilot) {
  DebriefDecision decision;
  decision.Discipline = result.NumFriendlyKills + pilot.DisciplineActs;
  const bool ended = result.bKIA || result.bPOW;
  decision.bCourtMartial = !ended && decision.Discipline >= kCourtMartialDiscipline;
  decision.bTourEnd = !ended && !decision.bCourtMartial && result.bMsnComplete && pilot.bLastMission;
  decision.bBorderCounted = result.NumFriendlyKills == 0 && result.MsnOutcome[kBorderCrossed];
  decision.NumFriendlyKills = decision.bBorderCounted ? 1 : result.NumFriendlyKills;
  return decision;
}

void RecordDebriefDecision(MsnResultBlock& result, const DebriefDecision& decision) {
  result.bCourtMartial = decision.bCourtMartial;
  result.bTourEnd = decision.bTourEnd;
  result.NumFriendlyKills = decision.NumFriendlyKills;
}

// The Navy career has no last mission.
int32_t IsTourEndPending(const CGame* game) { return game->MsnResult.bMsnComplete && StandingOf(*game).bLastMission; }
