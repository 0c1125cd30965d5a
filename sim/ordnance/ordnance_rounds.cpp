// Bullets and cannon shells: they test their path against what they pass,
// and stick to what they hit or splash where they meet the ground.

#include <vector>

#include "render/world/world.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/plane_math.h"

using plane_math::Minus;
using plane_math::Plus;
using plane_math::Times;

namespace {

constexpr uint32_t kPathTargets = kKindAircraft | kKindBailOut | kKindShip;
constexpr float kTargetGroupCeiling = 2000.0f;  // ft above the ground
constexpr float kStickDistance = 10.0f;         // a hit round stays this near the object

// The first object of the kinds, in object-list order, that the path from
// `before` to `at` hits.
CWorldObject* FirstHit(CWorld& world, uint32_t kinds, const Vec3& at, const Vec3& before, float radius,
                       int32_t owner, int32_t damage) {
  const std::vector<CWorldObject*>& objects = world.ObjectsOfKind(kinds);
  for (size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]->CheckHit(at, radius, owner, before, damage)) return objects[i];
  }
  return nullptr;
}

}  // namespace

void COrdnanceObj::FlyRound() {
  if (bKeyframed) {
    RaiseOntoGround();
    vPosition.x += vFlightVel.x * fStep;
    vPosition.y += vFlightVel.y * fStep;
    PointAlong(vFlightVel);
    return;
  }
  const Vec3 before = FlightStep();
  const float h = HeightAboveGround();
  const bool hit = HitAlongPath(before, h);
  if (!hit && !(h < 0)) {
    DeleteWhenOlderThan(FindOrdnanceKind(Kind)->lifetime);
    return;
  }
  if (!hit) {
    BackToGround(before, h);
    Vec3Normalize(vFlightVel, vFlightVel);
  }
  StartImpact(ImpactFramesOf(Kind, hit ? ImpactSurface::kObject : SurfaceBelow()));
  fAge = 0;
}

bool COrdnanceObj::HitAlongPath(const Vec3& before, float h) {
  if (CWorldObject* object = FirstHit(*pWorld, kPathTargets, vPosition, before, fRadius, Owner, Damage)) {
    vFlightVel = object->vVelocity;
    const Vec3 fromObject = Minus(vPosition, object->vPosition);
    const float distance = Vec3Length(fromObject);
    if (distance > kStickDistance) {
      vPosition = Plus(object->vPosition, Times(fromObject, kStickDistance / distance));
    }
    object->LastHitBy = Owner;
    return true;
  }
  if (!(h < kTargetGroupCeiling)) return false;
  // The target groups answer for targets all over the map: the round stays
  // where it struck.
  if (CWorldObject* groups = FirstHit(*pWorld, kKindTargetGroups, vPosition, before, fRadius, Owner, Damage)) {
    vFlightVel = groups->vVelocity;
    groups->LastHitBy = Owner;
    return true;
  }
  return false;
}
