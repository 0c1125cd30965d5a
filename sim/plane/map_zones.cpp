#include <cstdint>

#include "core/process_ids.h"
#include "core/mission_events.h"
#include "sim/plane/plane_object.h"

namespace {

// A zone holds the points strictly inside its x and y bounds (feet).
struct MapZone {
  float xFrom, xTo, yFrom, yTo;
  bool Holds(const Vec3& p) const { return p.x > xFrom && p.x < xTo && p.y > yFrom && p.y < yTo; }
};

constexpr MapZone kMapZones[10] = {
    {-105600, 105600, -105600, 105600},   {-316800, -105600, 0, 211200},      {422400, 633600, -316800, -158400},
    {475200, 686400, 52800, 264000},      {950400, 1161600, 52800, 264000},   {897600, 1108800, -686400, -475200},
    {686400, 897600, 52800, 264000},      {1108800, 1320000, -475200, -264000},
    {-950400, -739200, 422400, 633600},   {-1689600, -1478400, 686400, 897600},
};

// The border runs along x = 0.75 y + 1430880 ft; it ends at y = -844800.
bool BeyondBorder(const Vec3& p) { return p.x > 0.75f * p.y + 1430880.0f && p.y > -844800.0f; }

}  // namespace

// At most one zone entry per call, the lowest-numbered new zone first; the
// border is reported only in calls without a zone entry.
void CPlaneObject::UpdateZones() {
  for (int zone = 0; zone < 10; ++zone) {
    if (bZoneReported[zone] || !kMapZones[zone].Holds(vPosition)) continue;
    bZoneReported[zone] = 1;
    Post(MISSION_EVENT_MESSAGE_CLASS, kEventZoneEntered, MessageValue::FromInt(nPlaneId), EventValue2(zone));
    return;
  }
  if (nSide == 0 && BeyondBorder(vPosition)) {
    Post(MISSION_EVENT_MESSAGE_CLASS, kEventBorderCrossed, MessageValue::FromInt(nPlaneId), EventValue2(-1));
  }
}
