#pragma once
// What the world and its aircraft allow, for numbers that come from other
// machines: a position lies within the world's box (the map of every
// theatre and the parking spot far outside it), a speed is one a round or an
// aircraft can have, a rate one an airframe can turn at. A message with a
// number beyond these is dropped like one that carries a NaN.

#include <cmath>
#include <cstdint>

#include "core/vec3.h"

namespace world_limits {

inline constexpr double kHalfExtentFeet = 4.0e6;  // east and north of the origin, either way
inline constexpr double kHighestFeet = 1.0e5;     // z is down: -kHighestFeet is the ceiling
inline constexpr double kDeepestFeet = 1.0e5;     // below the ground, where parked aircraft wait
inline constexpr float kMaxAircraftSpeed = 3000.0f;   // ft/s, beyond any type
inline constexpr float kMaxRoundSpeed = 8000.0f;      // ft/s, muzzle speed and the shooter's together
inline constexpr float kMaxAcceleration = 3000.0f;    // ft/s^2
inline constexpr float kMaxRate = 30.0f;              // rad/s about any axis
inline constexpr float kMaxDamage = 1.0e7f;
inline constexpr int32_t kMaxKills = 999;  // a player's kills in a network game: the Network page's three digits

inline bool InWorld(double x, double y, double z) {
  return std::fabs(x) <= kHalfExtentFeet && std::fabs(y) <= kHalfExtentFeet && z >= -kHighestFeet &&
         z <= kDeepestFeet;
}

// Finite and no longer than the bound.
inline bool Within(const Vec3& v, float bound) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && Vec3Length(v) <= bound;
}

// A row of an aircraft's axes: of about unit length.
inline bool IsAxis(const Vec3& v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
  const float length = Vec3Length(v);
  return length >= 0.5f && length <= 1.5f;
}

inline bool IsDamage(float damage) { return damage >= 0.0f && damage <= kMaxDamage; }

// A kill count a player can have: none below zero, and no more than a
// player's own count ever reaches (it stops at kMaxKills).
inline bool IsKillCount(int32_t kills) { return kills >= 0 && kills <= kMaxKills; }

}  // namespace world_limits
