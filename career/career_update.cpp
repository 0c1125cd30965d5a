#include "career/career_update.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/game.h"

namespace {

// Victories before the update (V0), the mission counters before it (C0, S0)
// and once the mission is counted (C1, S1).
struct Counts {
  int32_t V0, C0, S0, C1, S1;
};

// An award for reaching a number of completed or successful missions: a
// medal with its letters, or, when whenRank is not -1, a promotion with its
// letters for a pilot of that rank.
struct CountAward {
  int32_t count;
  int medal;  // -1: none
  int32_t whenRank;
  std::array<int, 2> mails;  // 0: none
};

struct ServiceTables {
  std::span<const CountAward> completed;
  std::span<const CountAward> successful;
  bool tourEndAdvances;  // a tour end counts the mission advance once more
};

constexpr CountAward kAFCompleted[] = {
    {1, 10, -1, {15, 0}}, {3, 12, -1, {21, 0}}, {15, -1, 0, {22, 2}}, {22, -1, 1, {23, 0}}, {30, -1, 2, {24, 0}},
};
constexpr CountAward kAFSuccessful[] = {
    {8, 3, -1, {10, 0}},  {10, -1, 0, {22, 2}}, {15, 7, -1, {9, 0}},
    {15, -1, 1, {23, 0}}, {20, -1, 2, {24, 25}}, {24, 7, -1, {9, 0}},
};
constexpr CountAward kNavyCompleted[] = {
    {1, 10, -1, {15, 0}}, {3, 12, -1, {21, 0}}, {15, -1, 0, {26, 0}}, {22, -1, 1, {27, 0}}, {30, -1, 2, {28, 0}},
};
constexpr CountAward kNavySuccessful[] = {
    {8, 3, -1, {30, 0}},  {10, -1, 0, {26, 0}}, {15, 7, -1, {9, 0}},
    {15, -1, 1, {27, 0}}, {23, -1, 2, {28, 0}}, {24, 7, -1, {9, 0}},
};
constexpr CountAward kRusCompleted[] = {
    {1, 12, -1, {36, 0}}, {12, -1, 0, {27, 0}}, {18, -1, 1, {43, 0}}, {26, -1, 2, {23, 0}},
};
constexpr CountAward kRusSuccessful[] = {
    {5, 13, -1, {37, 0}}, {8, -1, 0, {27, 0}}, {12, -1, 1, {43, 0}}, {17, -1, 2, {23, 0}},
};

constexpr ServiceTables kAFTables{kAFCompleted, kAFSuccessful, true};
constexpr ServiceTables kNavyTables{kNavyCompleted, kNavySuccessful, false};
constexpr ServiceTables kRusTables{kRusCompleted, kRusSuccessful, true};

// The USAF missions whose objective list A brings a medal: tour, mission,
// letter, medal.
struct SpecialMission {
  int32_t tour, mission;
  int mail, medal;
};
constexpr SpecialMission kAFSpecialMissions[] = {
    {0, 7, 14, 6}, {1, 1, 12, 9}, {1, 6, 20, 2}, {2, 3, 14, 6}, {2, 7, 11, 11},
};

bool Crossed(int32_t before, int32_t threshold, int32_t after) { return before < threshold && threshold <= after; }

template <typename Record>
void Award(Record& pilot, int mail, int medal) {
  pilot.AddMail(mail);
  pilot.AwardMedal(medal);
}

template <typename Record>
void ApplyCountAwards(Record& pilot, std::span<const CountAward> table, int32_t count) {
  for (const CountAward& row : table) {
    if (row.count != count) continue;
    if (row.whenRank >= 0) {
      if (pilot.rank != row.whenRank) continue;
      pilot.Promote();
    }
    for (int mail : row.mails) pilot.AddMail(mail);
    if (row.medal >= 0) pilot.AwardMedal(row.medal);
  }
}

// Steps 1 to 6 of every service around its special missions, then its
// further awards.
template <typename Record, typename Special, typename Further>
void RunUpdate(Record& pilot, const CareerMissionResult& result, const ServiceTables& tables, Special special,
               Further further) {
  Counts n{pilot.num_vics, pilot.num_CompleteMsns, pilot.num_SucessMsns, 0, 0};
  // More victories than the counter holds change nothing further.
  for (int i = 0; i < std::min(result.airKills, int(kMaxVictories)); ++i) pilot.AddVictory();
  if (result.airKills > 0) pilot.AddMail(1);

  if ((result.success || result.complete) && result.objListA) special(pilot, result, n);

  if (result.success) {
    pilot.AddCompleteMsn(1);
    pilot.AddMail(3);
    pilot.AdvanceMission();
  } else if (result.complete) {
    pilot.AddCompleteMsn(0);
    pilot.AdvanceMission();
  }

  for (int i = 0; i < std::min(result.friendlyKills, int(kMaxDisciplineActs)); ++i) {
    int32_t before = pilot.NumDisciplineAct;
    pilot.AddDisciplineAct();
    if (before >= 0 && before < kMaxDisciplineActs) pilot.AddMail(4 + before);
  }

  n.C1 = pilot.num_CompleteMsns;
  n.S1 = pilot.num_SucessMsns;
  if (n.C1 != n.C0) {
    ApplyCountAwards(pilot, tables.completed, n.C1);
    if (tables.tourEndAdvances && result.tourEnd) pilot.AdvanceMission();
  }
  if (n.S1 != n.S0) {
    ApplyCountAwards(pilot, tables.successful, n.S1);
    if (tables.tourEndAdvances && result.tourEnd) pilot.AdvanceMission();
  }
  further(pilot, result, n);
}

// The first award of the two hero ranks: gold star 0 with the order of Lenin
// 2, else gold star 1 with the order of Lenin 3.
void HeroAward(CRusPlayerData& pilot) {
  if (!pilot.HasMedal(0)) {
    pilot.AwardMedal(0);
    pilot.AddMail(32);
    pilot.AddMail(33);
    pilot.AwardMedal(2);
  } else if (!pilot.HasMedal(1)) {
    pilot.AddMail(32);
    pilot.AwardMedal(1);
    pilot.AddMail(33);
    pilot.AwardMedal(3);
  }
}

// The first red star (medals 6..11) not yet earned, with its letter.
void NextRedStar(CRusPlayerData& pilot) {
  for (int medal = 6; medal <= 11; ++medal) {
    if (pilot.HasMedal(medal)) continue;
    Award(pilot, 35, medal);
    return;
  }
}

bool HasAllMedals(const CRusPlayerData& pilot, int first, int last) {
  for (int medal = first; medal <= last; ++medal)
    if (!pilot.HasMedal(medal)) return false;
  return true;
}

void AFSpecialMission(CAFPlayerData& pilot, const CareerMissionResult&, const Counts&) {
  for (const SpecialMission& special : kAFSpecialMissions)
    if (pilot.aircraft == special.tour && pilot.CurMsnNum == special.mission) Award(pilot, special.mail, special.medal);
}

void RusSpecialMission(CRusPlayerData& pilot, const CareerMissionResult& result, const Counts& n) {
  int32_t tour = pilot.aircraft;
  int32_t mission = pilot.CurMsnNum;
  if (tour == 0 && mission == 5) {
    Award(pilot, 35, 11);
  } else if (tour == 0 && mission == 10) {
    if (result.success && HasAllMedals(pilot, 6, 8) && n.S0 == 9) HeroAward(pilot);
  } else if (tour == 1 && mission == 4) {
    if (!pilot.HasMedal(4)) Award(pilot, 33, 4);
  } else if (tour == 1 && mission == 8) {
    NextRedStar(pilot);
  } else if (tour == 1 && mission == 9) {
    if (result.airKills >= 3 && HasAllMedals(pilot, 6, 10) && pilot.rank == 3) HeroAward(pilot);
  }
}

// The US medals for reaching 10 and 15 victories.
template <typename Record>
void USVictoryMedals(Record& pilot, const Counts& n) {
  int32_t V1 = pilot.num_vics;
  if (Crossed(n.V0, 10, V1)) Award(pilot, 14, 6);
  if (Crossed(n.V0, 15, V1)) Award(pilot, 16, 4);
}

// The US silver star for 15 successful missions with 10 victories.
template <typename Record>
void USSilverStar(Record& pilot, const Counts& n) {
  if (n.S1 >= 15 && pilot.num_vics >= 10 && !pilot.HasMedal(2)) Award(pilot, 20, 2);
}

void AFFurtherAwards(CAFPlayerData& pilot, const CareerMissionResult& result, const Counts& n) {
  int32_t V1 = pilot.num_vics;
  USSilverStar(pilot, n);
  if (pilot.rank == 3 && pilot.HasMedal(0) && pilot.HasMedal(11) && pilot.CurMsnNum == 10 && pilot.aircraft == 2 &&
      result.airKills >= 5 && !pilot.HasMedal(kMedalOfHonor))
    Award(pilot, 17, kMedalOfHonor);
  bool airMedal = Crossed(n.V0, 25, V1) || Crossed(n.V0, 12, V1) || Crossed(n.V0, 5, V1);
  for (int32_t passed = 30; passed <= 90; passed += 10) airMedal = airMedal || (n.V0 < passed && passed < V1);
  if (airMedal) Award(pilot, 9, kAirMedal);
  USVictoryMedals(pilot, n);
  if (Crossed(n.V0, 40, V1)) Award(pilot, 13, 0);
  if (result.wounded) Award(pilot, 19, 5);
}

void NavyFurtherAwards(CNavyPlayerData& pilot, const CareerMissionResult&, const Counts& n) {
  int32_t V1 = pilot.num_vics;
  USSilverStar(pilot, n);
  // Every multiple of ten from 30 on counts when reached.
  int32_t lastTen = V1 / 10 * 10;
  bool airMedal = Crossed(n.V0, 25, V1) || Crossed(n.V0, 12, V1) || Crossed(n.V0, 5, V1) ||
                  (lastTen >= 30 && Crossed(n.V0, lastTen, V1));
  if (airMedal) Award(pilot, 9, kAirMedal);
  USVictoryMedals(pilot, n);
  if (V1 == 40 && n.V0 < 40) Award(pilot, 31, 0);
}

void RusFurtherAwards(CRusPlayerData& pilot, const CareerMissionResult& result, const Counts& n) {
  int32_t V1 = pilot.num_vics;
  if ((n.S1 >= 1 || n.C1 >= 3) && !pilot.HasMedal(17)) Award(pilot, 41, 17);
  if (!pilot.HasMedal(16) && V1 >= 5) {
    Award(pilot, 40, 16);
  } else if (pilot.HasMedal(16) && n.S1 >= 8 && !pilot.HasMedal(15) && V1 >= 10) {
    Award(pilot, 39, 15);
  }
  if (pilot.HasMedal(15) && !pilot.HasMedal(14) && V1 >= 15 && pilot.rank == 2) Award(pilot, 38, 14);
  if (n.S1 >= 15 && V1 >= 30 && !pilot.HasMedal(5)) Award(pilot, 34, 5);
  if (V1 != n.V0)
    for (int32_t threshold : {5, 10, 20, 40, 50, 60})
      if (Crossed(n.V0, threshold, V1)) NextRedStar(pilot);
  if (result.wounded && !pilot.HasMedal(13)) Award(pilot, 37, 13);
}

// Medals first earned and devices added between two states of a record.
template <typename Record>
int MedalsGiven(const Record& before, const Record& after) {
  int given = 0;
  for (size_t i = 0; i < before.earnedMedal.size(); ++i) given += before.earnedMedal[i] == 0 && after.earnedMedal[i] != 0;
  if constexpr (requires { before.medalDevices; }) {
    for (size_t i = 0; i < before.medalDevices.size(); ++i)
      given += std::max(0, after.medalDevices[i] - before.medalDevices[i]);
  }
  return given;
}

template <typename Record>
int CountOnCopy(const Record* pilot, const CareerMissionResult& result) {
  if (!pilot) return 0;
  Record copy = *pilot;
  UpdateCareerAfterMission(copy, result);
  return MedalsGiven(*pilot, copy);
}

}  // namespace

void UpdateCareerAfterMission(CAFPlayerData& pilot, const CareerMissionResult& result) {
  RunUpdate(pilot, result, kAFTables, AFSpecialMission, AFFurtherAwards);
}

void UpdateCareerAfterMission(CNavyPlayerData& pilot, const CareerMissionResult& result) {
  RunUpdate(pilot, result, kNavyTables, [](CNavyPlayerData&, const CareerMissionResult&, const Counts&) {},
            NavyFurtherAwards);
}

void UpdateCareerAfterMission(CRusPlayerData& pilot, const CareerMissionResult& result) {
  RunUpdate(pilot, result, kRusTables, RusSpecialMission, RusFurtherAwards);
}

int UpdateCareerAfterMission(CGame& game, const CareerMissionResult& result) {
  if (game.Service == CAFPlayerData::kService && game.pAFPilot) {
    UpdateCareerAfterMission(*game.pAFPilot, result);
  } else if (game.Service == CNavyPlayerData::kService && game.pNavyPilot) {
    UpdateCareerAfterMission(*game.pNavyPilot, result);
  } else if (game.Service == CRusPlayerData::kService && game.pRusPilot) {
    UpdateCareerAfterMission(*game.pRusPilot, result);
  } else {
    return 0;
  }
  return 1;
}

int CountMissionAwards(const CGame& game, const CareerMissionResult& result) {
  switch (game.Service) {
    case CAFPlayerData::kService:
      return CountOnCopy(game.pAFPilot, result);
    case CNavyPlayerData::kService:
      return CountOnCopy(game.pNavyPilot, result);
    case CRusPlayerData::kService:
      return CountOnCopy(game.pRusPilot, result);
    default:
      return 0;
  }
}
