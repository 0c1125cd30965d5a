// Releasing stores: bombs, napalm tanks and drop tanks fall from their
// points in pairs, rockets leave their rails in pairs along the launch
// angle. Each store becomes an ordnance object and its model part goes.

#include <algorithm>

#include "core/execute_list.h"
#include "core/process_ids.h"
#include "render/model/model_instance.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;
using plane_math::ToWorld;

namespace {

constexpr float kReleaseInterval = 0.5f;  // s after the last release
constexpr int32_t kNoDropTanksType = 3;
constexpr int32_t kRocketSound = 13;
constexpr float kOldRocketAge = 10.0f;
// The model part of each kind's point 0; point k's part is k further on.
constexpr int32_t kFirstRailPart = 20, kFirstTankPart = 30, kFirstNapalmPart = 32, kFirstBombPart = 34;

template <size_t N>
constexpr int32_t Count(const Vec3 (&)[N]) {
  return int32_t(N);
}

// A kind of store: its count, its points and the model part of point 0.
struct StoreRack {
  int32_t& count;
  const Vec3* points;
  int32_t numPoints;
  int32_t kind;
  int32_t firstPart;
};

bool MayRelease(const CPlaneObject& p, int32_t count) {
  return count >= 1 && p.pExecuteList->FrameTime - p.fLastFireTime > kReleaseInterval && !p.bTimeAccel;
}

// The point of the last store left, held to the points the aircraft has.
int32_t LastPoint(const StoreRack& rack) { return std::clamp(rack.count - 1, 0, rack.numPoints - 1); }

COrdnanceObj* ReleaseFromPoint(CPlaneObject& p, const StoreRack& rack, int32_t k) {
  auto* store = new COrdnanceObj(p.pGame, p.pExecuteList, p.pPostOffice, p.pGameHandle, p.pWorld, rack.kind);
  store->vPosition = Plus(p.vPosition, ToWorld(p.mOrient, rack.points[k]));
  store->Owner = p.nPlaneId;
  --rack.count;
  if (p.pModel) p.pModel->RemovePart(rack.firstPart + k);
  return store;
}

void DropStore(CPlaneObject& p, const StoreRack& rack) {
  COrdnanceObj* store = ReleaseFromPoint(p, rack, LastPoint(rack));
  std::copy(&p.mOrient[0][0], &p.mOrient[0][0] + 9, &store->mOrient[0][0]);
  store->vFlightVel = p.vVelocity;
}

// Two stores, or the last one when only one is left.
void ReleasePair(CPlaneObject& p, const StoreRack& rack) {
  if (!MayRelease(p, rack.count)) return;
  DropStore(p, rack);
  if (rack.count >= 1) DropStore(p, rack);
  p.fLastFireTime = float(p.pExecuteList->FrameTime);
}

void LaunchRocket(CPlaneObject& p, const StoreRack& rack, bool old) {
  COrdnanceObj* rocket = ReleaseFromPoint(p, rack, LastPoint(rack));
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
  ReleasePair(*this, {nBombs, vBombPoints, Count(vBombPoints), kOrdnanceBomb, kFirstBombPart});
}

void CPlaneObject::ReleaseNapalm() {
  ReleasePair(*this, {nNapalm, vNapalmPoints, Count(vNapalmPoints), kOrdnanceNapalm, kFirstNapalmPart});
}

void CPlaneObject::DropTanks() {
  if (nAircraftType == kNoDropTanksType) return;
  ReleasePair(*this, {nDropTanks, vTankPoints, Count(vTankPoints), kOrdnanceDropTank, kFirstTankPart});
}

void CPlaneObject::FireRockets(int32_t old) {
  const StoreRack rails{nRockets, vRocketRails, Count(vRocketRails), kOrdnanceRocket, kFirstRailPart};
  if (!MayRelease(*this, nRockets)) return;
  LaunchRocket(*this, rails, old != 0);
  if (nRockets >= 1) LaunchRocket(*this, rails, old != 0);
  Post(SOUND_CUE_MESSAGE_CLASS, kRocketSound, 0, 0, nullptr);
  fLastFireTime = float(pExecuteList->FrameTime);
}
