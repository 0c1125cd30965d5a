#pragma once
// The pilot record of the US Air Force (service 1): the common record plus
// three tours (0 F-51, 1 F-80, 2 F-86), rank, 13 medals with devices, wings
// and the nose art, stored in "playerdata//afplayerdata.dat" as
// core/pilots/record_fields.h lists its fields.

#include <array>
#include <cstdint>

#include "core/pilots/player_data.h"
#include "core/pilots/us_medals.h"
#include "core/service_id.h"

// Nose art ids 1..18 a pilot can have painted; 0 is none.
inline constexpr int32_t kNumNoseArts = 18;

class CAFPlayerData : public CPlayerData, public CUSMedals {
 public:
  static constexpr ServiceId kService = kAirForceService;
  static constexpr int kNumTours = CareerTourCount(kService);
  static constexpr int32_t kMaxRank = 9;
  static constexpr int32_t kMaxWings = 2;
  // Where a new pilot starts: the last tour, at the rank its pilots hold.
  static constexpr int32_t kNewPilotTour = kNumTours - 1;
  static constexpr int32_t kNewPilotRank = 2;

  // A new pilot: tour 2 at rank 2 with 15 completed missions, the national
  // defence medal and its letter.
  CAFPlayerData();

  // Restarts the career on tour 0 at rank 0 with nothing earned.
  void Reset();
  // One rank up (to 9 at most); reaching rank 3 earns the next wings.
  void Promote();
  void NextTour();
  void SetNoseArt(int32_t id);
  void AdvanceMission();
  int IsLastMission() const { return aircraft == 2 && CurMsnNum == MsnsPerTour[2]; }
  int GetRank() const { return rank; }
  void SyncAircraft();
  void SetReconFlags(int32_t tour);

  // Record index of the file into this record; 0, with the record unchanged,
  // when the file or a field is missing.
  int LoadData(int index);
  // This record written over its row of the file; a record of no row writes
  // nothing.
  int SaveData() const;

  void ClampToRanges();

  std::array<int32_t, kNumTours> MsnsPerTour = MissionsPerTour<kNumTours>(kService);
  int32_t rank = kNewPilotRank;
  int32_t aircraft = kNewPilotTour;
  int32_t wings = 0;
  int32_t NoseArt = 0;
};
