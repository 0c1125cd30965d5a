#pragma once
// The pilot record of the Soviet air force (service 3): the common record
// plus its tours (core/pilots/career_aircraft.h), rank, 18 medals without
// devices and wings, stored in "playerdata//rusplayerdata.dat" as
// core/pilots/record_fields.h lists its fields.

#include <array>
#include <cstdint>

#include "core/pilots/medals.h"
#include "core/pilots/new_pilot.h"
#include "core/pilots/player_data.h"
#include "core/service_id.h"

class CRusPlayerData : public CPlayerData {
 public:
  static constexpr ServiceId kService = kSovietService;
  static constexpr int kNumMedals = kNumSovietMedals;
  static constexpr int32_t kMaxRank = 3;
  static constexpr int32_t kMaxWings = 2;

  // A new pilot, as core/pilots/new_pilot.h starts him: the first tour at
  // rank 0, no medal and no mail.
  CRusPlayerData();

  int Promote();
  void AwardMedal(MedalIndex medal);
  int HasMedal(MedalIndex medal) const {
    const int i = MedalNumber(medal);
    return i >= 0 && i < kNumMedals && earnedMedal[i] != 0;
  }
  int GetRank() const { return rank; }
  void NextTour();
  void AdvanceMission();
  int IsLastMission() const { return aircraft == LastTour(kService) && CurMsnNum >= MissionsOfTour(); }
  int32_t MissionsOfTour() const { return CareerTour(kService, aircraft).Missions; }
  void SyncAircraft();

  int LoadData(int index);
  int SaveData() const;

  void ClampToRanges();

  std::array<int32_t, kNumMedals> earnedMedal{};
  int32_t rank = NewPilotOf(kService).Rank;
  TourIndex aircraft = NewPilotOf(kService).Tour;
  int32_t wings = 0;
};
