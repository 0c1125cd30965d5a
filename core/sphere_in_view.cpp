/*
 * Splits the offset from eye to centre into parts along and across the view, then compares the
 * latter with the pyramid's width at that depth.
 */
#include "core/sphere_in_view.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFarthestVisible = 132000.0f;
constexpr float kTanHalfAngle = 0.5774f;  // tan 30 degrees

}  // namespace

int SphereInView(float radius, const Vec3& centre, const Vec3& eye, const Vec3& view, const Vec3& viewRight) {
  Vec3 d;
  Vec3Sub(d, centre, eye);
  float distance = Vec3Length(d);
  if (distance < radius) return 1;  // the eye is inside the sphere
  if (distance > kFarthestVisible) return 0;
  float along = Vec3Dot(d, view);
  // The floor on the distance avoids dividing by zero when radius and distance are both 0.
  if (along / std::max(distance, 1e-8f) < 0.0f) return 0;  // behind the eye

  Vec3 ahead = {view.x * along, view.y * along, view.z * along};
  Vec3 aside;
  Vec3Sub(aside, d, ahead);
  // For radius 50 and a depth of 1000 ft the limit is 50 + 577.4 = 627.4 ft.
  float limit = radius + kTanHalfAngle * Vec3Length(ahead);
  Vec3 viewDown;
  Vec3Cross(viewDown, view, viewRight);
  return std::fabs(Vec3Dot(aside, viewRight)) < limit && std::fabs(Vec3Dot(aside, viewDown)) < limit ? 1 : 0;
}
