/*
 * Classifies a plane's position for landing: low over a fixed deck rectangle, or inside a numbered
 * zone.
 */
#include "render/world/world.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/plane_tables.h"

namespace {

constexpr int32_t kZoneIndexBase = 20;
constexpr float kMaxLandingSink = 30.0f;  // ft/s

}  // namespace

int CPlaneObject::IsOverDeck() const {
  const Vec3& p = vPosition;
  // z grows downward, so this means less than 60 ft up.
  return (p.x > -184340 && p.x < -183476 && p.y > -80867 && p.y < -80766 && p.z > -60) ? 1 : 0;
}

int CPlaneObject::GetLandingZone() const {
  if (pWorld->GetTerrainType(vPosition) == 0 && !bOverCarrier) return -2;
  // Once bAirborne is clear, sink no longer matters.
  if (vVelocity.z > kMaxLandingSink && bAirborne) return -1;
  for (int32_t zone = 0; zone < kNumZones; ++zone) {
    const Vec3& c = ZoneCentre[zone];
    const Vec3& h = ZoneHalf[zone];
    // Edges are outside; where zones overlap the lowest index wins, so zone 3 gives 23.
    if (c.x - h.x < vPosition.x && vPosition.x < c.x + h.x && c.y - h.y < vPosition.y && vPosition.y < c.y + h.y) {
      return kZoneIndexBase + zone;
    }
  }
  return -1;
}
