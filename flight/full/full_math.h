#pragma once
// Small vector helpers of the full model's components.

#include <algorithm>
#include <cmath>

#include "core/units.h"
#include "core/vec3.h"

namespace full_math {

inline constexpr float kLeastWind = 1e-7f;  // ft/s

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  Vec3 out;
  Vec3Cross(out, a, b);
  return out;
}

inline Vec3 Unit(const Vec3& v) {
  Vec3 out;
  Vec3Normalize(out, v);
  return out;
}

// The arcsine of a ratio that rounding may carry a hair past 1.
inline float SafeAsin(float ratio) { return std::asin(std::clamp(ratio, -1.0f, 1.0f)); }

// The local wind -(vb + w x r) at an arm from the centre of gravity.
inline Vec3 LocalWind(const Vec3& bodyVelocity, const Vec3& rates, const Vec3& arm) {
  const Vec3 spin = Cross(rates, arm);
  return {-(bodyVelocity.x + spin.x), -(bodyVelocity.y + spin.y), -(bodyVelocity.z + spin.z)};
}

inline float WindSpeed(const Vec3& wind) { return std::max(Vec3Length(wind), kLeastWind); }

// A control surface's deflection (radians) as a share of the effect it
// has in full at 10 degrees either way.
inline float DeflectionShare(float deflection) { return std::clamp(deflection * kRadiansToDegrees / 10, -1.0f, 1.0f); }

inline bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace full_math
