// The camera plane's flight data as a debug trace line at each new second of
// frame time, for scripted runs to check what the flight did: position,
// height, attitude, speed, air, controls, flaps, gear, the autopilot and the
// distance to its target point, the altitude hold, the view, the next nav
// point, the bombs aboard and the main-loop pass (the clock of input scripts
// and of the force-feedback log).

#include <cmath>
#include <cstdio>

#include "platform/debug_trace.h"
#include "platform/input/event_source.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr float kRadiansToDegrees = 57.29578f;

}  // namespace

void TraceFlightEachSecond(CPlaneObject& plane, double t) {
  const auto second = static_cast<int64_t>(std::floor(t));
  if (second == plane.LastTracedSecond) return;
  plane.LastTracedSecond = second;
  float roll, pitch, heading;
  plane.GetAttitude(roll, pitch, heading);
  char line[400];
  std::snprintf(line, sizeof line,
                "Flight: t=%lld x=%.0f y=%.0f alt=%.0f agl=%.0f heading=%.0f pitch=%.0f roll=%.0f speed=%.0f "
                "alpha=%.1f mach=%.2f density=%.5f throttle=%.2f stickx=%.2f sticky=%.2f flaps=%.2f gear=%.2f "
                "onground=%d airborne=%d autopilot=%.2f target=%.0f hold=%d view=%d nav=%d bombs=%d pass=%llu\n",
                static_cast<long long>(second), double(plane.vPosition.x), double(plane.vPosition.y), double(-plane.vPosition.z),
                double(plane.fHeightAboveGround), double(heading * kRadiansToDegrees),
                double(pitch * kRadiansToDegrees), double(roll * kRadiansToDegrees), double(plane.fSpeed),
                double(plane.fAlpha * kRadiansToDegrees), double(plane.fMach), double(plane.fAirDensity),
                double(plane.fThrottle), double(plane.fStickX), double(plane.fStickY), double(plane.fFlaps),
                double(plane.fGear), plane.bOnGround, plane.bAirborne, double(plane.fAutopilot),
                double(Vec3Length(Vec3{plane.vTargetPoint.x - plane.vPosition.x, plane.vTargetPoint.y - plane.vPosition.y,
                                       plane.vTargetPoint.z - plane.vPosition.z})),
                plane.bAltitudeHold, int32_t(plane.ViewMode), plane.WarpIndex, plane.nBombs,
                static_cast<unsigned long long>(platform::CurrentPass()));
  platform::OutputDebugTrace(line);
}
