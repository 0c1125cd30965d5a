/*
 * Converts a direction and a right vector to angles and tests whether a sphere falls in the view.
 * The third axis points down, which is why climbing directions have a negative third component and
 * a positive pitch.
 */
#include "render/geometry_pending.h"

#include <algorithm>
#include <cmath>

void VectorToAngles(const float* d, const float* u, float* bank, float* pitch, float* heading) {
  *heading = (d[0] == 0.0f && d[1] == 0.0f) ? 0.0f : std::atan2(d[1], d[0]);
  // Moves atan2's range of -pi to pi to 0 to 2 pi.
  if (*heading < 0.0f) *heading += 6.283185307f;
  *pitch = std::atan2(-d[2], std::sqrt(d[0] * d[0] + d[1] * d[1]));
  float n = std::max(std::sqrt(d[0] * d[0] + d[1] * d[1]), 1e-8f);
  // The cosine between the right vector and the level right vector for this heading. For d =
  // (0,1,0) and u = (-0.866,0,0.5) it is 0.866, a bank of about 0.524. Without the clamp, rounding
  // just past 1 would make acos return NaN.
  float c = std::clamp((-d[1] / n) * u[0] + (d[0] / n) * u[1], -1.0f, 1.0f);
  *bank = std::acos(c);
  if (u[2] < 0.0f) *bank = -*bank;
}

// Computes into locals first, so out may be the same array as a or b.
void Vec3Cross(const float* a, const float* b, float* out) {
  float x = a[1] * b[2] - a[2] * b[1];
  float y = a[2] * b[0] - a[0] * b[2];
  float z = a[0] * b[1] - a[1] * b[0];
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

int SphereInView(float radius, const float* c, const float* e, const float* f, const float* u) {
  float d[3] = {c[0] - e[0], c[1] - e[1], c[2] - e[2]};
  float a = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  // Must come before the test for spheres behind the eye: when the eye is inside, the centre may
  // well be behind it.
  if (a < radius) return 1;
  if (a > 132000.0f) return 0;
  float along = d[0] * f[0] + d[1] * f[1] + d[2] * f[2];
  if (along / std::max(a, 1e-8f) < 0.0f) return 0;
  float o[3] = {d[0] - along * f[0], d[1] - along * f[1], d[2] - along * f[2]};
  // The view widens by 0.5774 per unit of distance, about 30 degrees to either side. At 10000
  // ahead with radius 1000 the limit is 6774. The viewing vectors must have unit length for this
  // to hold.
  float limit = radius + 0.5774f * std::fabs(along);
  float side[3];
  Vec3Cross(f, u, side);
  float acrossRight = o[0] * u[0] + o[1] * u[1] + o[2] * u[2];
  float acrossUp = o[0] * side[0] + o[1] * side[1] + o[2] * side[2];
  return std::fabs(acrossRight) < limit && std::fabs(acrossUp) < limit;
}
