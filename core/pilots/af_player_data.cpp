#include "core/pilots/af_player_data.h"

#include <algorithm>

#include "core/pilots/career_aircraft.h"
#include "core/pilots/service_file.h"

namespace {

// Missions with recon photos, by tour.
constexpr std::array<std::array<int, 4>, 3> kReconMissions{{{1, 2, 6, 8}, {4, 5, 7, 0}, {8, 0, 0, 0}}};

}  // namespace

CAFPlayerData::CAFPlayerData() {
  SyncAircraft();
  bReconAvl[1] = 1;
  num_CompleteMsns = MissionsBeforeTour(kService, kNewPilotTour);
  CurMsnNum = 1;
  AwardMedal(kNationalDefenseMedal);
  AddMail(MedalMail(kService, kNationalDefenseMedal));
}

void CAFPlayerData::Reset() {
  rank = wings = NoseArt = 0;
  ClearMedals();
  aircraft = 0;
  CurAircraft = kCareerF51;
  CPlayerData::Reset();
  SetReconFlags(0);
}

void CAFPlayerData::Promote() {
  if (rank >= kMaxRank) return;
  ++rank;
  if (rank == 3 && wings < kMaxWings) ++wings;
}

void CAFPlayerData::NextTour() {
  CurMsnNum = 1;
  if (aircraft == 0) {
    aircraft = 1;
    SetTrained();
  } else if (aircraft == 1) {
    aircraft = 2;
  } else if (aircraft == 2) {
    aircraft = 0;
  }
  SetReconFlags(aircraft);
  SyncAircraft();
}

void CAFPlayerData::SetNoseArt(int32_t id) {
  if ((aircraft == 1 || aircraft == 2) && id >= 0 && id <= kNumNoseArts && rank > 0) NoseArt = id;
}

void CAFPlayerData::AdvanceMission() {
  if (aircraft < 0 || aircraft >= kNumTours) return;
  if (CurMsnNum < MsnsPerTour[aircraft]) {
    ++CurMsnNum;
  } else if (aircraft == 2) {
    if (CurMsnNum == MsnsPerTour[2]) RetirementStatus = 1;
  } else {
    AddMail(aircraft == 0 ? kFirstTransferMail : kSecondTransferMail);
    NextTour();
  }
}

void CAFPlayerData::SyncAircraft() {
  CurAircraft = CareerAircraftOfTour(kService, aircraft);
  SetReconFlags(TourOfCareerAircraft(CurAircraft));
}

void CAFPlayerData::SetReconFlags(int32_t tour) {
  if (tour < 0 || tour >= kNumTours) return;
  for (int mission = 1; mission <= 8; ++mission) bReconAvl[mission] = 0;
  for (int mission : kReconMissions[tour])
    if (mission != 0) bReconAvl[mission] = 1;
}

int CAFPlayerData::LoadData(int index) {
  return LoadRecordFromFile(*this, index, "201- afplayerdata.dat failed to open for write of new player");
}

int CAFPlayerData::SaveData() const {
  return SaveRecordToFile(*this, "208-afplayerdata.dat failed to open for write of new player");
}

void CAFPlayerData::ClampToRanges() {
  aircraft = std::clamp(aircraft, 0, kNumTours - 1);
  rank = std::clamp(rank, 0, kMaxRank);
  wings = std::clamp(wings, 0, kMaxWings);
  NoseArt = std::clamp(NoseArt, 0, kNumNoseArts);
  ClampDevices();
  ClampCommonPart(MsnsPerTour[aircraft]);
  SyncAircraft();
}
