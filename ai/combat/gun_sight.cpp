#include "ai/combat/gun_sight.h"

#include <algorithm>

#include "sim/plane/flight_model.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using namespace plane_math;

namespace {

constexpr float kSlowestRound = 100;  // ft/s: a muzzle speed is taken as at least this

// How far the rounds fall on their way to a point `range` feet off, reckoned
// to the farthest gun range at most.
float RoundFall(const GunSight& sight, float range) {
  if (sight.muzzleSpeed <= 0) return 0;
  const float flight = std::min(range, kFarthestGunRange) / std::max(sight.muzzleSpeed, kSlowestRound);
  return 0.5f * kGravity * flight * flight;
}

}  // namespace

GunSight SightOf(const CPlaneObject& plane) {
  Vec3 muzzle{0, 0, 0}, direction{0, 0, 0};
  float speed = 0;
  int32_t count = 0;
  const int32_t guns = std::clamp(plane.NumGuns, 0, CPlaneObject::kMaxGuns);
  for (int32_t g = 0; g < guns; ++g) {
    if (plane.bTurretGun[g]) continue;
    muzzle = Plus(muzzle, plane.vGunPos[g]);
    direction = Plus(direction, plane.vGunDir[g]);
    speed += plane.fMuzzleSpeed[g];
    ++count;
  }
  if (count == 0 || !(direction.x > 0)) return {};
  return {Times(muzzle, 1.0f / float(count)), Unit(direction), speed / float(count)};
}

Vec3 NoseAimPoint(const CPlaneObject& plane, const GunSight& sight, const Vec3& target) {
  // Behind the wing line no gun bears: the plane turns onto the target
  // itself, whose place above or below, left or right, decides the turn.
  if (Vec3Dot(Row(plane.mOrient, 0), Minus(target, plane.vPosition)) <= 0) return target;
  const Vec3 raised = Minus(target, {0, 0, RoundFall(sight, Vec3Length(Minus(target, plane.vPosition)))});
  // Where the guns' line passes at the raised target's distance ahead (up to
  // the farthest gun range), seen from the nose line.
  const float forward = Vec3Dot(Row(plane.mOrient, 0), Minus(raised, plane.vPosition));
  const float ahead = std::min(forward, kFarthestGunRange) - sight.muzzle.x;
  const float along = ahead / sight.direction.x;
  const Vec3 offset{0, sight.muzzle.y + along * sight.direction.y, sight.muzzle.z + along * sight.direction.z};
  return Minus(raised, ToWorld(plane.mOrient, offset));
}
