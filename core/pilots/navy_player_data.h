#pragma once
// The pilot record of the US Navy (service 2): the common record plus its
// tours (core/pilots/career_aircraft.h), rank and the 13 US medals with devices; no
// wings, nose art or recon photos, and no retirement. It is stored in
// "playerdata//navyplayerdata.dat" as core/pilots/record_fields.h lists its
// fields.

#include <array>
#include <cstdint>

#include "core/pilots/new_pilot.h"
#include "core/pilots/player_data.h"
#include "core/pilots/us_medals.h"
#include "core/service_id.h"

class CNavyPlayerData : public CPlayerData, public CUSMedals {
 public:
  static constexpr ServiceId kService = kNavyService;
  static constexpr int32_t kMaxRank = 8;

  // A new pilot, as core/pilots/new_pilot.h starts him: the first tour at
  // rank 0, the national defence medal and its letter.
  CNavyPlayerData();

  int Promote();
  void NextTour();
  // Counts a mission; the last mission of the last tour stays the last.
  void AdvanceMission();
  int32_t MissionsOfTour() const { return CareerTour(kService, aircraft).Missions; }
  void SyncAircraft();

  int LoadData(int index);
  int SaveData() const;

  void ClampToRanges();

  TourIndex aircraft = NewPilotOf(kService).Tour;
  int32_t rank = NewPilotOf(kService).Rank;
};
