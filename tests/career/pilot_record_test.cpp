// The pilot records' rules: mail queue, capped counters, aircraft codes,
// tours and transfers, promotions, medals and devices, nose art and resets.

#include <gtest/gtest.h>

#include "tests/support/id_printing.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/service_id.h"

namespace {

// Drives the Air Force, Navy and Soviet pilot records, and the CPlayerData base they share, purely
// in memory: no test here loads or saves a file. The tests mostly set public fields directly to
// reach the state just before a limit, call a method and read the result back. AdvanceMission and
// NextTour move mission number, tour, aircraft, mail and training status together, so those fields
// are checked as a group. The services differ in tour lengths, top ranks and retirement, which is
// why tables of cases carry the service along.
std::vector<int> Queue(const CPlayerData& pilot) {
  return std::vector<int>(pilot.MailQue.begin(), pilot.MailQue.end());
}

// The queue has 25 places. Adding letters 1 to 26 pushes letter 1 out, so the front is 2, index 24
// holds 26 and index 25, past the end, reads as 0.
TEST(PilotRecordTest, MailQueueDropsTheOldestAndPopsFromTheFront) {
  CPlayerData pilot;
  for (int number = 1; number <= 26; ++number) pilot.AddMail(MailOfNumber(number));
  EXPECT_EQ(pilot.NumMail, 25);
  EXPECT_EQ(pilot.GetFirstMail(), 2);
  EXPECT_EQ(pilot.GetMail(24), 26);
  EXPECT_EQ(pilot.GetMail(25), 0);

  pilot.PopMail();
  EXPECT_EQ(pilot.NumMail, 24);
  EXPECT_EQ(pilot.GetFirstMail(), 3);
  // A pop moves the remaining letters one place forward and zeroes the place left over at the end,
  // since 0 marks a place without a letter.
  EXPECT_EQ(pilot.MailQue[24], 0);
  EXPECT_STREQ(pilot.GetName(), "GENERIC player");

  // Ids outside 1..43 are not queued.
  CPlayerData empty;
  empty.AddMail(kNoMail);
  empty.AddMail(MailOfNumber(kNumMailIds + 1));
  EXPECT_EQ(empty.HasMail(), 0);
  EXPECT_EQ(empty.GetFirstMail(), 0);
  EXPECT_EQ(empty.GetMail(0), 0);
  EXPECT_EQ(empty.GetMail(-1), 0);

  // A queue whose front place is 0 is not popped, whatever its count says.
  CPlayerData odd;
  odd.NumMail = 3;
  odd.MailQue[1] = 5;
  odd.PopMail();
  EXPECT_EQ(odd.NumMail, 3);
  EXPECT_EQ(odd.MailQue[1], 5);

  CPlayerData two;
  two.AddMail(DisciplineMail(0));
  two.AddMail(MedalMail(kAirForceService, kAirMedal));
  two.PopMail();
  two.PopMail();
  two.PopMail();
  EXPECT_EQ(two.NumMail, 0);
  EXPECT_EQ(Queue(two), std::vector<int>(25, 0));
}

TEST(PilotRecordTest, CountersStopAtTheirCaps) {
  CPlayerData pilot;
  pilot.num_vics = 998;
  pilot.AddVictory();
  pilot.AddVictory();
  EXPECT_EQ(pilot.num_vics, 999);

  pilot.num_SucessMsns = 99;
  EXPECT_EQ(pilot.AddSuccessMsn(), 99);

  pilot.num_CompleteMsns = 98;
  pilot.num_SucessMsns = 10;
  // AddCompleteMsn returns the success count when it counted a success and the completed count
  // otherwise: 98 and 10 become 99 and 11 and give 11, the next call is stopped at 99 and gives
  // 99, and a plain completion from 5 gives 6.
  EXPECT_EQ(pilot.AddCompleteMsn(1), 11);
  EXPECT_EQ(pilot.num_CompleteMsns, 99);
  // At 99 completed missions neither a completion nor a success is counted.
  EXPECT_EQ(pilot.AddCompleteMsn(1), 99);
  EXPECT_EQ(pilot.num_SucessMsns, 11);

  pilot.num_CompleteMsns = 5;
  EXPECT_EQ(pilot.AddCompleteMsn(0), 6);
  EXPECT_EQ(pilot.num_SucessMsns, 11);

  for (int i = 0; i < 5; ++i) pilot.AddDisciplineAct();
  EXPECT_EQ(pilot.AddDisciplineAct(), 3);
}

// Codes outside the choosable range leave both fields as they were. AdvanceAircraft then moves the
// current code to PrevAircraft and the next code to CurAircraft, and RestorePrevAircraft brings
// the earlier one back.
TEST(PilotRecordTest, AircraftCodesKeepTheChoosableRange) {
  CPlayerData pilot;
  EXPECT_EQ(pilot.NextAircraft, kNoAircraft) << "a new record holds no aircraft";
  pilot.SetCurAircraft(kCareerF86);
  pilot.SetNextAircraft(kTrainerMig15Uti);
  // "No aircraft" is no code a menu may choose: taken for one, a record
  // without an aircraft would fly as that trainer.
  for (const CareerAircraftCode refused :
       {CareerAircraftOfNumber(-2), CareerAircraftOfNumber(kNumCareerAircraft + 4), kNoAircraft}) {
    pilot.SetCurAircraft(refused);
    pilot.SetNextAircraft(refused);
    EXPECT_EQ(pilot.CurAircraft, kCareerF86) << refused;
    EXPECT_EQ(pilot.NextAircraft, kTrainerMig15Uti) << refused;
  }
  pilot.AdvanceAircraft();
  EXPECT_EQ(pilot.CurAircraft, kTrainerMig15Uti);
  EXPECT_EQ(pilot.PrevAircraft, kCareerF86);
  pilot.RestorePrevAircraft();
  EXPECT_EQ(pilot.CurAircraft, kCareerF86);
}

TEST(PilotRecordTest, NamesFlagsAndTraining) {
  CPlayerData pilot;
  pilot.SetName("A name much longer than twenty bytes");
  EXPECT_EQ(std::string(pilot.GetName()), "A name much longer ");
  pilot.SetName("Al");
  // SetName clears the rest of the field, so nothing of the longer name stays behind the two new
  // letters.
  for (int i = 2; i < kNameSize; ++i) EXPECT_EQ(pilot.Name[i], 0) << i;

  pilot.MsnFilmAvl[0] = 1;
  // Film numbers start at 1: number 1 reads MsnFilmAvl[0], so 0 and 11 fall outside the ten
  // entries and give 0.
  EXPECT_EQ(pilot.IsMsnFilmAvl(1), 1);
  EXPECT_EQ(pilot.IsMsnFilmAvl(0), 0);
  EXPECT_EQ(pilot.IsMsnFilmAvl(11), 0);
  pilot.ObjDestroyed[499] = 7;
  EXPECT_EQ(pilot.GetObjDestroyed(499), 7);
  EXPECT_EQ(pilot.GetObjDestroyed(500), 0);

  pilot.CurMsnNum = 40;
  EXPECT_EQ(pilot.IsReconAvl(), 0);

  pilot.TrainingStatus = 2;
  pilot.SetTrained();
  EXPECT_EQ(pilot.TrainingStatus, 2);
}

TEST(PilotRecordTest, NewRecordsOfEachService) {
  CAFPlayerData af;
  EXPECT_EQ(TourNumber(af.aircraft), 2);
  EXPECT_EQ(af.rank, 2);
  EXPECT_EQ(af.CurAircraft, kCareerF86);
  EXPECT_EQ(af.num_CompleteMsns, 15);
  EXPECT_EQ(af.CurMsnNum, 1);
  EXPECT_EQ(af.PlayerIndex, -1);
  EXPECT_EQ(std::vector<int>(af.bReconAvl.begin(), af.bReconAvl.end()),
            (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(af.HasMedal(kNationalDefenseMedal), 1);
  EXPECT_EQ(af.GetMedalDevices(kNationalDefenseMedal), 0);
  EXPECT_EQ(af.NumMail, 1);
  EXPECT_EQ(af.GetFirstMail(), 18);
  // The lookup uses the mission number itself as the index: on mission 1 it reads entry 1, which
  // is set, while entry 0 is not.
  EXPECT_EQ(af.IsReconAvl(), 1);

  CNavyPlayerData navy;
  EXPECT_EQ(navy.CurAircraft, kCareerF4U);
  EXPECT_EQ(TourNumber(navy.aircraft), 0);
  EXPECT_EQ(navy.rank, 0);
  EXPECT_EQ(navy.HasMedal(kNationalDefenseMedal), 1);
  EXPECT_EQ(navy.GetFirstMail(), 18);
  EXPECT_EQ(std::vector<int>(navy.bReconAvl.begin(), navy.bReconAvl.end()), std::vector<int>(11, 0));

  CRusPlayerData rus;
  EXPECT_EQ(rus.CurAircraft, kCareerYak9);
  EXPECT_EQ(rus.NumMail, 0);
  for (int i = 0; i < CRusPlayerData::kNumMedals; ++i) EXPECT_EQ(rus.HasMedal(MedalOfNumber(i)), 0);
  EXPECT_EQ(std::vector<int>(rus.bReconAvl.begin(), rus.bReconAvl.end()),
            (std::vector<int>{0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0}));
}

// One mission counted from (tour, mission): where the pilot is afterwards.
struct AdvanceCase {
  const char* name;
  ServiceId service;
  int tour;
  int mission;
  int tourAfter;
  int missionAfter;
  int aircraftAfter;
  int mailQueued;  // 0: none
  int trainedAfter;
  int retiredAfter;
};

template <typename Record>
void CheckAdvance(const AdvanceCase& c) {
  Record pilot;
  // New Air Force and Navy records already hold letter 18, which GetFirstMail would return in
  // place of the letter the advance queues.
  pilot.NumMail = 0;
  pilot.MailQue.fill(0);
  pilot.aircraft = TourOfNumber(c.tour);
  pilot.SyncAircraft();
  pilot.CurMsnNum = c.mission;
  pilot.AdvanceMission();
  EXPECT_EQ(TourNumber(pilot.aircraft), c.tourAfter) << c.name;
  EXPECT_EQ(pilot.CurMsnNum, c.missionAfter) << c.name;
  EXPECT_EQ(CareerAircraftNumber(pilot.CurAircraft), c.aircraftAfter) << c.name;
  EXPECT_EQ(pilot.GetFirstMail(), c.mailQueued) << c.name;
  EXPECT_EQ(pilot.TrainingStatus, c.trainedAfter) << c.name;
  EXPECT_EQ(pilot.RetirementStatus, c.retiredAfter) << c.name;
}

TEST(PilotRecordTest, MissionAdvanceAndTransfers) {
  // The US tours run 8, 7 and 10 missions and the Soviet ones 10 and 10. Counting mission 8 of the
  // F-51 tour therefore gives tour 1, mission 1, with letter 7 queued and training status 1. The
  // last Air Force and Soviet missions retire the pilot without moving the mission number, while
  // the Navy's just stops there. A US tour number outside the range is kept, but the final tour's
  // aircraft is flown.
  const AdvanceCase cases[] = {
      {"USAF F-51 mid-tour", kAirForceService, 0, 3, 0, 4, 0, 0, 0, 0},
      {"USAF F-51 to F-80", kAirForceService, 0, 8, 1, 1, 1, 7, 1, 0},
      {"USAF F-80 to F-86", kAirForceService, 1, 7, 2, 1, 2, 8, 0, 0},
      {"USAF F-86 last mission retires", kAirForceService, 2, 10, 2, 10, 2, 0, 0, 1},
      {"USAF past the last mission", kAirForceService, 2, 11, 2, 11, 2, 0, 0, 0},
      {"USAF tour field past the last flies the F-86", kAirForceService, 5, 3, 5, 3, 2, 0, 0, 0},
      {"USAF tour field below the first flies the F-86", kAirForceService, -1, 3, -1, 3, 2, 0, 0, 0},
      {"Navy F4U to AD-4", kNavyService, 0, 8, 1, 1, 4, 7, 0, 0},
      {"Navy AD-4 to F9F", kNavyService, 1, 7, 2, 1, 5, 8, 0, 0},
      {"Navy F9F stops at 10", kNavyService, 2, 10, 2, 10, 5, 0, 0, 0},
      {"Navy F9F mid-tour", kNavyService, 2, 9, 2, 10, 5, 0, 0, 0},
      {"Navy tour field past the last flies the F9F", kNavyService, 3, 3, 3, 3, 5, 0, 0, 0},
      {"Navy tour field below the first flies the F9F", kNavyService, -1, 3, -1, 3, 5, 0, 0, 0},
      {"Soviet Yak-9 to MiG-15", kSovietService, 0, 10, 1, 1, 7, 7, 1, 0},
      {"Soviet MiG-15 last mission retires", kSovietService, 1, 10, 1, 10, 7, 0, 0, 1},
      {"Soviet MiG-15 mid-tour", kSovietService, 1, 9, 1, 10, 7, 0, 0, 0},
  };
  for (const AdvanceCase& c : cases) {
    if (c.service == kAirForceService) CheckAdvance<CAFPlayerData>(c);
    if (c.service == kNavyService) CheckAdvance<CNavyPlayerData>(c);
    if (c.service == kSovietService) CheckAdvance<CRusPlayerData>(c);
  }
}

// NextTour replaces the whole recon table with that of the tour entered. Reset first takes the Air
// Force record to tour 0, as a new one starts on its final tour.
TEST(PilotRecordTest, TransfersSetTheNewToursReconPhotos) {
  CAFPlayerData af;
  af.Reset();
  af.NextTour();
  EXPECT_EQ(std::vector<int>(af.bReconAvl.begin(), af.bReconAvl.end()),
            (std::vector<int>{0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0}));
  EXPECT_TRUE(af.IsLastMission() == 0);
  af.NextTour();
  af.CurMsnNum = 10;
  EXPECT_EQ(af.IsLastMission(), 1);

  CRusPlayerData rus;
  rus.NextTour();
  EXPECT_EQ(std::vector<int>(rus.bReconAvl.begin(), rus.bReconAvl.end()),
            (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
  rus.CurMsnNum = 11;
  EXPECT_EQ(rus.IsLastMission(), 1);
  // A step past the final tour wraps round to tour 0 and its aircraft, as the Navy record below
  // does from tour 2.
  rus.NextTour();
  EXPECT_EQ(TourNumber(rus.aircraft), 0);
  EXPECT_EQ(rus.CurAircraft, kCareerYak9);

  CNavyPlayerData navy;
  navy.aircraft = TourOfNumber(2);
  navy.NextTour();
  EXPECT_EQ(TourNumber(navy.aircraft), 0);
  EXPECT_EQ(navy.CurAircraft, kCareerF4U);
  EXPECT_EQ(navy.TrainingStatus, 0);
}

// An Air Force promotion gives wings of 1 to a pilot who has 0 and leaves higher values alone:
// rank 2 with wings 0 becomes 3 with 1, but wings 2 stay 2. At the top rank, 9 for the Air Force,
// 8 for the Navy and 3 for the Soviets, Promote leaves the rank as it is, and an Air Force pilot's
// wings stay at 0 as well.
TEST(PilotRecordTest, PromotionsAndWings) {
  struct Case {
    ServiceId service;
    int rankBefore;
    int wingsBefore;
    int rankAfter;
    int wingsAfter;
  };
  const Case cases[] = {
      {kAirForceService, 2, 0, 3, 1}, {kAirForceService, 2, 2, 3, 2}, {kAirForceService, 3, 1, 4, 1},
      {kAirForceService, 9, 0, 9, 0}, {kNavyService, 7, 0, 8, 0},     {kNavyService, 8, 0, 8, 0},
      {kSovietService, 2, 0, 3, 0},   {kSovietService, 3, 0, 3, 0},
  };
  for (const Case& c : cases) {
    if (c.service == kAirForceService) {
      CAFPlayerData pilot;
      pilot.rank = c.rankBefore;
      pilot.wings = c.wingsBefore;
      pilot.Promote();
      EXPECT_EQ(pilot.rank, c.rankAfter);
      EXPECT_EQ(pilot.wings, c.wingsAfter) << c.rankBefore;
    } else if (c.service == kNavyService) {
      CNavyPlayerData pilot;
      pilot.rank = c.rankBefore;
      EXPECT_EQ(pilot.Promote(), c.rankAfter);
    } else {
      CRusPlayerData pilot;
      pilot.rank = c.rankBefore;
      EXPECT_EQ(pilot.Promote(), c.rankAfter);
      EXPECT_EQ(pilot.wings, 0);
    }
  }
}

// The first award earns the medal and each later one adds a device up to that medal's cap. For the
// Air Medal, 24 awards would make 23 devices and stop at 22; 15 Purple Hearts would make 14 and
// stop at 10; the Medal of Honor takes none. Numbers outside the medal table are ignored by the
// award and read back as 0.
TEST(PilotRecordTest, MedalsAndDeviceCaps) {
  struct Case {
    MedalIndex medal;
    int awards;
    int earned;
    int devices;
  };
  const Case cases[] = {{kAirMedal, 24, 1, 22},
                        {kPurpleHeart, 15, 1, 10},
                        {kMedalOfHonor, 5, 1, 0},
                        {kDistinguishedServiceCross, 1, 1, 0},
                        {MedalOfNumber(kNumUSMedals), 3, 0, 0},
                        {kNoMedal, 3, 0, 0}};
  for (const Case& c : cases) {
    CAFPlayerData af;
    CNavyPlayerData navy;
    for (int i = 0; i < c.awards; ++i) {
      af.AwardMedal(c.medal);
      navy.AwardMedal(c.medal);
    }
    EXPECT_EQ(af.HasMedal(c.medal), c.earned) << MedalNumber(c.medal);
    EXPECT_EQ(af.GetMedalDevices(c.medal), c.devices) << MedalNumber(c.medal);
    EXPECT_EQ(navy.HasMedal(c.medal), c.earned) << MedalNumber(c.medal);
    EXPECT_EQ(navy.GetMedalDevices(c.medal), c.devices) << MedalNumber(c.medal);
  }
  CAFPlayerData af;
  af.medalDevices[size_t(MedalNumber(kArmyCommendation))] = 4;
  EXPECT_EQ(af.GetMedalDevices(kArmyCommendation), 0);  // not earned

  CRusPlayerData rus;
  rus.AwardMedal(kMeritoriousService);
  rus.AwardMedal(kMeritoriousService);
  rus.AwardMedal(MedalOfNumber(kNumSovietMedals));
  EXPECT_EQ(rus.HasMedal(kMeritoriousService), 1);
  EXPECT_EQ(rus.HasMedal(MedalOfNumber(kNumSovietMedals)), 0);
  EXPECT_EQ(rus.rank, 0);
}

// Tour and rank both have to be at least 1 and the id at most 18. A refused id leaves the field at
// 0: 19 is not lowered to 18 here, as it is when a record is loaded from a player file.
TEST(PilotRecordTest, NoseArtNeedsAJetTourARankAndAKnownId) {
  struct Case {
    int tour;
    int rank;
    int id;
    int noseArt;
  };
  const Case cases[] = {{0, 2, 5, 0}, {1, 0, 5, 0}, {1, 1, 5, 5}, {2, 2, 18, 18}, {2, 2, 19, 0}, {2, 2, -1, 0}};
  for (const Case& c : cases) {
    CAFPlayerData pilot;
    pilot.aircraft = TourOfNumber(c.tour);
    pilot.rank = c.rank;
    pilot.SetNoseArt(c.id);
    EXPECT_EQ(pilot.NoseArt, c.noseArt) << c.tour << " " << c.rank << " " << c.id;
  }
}

// Reset gives a different state from the constructor: the first tour on the F-51, rank 0, no
// completed missions, no letter and no national defence medal, where a new Air Force record starts
// in the F-86 with rank 2, 15 missions, letter 18 and that medal.
TEST(PilotRecordTest, ResetsKeepNameAndRetirement) {
  CAFPlayerData pilot;
  pilot.SetName("Joe");
  pilot.PlayerIndex = 4;
  pilot.RetirementStatus = 1;
  pilot.wings = 1;
  pilot.NoseArt = 3;
  pilot.num_vics = 12;
  pilot.MsnFilmAvl[2] = 1;
  pilot.ObjDestroyed[7] = 1;
  pilot.AwardMedal(kSilverStar);
  pilot.Reset();
  EXPECT_STREQ(pilot.GetName(), "Joe");
  EXPECT_EQ(pilot.PlayerIndex, 4);
  EXPECT_EQ(pilot.RetirementStatus, 1);
  EXPECT_EQ(pilot.rank, 0);
  EXPECT_EQ(pilot.wings, 0);
  EXPECT_EQ(pilot.NoseArt, 0);
  EXPECT_EQ(TourNumber(pilot.aircraft), 0);
  EXPECT_EQ(pilot.CurAircraft, kCareerF51);
  EXPECT_EQ(pilot.num_vics, 0);
  EXPECT_EQ(pilot.num_CompleteMsns, 0);
  EXPECT_EQ(pilot.NumMail, 0);
  EXPECT_EQ(pilot.HasMedal(kNationalDefenseMedal), 0);
  EXPECT_EQ(pilot.HasMedal(kSilverStar), 0);
  EXPECT_EQ(pilot.IsMsnFilmAvl(3), 0);
  EXPECT_EQ(pilot.GetObjDestroyed(7), 0);
  EXPECT_EQ(std::vector<int>(pilot.bReconAvl.begin(), pilot.bReconAvl.end()),
            (std::vector<int>{0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0}));
}

}  // namespace
