/*
 * Takes heading and pitch from the direction alone, then bank from the angle between the right
 * vector and that heading's level right.
 */
#include "core/vector_to_angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void VectorToAngles(const Vec3& direction, const Vec3& right, float& bank, float& pitch, float& heading) {
  const Vec3& d = direction;
  heading = (d.x == 0.0f && d.y == 0.0f) ? 0.0f : std::atan2(d.y, d.x);
  if (heading < 0.0f) heading += 2 * std::numbers::pi_v<float>;

  float level = std::sqrt(d.x * d.x + d.y * d.y);
  pitch = std::atan2(-d.z, level);

  // The right vector against the level right direction of the heading.
  float n = std::max(level, 1e-8f);
  // Rounding can carry the cosine past 1, where acos returns NaN.
  float c = std::clamp((-d.y / n) * right.x + (d.x / n) * right.y, -1.0f, 1.0f);
  bank = std::acos(c);
  // acos yields only 0 to pi, so the sign comes from z, negative when the right wing points up.
  if (right.z < 0.0f) bank = -bank;
}
