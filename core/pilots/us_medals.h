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

struct USMedalFields {
  std::array<int32_t, kNumUSMedals>& earnedMedal;
  std::array<int32_t, kNumUSMedals>& medalDevices;
  int32_t maxDevices;

  int32_t DeviceCap(MedalIndex medal) const {
    if (medal == kMedalOfHonor) return 0;
    return medal == kAirMedal ? kMaxAirMedalDevices : maxDevices;
  }

  void AddDevice(MedalIndex medal) const {
    const int i = MedalNumber(medal);
    if (i >= 0 && i < kNumUSMedals && medalDevices[i] < DeviceCap(medal)) ++medalDevices[i];
  }

  void Award(MedalIndex medal) const {
    const int i = MedalNumber(medal);
    if (i < 0 || i >= kNumUSMedals) return;
    if (earnedMedal[i] == 0) {
      earnedMedal[i] = 1;
    } else {
      AddDevice(medal);
    }
  }

  void ClampDevices() const {
    for (int i = 0; i < kNumUSMedals; ++i) medalDevices[i] = std::clamp(medalDevices[i], 0, DeviceCap(MedalOfNumber(i)));
  }
};
