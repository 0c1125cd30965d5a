#pragma once
// The fixed tables every aircraft starts with: the landing zones and the
// navigation points (world feet).

#include <cstdint>

#include "core/vec3.h"

struct LandingZone {
  Vec3 centre;
  Vec3 half;
  int32_t side;  // 0, 1, or kEverySide
};

inline constexpr int32_t kEverySide = 2;
inline constexpr int32_t kNumOwnZones = 14;  // zones 14..19 copy zone 0 for every side
inline constexpr int32_t kCarrierDeckZone = 13;  // the last own zone; the others are airfields

extern const LandingZone kLandingZones[kNumOwnZones];
// Ten points of side 0, ten of side 1, two of side 2; unset points are 0.
extern const Vec3 kNavPoints[22];
