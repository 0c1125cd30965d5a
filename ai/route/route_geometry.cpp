/*
 * Pure vector helpers for route and formation flying, in axes where z grows downward.
 */
#include "ai/route/route_geometry.h"

#include <cmath>

#include "sim/plane/plane_math.h"

using plane_math::Plus;
using plane_math::Times;
using plane_math::Unit;

namespace {

constexpr float kMaxSlope = 0.5f;

}  // namespace

Vec3 LimitedRouteSlope(const Vec3& direction) {
  if (std::fabs(direction.z) <= kMaxSlope) return direction;
  const Vec3 level = Unit({direction.x, direction.y, 0});
  // The level part gets unit length first, so 0.5 is a true tangent: (0.6, 0, -0.8) becomes (1, 0,
  // -0.5), then (0.894, 0, -0.447).
  return Unit({level.x, level.y, direction.z > 0 ? kMaxSlope : -kMaxSlope});
}

Vec3 FormationStation(const float (&orient)[3][3], const Vec3& referencePosition, const Vec3& offset) {
  const Vec3 heading = Unit({orient[0][0], orient[0][1], 0});
  const Vec3 right{-heading.y, heading.x, 0};
  return Plus(Plus(referencePosition, Times(heading, offset.x)), Plus(Times(right, offset.y), {0, 0, offset.z}));
}
