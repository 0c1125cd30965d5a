/*
 * Lets go of stores in pairs for the AI's attack tactics. Each entry point picks a rack and a
 * motion, and one shared routine tests the interval and drops. As fLastFireTime is common to them,
 * a rocket pair also delays the next bomb pair.
 */
#include "ai/release/store_pairs.h"

#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/store_rack.h"

using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;

namespace {

enum class StoreMotion { kWithPlane, kRocket };

void ReleaseOne(CPlaneObject& p, const StoreRack& rack, StoreMotion motion) {
  COrdnanceObj* store = DropStore(p, rack);
  if (motion == StoreMotion::kRocket) {
    // The mean of the plane's velocity and the same speed along the nose, so a rocket starts
    // between flight path and nose.
    store->vFlightVel = Times(Plus(Times(Row(p.mOrient, 0), Vec3Length(p.vVelocity)), p.vVelocity), 0.5f);
  }
}

int ReleasePair(CPlaneObject& p, const StoreRack& rack, float t, float interval, StoreMotion motion) {
  if (rack.count < 1 || !(t - p.fLastFireTime > interval)) return 0;
  ReleaseOne(p, rack, motion);
  // Relies on rack.count already showing the first drop.
  if (rack.count >= 1) ReleaseOne(p, rack, motion);
  p.fLastFireTime = t;
  return 1;
}

}  // namespace

int ReleaseRocketPair(CPlaneObject& plane, float t, float interval) {
  return ReleasePair(plane, RocketRack(plane), t, interval, StoreMotion::kRocket);
}

int ReleaseBombPair(CPlaneObject& plane, float t, float interval) {
  return ReleasePair(plane, BombRack(plane), t, interval, StoreMotion::kWithPlane);
}

int ReleaseNapalmPair(CPlaneObject& plane, float t, float interval) {
  return ReleasePair(plane, NapalmRack(plane), t, interval, StoreMotion::kWithPlane);
}
