// Evasion from the target: the breakaway turns away and runs, the extension
// bends the flight path away while keeping speed and height.

#include <algorithm>

#include "ai/pilot/ai_pilot.h"
#include "ai/steering/control_limits.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using namespace plane_math;

namespace {

constexpr float kLowestAltitude = 5000;  // ft: the evasions aim no lower
constexpr float kAimDistance = 100;      // ft
constexpr float kRunSpeed = 999;         // ft/s of the breakaway's point
constexpr float kSteepestEscape = 0.5f;  // downward share of the escape line
constexpr float kExtendSpeed = 300;      // ft/s

void KeepAboveFloor(Vec3& point) { point.z = std::min(point.z, -kLowestAltitude); }

}  // namespace

void CAIPilotTactics::BreakAway(CPlaneObject& plane) {
  if (!pTarget) {
    LevelOff(plane);
    return;
  }
  const Vec3 u = Unit(Minus(pTarget->vPosition, plane.vPosition));
  Vec3 point = Plus(plane.vPosition, Times(u, kAimDistance));
  KeepAboveFloor(point);
  const Vec3 away = Times(u, -1);
  const Vec3 right = Unit(Plus(Cross(Row(plane.mOrient, 0), away), Unit({u.y, -u.x, 0})));
  const SteerResult s = SteerToward(plane, point, Times(u, -kRunSpeed), away, right);
  plane.fStickX = s.stickX;
  plane.fStickY = s.stickY;
  // The more damaged, the more power; never outside the throttle's range.
  plane.fThrottle = std::clamp(plane.fDamage / RaiseDamageLimit(plane), 0.0f, 1.0f);
}

void CAIPilotTactics::Extend(CPlaneObject& plane) {
  if (!pTarget) {
    LevelOff(plane);
    return;
  }
  Vec3 w = Unit(Minus(pTarget->vPosition, plane.vPosition));
  if (w.z > kSteepestEscape) w = Unit({w.x, w.y, kSteepestEscape});
  const Vec3 e = Unit(Minus(Times(Unit(plane.vVelocity), 2), w));
  const float speed = std::max(plane.fSpeed, kExtendSpeed);
  Vec3 point = Minus(plane.vPosition, Times(w, kAimDistance));
  if (plane.vVelocity.z > 0) point.z -= 10 * plane.vVelocity.z;
  if (plane.fSpeed < kExtendSpeed) point.z += kExtendSpeed - plane.fSpeed;
  KeepAboveFloor(point);
  const SteerResult s = SteerToward(plane, point, Times(e, speed), e, Unit({-e.y, e.x, 0}));
  plane.fStickX = s.stickX;
  plane.fStickY = s.stickY;
  plane.fThrottle = s.throttle;
}
