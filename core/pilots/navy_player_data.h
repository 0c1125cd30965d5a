#pragma once
// The pilot record of the US Navy (service 2): the common record plus three
// tours (0 F4U, 1 AD-4, 2 F9F), rank and the 13 US medals with devices; no
// wings, nose art or recon photos, and no retirement. It is stored in
// "playerdata//navyplayerdata.dat" as core/pilots/record_fields.h lists its
// fields.

#include <array>
#include <cstdint>

#include "core/pilots/player_data.h"
#include "core/pilots/us_medals.h"
#include "core/service_id.h"

class CNavyPlayerData : public CPlayerData, public CUSMedals {
 public:
  static constexpr ServiceId kService = kNavyService;
  static constexpr int kNumTours = CareerTourCount(kService);
  static constexpr int32_t kMaxRank = 8;

  // A new pilot: tour 0 at rank 0, the national defence medal and its letter.
  CNavyPlayerData();

  int Promote();
  void NextTour();
  // Counts a mission; the last mission of tour 2 stays the last.
  void AdvanceMission();
  void SyncAircraft();

  int LoadData(int index);
  int SaveData() const;

  void ClampToRanges();

  std::array<int32_t, kNumTours> MsnsPerTour = MissionsPerTour<kNumTours>(kService);
  int32_t aircraft = 0;
  int32_t rank = 0;
};
