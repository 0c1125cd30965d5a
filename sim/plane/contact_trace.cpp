// The camera plane's nearest opponent as a debug trace line with its flight
// data of each second, for scripted runs to check when a flight meets its
// enemy: the opponent's slot and side, its range and its bearing off the
// nose, and its own heading and speed, which tell its turns from the
// pilot's own. Opponents are the aircraft of another side that still fly; a flight
// without one traces nothing. Beside it the radio readout of the human
// pilot's plane: the aircraft it names and the bearing, distance and height
// it shows.

#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/units.h"
#include "platform/debug_trace.h"
#include "platform/input/event_source.h"
#include "render/world/world.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

namespace {


bool IsOpponent(const CPlaneObject& plane, const CPlaneObject& other) {
  return other.nSide != plane.nSide && !other.bRemoved && other.fDamage <= other.fStrength;
}

const CPlaneObject* NearestOpponent(const CPlaneObject& plane) {
  const CPlaneObject* nearest = nullptr;
  float nearestRange = 0;
  ObjectListNode* list = plane.pWorld->GetObjectsOfKind(kKindAircraft);
  for (ObjectListNode* node = list; node; node = node->pNext) {
    const auto* other = static_cast<const CPlaneObject*>(node->pObject);
    if (!IsOpponent(plane, *other)) continue;
    const float range = Vec3Length(plane_math::Minus(other->vPosition, plane.vPosition));
    if (nearest && range >= nearestRange) continue;
    nearest = other;
    nearestRange = range;
  }
  CWorld::FreeObjectList(&list);
  return nearest;
}

// Degrees right of the nose, -180..180, in the horizontal plane.
float BearingOffNose(const CPlaneObject& plane, const Vec3& offset) {
  const Vec3 nose = plane_math::Row(plane.mOrient, 0);
  const float bearing = std::atan2(offset.y, offset.x) - std::atan2(nose.y, nose.x);
  return std::remainder(bearing, 2 * std::numbers::pi_v<float>) * kRadiansToDegrees;
}

}  // namespace

void TraceContact(const CPlaneObject& plane, int64_t second) {
  if (!plane.pWorld) return;
  const CPlaneObject* opponent = NearestOpponent(plane);
  if (!opponent) return;
  const Vec3 offset = plane_math::Minus(opponent->vPosition, plane.vPosition);
  float roll, pitch, heading;
  opponent->GetAttitude(roll, pitch, heading);
  char line[200];
  std::snprintf(line, sizeof line,
                "Contact: t=%lld slot=%d side=%d range=%.0f bearing=%.0f heading=%.0f speed=%.0f pass=%llu\n",
                static_cast<long long>(second), opponent->nPlaneId, opponent->nSide, double(Vec3Length(offset)),
                double(BearingOffNose(plane, offset)), double(heading * kRadiansToDegrees), double(opponent->fSpeed),
                static_cast<unsigned long long>(platform::CurrentPass()));
  platform::OutputDebugTrace(line);
}

void TraceReadout(const CPlaneObject& plane, int64_t second) {
  char line[160];
  std::snprintf(line, sizeof line, "Readout: t=%lld slot=%d bearing=%.1f miles=%.2f altitude=%.0f none=%d pass=%llu\n",
                static_cast<long long>(second), plane.SelectedPlaneId, double(plane.ReadoutBearing),
                double(plane.ReadoutMiles), double(plane.ReadoutAltitude), plane.bReadoutNone,
                static_cast<unsigned long long>(platform::CurrentPass()));
  platform::OutputDebugTrace(line);
}
