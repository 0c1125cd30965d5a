// The camera plane's flight data as a debug trace line at each new second of
// frame time, for scripted runs to check what the flight did: position,
// height, attitude, speed, controls, gear, autopilot and view.

#include <cmath>
#include <cstdio>

#include "platform/debug_trace.h"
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
  char line[320];
  std::snprintf(line, sizeof line,
                "Flight: t=%lld x=%.0f y=%.0f alt=%.0f agl=%.0f heading=%.0f pitch=%.0f roll=%.0f speed=%.0f "
                "alpha=%.1f mach=%.2f throttle=%.2f stickx=%.2f sticky=%.2f gear=%.2f onground=%d airborne=%d "
                "autopilot=%.2f hold=%d view=%d nav=%d\n",
                static_cast<long long>(second), double(plane.vPosition.x), double(plane.vPosition.y), double(-plane.vPosition.z),
                double(plane.fHeightAboveGround), double(heading * kRadiansToDegrees),
                double(pitch * kRadiansToDegrees), double(roll * kRadiansToDegrees), double(plane.fSpeed),
                double(plane.fAlpha * kRadiansToDegrees), double(plane.fMach), double(plane.fThrottle),
                double(plane.fStickX), double(plane.fStickY), double(plane.fGear), plane.bOnGround, plane.bAirborne,
                double(plane.fAutopilot), plane.bAltitudeHold, int32_t(plane.ViewMode), plane.WarpIndex);
  platform::OutputDebugTrace(line);
}
