/*
 * Moves a Soviet pilot's record through his career and keeps its values in range. A finished
 * mission raises the counter, and at the end of a tour leads into the next tour or, on the last
 * one, into retirement. CurAircraft and the recon flags follow from the tour, so code here that
 * changes the tour calls SyncAircraft afterwards.
 */
#include "core/pilots/rus_player_data.h"

#include <algorithm>

#include "core/pilots/career_aircraft.h"
#include "core/pilots/service_file.h"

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
  if (!IsCareerTour(kService, aircraft)) return;
  if (aircraft == kFirstTour) SetTrained();
  aircraft = TourAfter(kService, aircraft);
  SyncAircraft();
}

void CRusPlayerData::AdvanceMission() {
  if (!IsCareerTour(kService, aircraft)) return;
  if (CurMsnNum < MissionsOfTour()) {
    ++CurMsnNum;
  } else if (aircraft != LastTour(kService)) {
    // The letter is looked up before NextTour changes the tour, so it is the one of the tour being
    // left.
    AddMail(CareerTour(kService, aircraft).TransferLetter);
    NextTour();
  } else if (CurMsnNum == MissionsOfTour()) {
    RetirementStatus = kRetiredAfterLastTour;
  }
}

void CRusPlayerData::SyncAircraft() {
  if (!IsCareerTour(kService, aircraft)) return;
  CurAircraft = CareerAircraftOfTour(kService, aircraft);
  SetReconFlags(CareerTour(kService, aircraft));
}

int CRusPlayerData::LoadData(int index) {
  return LoadRecordFromFile(*this, index, "268-rusplayerdata.dat failed to open for write of new player");
}

int CRusPlayerData::SaveData() const {
  return SaveRecordToFile(*this, "273-rusplayerdata.dat failed to open for write of new player");
}

void CRusPlayerData::ClampToRanges() {
  // The tour is clamped first, because MissionsOfTour below looks up its mission limit by it.
  aircraft = std::clamp(aircraft, kFirstTour, LastTour(kService));
  rank = std::clamp(rank, 0, kMaxRank);
  wings = std::clamp(wings, 0, kMaxWings);
  ClampCommonPart(MissionsOfTour());
  SyncAircraft();
}
