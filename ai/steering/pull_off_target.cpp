// After a weapon pass: climb away straight ahead along the present heading.

#include "ai/pilot/ai_pilot.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using namespace plane_math;

namespace {

constexpr float kClimbRise = -0.5f;  // the heading raised by 26.57 degrees
constexpr float kAimDistance = 100;  // ft
constexpr float kAimSpeed = 500;     // ft/s

}  // namespace

void CAIPilotTactics::PullOffTarget(CPlaneObject& plane) {
  const Vec3 h = Unit({plane.mOrient[0][0], plane.mOrient[0][1], 0});
  const Vec3 climb = Unit({h.x, h.y, kClimbRise});
  const Vec3 side = Unit({-climb.y, climb.x, 0});
  const SteerResult s = SteerToward(plane, Plus(plane.vPosition, Times(climb, kAimDistance)),
                                    Times(climb, kAimSpeed), climb, side);
  const bool descending = plane.vVelocity.z > 0;
  plane.fStickX = s.stickX - plane.vRates.x;
  plane.fStickY = (descending ? 1.0f : s.stickY) - plane.vRates.y;
  plane.fThrottle = s.throttle;
}
