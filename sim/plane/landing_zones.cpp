#include "core/game.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/plane_tables.h"

namespace {

constexpr int32_t kZoneIndexBase = 20;
constexpr float kMaxLandingSink = 30.0f;  // ft/s

}  // namespace

int CPlaneObject::IsOverDeck() const {
  const Vec3& p = vPosition;
  return (p.x > -184340 && p.x < -183476 && p.y > -80867 && p.y < -80766 && p.z > -60) ? 1 : 0;
}

int CPlaneObject::GetLandingZone() const {
  if (pWorld->GetTerrainType(vPosition) == 0 && !bOverCarrier) return -2;
  if (vVelocity.z > kMaxLandingSink && bAirborne) return -1;
  for (int32_t zone = 0; zone < kNumZones; ++zone) {
    const Vec3& c = ZoneCentre[zone];
    const Vec3& h = ZoneHalf[zone];
    if (c.x - h.x < vPosition.x && vPosition.x < c.x + h.x && c.y - h.y < vPosition.y && vPosition.y < c.y + h.y) {
      return kZoneIndexBase + zone;
    }
  }
  return -1;
}

// Judges the ground under the aircraft: 1 own, 2 enemy, 0 too far from its
// bases, -1 in training. This judge knows the landing zones' sides only:
// a zone of the aircraft's side (or of every side) is own ground, another
// zone enemy ground, and ground outside the zones counts as own.
int CPlaneObject::CheckTerritory(int32_t allowance, int32_t zone) const {
  if (pGame->bTraining) return -1;
  if (zone < kZoneIndexBase || zone >= kZoneIndexBase + kNumZones) return 1;
  const int32_t side = ZoneSide[zone - kZoneIndexBase];
  return side == nSide || side == kEverySide ? 1 : 2;
}
