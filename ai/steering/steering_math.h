#pragma once
// Small helpers of the steering laws.

#include <algorithm>

#include "sim/plane/plane_math.h"

namespace steering {

// A divisor held away from zero: below 1e-8 in size it becomes 1e-8 with its
// sign.
inline float SafeDivisor(float d) {
  if (d >= 0 && d < 1e-8f) return 1e-8f;
  if (d < 0 && d > -1e-8f) return -1e-8f;
  return d;
}

inline float Clamp1(float value) { return plane_math::Clamp(value, 1.0f); }
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace steering
