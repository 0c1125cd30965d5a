#pragma once
// The pilot record of the US Navy (service 2): the common record plus three
// tours (0 F4U, 1 AD-4, 2 F9F), rank and the 13 US medals with devices; no
// wings, nose art or recon photos, and no retirement. Its 2304-byte record in
// "playerdata//navyplayerdata.dat" is the common part followed by aircraft,
// rank and the 13 (earnedMedal, medalDevices) pairs.

#include <array>
#include <cstdint>

#include "core/pilots/player_data.h"
#include "core/pilots/us_medals.h"
#include "core/service_id.h"

class RecordReader;

class CNavyPlayerData : public CPlayerData {
 public:
  static constexpr ServiceId kService = kNavyService;
  static constexpr int kNumTours = CareerTourCount(kService);
  static constexpr int32_t kMaxRank = 8;

  // A new pilot: tour 0 at rank 0, the national defence medal and its letter.
  CNavyPlayerData();

  int Promote();
  int HasMedal(MedalIndex medal) const {
    const int i = MedalNumber(medal);
    return i >= 0 && i < kNumUSMedals && earnedMedal[i] != 0;
  }
  int GetMedalDevices(MedalIndex medal) const { return HasMedal(medal) ? medalDevices[MedalNumber(medal)] : 0; }
  void AwardMedal(MedalIndex medal) { Medals().Award(medal); }
  void AddMedalDevice(MedalIndex medal) { Medals().AddDevice(medal); }
  void NextTour();
  // Counts a mission; the last mission of tour 2 stays the last.
  void AdvanceMission();
  void SyncAircraft();

  int LoadData(int index);
  int SaveData() const;

  void EncodeRecord(platform::ByteWriter& out) const;
  bool LoadServicePart(RecordReader& in);
  void ClampToRanges();

  std::array<int32_t, kNumTours> MsnsPerTour = MissionsPerTour<kNumTours>(kService);
  int32_t MaxDevices = kUSMaxDevices;
  std::array<int32_t, kNumUSMedals> earnedMedal{};
  std::array<int32_t, kNumUSMedals> medalDevices{};
  int32_t aircraft = 0;
  int32_t rank = 0;

 private:
  USMedalFields Medals() { return {earnedMedal, medalDevices, MaxDevices}; }
};
