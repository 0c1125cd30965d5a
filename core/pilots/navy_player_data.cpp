/*
 * Runs a Navy career on top of the shared record: it sets up a new pilot, carries missions over
 * into tours and clamps the values. CurAircraft is derived from the tour in aircraft, so the
 * methods here that change the tour call SyncAircraft afterwards.
 */
#include "core/pilots/navy_player_data.h"

#include <algorithm>

#include "core/pilots/career_aircraft.h"
#include "core/pilots/service_file.h"

CNavyPlayerData::CNavyPlayerData() {
  SyncAircraft();
  num_CompleteMsns = NewPilotCompletedMissions(kService);
  AwardMedal(NewPilotOf(kService).Medal);
  AddMail(MedalMail(kService, NewPilotOf(kService).Medal));
}

int CNavyPlayerData::Promote() {
  if (rank < kMaxRank) ++rank;
  return rank;
}

void CNavyPlayerData::NextTour() {
  CurMsnNum = 1;
  aircraft = TourAfter(kService, aircraft);
  SyncAircraft();
}

void CNavyPlayerData::AdvanceMission() {
  if (!IsCareerTour(kService, aircraft)) return;
  if (CurMsnNum < MissionsOfTour()) {
    ++CurMsnNum;
  } else if (aircraft != LastTour(kService)) {
    // Queued before NextTour changes aircraft, because the letter is looked up by the tour being
    // left.
    AddMail(CareerTour(kService, aircraft).TransferLetter);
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
  aircraft = std::clamp(aircraft, kFirstTour, LastTour(kService));
  rank = std::clamp(rank, 0, kMaxRank);
  ClampDevices();
  // Comes after the tour is clamped, since MissionsOfTour looks up the tour's row.
  ClampCommonPart(MissionsOfTour());
  SyncAircraft();
}
