#include "core/pilots/rus_player_data.h"

#include <algorithm>

#include "core/pilots/career_aircraft.h"
#include "core/pilots/service_file.h"

namespace {

// Missions with recon photos, by tour.
constexpr std::array<std::array<int, 4>, 2> kReconMissions{{{2, 4, 5, 7}, {8, 0, 0, 0}}};

}  // namespace

CRusPlayerData::CRusPlayerData() { SyncAircraft(); }

int CRusPlayerData::Promote() {
  if (rank < kMaxRank) ++rank;
  return rank;
}

void CRusPlayerData::AwardMedal(MedalIndex medal) {
  const int i = MedalNumber(medal);
  if (i >= 0 && i < kNumMedals) earnedMedal[i] = 1;
}

void CRusPlayerData::NextTour() {
  CurMsnNum = 1;
  if (aircraft == 0) {
    aircraft = 1;
    SetTrained();
  } else if (aircraft == 1) {
    aircraft = 0;
  }
  SyncAircraft();
}

void CRusPlayerData::AdvanceMission() {
  if (aircraft == 0) {
    if (CurMsnNum < MsnsPerTour[0]) {
      ++CurMsnNum;
    } else {
      AddMail(kFirstTransferMail);
      NextTour();
    }
  } else if (CurMsnNum < MsnsPerTour[1]) {
    ++CurMsnNum;
  } else if (CurMsnNum == MsnsPerTour[1]) {
    RetirementStatus = 1;
  }
}

void CRusPlayerData::SyncAircraft() {
  if (aircraft != 0 && aircraft != 1) return;
  CurAircraft = CareerAircraftOfTour(kService, aircraft);
  SetReconFlags(aircraft);
}

void CRusPlayerData::SetReconFlags(int32_t tour) {
  if (tour < 0 || tour >= kNumTours) return;
  for (int mission = 1; mission <= kMissionFlags; ++mission) bReconAvl[mission] = 0;
  for (int mission : kReconMissions[tour])
    if (mission != 0) bReconAvl[mission] = 1;
}

int CRusPlayerData::LoadData(int index) {
  return LoadRecordFromFile(*this, index, "268-rusplayerdata.dat failed to open for write of new player");
}

int CRusPlayerData::SaveData() const {
  return SaveRecordToFile(*this, "273-rusplayerdata.dat failed to open for write of new player");
}

void CRusPlayerData::ClampToRanges() {
  aircraft = std::clamp(aircraft, 0, kNumTours - 1);
  rank = std::clamp(rank, 0, kMaxRank);
  wings = std::clamp(wings, 0, kMaxWings);
  ClampCommonPart(MsnsPerTour[aircraft]);
  SyncAircraft();
}
