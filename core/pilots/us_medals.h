#pragma once
// The 13 medals of the two US services (USAF and Navy share the order, 0
// "dist serv" .. 12 "united nat"), each with its count of devices (repeat
// awards): a repeat award adds a device up to the cap, the air medal (7) up
// to 22, the medal of honour (1) never.

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/byte_order.h"

class RecordReader;

inline constexpr int kNumUSMedals = 13;
inline constexpr int kMedalOfHonor = 1;
inline constexpr int kAirMedal = 7;
inline constexpr int kNationalDefenseMedal = 8;
inline constexpr int32_t kUSMaxDevices = 10;
inline constexpr int32_t kMaxAirMedalDevices = 22;

struct USMedalFields {
  std::array<int32_t, kNumUSMedals>& earnedMedal;
  std::array<int32_t, kNumUSMedals>& medalDevices;
  int32_t maxDevices;

  int32_t DeviceCap(int i) const {
    if (i == kMedalOfHonor) return 0;
    return i == kAirMedal ? kMaxAirMedalDevices : maxDevices;
  }

  void AddDevice(int i) const {
    if (i >= 0 && i < kNumUSMedals && medalDevices[i] < DeviceCap(i)) ++medalDevices[i];
  }

  void Award(int i) const {
    if (i < 0 || i >= kNumUSMedals) return;
    if (earnedMedal[i] == 0) {
      earnedMedal[i] = 1;
    } else {
      AddDevice(i);
    }
  }

  void ClampDevices() const {
    for (int i = 0; i < kNumUSMedals; ++i) medalDevices[i] = std::clamp(medalDevices[i], 0, DeviceCap(i));
  }
};

// The 13 (earnedMedal, medalDevices) pairs of a US record in the file.
void SaveUSMedals(platform::ByteWriter& out, const std::array<int32_t, kNumUSMedals>& earnedMedal,
                  const std::array<int32_t, kNumUSMedals>& medalDevices);
// False after the first missing entry, shown with its message (filled with
// the pair's index).
bool LoadUSMedals(RecordReader& in, std::array<int32_t, kNumUSMedals>& earnedMedal,
                  std::array<int32_t, kNumUSMedals>& medalDevices, const char* earnedMessage,
                  const char* devicesMessage);
