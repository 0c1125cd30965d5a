#pragma once
// Float values of messages turned into the manager's integers: truncated
// towards zero after clamping, so no value (infinite, not a number, huge)
// leaves the integer range.

#include <cmath>
#include <cstdint>

// Not a number counts as 0.
inline int32_t TruncateClamped(float value, float low = -1e6f, float high = 1e6f) {
  if (std::isnan(value)) value = 0.0f;
  return static_cast<int32_t>(std::fmax(low, std::fmin(high, value)));
}
