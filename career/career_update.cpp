/*
 * Applies one flown mission to a pilot's career record: victories, mission counters, discipline
 * acts, promotions, medals and the letters that announce them. All three services go through
 * RunUpdate, which takes the service's award tables and two functions for its special missions and
 * further awards. The order matters, since special missions are judged before the mission number
 * advances and further awards after the new counts and rank are in. The entry points either update
 * the current pilot's record or run the same update on a copy to count the medals it would bring.
 */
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
  // C1 and S1 stay 0 until the mission is counted, so the special missions may use only V0, C0 and
  // S0.
  int32_t V0, C0, S0, C1, S1;
};

// An award for reaching a number of completed or successful missions: a
// medal with its letter, or, when whenRank is not -1, a promotion with its
// letters for a pilot of that rank.
struct CountAward {
  // Compared for equality with the new counter, so a row applies only in the update that lands on
  // it.
  int32_t count;
  MedalIndex medal;
  // Rank 0 is a real rank with promotions of its own, which is why -1 marks a medal row.
  int32_t whenRank;
  std::array<MailId, 2> mails;
};

struct ServiceTables {
  std::span<const CountAward> completed;
  std::span<const CountAward> successful;
  bool tourEndAdvances;  // a tour end counts the mission advance once more
};

constexpr CountAward Medal(int32_t count, MedalIndex medal) { return {count, medal, -1, {kNoMail, kNoMail}}; }
constexpr CountAward Promotion(int32_t count, int32_t whenRank, MailId mail, MailId second = kNoMail) {
  return {count, kNoMedal, whenRank, {mail, second}};
}

// The rank in a promotion row keeps the two tables from promoting twice for the same step. A pilot
// promoted from rank 0 at 10 successful missions has rank 1 at his 15th completed one, so the row
// for 15 and rank 0 passes him by.
constexpr CountAward kAFCompleted[] = {
    Medal(1, kKoreanService),
    Medal(3, kUnitedNationsService),
    Promotion(15, 0, kFirstLieutenantMail, kNoseArtMail),
    Promotion(22, 1, kCaptainMail),
    Promotion(30, 2, kMajorMail),
};
// Two rows share the count 15: the air medal goes to any rank, the promotion only to rank 1.
constexpr CountAward kAFSuccessful[] = {
    Medal(8, kArmyCommendation),  Promotion(10, 0, kFirstLieutenantMail, kNoseArtMail),
    Medal(15, kAirMedal),         Promotion(15, 1, kCaptainMail),
    Promotion(20, 2, kMajorMail, kWingsMail), Medal(24, kAirMedal),
};
constexpr CountAward kNavyCompleted[] = {
    Medal(1, kKoreanService),
    Medal(3, kUnitedNationsService),
    Promotion(15, 0, kLieutenantJuniorGradeMail),
    Promotion(22, 1, kLieutenantMail),
    Promotion(30, 2, kLieutenantCommanderMail),
};
constexpr CountAward kNavySuccessful[] = {
    Medal(8, kArmyCommendation),  Promotion(10, 0, kLieutenantJuniorGradeMail),
    Medal(15, kAirMedal),         Promotion(15, 1, kLieutenantMail),
    Promotion(23, 2, kLieutenantCommanderMail), Medal(24, kAirMedal),
};
constexpr CountAward kRusCompleted[] = {
    Medal(1, kFriendshipMedal),
    Promotion(12, 0, kLieutenantMail),
    Promotion(18, 1, kSeniorLieutenantMail),
    Promotion(26, 2, kCaptainMail),
};
constexpr CountAward kRusSuccessful[] = {
    Medal(5, kMedalForValor),
    Promotion(8, 0, kLieutenantMail),
    Promotion(12, 1, kSeniorLieutenantMail),
    Promotion(17, 2, kCaptainMail),
};

constexpr ServiceTables kAFTables{kAFCompleted, kAFSuccessful, true};
constexpr ServiceTables kNavyTables{kNavyCompleted, kNavySuccessful, false};
constexpr ServiceTables kRusTables{kRusCompleted, kRusSuccessful, true};

// The USAF missions whose objective list A brings a medal: the tour's
// aircraft, the mission, the medal.
struct SpecialMission {
  CareerAircraftCode aircraft;
  int32_t mission;
  MedalIndex medal;
};
// Each pair of aircraft and mission occurs once, so a mission brings at most one of these medals.
constexpr SpecialMission kAFSpecialMissions[] = {
    {kCareerF51, 7, kDistinguishedFlyingCross}, {kCareerF80, 1, kCroixDeGuerre},
    {kCareerF80, 6, kSilverStar},               {kCareerF86, 3, kDistinguishedFlyingCross},
    {kCareerF86, 7, kBelgianCroixDeGuerre},
};

// The career aircraft of the pilot's tour; kNoAircraft for a tour outside
// his service's.
template <typename Record>
CareerAircraftCode TourAircraft(const Record& pilot) {
  // The tour is checked before it is converted; kNoAircraft matches no special mission, so such a
  // pilot simply earns none.
  return IsCareerTour(Record::kService, pilot.aircraft) ? CareerAircraftOfTour(Record::kService, pilot.aircraft)
                                                        : kNoAircraft;
}

// True only for the update that reaches the threshold: 9 to 12 crosses 10, while 10 to 12 does
// not, as 10 was reached earlier.
bool Crossed(int32_t before, int32_t threshold, int32_t after) { return before < threshold && threshold <= after; }

// A medal with the letter that announces it.
template <typename Record>
void Award(Record& pilot, MedalIndex medal) {
  // The letter depends on service and medal alone, so a medal given again sends the same letter
  // again. Callers that want it given once must test HasMedal first.
  pilot.AddMail(MedalMail(Record::kService, medal));
  pilot.AwardMedal(medal);
}

template <typename Record>
void ApplyCountAwards(Record& pilot, std::span<const CountAward> table, int32_t count) {
  for (const CountAward& row : table) {
    if (row.count != count) continue;
    if (row.whenRank >= 0) {
      // A pilot of another rank gets neither the promotion nor its letters.
      if (pilot.rank != row.whenRank) continue;
      // Changes the rank at once, so later rows and the further awards see the new one.
      pilot.Promote();
    }
    for (MailId mail : row.mails)
      if (mail != kNoMail) pilot.AddMail(mail);
    if (row.medal != kNoMedal) Award(pilot, row.medal);
  }
}

// Steps 1 to 6 of every service around its special missions, then its
// further awards.
template <typename Record, typename Special, typename Further>
void RunUpdate(Record& pilot, const CareerMissionResult& result, const ServiceTables& tables, Special special,
               Further further) {
  // Taken before anything is added; every threshold test below compares against these values.
  Counts n{pilot.num_vics, pilot.num_CompleteMsns, pilot.num_SucessMsns, 0, 0};
  // More victories than the counter holds change nothing further.
  for (int i = 0; i < std::min(result.airKills, int(kMaxVictories)); ++i) pilot.AddVictory();
  // One letter per mission, however many victories it brought.
  if (result.airKills > 0) pilot.AddMail(kVictoriesMail);

  // Must run before AdvanceMission, because the special missions look at the number of the mission
  // just flown. A completed mission qualifies as well as a successful one.
  if ((result.success || result.complete) && result.objListA) special(pilot, result, n);

  // Success wins when both flags are set, so the mission is counted by one branch only. A mission
  // that is neither leaves the counters and the mission number alone.
  if (result.success) {
    pilot.AddCompleteMsn(1);
    pilot.AddMail(kMissionSuccessMail);
    pilot.AdvanceMission();
  } else if (result.complete) {
    pilot.AddCompleteMsn(0);
    pilot.AdvanceMission();
  }

  for (int i = 0; i < std::min(result.friendlyKills, int(kMaxDisciplineActs)); ++i) {
    // The letter is chosen by the number of acts before this one: the first act sends
    // DisciplineMail(0). The range test below stops the letters once the counter is full.
    int32_t before = pilot.NumDisciplineAct;
    pilot.AddDisciplineAct();
    if (before >= 0 && before < kMaxDisciplineActs) pilot.AddMail(DisciplineMail(before));
  }

  n.C1 = pilot.num_CompleteMsns;
  n.S1 = pilot.num_SucessMsns;
  // Tables are consulted only when their counter moved; otherwise a failed mission would repeat
  // the awards of the count the pilot already stands at. Completed missions come first, so the
  // successful table sees any promotion they gave.
  if (n.C1 != n.C0) {
    ApplyCountAwards(pilot, tables.completed, n.C1);
    if (tables.tourEndAdvances && result.tourEnd) pilot.AdvanceMission();
  }
  if (n.S1 != n.S0) {
    ApplyCountAwards(pilot, tables.successful, n.S1);
    if (tables.tourEndAdvances && result.tourEnd) pilot.AdvanceMission();
  }
  // Comes last so that the further awards see this mission's promotions, medals and advanced
  // mission number.
  further(pilot, result, n);
}

// The first award of the two hero ranks: the first gold star with the first
// order of Lenin, else the second gold star with the second order of Lenin.
void HeroAward(CRusPlayerData& pilot) {
  // The gold star alone decides the step, and its order of Lenin follows without a test of its
  // own. With both stars held, nothing is given.
  if (!pilot.HasMedal(kGoldStar1)) {
    Award(pilot, kGoldStar1);
    Award(pilot, kOrderOfLenin1);
  } else if (!pilot.HasMedal(kGoldStar2)) {
    Award(pilot, kGoldStar2);
    Award(pilot, kOrderOfLenin2);
  }
}

// The red stars in the order they are earned.
constexpr MedalIndex kRedStars[] = {kRedStar1, kRedStar2, kRedStar3, kRedStar4, kRedStar5, kRedStar6};

// The first red star not yet earned, with its letter.
void NextRedStar(CRusPlayerData& pilot) {
  // Looks for the first gap, not the highest star held: a pilot who has only kRedStar6 from a
  // special mission gets kRedStar1 next. With all six held, nothing happens.
  for (MedalIndex medal : kRedStars) {
    if (pilot.HasMedal(medal)) continue;
    Award(pilot, medal);
    return;
  }
}

// Whether the pilot holds the first `count` red stars.
bool HasRedStars(const CRusPlayerData& pilot, int count) {
  // The count must not exceed the six entries of kRedStars.
  for (int k = 0; k < count; ++k)
    if (!pilot.HasMedal(kRedStars[k])) return false;
  return true;
}

void AFSpecialMission(CAFPlayerData& pilot, const CareerMissionResult&, const Counts&) {
  // There is no test for a medal already held, so flying such a mission again awards it again.
  for (const SpecialMission& special : kAFSpecialMissions)
    if (TourAircraft(pilot) == special.aircraft && pilot.CurMsnNum == special.mission) Award(pilot, special.medal);
}

void RusSpecialMission(CRusPlayerData& pilot, const CareerMissionResult& result, const Counts& n) {
  const CareerAircraftCode aircraft = TourAircraft(pilot);
  const int32_t mission = pilot.CurMsnNum;
  if (aircraft == kCareerYak9 && mission == 5) {
    Award(pilot, kRedStar6);
  } else if (aircraft == kCareerYak9 && mission == 10) {
    // S1 is not filled in yet, so the tenth success is recognised by nine successes before this
    // one.
    if (result.success && HasRedStars(pilot, 3) && n.S0 == 9) HeroAward(pilot);
  } else if (aircraft == kCareerMig15 && mission == 4) {
    if (!pilot.HasMedal(kOrderOfLenin3)) Award(pilot, kOrderOfLenin3);
  } else if (aircraft == kCareerMig15 && mission == 8) {
    NextRedStar(pilot);
  } else if (aircraft == kCareerMig15 && mission == 9) {
    // Needs three victories in this mission, the first five red stars and rank 3; if one is
    // lacking, the mission brings no special award.
    if (result.airKills >= 3 && HasRedStars(pilot, 5) && pilot.rank == 3) HeroAward(pilot);
  }
}

// The US medals for reaching 10 and 15 victories.
template <typename Record>
void USVictoryMedals(Record& pilot, const Counts& n) {
  // Both medals can come from one mission: going from 8 to 16 victories crosses 10 and 15.
  int32_t V1 = pilot.num_vics;
  if (Crossed(n.V0, 10, V1)) Award(pilot, kDistinguishedFlyingCross);
  if (Crossed(n.V0, 15, V1)) Award(pilot, kLegionOfMerit);
}

// The US silver star for 15 successful missions with 10 victories.
template <typename Record>
void USSilverStar(Record& pilot, const Counts& n) {
  // Tests totals, not a crossing, so HasMedal is what keeps it to one. A silver star from a
  // special mission also blocks it.
  if (n.S1 >= 15 && pilot.num_vics >= 10 && !pilot.HasMedal(kSilverStar)) Award(pilot, kSilverStar);
}

void AFFurtherAwards(CAFPlayerData& pilot, const CareerMissionResult& result, const Counts& n) {
  int32_t V1 = pilot.num_vics;
  USSilverStar(pilot, n);
  // The mission number is read after this mission's advance, unlike in AFSpecialMission. The
  // service cross must come from an earlier mission, since the one for 40 victories is given
  // further down.
  if (pilot.rank == 3 && pilot.HasMedal(kDistinguishedServiceCross) && pilot.HasMedal(kBelgianCroixDeGuerre) &&
      pilot.CurMsnNum == 10 && TourAircraft(pilot) == kCareerF86 && result.airKills >= 5 &&
      !pilot.HasMedal(kMedalOfHonor))
    Award(pilot, kMedalOfHonor);
  // All these thresholds feed one flag, so a mission that crosses several still brings a single
  // air medal.
  bool airMedal = Crossed(n.V0, 25, V1) || Crossed(n.V0, 12, V1) || Crossed(n.V0, 5, V1);
  // Both comparisons are strict: going from 29 to 31 passes 30, going from 29 to 30 does not.
  for (int32_t passed = 30; passed <= 90; passed += 10) airMedal = airMedal || (n.V0 < passed && passed < V1);
  if (airMedal) Award(pilot, kAirMedal);
  USVictoryMedals(pilot, n);
  if (Crossed(n.V0, 40, V1)) Award(pilot, kDistinguishedServiceCross);
  if (result.wounded) Award(pilot, kPurpleHeart);
}

void NavyFurtherAwards(CNavyPlayerData& pilot, const CareerMissionResult&, const Counts& n) {
  int32_t V1 = pilot.num_vics;
  USSilverStar(pilot, n);
  // Every multiple of ten from 30 on counts when reached.
  int32_t lastTen = V1 / 10 * 10;
  // Testing the highest multiple of ten is enough: from 28 to 43 victories lastTen is 40, and 28 <
  // 40 <= 43 holds. Below 30 only the thresholds 5, 12 and 25 count.
  bool airMedal = Crossed(n.V0, 25, V1) || Crossed(n.V0, 12, V1) || Crossed(n.V0, 5, V1) ||
                  (lastTen >= 30 && Crossed(n.V0, lastTen, V1));
  if (airMedal) Award(pilot, kAirMedal);
  USVictoryMedals(pilot, n);
  if (V1 == 40 && n.V0 < 40) Award(pilot, kDistinguishedServiceCross);
}

void RusFurtherAwards(CRusPlayerData& pilot, const CareerMissionResult& result, const Counts& n) {
  int32_t V1 = pilot.num_vics;
  if ((n.S1 >= 1 || n.C1 >= 3) && !pilot.HasMedal(kMeritoriousService)) Award(pilot, kMeritoriousService);
  // The else keeps the third and second class from coming in the same mission, even when the
  // totals would allow both.
  if (!pilot.HasMedal(kOrderOfGlory3) && V1 >= 5) {
    Award(pilot, kOrderOfGlory3);
  } else if (pilot.HasMedal(kOrderOfGlory3) && n.S1 >= 8 && !pilot.HasMedal(kOrderOfGlory2) && V1 >= 10) {
    Award(pilot, kOrderOfGlory2);
  }
  // A separate test, so the first class can follow in the same update that gave the second,
  // provided the pilot has 15 victories and rank 2.
  if (pilot.HasMedal(kOrderOfGlory2) && !pilot.HasMedal(kOrderOfGlory1) && V1 >= 15 && pilot.rank == 2)
    Award(pilot, kOrderOfGlory1);
  if (n.S1 >= 15 && V1 >= 30 && !pilot.HasMedal(kRedBanner)) Award(pilot, kRedBanner);
  // One star per threshold crossed: from 4 to 11 victories crosses 5 and 10 and gives two, each
  // call finding the next gap.
  if (V1 != n.V0)
    for (int32_t threshold : {5, 10, 20, 40, 50, 60})
      if (Crossed(n.V0, threshold, V1)) NextRedStar(pilot);
  // The medal can also come from the table of successful missions, which ran earlier; it is not
  // given twice.
  if (result.wounded && !pilot.HasMedal(kMedalForValor)) Award(pilot, kMedalForValor);
}

// Medals first earned and devices added between two states of a record.
template <typename Record>
int MedalsGiven(const Record& before, const Record& after) {
  int given = 0;
  // A medal held before is not counted here even if awarded again; that shows only in its devices.
  for (size_t i = 0; i < before.earnedMedal.size(); ++i) given += before.earnedMedal[i] == 0 && after.earnedMedal[i] != 0;
  // Compiled only for records that have medalDevices; for the others the count is of first-time
  // medals alone.
  if constexpr (requires { before.medalDevices; }) {
    for (size_t i = 0; i < before.medalDevices.size(); ++i)
      given += std::max(0, after.medalDevices[i] - before.medalDevices[i]);
  }
  return given;
}

template <typename Record>
int CountOnCopy(const Record* pilot, const CareerMissionResult& result) {
  // With no pilot there is nothing to award, so the count is 0.
  if (!pilot) return 0;
  // The update changes the record it is given, so the trial runs on a copy and the result is
  // compared with the original.
  Record copy = *pilot;
  UpdateCareerAfterMission(copy, result);
  return MedalsGiven(*pilot, copy);
}

}  // namespace

void UpdateCareerAfterMission(CAFPlayerData& pilot, const CareerMissionResult& result) {
  RunUpdate(pilot, result, kAFTables, AFSpecialMission, AFFurtherAwards);
}

void UpdateCareerAfterMission(CNavyPlayerData& pilot, const CareerMissionResult& result) {
  // The navy has no special missions, hence the empty function; objective list A, wounds and tour
  // ends change nothing in its record.
  RunUpdate(pilot, result, kNavyTables, [](CNavyPlayerData&, const CareerMissionResult&, const Counts&) {},
            NavyFurtherAwards);
}

void UpdateCareerAfterMission(CRusPlayerData& pilot, const CareerMissionResult& result) {
  RunUpdate(pilot, result, kRusTables, RusSpecialMission, RusFurtherAwards);
}

// Returns 1 when a record was updated, and 0 when the service is none of the three or its pilot is
// missing.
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

// Counts medals and devices only; promotions and letters are not part of the number. A missing
// pilot or another service gives 0.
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
