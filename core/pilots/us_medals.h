#pragma once
// The medals of the two US services (USAF and Navy share the rows of
// core/pilots/medals.h), each with its count of devices (repeat awards): a
// repeat award adds a device up to the cap, the air medal up to 22, the
// medal of honour never.

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/pilots/medals.h"

inline constexpr int32_t kUSMaxDevices = 10;
inline constexpr int32_t kMaxAirMedalDevices = 22;

// The medals a US record keeps, with their accessors; the Air Force's and
// the Navy's records are each one.
class CUSMedals {
 public:
  int HasMedal(MedalIndex medal) const {
    const int i = MedalNumber(medal);
    return i >= 0 && i < kNumUSMedals && earnedMedal[i] != 0;
  }
  int GetMedalDevices(MedalIndex medal) const { return HasMedal(medal) ? medalDevices[MedalNumber(medal)] : 0; }
  // The first award earns the medal, a repeat one adds a device.
  void AwardMedal(MedalIndex medal) {
    const int i = MedalNumber(medal);
    if (i < 0 || i >= kNumUSMedals) return;
    if (earnedMedal[i] == 0) {
      earnedMedal[i] = 1;
    } else {
      AddMedalDevice(medal);
    }
  }
  void AddMedalDevice(MedalIndex medal) {
    const int i = MedalNumber(medal);
    if (i >= 0 && i < kNumUSMedals && medalDevices[i] < DeviceCap(medal)) ++medalDevices[i];
  }

  int32_t MaxDevices = kUSMaxDevices;
  std::array<int32_t, kNumUSMedals> earnedMedal{};
  std::array<int32_t, kNumUSMedals> medalDevices{};

 protected:
  // Devices read from a file brought within their caps.
  void ClampDevices() {
    for (int i = 0; i < kNumUSMedals; ++i) medalDevices[i] = std::clamp(medalDevices[i], 0, DeviceCap(MedalOfNumber(i)));
  }
  void ClearMedals() {
    MaxDevices = kUSMaxDevices;
    earnedMedal.fill(0);
    medalDevices.fill(0);
  }

 private:
  int32_t DeviceCap(MedalIndex medal) const {
    if (medal == kMedalOfHonor) return 0;
    return medal == kAirMedal ? kMaxAirMedalDevices : MaxDevices;
  }
};
