#include "core/pilots/navy_player_data.h"

#include <algorithm>

#include "core/pilots/career_aircraft.h"
#include "core/pilots/service_file.h"

CNavyPlayerData::CNavyPlayerData() {
  SyncAircraft();
  AwardMedal(kNationalDefenseMedal);
  AddMail(MedalMail(kService, kNationalDefenseMedal));
}

int CNavyPlayerData::Promote() {
  if (rank < kMaxRank) ++rank;
  return rank;
}

void CNavyPlayerData::NextTour() {
  CurMsnNum = 1;
  aircraft = aircraft == 2 ? 0 : aircraft + 1;
  SyncAircraft();
}

void CNavyPlayerData::AdvanceMission() {
  if (aircraft < 0 || aircraft >= kNumTours) return;
  if (CurMsnNum < MsnsPerTour[aircraft]) {
    ++CurMsnNum;
  } else if (aircraft != 2) {
    AddMail(aircraft == 0 ? kFirstTransferMail : kSecondTransferMail);
    NextTour();
  }
}

void CNavyPlayerData::SyncAircraft() { CurAircraft = CareerAircraftOfTour(kService, aircraft); }

int CNavyPlayerData::LoadData(int index) {
  return LoadRecordFromFile(*this, index, "navyplayerdata.dat failed to open for write of new player");
}

int CNavyPlayerData::SaveData() const {
  return SaveRecordToFile(*this, "navyplayerdata.dat failed to open for write of new player");
}

void CNavyPlayerData::ClampToRanges() {
  aircraft = std::clamp(aircraft, 0, kNumTours - 1);
  rank = std::clamp(rank, 0, kMaxRank);
  ClampDevices();
  ClampCommonPart(MsnsPerTour[aircraft]);
  SyncAircraft();
}
