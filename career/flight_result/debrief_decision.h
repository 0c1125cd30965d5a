#pragma once
// What a flight's result decides for the career, worked out once when the
// debrief opens: the court martial, the end of the tour and the friendly
// kills that the career update counts. The debrief page shows the decision
// and keeps its flags in the mission result for later readers.

#include <cstdint>

class CGame;
struct MsnResultBlock;

// What the current pilot's record brings to the decision. The US Air Force
// and Soviet records count disciplinary actions and have a last mission;
// the Navy's and any other service's neither.
struct PilotStanding {
  int32_t DisciplineActs = 0;
  bool bLastMission = false;  // he flies the last mission of his last tour
};
PilotStanding StandingOf(const CGame& game);

inline constexpr int32_t kCourtMartialDiscipline = 4;

struct DebriefDecision {
  int32_t Discipline = 0;      // the result's friendly kills and the pilot's disciplinary actions
  int32_t bCourtMartial = 0;   // discipline at the limit, the pilot neither killed nor captured
  int32_t bTourEnd = 0;        // the last mission completed, no court martial, neither killed nor captured
  int32_t NumFriendlyKills = 0;  // a border crossing without friendly kills counts as one
  int32_t bBorderCounted = 0;    // the border crossing was counted so
};

DebriefDecision DecideDebrief(const MsnResultBlock& result, const PilotStanding& pilot);

// The decision's flags and friendly kills written into the result.
void RecordDebriefDecision(MsnResultBlock& result, const DebriefDecision& decision);

// 1 when the mission is complete and the current pilot flew the last
// mission of his last tour.
int32_t IsTourEndPending(const CGame* game);
