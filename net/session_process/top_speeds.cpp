#include "net/session_process/top_speeds.h"

#include <array>
#include <cstddef>

#include "core/aircraft_type_table.h"

namespace {

// By type code number, ft/s, for every type of a flight model of its own.
constexpr std::array<float, 31> kTopSpeeds = {
    930,   // F-86
    1060,  // F-51
    930,   // F9F
    900,   // F-80
    1110,  // AD-4
    1380,  // F4U
    910,   // MiG-15
    1170,  // Yak-9
    1480,  // F-82
    930,   // F-94
    920,   // F-84
    1340,  // B-29
    1150,  // B-26
    1150,  // C-54
    1150,  // C-119
    1150,  // F-86 (second)
    930,   // RB-45
    770,   // T-6
    1150,  // PBM-5
    910,   // F3D
    910,   // F2H
    kFastestOfAllTypes,  // the test track
    1460,  // F7F
    1060,  // OE-1
    1250,  // La-7
    1340,  // IL-10
    700,   // Po-2
    1150,  // Tu-2
    900,   // T-33
    770,   // Yak-18
    910,   // MiG-15UTI
};
static_assert(kTopSpeeds.size() == size_t(TypeCodeNumber(kDefaultTypeCode)));

}  // namespace

float TopSpeedOf(int32_t typeNumber) {
  if (typeNumber < 0 || typeNumber >= int32_t(kTopSpeeds.size())) return kFastestOfAllTypes;
  return kTopSpeeds[size_t(typeNumber)];
}
