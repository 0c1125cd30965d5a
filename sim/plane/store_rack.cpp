/*
 * Describes each kind of store as a rack and releases stores from it one at a time. A rack refers
 * to the aircraft's own count and points, so a release lowers the aircraft's count directly, and
 * the rack must not outlive the aircraft.
 */
#include "sim/plane/store_rack.h"

#include <algorithm>
#include <iterator>

#include "render/model/model_instance.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

namespace {

// The model part of each kind's point 0.
constexpr int32_t kFirstRailPart = 20, kFirstTankPart = 30, kFirstNapalmPart = 32, kFirstBombPart = 34;

// The number of points is deduced from the array, so it follows the array's declared size.
template <size_t N>
StoreRack Rack(int32_t& count, const Vec3 (&points)[N], int32_t kind, int32_t firstPart) {
  return {count, points, int32_t(N), kind, firstPart};
}

}  // namespace

StoreRack BombRack(CPlaneObject& p) { return Rack(p.nBombs, p.vBombPoints, kOrdnanceBomb, kFirstBombPart); }
StoreRack NapalmRack(CPlaneObject& p) { return Rack(p.nNapalm, p.vNapalmPoints, kOrdnanceNapalm, kFirstNapalmPart); }
StoreRack TankRack(CPlaneObject& p) { return Rack(p.nDropTanks, p.vTankPoints, kOrdnanceDropTank, kFirstTankPart); }
StoreRack RocketRack(CPlaneObject& p) { return Rack(p.nRockets, p.vRocketRails, kOrdnanceRocket, kFirstRailPart); }

COrdnanceObj* ReleaseFromPoint(CPlaneObject& p, const StoreRack& rack) {
  // Points empty from the highest down. With 3 bombs left, k is 2 and model part 34 + 2 = 36 goes.
  // It must be taken before the count falls.
  const int32_t k = std::clamp(rack.count - 1, 0, rack.numPoints - 1);
  auto* store = new COrdnanceObj(p.pGame, p.pExecuteList, p.pPostOffice, p.pGameHandle, p.pWorld, rack.kind);
  store->vPosition = plane_math::Plus(p.vPosition, plane_math::ToWorld(p.mOrient, rack.points[k]));
  store->Owner = p.nPlaneId;
  --rack.count;
  if (p.pModel) p.pModel->RemovePart(rack.firstPart + k);
  return store;
}

COrdnanceObj* DropStore(CPlaneObject& p, const StoreRack& rack) {
  COrdnanceObj* store = ReleaseFromPoint(p, rack);
  // Copies all nine elements of the three axis rows.
  std::copy(&p.mOrient[0][0], &p.mOrient[0][0] + 9, &store->mOrient[0][0]);
  store->vFlightVel = p.vVelocity;
  return store;
}
