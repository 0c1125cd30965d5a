// Tactic 8: take-off and climb-out. The plane holds its brakes until its
// take-off countdown runs out, then runs toward vTakeOffPoint and, once the
// point is no longer ahead, along vTakeOffDir at that vector's length in
// ft/s; it sets flaps by speed, raises the gear once climbing and keeps
// clear of the planes related to it. Its own control law turns the
// demanded direction into stick, rudder and throttle.

#include <algorithm>

#include "ai/pilot/ai_pilot.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Clamp;
using plane_math::Cross;
using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::Times;
using plane_math::Unit;

namespace {

constexpr float kFlapRate = 0.001f;     // per call on the ground
constexpr float kFlapsUpSpeed = 200;    // ft/s; full flaps at 100 ft/s
constexpr float kGroundFlapsSpeed = 100;
constexpr float kClimbForGearUp = -10;  // ft/s of z velocity
constexpr float kTrackPull = 0.005f;    // per foot off the track
constexpr float kBrakesOn = 0.1f;
constexpr float kHeldThrottle = 0.25f;
constexpr float kTaxiSpeed = 80;        // ft/s

Vec3 LimitedToUnit(const Vec3& v) { return Vec3Length(v) > 1 ? Unit(v) : v; }

void SetFlapsAndGear(CPlaneObject& plane, float speed) {
  if (plane.bOnGround) {
    if (plane.fFlaps < 1.0f && speed < kGroundFlapsSpeed) plane.fFlaps += kFlapRate;
    return;
  }
  plane.fFlaps = std::clamp((kFlapsUpSpeed - speed) * 0.01f, 0.0f, 1.0f);
  if (plane.vVelocity.z < kClimbForGearUp && plane.fGear > 0) {
    plane.bGearRequest = 0;
    plane.fGearDirection = -1.0f;
    plane.bGearMoving = 1;
  }
}

// Toward the take-off point while it lies ahead, then along the track
// through it, with the speed error along the nose.
Vec3 DemandedDirection(const CAIPilot& pilot, const CPlaneObject& plane, float speed) {
  const Vec3 nose = Row(plane.mOrient, 0);
  const Vec3 toPoint = Minus(pilot.vTakeOffPoint, plane.vPosition);
  const float wanted = Vec3Length(pilot.vTakeOffDir);
  if (Vec3Dot(nose, toPoint) > 0) {
    const Vec3 u = Unit(toPoint);
    const float e = Clamp((wanted - speed) * pilot.fTkoSpeedGain, 1.0f);
    return Plus(Unit(Minus(u, Times(nose, Vec3Dot(nose, u)))), Times(nose, e));
  }
  const Vec3 a = Unit(pilot.vTakeOffDir);
  const Vec3 m = Minus(plane.vPosition, pilot.vTakeOffPoint);
  const Vec3 pull = LimitedToUnit(Times(Minus(m, Times(a, Vec3Dot(m, a))), -kTrackPull));
  Vec3 d = Plus(Times(a, 0.8f), Times(pull, 0.2f));
  d = Plus(d, Times(a, (wanted - speed) * pilot.fTkoSpeedGain));
  d = Minus(d, Times(nose, pilot.fTkoAccelDamp * plane.vBodyAccel.x));
  return LimitedToUnit(d);
}

// Pushes the demanded direction away from each related plane that is close.
Vec3 KeepClear(const CAIPilot& pilot, const CPlaneObject& plane, Vec3 d) {
  for (const CPlaneObject* other : pilot.apRolePlane) {
    if (!other) continue;
    const Vec3 r = Minus(other->vPosition, plane.vPosition);
    const float dist = Vec3Length(r);
    const Vec3 ru = Unit(r);
    const float closing = Vec3Dot(plane.vVelocity, ru);
    if (dist > 5 && dist < 70 && closing > 0) d = Minus(d, Times(ru, closing * 0.2f));
    if (dist > 1 && dist < 40) d = Minus(d, Times(ru, (40 - dist) * 0.05f));
  }
  return d;
}

}  // namespace

void CAIPilotTactics::TakeOff(CPlaneObject& plane) {
  if (nTacticTimer > 0) --nTacticTimer;
  if (nTacticTimer == 0) plane.fBrakes = 0;
  if (plane.bVectorMode) {
    plane.vDemandVector = {0.01f, 0, -0.001f};
    return;
  }
  const float speed = Vec3Length(plane.vVelocity);
  SetFlapsAndGear(plane, speed);
  const Vec3 d = KeepClear(*this, plane, DemandedDirection(*this, plane, speed));
  const Vec3 nose = Row(plane.mOrient, 0), wing = Row(plane.mOrient, 1), belly = Row(plane.mOrient, 2);
  const float dx = Vec3Dot(nose, d), dy = Vec3Dot(wing, d), dz = Vec3Dot(belly, d);
  const Vec3& rates = plane.vRates;

  float pitch = Clamp(fTkoPitchGain * dz, 1.0f);
  fTkoPitchTrim = Clamp(fTkoPitchTrim + fTkoPitchInteg * pitch, 0.1f);
  if (!plane.bOnGround && fTkoAlignGain > 0) {
    pitch = -fTkoAlignGain * Vec3Dot(wing, Cross(Unit(plane.vVelocity), Unit(vTakeOffDir)));
  }
  const float pitchDamp = Clamp(rates.y * fTkoPitchRateGain, 1.0f);
  plane.fStickY = Clamp(-(fTkoPitchTrim + pitchDamp + pitch), 1.0f);

  float roll = 0, pitchAngle = 0, heading = 0;
  plane.GetAttitude(roll, pitchAngle, heading);
  const float steer = Clamp(fTkoLatGain * dy, 1.0f);
  const float level = Clamp(-roll * fTkoRollGain - fTkoRollRateGain * rates.x, 1.0f);
  plane.fStickX = Clamp(steer + level, 1.0f);

  const float g = plane.bOnGround && speed < kTaxiSpeed ? 1.0f : 0.0f;
  const float yaw = Clamp(fTkoBetaGain * plane.fBeta + (5 * g + 1) * rates.z * fTkoYawRateGain -
                              (100 * g + 1) * fTkoLatGain * dy,
                          1.0f);
  fTkoRudderTrim = Clamp(fTkoRudderTrim + fTkoBetaInteg * plane.fBeta, 1.0f);
  plane.fRudder = Clamp(-(yaw + fTkoRudderTrim), 1.0f);

  float step = fTkoThrottleGain * dx;
  if (plane.fBrakes > kBrakesOn) {
    if (speed > 2) step = -0.01f;
    if (speed < 1) step = plane.fThrottle < 0.5f ? 0.001f : 0.0f;
    plane.fThrottle = std::min(plane.fThrottle, kHeldThrottle);
  }
  plane.fThrottle = std::clamp(plane.fThrottle + Clamp(step, 0.25f), 0.0f, 1.0f);

  if (nTacticTimer == 0) plane.fBrakes = 0;
  if (plane.bOnGround && dx < -0.5f) plane.fBrakes = nose.z < 0.1f ? 1.0f : 0.0f;
}
