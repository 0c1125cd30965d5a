#pragma once
// The indicated speed: a true speed scaled by the air's density over sea
// level's. The airspeed dial's density mode, the speed readout's indicated
// mode and the force feedback's buffet zones all count it so.

#include "core/units.h"

// The air's density at sea level, slug/ft^3: the atmosphere table's first
// row.
inline constexpr float kSeaLevelAirDensity = 0.0023769f;

// A speed at an air density, as the same speed at sea level's density.
inline constexpr float kIndicatedScale = 1.0f / kSeaLevelAirDensity;
constexpr float IndicatedSpeed(float speed, float airDensity) { return speed * airDensity * kIndicatedScale; }

// Indicated knots of a true speed in ft/s.
inline constexpr float kIndicatedKnotsPerFeetPerSecondAndDensity = kKnotsPerFeetPerSecond * kIndicatedScale;
constexpr float IndicatedKnots(float feetPerSecond, float airDensity) {
  return feetPerSecond * airDensity * kIndicatedKnotsPerFeetPerSecondAndDensity;
}
