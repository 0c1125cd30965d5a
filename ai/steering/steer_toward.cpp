// The general steering law: flies the plane to a moving point and, close to
// it, matches a reference attitude.

#include <algorithm>

#include "ai/pilot/ai_pilot.h"
#include "ai/steering/control_limits.h"
#include "ai/steering/steering_math.h"
#include "sim/plane/plane_object.h"

using namespace plane_math;
using steering::Clamp1;
using steering::SafeDivisor;

namespace {

constexpr float kThrottleTrimLimit = 0.1f;

// Extra damping of a body rate at low dynamic pressure: full below qLow,
// none above qHigh.
float LowQDamping(float q, float full, float qLow, float qHigh) {
  // Linear between the two pressures: full 2, qLow 100, qHigh 300 and q 200 give 1. The upper
  // bound is floored at 0 to keep the clamp's bounds in order when full is negative.
  return std::clamp((qHigh - q) / SafeDivisor(qHigh - qLow) * full, 0.0f, std::max(full, 0.0f));
}

}  // namespace

// Returns sticks and throttle for the caller to apply, but writes rudder, brakes and throttle trim
// straight into the plane. The trim builds up from call to call, so an extra call changes later
// throttle.
SteerResult CAIPilotTactics::SteerToward(CPlaneObject& plane, const Vec3& point, const Vec3& pointVelocity,
                                  const Vec3& refForward, const Vec3& refRight) {
  const Vec3 nose = Row(plane.mOrient, 0), wing = Row(plane.mOrient, 1), belly = Row(plane.mOrient, 2);
  const Vec3& rates = plane.vRates;
  const float r = Vec3Length(Minus(point, plane.vPosition));
  Vec3 dv = Minus(pointVelocity, plane.vVelocity);
  if (Vec3Length(dv) < 1) dv = Unit(dv);
  float roll = 0, pitch = 0, heading = 0;
  plane.GetAttitude(roll, pitch, heading);

  const Vec3 aim = Minus(Plus(point, Times(dv, plane.fSteerLead)), plane.vPosition);
  const float fwd = Vec3Dot(nose, aim), right = Vec3Dot(wing, aim);
  const float range = plane.fSteerNearRange;
  // Runs from 0 at the near range to 1 at the point. With range 1000, r 250 and a floor of 0.2,
  // nearness is 0.75 and blend 0.8.
  const float nearness = r < range ? (range - r) / SafeDivisor(range) : 0.0f;
  const float blend = plane.fSteerNearFloor + (1 - plane.fSteerNearFloor) * nearness;

  const float lateral = Clamp1(plane.fSteerRollGain * right);
  // Attitude matching grows with nearness while wing levelling fades, so the two do not compete
  // close to the point.
  float rollCmd = nearness * Clamp1(plane.fSteerRollMatch * Vec3Dot(nose, Cross(wing, refRight))) -
                  plane.fSteerRollDamp * rates.x + Clamp1(plane.fSteerRollVel * nearness * Vec3Dot(wing, dv)) -
                  (1 - nearness) * plane.fSteerBankLevel * roll + blend * lateral;
  rollCmd -= LowQDamping(plane.fDynPressure, plane.fRollDampLowQ, plane.fRollDampQLow, plane.fRollDampQHigh) * rates.x;
  rollCmd = Clamp1(rollCmd);

  // Points toward the belly side, square to the flight path, so the aim error is measured from
  // where the plane moves, not where its nose points.
  const Vec3 across = Unit(Cross(Unit(plane.vVelocity), wing));
  float pitchCmd = nearness * Clamp1(plane.fSteerPitchMatch * Vec3Dot(wing, Cross(nose, refForward))) -
                   plane.fSteerPitchDamp * rates.y + Clamp1(-plane.fSteerPitchLevel * (1 - nearness) * pitch) +
                   blend * Clamp1(-plane.fSteerPitchGain * Vec3Dot(across, aim));
  pitchCmd -=
      LowQDamping(plane.fDynPressure, plane.fPitchDampLowQ, plane.fPitchDampQLow, plane.fPitchDampQHigh) * rates.y;
  pitchCmd = Clamp1(pitchCmd);

  plane.fRudder = Clamp1(blend * lateral + plane.fSteerYawSpeed * plane.vBodyVelocity.x +
                         nearness * plane.fSteerYawMatch * Vec3Dot(belly, Cross(nose, refForward)) -
                         plane.fSteerYawDamp * rates.z);

  float throttle = plane.fThrottleTrim + Clamp1(plane.fSteerThrottleGain * fwd) +
                   Clamp1(-plane.fSteerThrottleAccel * plane.vBodyAccel.x);
  // Integrates the command before it is clamped to one; the narrow limit bounds the build-up.
  plane.fThrottleTrim =
      std::clamp(plane.fThrottleTrim + plane.fThrottleTrimRate * throttle, -kThrottleTrimLimit, kThrottleTrimLimit);
  throttle = Clamp1(throttle);
  // Brakes must be chosen before the next line removes the negative part of the command.
  plane.fBrakes = throttle < 0 ? 1.0f : 0.0f;
  throttle = std::max(throttle, 0.0f);

  SteerResult result{rollCmd, pitchCmd, throttle};
  LimitControls(*this, plane, result);
  return result;
}
