// What a flight's result decides before the debrief shows it: the court
// martial, the end of the tour and the friendly kills the career update
// counts, from the result and the current pilot's record.

#include <gtest/gtest.h>

#include "career/flight_result/debrief_decision.h"
#include "core/game.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "tests/support/id_printing.h"

namespace kelvo_test {
namespace {

// Checks the step between a flight's result and the debrief. DecideDebrief takes the result block
// and the pilot's standing and works out discipline, court martial, tour end and friendly kills;
// RecordDebriefDecision then writes the last three back into the block. StandingOf supplies the
// standing from the record of the game's current service, and the second test covers it
// separately.
TEST(DebriefDecision, CourtMartialTourEndAndFriendlyKillsFollowTheResultAndThePilot) {
  struct Case {
    const char* what;
    MsnResultBlock result;
    PilotStanding pilot;
    int32_t discipline, courtMartial, tourEnd, friendlyKills, borderCounted;
  };
  // Starts from a zeroed block, so each case sets only the flags it is about and the others read
  // as false. The setter gets the block by reference and changes it in place.
  auto result = [](auto&& set) {
    MsnResultBlock r{};
    set(r);
    return r;
  };
  // Discipline is the earlier actions plus this flight's friendly kills, and 4 brings the court
  // martial unless the pilot was killed or captured: 3 + 1 does, 3 alone does not. A tour end
  // needs the last mission completed by a pilot who is neither lost nor court-martialled. A border
  // crossing, MsnOutcome[6], counts as one friendly kill only when there are no others, and it
  // leaves discipline at 3.
  const Case cases[] = {
      {"a clean complete mission", result([](MsnResultBlock& r) { r.bMsnComplete = r.bMsnSuccess = 1; }), {0, false},
       0, 0, 0, 0, 0},
      {"three actions and one friendly kill: four", result([](MsnResultBlock& r) { r.NumFriendlyKills = 1; }), {3, false},
       4, 1, 0, 1, 0},
      {"three actions alone stay below the limit", result([](MsnResultBlock& r) { r.bMsnComplete = 1; }), {3, false},
       3, 0, 0, 0, 0},
      {"four friendly kills of a clean pilot", result([](MsnResultBlock& r) { r.NumFriendlyKills = 4; }), {0, false},
       4, 1, 0, 4, 0},
      {"killed: no court martial whatever the discipline",
       result([](MsnResultBlock& r) { r.bKIA = 1; r.NumFriendlyKills = 2; }), {3, false}, 5, 0, 0, 2, 0},
      {"captured: no court martial", result([](MsnResultBlock& r) { r.bPOW = 1; }), {4, false}, 4, 0, 0, 0, 0},
      {"the last mission completed ends the tour", result([](MsnResultBlock& r) { r.bMsnComplete = 1; }), {0, true},
       0, 0, 1, 0, 0},
      {"the last mission not completed", result([](MsnResultBlock& r) { r.bMsnSuccess = 0; }), {0, true},
       0, 0, 0, 0, 0},
      {"the court martial outranks the tour end",
       result([](MsnResultBlock& r) { r.bMsnComplete = 1; r.NumFriendlyKills = 1; }), {3, true}, 4, 1, 0, 1, 0},
      {"killed on the last mission: no tour end", result([](MsnResultBlock& r) { r.bMsnComplete = r.bKIA = 1; }),
       {0, true}, 0, 0, 0, 0, 0},
      {"captured on the last mission: no tour end", result([](MsnResultBlock& r) { r.bMsnComplete = r.bPOW = 1; }),
       {0, true}, 0, 0, 0, 0, 0},
      {"a border crossing counts one friendly kill, not in the discipline",
       result([](MsnResultBlock& r) { r.MsnOutcome[6] = 1; }), {3, false}, 3, 0, 0, 1, 1},
      {"a border crossing beside friendly kills adds none",
       result([](MsnResultBlock& r) { r.MsnOutcome[6] = 1; r.NumFriendlyKills = 2; }), {0, false}, 2, 0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DebriefDecision d = DecideDebrief(c.result, c.pilot);
    EXPECT_EQ(d.Discipline, c.discipline);
    EXPECT_EQ(d.bCourtMartial, c.courtMartial);
    EXPECT_EQ(d.bTourEnd, c.tourEnd);
    EXPECT_EQ(d.NumFriendlyKills, c.friendlyKills);
    EXPECT_EQ(d.bBorderCounted, c.borderCounted);

    // The case is const, so the decision is written into a copy.
    MsnResultBlock kept = c.result;
    RecordDebriefDecision(kept, d);
    EXPECT_EQ(kept.bCourtMartial, c.courtMartial);
    EXPECT_EQ(kept.bTourEnd, c.tourEnd);
    EXPECT_EQ(kept.NumFriendlyKills, c.friendlyKills);
  }
}

// The US Air Force and Soviet records bring their disciplinary actions and
// last mission; the Navy's and no service's bring nothing.
TEST(DebriefDecision, ThePilotsStandingComesFromTheCurrentServicesRecord) {
  CAFPlayerData af;
  CNavyPlayerData navy;
  CRusPlayerData rus;
  af.NumDisciplineAct = 1;
  af.aircraft = TourOfNumber(2);
  af.CurMsnNum = 10;  // the F-86 tour's last
  // The Navy record gets the same tour and mission as the Air Force one, so the different answer
  // below can only come from the service.
  navy.NumDisciplineAct = 2;
  navy.aircraft = TourOfNumber(2);
  navy.CurMsnNum = 10;
  rus.NumDisciplineAct = 3;
  rus.aircraft = TourOfNumber(1);
  rus.CurMsnNum = 9;  // the MiG-15 tour has ten
  CGame game;
  game.pAFPilot = &af;
  game.pNavyPilot = &navy;
  game.pRusPilot = &rus;
  struct Case {
    ServiceId service;
    int32_t acts;
    bool last;
  };
  // All three records stay attached throughout, and only the selected service changes. Acts of 1,
  // 2 and 3 tell the records apart, so reading the wrong one would show.
  for (const Case& c : {Case{kAirForceService, 1, true}, Case{kNavyService, 0, false}, Case{kSovietService, 3, false},
                        Case{kNoService, 0, false}}) {
    SCOPED_TRACE(c.service);
    game.Service = c.service;
    const PilotStanding standing = StandingOf(game);
    EXPECT_EQ(standing.DisciplineActs, c.acts);
    EXPECT_EQ(standing.bLastMission, c.last);
  }
  game.Service = kSovietService;
  // Moves the Soviet pilot from mission 9 to 10, the other side of the limit tested in the loop.
  rus.CurMsnNum = 10;
  EXPECT_TRUE(StandingOf(game).bLastMission);
  // The service stays Soviet while its record goes away, so the standing must fall back to 0
  // actions instead of the 3 read before.
  game.pRusPilot = nullptr;
  EXPECT_EQ(StandingOf(game).DisciplineActs, 0) << "no record, nothing to read";
}

}  // namespace
}  // namespace kelvo_test
