#include "ai/release/store_pairs.h"

#include <algorithm>
#include <iterator>

#include "render/model/model_instance.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;
using plane_math::ToWorld;

namespace {

// The model part of each kind's point 0; point k's part is k further on.
constexpr int32_t kFirstRailPart = 20, kFirstNapalmPart = 32, kFirstBombPart = 34;

struct StoreRack {
  int32_t& count;
  const Vec3* points;
  int32_t numPoints;
  int32_t kind;
  int32_t firstPart;
};

enum class StoreMotion { kWithPlane, kRocket };

void ReleaseOne(CPlaneObject& p, const StoreRack& rack, StoreMotion motion) {
  const int32_t k = std::clamp(rack.count - 1, 0, rack.numPoints - 1);
  auto* store = new COrdnanceObj(p.pGame, p.pExecuteList, p.pPostOffice, p.pGameHandle, p.pWorld, rack.kind);
  store->vPosition = Plus(p.vPosition, ToWorld(p.mOrient, rack.points[k]));
  std::copy(&p.mOrient[0][0], &p.mOrient[0][0] + 9, &store->mOrient[0][0]);
  store->vFlightVel = motion == StoreMotion::kRocket
                          ? Times(Plus(Times(Row(p.mOrient, 0), Vec3Length(p.vVelocity)), p.vVelocity), 0.5f)
                          : p.vVelocity;
  store->Owner = p.nPlaneId;
  --rack.count;
  if (p.pModel) p.pModel->RemovePart(rack.firstPart + k);
}

int ReleasePair(CPlaneObject& p, const StoreRack& rack, float t, float interval, StoreMotion motion) {
  if (rack.count < 1 || !(t - p.fLastFireTime > interval)) return 0;
  ReleaseOne(p, rack, motion);
  if (rack.count >= 1) ReleaseOne(p, rack, motion);
  p.fLastFireTime = t;
  return 1;
}

}  // namespace

int ReleaseRocketPair(CPlaneObject& plane, float t, float interval) {
  return ReleasePair(plane,
                     {plane.nRockets, plane.vRocketRails, int32_t(std::size(plane.vRocketRails)), kOrdnanceRocket,
                      kFirstRailPart},
                     t, interval, StoreMotion::kRocket);
}

int ReleaseBombPair(CPlaneObject& plane, float t, float interval) {
  return ReleasePair(plane,
                     {plane.nBombs, plane.vBombPoints, int32_t(std::size(plane.vBombPoints)), kOrdnanceBomb,
                      kFirstBombPart},
                     t, interval, StoreMotion::kWithPlane);
}

int ReleaseNapalmPair(CPlaneObject& plane, float t, float interval) {
  return ReleasePair(plane,
                     {plane.nNapalm, plane.vNapalmPoints, int32_t(std::size(plane.vNapalmPoints)), kOrdnanceNapalm,
                      kFirstNapalmPart},
                     t, interval, StoreMotion::kWithPlane);
}
