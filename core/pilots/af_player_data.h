#pragma once
// The pilot record of the US Air Force (service 1): the common record plus
// its tours (core/pilots/career_aircraft.h), rank, 13 medals with devices, wings
// and the nose art, stored in "playerdata//afplayerdata.dat" as
// core/pilots/record_fields.h lists its fields.

#include <array>
#include <cstdint>

#include "core/pilots/new_pilot.h"
#include "core/pilots/player_data.h"
#include "core/pilots/us_medals.h"
#include "core/service_id.h"

// Nose art ids 1..18 a pilot can have painted; 0 is none.
inline constexpr int32_t kNumNoseArts = 18;

class CAFPlayerData : public CPlayerData, public CUSMedals {
 public:
  static constexpr ServiceId kService = kAirForceService;
  static constexpr int32_t kMaxRank = 9;
  static constexpr int32_t kMaxWings = 2;
  // A new pilot, as core/pilots/new_pilot.h starts him: the last tour at
  // rank 2 with the earlier tours' missions completed, the national defence
  // medal and its letter.
  CAFPlayerData();

  // Restarts the career on tour 0 at rank 0 with nothing earned.
  void Reset();
  // One rank up (to 9 at most); reaching rank 3 earns the next wings.
  void Promote();
  void NextTour();
  // Paints nose art `id` (0 takes it off) on a tour whose aircraft carries
  // it, once the pilot holds a rank.
  void SetNoseArt(int32_t id);
  void AdvanceMission();
  int IsLastMission() const { return aircraft == LastTour(kService) && CurMsnNum == MissionsOfTour(); }
  int GetRank() const { return rank; }
  int32_t MissionsOfTour() const { return CareerTour(kService, aircraft).Missions; }
  void SyncAircraft();

  // Record index of the file into this record; 0, with the record unchanged,
  // when the file or a field is missing.
  int LoadData(int index);
  // This record written over its row of the file; a record of no row writes
  // nothing.
  int SaveData() const;

  void ClampToRanges();

  int32_t rank = NewPilotOf(kService).Rank;
  TourIndex aircraft = NewPilotOf(kService).Tour;
  int32_t wings = 0;
  int32_t NoseArt = 0;
};
