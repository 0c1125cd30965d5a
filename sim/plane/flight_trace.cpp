// The camera plane's flight data as a debug trace line at each new second of
// frame time, for scripted runs to check what the flight did: position,
// height, attitude, speed, air, controls, flaps, gear, the autopilot and the
// distance to its target point, the altitude hold, the view, the next nav
// point, the bombs aboard and the main-loop pass (the clock of input scripts
// and of the force-feedback log). The human pilot's computer-flown wingmen
// trace their tactics and stations the same way.

#include <cmath>
#include <cstdio>

#include "core/units.h"
#include "platform/debug_trace.h"
#include "platform/input/event_source.h"
#include "sim/plane/ai_pilot.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

namespace {


// True once per second of frame time t, by the second last traced.
bool NewSecond(int64_t& lastTraced, double t) {
  const auto second = static_cast<int64_t>(std::floor(t));
  if (second == lastTraced) return false;
  lastTraced = second;
  return true;
}

}  // namespace

void TraceFlightEachSecond(CPlaneObject& plane, double t) {
  if (!NewSecond(plane.LastTracedSecond, t)) return;
  const int64_t second = plane.LastTracedSecond;
  float roll, pitch, heading;
  plane.GetAttitude(roll, pitch, heading);
  char line[400];
  std::snprintf(line, sizeof line,
                "Flight: t=%lld x=%.0f y=%.0f alt=%.0f agl=%.0f heading=%.0f pitch=%.0f roll=%.0f speed=%.0f "
                "alpha=%.1f mach=%.2f density=%.5f throttle=%.2f stickx=%.2f sticky=%.2f flaps=%.2f gear=%.2f "
                "onground=%d airborne=%d autopilot=%.2f target=%.0f hold=%d view=%d nav=%d bombs=%d trim=%.2f pass=%llu\n",
                static_cast<long long>(second), double(plane.vPosition.x), double(plane.vPosition.y), double(-plane.vPosition.z),
                double(plane.fHeightAboveGround), double(heading * kRadiansToDegrees),
                double(pitch * kRadiansToDegrees), double(roll * kRadiansToDegrees), double(plane.fSpeed),
                double(plane.fAlpha * kRadiansToDegrees), double(plane.fMach), double(plane.fAirDensity),
                double(plane.fThrottle), double(plane.fStickX), double(plane.fStickY), double(plane.fFlaps),
                double(plane.fGear), plane.bOnGround, plane.bAirborne, double(plane.fAutopilot),
                double(Vec3Length(Vec3{plane.vTargetPoint.x - plane.vPosition.x, plane.vTargetPoint.y - plane.vPosition.y,
                                       plane.vTargetPoint.z - plane.vPosition.z})),
                plane.bAltitudeHold, int32_t(plane.ViewMode), plane.WarpIndex, plane.nBombs, double(plane.fPitchTrim),
                static_cast<unsigned long long>(platform::CurrentPass()));
  platform::OutputDebugTrace(line);
}

void TraceWingmanEachSecond(CPlaneObject& plane, double t) {
  if (!NewSecond(plane.LastWingmanTracedSecond, t)) return;
  const CAIPilot& pilot = *plane.pAIPilot;
  const CPlaneObject& leader = *plane.pFlightLeader;
  const Vec3 offset = plane_math::Minus(plane.vPosition, leader.vPosition);
  const Vec3 station = plane_math::Minus(plane.vTargetPoint, leader.vPosition);
  auto along = [&](const Vec3& v, int axis) { return double(Vec3Dot(plane_math::Row(leader.mOrient, axis), v)); };
  const CPlaneObject* target = pilot.pTarget;
  const float range = target ? Vec3Length(plane_math::Minus(target->vPosition, plane.vPosition)) : -1.0f;
  char line[360];
  std::snprintf(line, sizeof line,
                "Wingman: t=%lld slot=%d x=%.0f y=%.0f tactic=%d order=%d waypoint=%d formation=%d leader=%d "
                "ahead=%.0f right=%.0f below=%.0f distance=%.0f station_ahead=%.0f station_right=%.0f target=%d "
                "range=%.0f\n",
                static_cast<long long>(plane.LastWingmanTracedSecond), plane.nPlaneId, double(plane.vPosition.x),
                double(plane.vPosition.y), pilot.nTactic, pilot.nOrderedTactic, pilot.nWaypoint, plane.nFormationSlot,
                plane.pLeader ? plane.pLeader->nPlaneId : -1, along(offset, 0), along(offset, 1), along(offset, 2),
                double(Vec3Length(offset)), along(station, 0), along(station, 1), target ? target->nPlaneId : -1,
                double(range));
  platform::OutputDebugTrace(line);
}
