/*
 * Writes and reads the US medals as interleaved pairs, the earned flag and then the devices of
 * each medal, so both loops must keep the same order.
 */
#include "core/pilots/us_medals.h"

#include "core/pilots/record_reader.h"

void SaveUSMedals(platform::ByteWriter& out, const std::array<int32_t, kNumUSMedals>& earnedMedal,
                  const std::array<int32_t, kNumUSMedals>& medalDevices) {
  for (int i = 0; i < kNumUSMedals; ++i) {
    out.I32(earnedMedal[i]);
    out.I32(medalDevices[i]);
  }
}

bool LoadUSMedals(RecordReader& in, std::array<int32_t, kNumUSMedals>& earnedMedal,
                  std::array<int32_t, kNumUSMedals>& medalDevices, const char* earnedMessage,
                  const char* devicesMessage) {
  // The || reads the flag before the devices and stops at the first missing field; entries read
  // until then stay changed in the caller's arrays.
  for (int i = 0; i < kNumUSMedals; ++i)
    if (!ReadField(in, earnedMedal[i], earnedMessage, i) || !ReadField(in, medalDevices[i], devicesMessage, i))
      return false;
  return true;
}
