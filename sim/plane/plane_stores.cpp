// Releasing stores: bombs, napalm tanks and drop tanks fall from their
// points in pairs, rockets leave their rails in pairs along the launch
// angle. Each store becomes an ordnance object and its model part goes.

#include "core/aircraft_type_table.h"
#include "core/execute_list.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/store_rack.h"

using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;

namespace {

constexpr float kReleaseInterval = 0.5f;  // s after the last release
constexpr AircraftTypeCode kNoDropTanksType = kF80TypeCode;
constexpr float kOldRocketAge = 10.0f;

bool MayRelease(const CPlaneObject& p, int32_t count) {
  return count >= 1 && p.pExecuteList->FrameTime - p.fLastFireTime > kReleaseInterval && !p.bTimeAccel;
}

// Two stores, or the last one when only one is left.
void ReleasePair(CPlaneObject& p, const StoreRack& rack) {
  if (!MayRelease(p, rack.count)) return;
  DropStore(p, rack);
  if (rack.count >= 1) DropStore(p, rack);
  p.fLastFireTime = float(p.pExecuteList->FrameTime);
}

void LaunchRocket(CPlaneObject& p, const StoreRack& rack, bool old) {
  COrdnanceObj* rocket = ReleaseFromPoint(p, rack);
  Vec3 x, z;
  Vec3Normalize(x, Plus(Row(p.mOrient, 0), Times(Row(p.mOrient, 2), p.fRocketLaunchAngle)));
  const Vec3 y = Row(p.mOrient, 1);
  Vec3Cross(z, x, y);
  plane_math::SetRow(rocket->mOrient, 0, x);
  plane_math::SetRow(rocket->mOrient, 1, y);
  plane_math::SetRow(rocket->mOrient, 2, z);
  rocket->vFlightVel = Times(Plus(p.vVelocity, Times(x, Vec3Length(p.vVelocity))), 0.5f);
  if (old) rocket->fAge = kOldRocketAge;
}

}  // namespace

void CPlaneObject::ReleaseBombs() {
  ReleasePair(*this, BombRack(*this));
}

void CPlaneObject::ReleaseNapalm() {
  ReleasePair(*this, NapalmRack(*this));
}

void CPlaneObject::DropTanks() {
  if (nAircraftType == kNoDropTanksType) return;
  ReleasePair(*this, TankRack(*this));
}

void CPlaneObject::FireRockets(int32_t old) {
  const StoreRack rails = RocketRack(*this);
  if (!MayRelease(*this, nRockets)) return;
  LaunchRocket(*this, rails, old != 0);
  if (nRockets >= 1) LaunchRocket(*this, rails, old != 0);
  Post(SOUND_CUE_MESSAGE_CLASS, kRocketLaunchSound);
  fLastFireTime = float(pExecuteList->FrameTime);
}
