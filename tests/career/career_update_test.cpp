// The update after a mission, case by case for the three services: the
// letters queued in order, the medals given, rank, tour, mission and
// retirement afterwards; over every case the predicted award count equals
// the medals the update gives. The prediction also has a table of its own,
// its counts worked out by hand from the award rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/pilots/af_player_data.h"
#include "career/career_update.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/game.h"

namespace {

// Runs mission results against hand-built pilot records and checks what the career update makes of
// them. A table row holds the record before the flight, the result and the expected outcome;
// MakePilot turns it into a record of the service's own type, and Check puts that record into the
// game, asks for the predicted award count, runs the update and compares. MedalsGiven finds the
// awards as the difference between two records, so the copy must be taken before the update.
// CheckPrediction builds its records the same way but runs the prediction alone. The last tests
// cover a service without a record and the limit on Air Medal devices.
struct UpdateCase {
  const char* name;
  ServiceId service;
  // The record before: tour, mission, rank, victories, completed and
  // successful missions, disciplinary actions, medals earned.
  int tour, mission, rank, vics, completed, successes, discipline;
  std::vector<int> earned;
  // The flight's own share, which the update adds to the counts above: vics 29 with two air kills
  // ends at 31.
  CareerMissionResult result;
  // Afterwards: letters queued in order, medals given (a repeated index is
  // a device), rank, tour, mission, retirement.
  std::vector<int> mails;
  // May be written in any order, because Check sorts a copy before comparing. The letters above
  // are compared in the order they stand.
  std::vector<int> medals;
  int rankAfter, tourAfter, missionAfter, retiredAfter;
};

// Builds a result from the few values a row cares about. The order is positional, so Result(1, 1,
// 0, 0, 0, 1) is a completed, successful flight with objective list A met, and Result(0, 0, 0, 0,
// 1) is a failed flight with a wound. The tour end comes seventh and needs the zeros before it
// spelled out.
CareerMissionResult Result(int complete, int success, int airKills, int friendlyKills = 0, int wounded = 0,
                           int objListA = 0, int tourEnd = 0) {
  // Fills CareerMissionResult by position, so this order has to match the order of its members.
  return {complete, success, airKills, friendlyKills, wounded, objListA, tourEnd};
}

// Works for both kinds of table row, since it needs only the field names they share. Fields not
// set here, such as RetirementStatus, keep what the record's constructor gave them, and the rows
// that expect 0 there depend on that.
template <typename Record, typename Case>
Record MakePilot(const Case& c) {
  Record pilot;
  // The mail queue and medals are emptied explicitly, so that what is found in them afterwards can
  // only come from the row or the code under test.
  pilot.NumMail = 0;
  pilot.MailQue.fill(0);
  pilot.earnedMedal.fill(0);
  // Compiled only for record types that have a medalDevices member; without the requires test the
  // template would not build for a record lacking it.
  if constexpr (requires { pilot.medalDevices; }) pilot.medalDevices.fill(0);
  // The tour is kept in the record as an aircraft, so the row's tour number is converted first.
  // SyncAircraft has to follow the assignment, or it would work from the aircraft the constructor
  // chose.
  pilot.aircraft = TourOfNumber(c.tour);
  pilot.SyncAircraft();
  pilot.CurMsnNum = c.mission;
  pilot.rank = c.rank;
  pilot.num_vics = c.vics;
  pilot.num_CompleteMsns = c.completed;
  pilot.num_SucessMsns = c.successes;
  pilot.NumDisciplineAct = c.discipline;
  // Marks the medal as held with no devices. A row that earns medal 5 again, like the second
  // wound, therefore starts at zero devices and ends with one. The numbers are used as indexes
  // unchecked, so they must lie inside earnedMedal.
  for (int medal : c.earned) pilot.earnedMedal[size_t(medal)] = 1;
  return pilot;
}

// Lists what a record gained between two states. A medal newly held adds its index once, and each
// added device adds the same index again, so a first award together with one device of medal 7
// would read 7, 7. The indexes come out in ascending order, which is why the expected list is
// sorted before the comparison.
template <typename Record>
std::vector<int> MedalsGiven(const Record& before, const Record& after) {
  std::vector<int> given;
  for (size_t i = 0; i < before.earnedMedal.size(); ++i) {
    if (!before.earnedMedal[i] && after.earnedMedal[i]) given.push_back(int(i));
    // A record type without devices can only show a medal once, when it is first earned; a repeat
    // award leaves no trace here.
    if constexpr (requires { before.medalDevices; })
      for (int d = before.medalDevices[i]; d < after.medalDevices[i]; ++d) given.push_back(int(i));
  }
  return given;
}

// Runs the case on the game's record of its service (slot).
template <typename Record>
void Check(const UpdateCase& c, CGame& game, Record*& slot) {
  // Lives only inside this function, while the game belongs to the caller; the slot is therefore
  // cleared before the return.
  Record pilot = MakePilot<Record>(c);
  // Taken before the prediction as well as the update, so a medal that the prediction wrongly
  // wrote into the record would also appear among those given.
  const Record before = pilot;
  game.Service = c.service;
  // The slot is a reference to one of the game's pilot pointers, so this assignment changes the
  // game itself. It must agree with the service set above, because the prediction and the update
  // get only the game and have to find the record through it.
  slot = &pilot;
  // Must run before the update: afterwards the victories, missions and medals have moved on, and
  // the count would answer for the next flight.
  int predicted = CountMissionAwards(game, c.result);
  EXPECT_EQ(UpdateCareerAfterMission(game, c.result), 1) << c.name;
  slot = nullptr;

  // Only the first NumMail entries are queued letters; the rest of the array is unused. Comparing
  // whole vectors checks number and order together, so the Soviet hero award must queue 32, 33, 3
  // and 7 in just that sequence.
  EXPECT_EQ(std::vector<int>(pilot.MailQue.begin(), pilot.MailQue.begin() + pilot.NumMail), c.mails) << c.name;
  std::vector<int> given = MedalsGiven(before, pilot);
  std::vector<int> expected = c.medals;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(given, expected) << c.name;
  // Devices count as awards too: 39 + 2 Air Force victories give medals 7 and 0, so the prediction
  // must be 2, and a second wound that adds only a device must predict 1.
  EXPECT_EQ(predicted, int(given.size())) << c.name;
  EXPECT_EQ(pilot.rank, c.rankAfter) << c.name;
  EXPECT_EQ(TourNumber(pilot.aircraft), c.tourAfter) << c.name;
  EXPECT_EQ(pilot.CurMsnNum, c.missionAfter) << c.name;
  EXPECT_EQ(pilot.RetirementStatus, c.retiredAfter) << c.name;
}

// Counts start just below a threshold, and the result carries them over it. Promotions go by the
// exact count: 29 completed missions plus one raise rank 2 to 3, while 40 plus one leave it at 2,
// so rows with 40 keep promotions and success medals out of the way. Air Force victories go by
// crossing: 29 + 2 gives medal 7 although 30 is never hit. For the Navy medal 0 needs exactly 40,
// so 39 + 1 gives it and 39 + 2 does not.
TEST(CareerUpdateTest, CasesOfTheThreeServices) {
  // The mission number moves only when the flight is completed. Completing the last mission of an
  // early tour opens the next one at mission 1, as Air Force tour 0 mission 8 leads to tour 1
  // mission 1. The last tour stays at mission 10, and its end retires Air Force and Soviet pilots
  // but not the Navy's.
  const UpdateCase cases[] = {
      // US Air Force.
      {"transfer to the F-80", kAirForceService, 0, 8, 2, 0, 40, 40, 0, {}, Result(1, 1, 0), {3, 7}, {}, 2, 1, 1, 0},
      {"transfer to the F-86", kAirForceService, 1, 7, 2, 0, 40, 40, 0, {}, Result(1, 0, 0), {8}, {}, 2, 2, 1, 0},
      {"C1 and S1 10: promotion from the success table", kAirForceService, 2, 1, 0, 0, 9, 9, 0, {}, Result(1, 1, 0), {3, 22, 2},
       {}, 1, 2, 2, 0},
      {"29 + 2 victories passes 30", kAirForceService, 2, 1, 2, 29, 0, 0, 0, {}, Result(0, 0, 2), {1, 9}, {7}, 2, 2, 1, 0},
      {"30 + 1 victories reaches 31 only", kAirForceService, 2, 1, 2, 30, 0, 0, 0, {}, Result(0, 0, 1), {1}, {}, 2, 2, 1, 0},
      {"5 victories", kAirForceService, 2, 1, 2, 4, 0, 0, 0, {}, Result(0, 0, 1), {1, 9}, {7}, 2, 2, 1, 0},
      {"12 victories", kAirForceService, 2, 1, 2, 11, 0, 0, 0, {7}, Result(0, 0, 1), {1, 9}, {7}, 2, 2, 1, 0},
      {"25 victories", kAirForceService, 2, 1, 2, 24, 0, 0, 0, {}, Result(0, 0, 1), {1, 9}, {7}, 2, 2, 1, 0},
      {"10 victories", kAirForceService, 2, 1, 2, 9, 0, 0, 0, {}, Result(0, 0, 1), {1, 14}, {6}, 2, 2, 1, 0},
      {"15 victories", kAirForceService, 2, 1, 2, 14, 0, 0, 0, {}, Result(0, 0, 1), {1, 16}, {4}, 2, 2, 1, 0},
      {"39 + 2 victories", kAirForceService, 2, 1, 2, 39, 0, 0, 0, {}, Result(0, 0, 2), {1, 9, 13}, {7, 0}, 2, 2, 1, 0},
      {"a second wound adds a device", kAirForceService, 2, 1, 2, 0, 0, 0, 0, {5}, Result(0, 0, 0, 0, 1), {19}, {5}, 2, 2, 1, 0},
      {"three friendly kills", kAirForceService, 2, 1, 2, 0, 0, 0, 0, {}, Result(0, 0, 0, 3), {4, 5, 6}, {}, 2, 2, 1, 0},
      {"a fourth friendly kill", kAirForceService, 2, 1, 2, 0, 0, 0, 3, {}, Result(0, 0, 0, 1), {}, {}, 2, 2, 1, 0},
      {"special mission tour 0 mission 7", kAirForceService, 0, 7, 2, 0, 40, 40, 0, {}, Result(1, 1, 0, 0, 0, 1), {14, 3}, {6}, 2,
       0, 8, 0},
      {"special mission without objective A", kAirForceService, 0, 7, 2, 0, 40, 40, 0, {}, Result(1, 1, 0), {3}, {}, 2, 0, 8, 0},
      {"special mission tour 1 mission 1", kAirForceService, 1, 1, 2, 0, 40, 40, 0, {}, Result(1, 1, 0, 0, 0, 1), {12, 3}, {9}, 2,
       1, 2, 0},
      {"special mission tour 1 mission 6", kAirForceService, 1, 6, 2, 0, 40, 40, 0, {}, Result(1, 1, 0, 0, 0, 1), {20, 3}, {2}, 2,
       1, 7, 0},
      {"special mission tour 2 mission 3", kAirForceService, 2, 3, 2, 0, 40, 40, 0, {}, Result(1, 1, 0, 0, 0, 1), {14, 3}, {6}, 2,
       2, 4, 0},
      {"special mission tour 2 mission 7", kAirForceService, 2, 7, 2, 0, 40, 40, 0, {}, Result(1, 0, 0, 0, 0, 1), {11}, {11}, 2, 2,
       8, 0},
      {"first completed mission", kAirForceService, 2, 1, 2, 0, 0, 0, 0, {}, Result(1, 0, 0), {15}, {10}, 2, 2, 2, 0},
      {"third completed mission", kAirForceService, 2, 1, 2, 0, 2, 0, 0, {}, Result(1, 0, 0), {21}, {12}, 2, 2, 2, 0},
      {"C1 15 at rank 0", kAirForceService, 2, 1, 0, 0, 14, 0, 0, {}, Result(1, 0, 0), {22, 2}, {}, 1, 2, 2, 0},
      {"C1 22 at rank 1", kAirForceService, 2, 1, 1, 0, 21, 0, 0, {}, Result(1, 0, 0), {23}, {}, 2, 2, 2, 0},
      {"C1 30 at rank 2", kAirForceService, 2, 1, 2, 0, 29, 0, 0, {}, Result(1, 0, 0), {24}, {}, 3, 2, 2, 0},
      {"S1 8", kAirForceService, 2, 1, 2, 0, 40, 7, 0, {}, Result(1, 1, 0), {3, 10}, {3}, 2, 2, 2, 0},
      {"S1 15 at rank 1", kAirForceService, 2, 1, 1, 0, 40, 14, 0, {}, Result(1, 1, 0), {3, 9, 23}, {7}, 2, 2, 2, 0},
      {"S1 20 at rank 2 with wings", kAirForceService, 2, 1, 2, 0, 40, 19, 0, {}, Result(1, 1, 0), {3, 24, 25}, {}, 3, 2, 2, 0},
      {"S1 24", kAirForceService, 2, 1, 3, 0, 40, 23, 0, {}, Result(1, 1, 0), {3, 9}, {7}, 3, 2, 2, 0},
      {"S1 15 with 10 victories: silver star", kAirForceService, 2, 1, 2, 10, 40, 14, 0, {7}, Result(1, 1, 0), {3, 9, 20}, {7, 2},
       2, 2, 2, 0},
      {"medal of honour", kAirForceService, 2, 9, 3, 50, 40, 40, 0, {0, 2, 11}, Result(1, 1, 5), {1, 3, 17}, {1}, 3, 2, 10, 0},
      {"tour end", kAirForceService, 2, 10, 3, 0, 40, 40, 0, {}, Result(1, 1, 0, 0, 0, 0, 1), {3}, {}, 3, 2, 10, 1},
      // US Navy.
      {"Navy transfer to the AD-4", kNavyService, 0, 8, 0, 0, 40, 40, 0, {}, Result(1, 1, 0), {3, 7}, {}, 0, 1, 1, 0},
      {"Navy stops at mission 10", kNavyService, 2, 10, 0, 0, 40, 40, 0, {}, Result(1, 1, 0, 0, 0, 0, 1), {3}, {}, 0, 2, 10, 0},
      {"Navy 39 to 41: no medal 0", kNavyService, 2, 1, 0, 39, 0, 0, 0, {}, Result(0, 0, 2), {1, 9}, {7}, 0, 2, 1, 0},
      {"Navy 39 to 40: medal 0", kNavyService, 2, 1, 0, 39, 0, 0, 0, {}, Result(0, 0, 1), {1, 9, 31}, {7, 0}, 0, 2, 1, 0},
      {"Navy 28 to 31: air medal at 30", kNavyService, 2, 1, 0, 28, 0, 0, 0, {}, Result(0, 0, 3), {1, 9}, {7}, 0, 2, 1, 0},
      {"Navy C1 1", kNavyService, 2, 1, 0, 0, 0, 0, 0, {}, Result(1, 0, 0), {15}, {10}, 0, 2, 2, 0},
      {"Navy C1 3", kNavyService, 2, 1, 0, 0, 2, 0, 0, {}, Result(1, 0, 0), {21}, {12}, 0, 2, 2, 0},
      {"Navy C1 15 at rank 0", kNavyService, 2, 1, 0, 0, 14, 0, 0, {}, Result(1, 0, 0), {26}, {}, 1, 2, 2, 0},
      {"Navy C1 22 at rank 1", kNavyService, 2, 1, 1, 0, 21, 0, 0, {}, Result(1, 0, 0), {27}, {}, 2, 2, 2, 0},
      {"Navy C1 30 at rank 2", kNavyService, 2, 1, 2, 0, 29, 0, 0, {}, Result(1, 0, 0), {28}, {}, 3, 2, 2, 0},
      {"Navy S1 8", kNavyService, 2, 1, 0, 0, 40, 7, 0, {}, Result(1, 1, 0), {3, 30}, {3}, 0, 2, 2, 0},
      {"Navy S1 10 at rank 0", kNavyService, 2, 1, 0, 0, 40, 9, 0, {}, Result(1, 1, 0), {3, 26}, {}, 1, 2, 2, 0},
      {"Navy S1 15 at rank 1", kNavyService, 2, 1, 1, 0, 40, 14, 0, {}, Result(1, 1, 0), {3, 9, 27}, {7}, 2, 2, 2, 0},
      {"Navy S1 24", kNavyService, 2, 1, 3, 0, 40, 23, 0, {}, Result(1, 1, 0), {3, 9}, {7}, 3, 2, 2, 0},
      {"Navy S1 23 at rank 2", kNavyService, 2, 1, 2, 0, 40, 22, 0, {}, Result(1, 1, 0), {3, 28}, {}, 3, 2, 2, 0},
      {"Navy wound: no award", kNavyService, 2, 1, 0, 0, 0, 0, 0, {}, Result(0, 0, 0, 0, 1), {}, {}, 0, 2, 1, 0},
      // Soviet air force.
      {"Soviet transfer to the MiG-15", kSovietService, 0, 10, 0, 0, 40, 40, 0, {17}, Result(1, 0, 0), {7}, {}, 0, 1, 1, 0},
      {"Soviet next red star on tour 1 mission 8", kSovietService, 1, 8, 0, 0, 40, 40, 0, {6, 7, 17}, Result(1, 1, 0, 0, 0, 1),
       {35, 3}, {8}, 0, 1, 9, 0},
      {"Soviet 5 victories with every red star", kSovietService, 0, 1, 0, 4, 0, 0, 0, {6, 7, 8, 9, 10, 11}, Result(0, 0, 1),
       {1, 40}, {16}, 0, 0, 1, 0},
      {"Soviet red stars in order", kSovietService, 0, 1, 0, 4, 0, 0, 0, {}, Result(0, 0, 6), {1, 40, 35, 35}, {16, 6, 7}, 0, 0, 1,
       0},
      {"Soviet first hero award", kSovietService, 0, 10, 0, 0, 40, 9, 0, {6, 7, 8, 17}, Result(1, 1, 0, 0, 0, 1),
       {32, 33, 3, 7}, {0, 2}, 0, 1, 1, 0},
      {"Soviet second hero award", kSovietService, 1, 9, 3, 60, 40, 40, 0, {0, 2, 5, 6, 7, 8, 9, 10, 15, 16, 17},
       Result(1, 1, 3, 0, 0, 1), {1, 32, 33, 3}, {1, 3}, 3, 1, 10, 0},
      {"Soviet first completed mission", kSovietService, 0, 1, 0, 0, 0, 0, 0, {}, Result(1, 0, 0), {36}, {12}, 0, 0, 2, 0},
      {"Soviet C1 12 at rank 0", kSovietService, 0, 1, 0, 0, 11, 0, 0, {17}, Result(1, 0, 0), {27}, {}, 1, 0, 2, 0},
      {"Soviet C1 18 at rank 1", kSovietService, 0, 1, 1, 0, 17, 0, 0, {17}, Result(1, 0, 0), {43}, {}, 2, 0, 2, 0},
      {"Soviet C1 26 at rank 2", kSovietService, 0, 1, 2, 0, 25, 0, 0, {17}, Result(1, 0, 0), {23}, {}, 3, 0, 2, 0},
      {"Soviet S1 5", kSovietService, 0, 1, 0, 0, 40, 4, 0, {17}, Result(1, 1, 0), {3, 37}, {13}, 0, 0, 2, 0},
      {"Soviet S1 8 at rank 0", kSovietService, 0, 1, 0, 0, 40, 7, 0, {17}, Result(1, 1, 0), {3, 27}, {}, 1, 0, 2, 0},
      {"Soviet S1 12 at rank 1", kSovietService, 0, 1, 1, 0, 40, 11, 0, {17}, Result(1, 1, 0), {3, 43}, {}, 2, 0, 2, 0},
      {"Soviet special mission tour 0 mission 5", kSovietService, 0, 5, 0, 0, 40, 40, 0, {17}, Result(1, 1, 0, 0, 0, 1), {35, 3},
       {11}, 0, 0, 6, 0},
      {"Soviet special mission tour 1 mission 4", kSovietService, 1, 4, 0, 0, 40, 40, 0, {17}, Result(1, 1, 0, 0, 0, 1), {33, 3},
       {4}, 0, 1, 5, 0},
      {"Soviet tour 1 mission 4 with medal 4", kSovietService, 1, 4, 0, 0, 40, 40, 0, {4, 17}, Result(1, 1, 0, 0, 0, 1), {3}, {},
       0, 1, 5, 0},
      {"Soviet medal 15 at 10 victories", kSovietService, 0, 1, 0, 9, 0, 8, 0, {6, 16, 17}, Result(0, 0, 1), {1, 39, 35}, {15, 7},
       0, 0, 1, 0},
      {"Soviet medal 14 at 15 victories and rank 2", kSovietService, 0, 1, 2, 14, 0, 8, 0, {6, 7, 15, 16, 17}, Result(0, 0, 1),
       {1, 38}, {14}, 2, 0, 1, 0},
      {"Soviet medal 5 at 30 victories", kSovietService, 0, 1, 3, 29, 0, 15, 0, {6, 7, 8, 14, 15, 16, 17}, Result(0, 0, 1), {1, 34},
       {5}, 3, 0, 1, 0},
      {"Soviet S1 17 at rank 2", kSovietService, 0, 1, 2, 0, 40, 16, 0, {17}, Result(1, 1, 0), {3, 23}, {}, 3, 0, 2, 0},
      {"Soviet wound", kSovietService, 0, 1, 0, 0, 0, 0, 0, {17}, Result(0, 0, 0, 0, 1), {37}, {13}, 0, 0, 1, 0},
      {"Soviet tour end", kSovietService, 1, 10, 3, 0, 40, 40, 0, {17}, Result(1, 1, 0, 0, 0, 0, 1), {3}, {}, 3, 1, 10, 1},
  };
  for (const UpdateCase& c : cases) {
    // A fresh game for each row keeps the service and pilot pointers of one case out of the next.
    CGame game;
    // The pointer passed decides the record type that Check is built for. At most one of these
    // three conditions holds, and a row with any other service would run no checks.
    if (c.service == kAirForceService) Check(c, game, game.pAFPilot);
    if (c.service == kNavyService) Check(c, game, game.pNavyPilot);
    if (c.service == kSovietService) Check(c, game, game.pRusPilot);
  }
}

// The awards the debrief announces: the medals and devices the update will
// give, and nothing for promotions and letters; the record stays as it was.
struct PredictionCase {
  const char* name;
  ServiceId service;
  int tour, mission, rank, vics, completed, successes;
  std::vector<int> earned;
  CareerMissionResult result;
  int awards;
  // Stands last with a default so that the rows can leave it out, yet MakePilot still finds the
  // field it reads.
  int discipline = 0;
};

// Follows the same steps as Check but never calls the update, so the count is held against a
// number written by hand instead of the update's own result.
template <typename Record>
void CheckPrediction(const PredictionCase& c, CGame& game, Record*& slot) {
  Record pilot = MakePilot<Record>(c);
  game.Service = c.service;
  slot = &pilot;
  EXPECT_EQ(CountMissionAwards(game, c.result), c.awards) << c.name;
  slot = nullptr;
  // MakePilot emptied the queue, and the real update writes this field and the three below. If one
  // of them moved, the count would have been worked out on the pilot's own record and the flight
  // would be added twice.
  EXPECT_EQ(pilot.NumMail, 0) << c.name;
  EXPECT_EQ(pilot.num_vics, c.vics) << c.name;
  EXPECT_EQ(pilot.num_CompleteMsns, c.completed) << c.name;
  EXPECT_EQ(pilot.CurMsnNum, c.mission) << c.name;
}

TEST(CareerUpdateTest, TheAwardCountForTheDebrief) {
  // The counts follow from the same thresholds as the update. The fifteenth success with 10
  // victories gives 2: another medal 7, already held, and medal 2. The Soviet fifth victory also
  // gives 2, medal 16 and the first red star, while a second Soviet wound gives 0 because medal 13
  // is already held.
  const PredictionCase cases[] = {
      // US Air Force.
      {"nothing to award", kAirForceService, 2, 1, 2, 0, 40, 40, {}, Result(1, 1, 0), 0},
      {"first completed mission", kAirForceService, 2, 1, 2, 0, 0, 0, {}, Result(1, 0, 0), 1},
      {"third completed mission", kAirForceService, 2, 1, 2, 0, 2, 0, {}, Result(1, 0, 0), 1},
      {"not completed: no count", kAirForceService, 2, 1, 2, 0, 0, 0, {}, Result(0, 0, 0), 0},
      {"eighth success", kAirForceService, 2, 1, 2, 0, 40, 7, {}, Result(1, 1, 0), 1},
      {"fifteenth success with 10 victories", kAirForceService, 2, 1, 2, 10, 40, 14, {7}, Result(1, 1, 0), 2},
      {"twenty-fourth success", kAirForceService, 2, 1, 3, 0, 40, 23, {}, Result(1, 1, 0), 1},
      {"a victory that crosses no threshold", kAirForceService, 2, 1, 2, 6, 0, 0, {}, Result(0, 0, 1), 0},
      {"fifth victory", kAirForceService, 2, 1, 2, 4, 0, 0, {}, Result(0, 0, 1), 1},
      {"tenth victory", kAirForceService, 2, 1, 2, 9, 0, 0, {}, Result(0, 0, 1), 1},
      {"fifteenth victory", kAirForceService, 2, 1, 2, 14, 0, 0, {}, Result(0, 0, 1), 1},
      {"39 + 2 victories", kAirForceService, 2, 1, 2, 39, 0, 0, {}, Result(0, 0, 2), 2},
      {"medal of honour", kAirForceService, 2, 10, 3, 50, 40, 40, {0, 2, 11}, Result(0, 0, 5), 1},
      {"wounded", kAirForceService, 2, 1, 2, 0, 0, 0, {5}, Result(0, 0, 0, 0, 1), 1},
      {"special mission", kAirForceService, 0, 7, 2, 0, 40, 40, {}, Result(1, 1, 0, 0, 0, 1), 1},
      // US Navy.
      {"Navy eighth success", kNavyService, 2, 1, 0, 0, 40, 7, {}, Result(1, 1, 0), 1},
      // Soviet air force.
      {"Soviet first completed mission", kSovietService, 0, 1, 0, 0, 0, 0, {}, Result(1, 0, 0), 1},
      {"Soviet first success", kSovietService, 0, 1, 0, 0, 40, 0, {}, Result(1, 1, 0), 1},
      {"Soviet fifth success", kSovietService, 0, 1, 0, 0, 40, 4, {17}, Result(1, 1, 0), 1},
      {"Soviet fifth victory", kSovietService, 0, 1, 0, 4, 0, 0, {}, Result(0, 0, 1), 2},
      {"Soviet tenth victory after medal 16", kSovietService, 0, 1, 0, 9, 0, 10, {6, 16, 17}, Result(0, 0, 1), 2},
      {"Soviet sixty victories at once", kSovietService, 0, 1, 0, 0, 0, 0, {}, Result(0, 0, 60), 7},
      {"Soviet hero award", kSovietService, 0, 10, 0, 0, 40, 9, {6, 7, 8, 17}, Result(1, 1, 0, 0, 0, 1), 2},
      {"Soviet wounded twice", kSovietService, 0, 1, 0, 0, 0, 0, {13, 17}, Result(0, 0, 0, 0, 1), 0},
  };
  for (const PredictionCase& c : cases) {
    CGame game;
    if (c.service == kAirForceService) CheckPrediction(c, game, game.pAFPilot);
    if (c.service == kNavyService) CheckPrediction(c, game, game.pNavyPilot);
    if (c.service == kSovietService) CheckPrediction(c, game, game.pRusPilot);
  }
}

// Covers the two ways of having no current record: no service selected although a pilot is
// attached, and a service selected whose pointer is null. Both calls must then return 0, where a
// normal update returns 1.
TEST(CareerUpdateTest, AnotherServiceChangesNothing) {
  CGame game;
  CAFPlayerData pilot;
  game.pAFPilot = &pilot;
  game.Service = kNoService;
  EXPECT_EQ(UpdateCareerAfterMission(game, Result(1, 1, 3)), 0);
  EXPECT_EQ(CountMissionAwards(game, Result(1, 1, 3)), 0);
  // Three air kills and a completed mission were passed in, so a record touched by mistake would
  // show 3 victories or mission 2.
  EXPECT_EQ(pilot.num_vics, 0);
  EXPECT_EQ(pilot.CurMsnNum, 1);
  game.Service = kSovietService;  // no Soviet record
  EXPECT_EQ(UpdateCareerAfterMission(game, Result(1, 1, 3)), 0);
  // The pilot is declared after the game and so is destroyed first; clearing the pointer keeps the
  // game from holding a dead address.
  game.pAFPilot = nullptr;
}

// Calls the update on the record directly, without a game. The first of the 24 rounds gives the
// medal and the next 22 add a device each, so the last round is the one that shows the limit:
// without it there would be 23 devices.
TEST(CareerUpdateTest, TheAirMedalStopsAtTwentyTwoDevices) {
  CAFPlayerData pilot;
  for (int mission = 0; mission < 24; ++mission) {
    pilot.num_vics = 4;  // each update reaches 5 victories again
    UpdateCareerAfterMission(pilot, Result(0, 0, 1));
  }
  EXPECT_EQ(pilot.HasMedal(kAirMedal), 1);
  EXPECT_EQ(pilot.GetMedalDevices(kAirMedal), 22);
}

}  // namespace
