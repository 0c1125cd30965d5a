/*
 * Moves a US Air Force pilot record through missions, tours and retirement. The tour held in
 * aircraft decides the rest: SyncAircraft derives CurAircraft and the recon flags from it, so
 * methods here that assign a tour call it afterwards. Mission counts, transfer letters and nose
 * art permission come from the tour's table row.
 */
#include "core/pilots/af_player_data.h"

#include <algorithm>

#include "core/pilots/career_aircraft.h"
#include "core/pilots/service_file.h"

CAFPlayerData::CAFPlayerData() {
  SyncAircraft();
  // A new pilot may also see the recon photos of his first mission.
  bReconAvl[1] = 1;
  num_CompleteMsns = NewPilotCompletedMissions(kService);
  AwardMedal(NewPilotOf(kService).Medal);
  AddMail(MedalMail(kService, NewPilotOf(kService).Medal));
}

void CAFPlayerData::Reset() {
  rank = wings = NoseArt = 0;
  ClearMedals();
  CPlayerData::Reset();
  aircraft = kFirstTour;
  SyncAircraft();
}

void CAFPlayerData::Promote() {
  if (rank >= kMaxRank) return;
  ++rank;
  if (rank == 3 && wings < kMaxWings) ++wings;
}

void CAFPlayerData::NextTour() {
  CurMsnNum = 1;
  if (aircraft == kFirstTour) SetTrained();
  aircraft = TourAfter(kService, aircraft);
  SyncAircraft();
}

void CAFPlayerData::SetNoseArt(int32_t id) {
  if (CareerTour(kService, aircraft).NoseArt == kNoseArtAllowed && id >= 0 && id <= kNumNoseArts && rank > 0)
    NoseArt = id;
}

void CAFPlayerData::AdvanceMission() {
  if (!IsCareerTour(kService, aircraft)) return;
  if (CurMsnNum < MissionsOfTour()) {
    ++CurMsnNum;
  } else if (aircraft == LastTour(kService)) {
    if (CurMsnNum == MissionsOfTour()) RetirementStatus = kRetiredAfterLastTour;
  } else {
    // The letter belongs to the tour being left, so it is added before NextTour changes aircraft.
    // Past mission 8 of the F-51 tour, the pilot starts mission 1 of the F-80 tour.
    AddMail(CareerTour(kService, aircraft).TransferLetter);
    NextTour();
  }
}

void CAFPlayerData::SyncAircraft() {
  CurAircraft = CareerAircraftOfTour(kService, aircraft);
  SetReconFlags(CareerTour(kService, aircraft));
}

int CAFPlayerData::LoadData(int index) {
  return LoadRecordFromFile(*this, index, "201- afplayerdata.dat failed to open for write of new player");
}

int CAFPlayerData::SaveData() const {
  return SaveRecordToFile(*this, "208-afplayerdata.dat failed to open for write of new player");
}

void CAFPlayerData::ClampToRanges() {
  // Clamped before MissionsOfTour reads it: -1 becomes the first tour, while the row lookup alone
  // would fall back to the last.
  aircraft = std::clamp(aircraft, kFirstTour, LastTour(kService));
  rank = std::clamp(rank, 0, kMaxRank);
  wings = std::clamp(wings, 0, kMaxWings);
  NoseArt = std::clamp(NoseArt, 0, kNumNoseArts);
  ClampDevices();
  ClampCommonPart(MissionsOfTour());
  SyncAircraft();
}
