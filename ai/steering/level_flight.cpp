// Level-off (wings and nose level, speed held) and climb-out (wings level,
// nose 0.4 rad up, pulling away from the terrain).

#include "ai/pilot/ai_pilot.h"
#include "ai/steering/steering_math.h"
#include "sim/plane/plane_object.h"

using namespace plane_math;
using steering::Clamp01;
using steering::Clamp1;

namespace {

constexpr float kClimbPitch = 0.4f;              // rad
constexpr float kClimbOutSpeed = 450;            // ft/s of the vector-mode demand
constexpr float kClimbOutSlope = -0.7071f;
constexpr float kGroundWarning = 20;             // s to the ground
constexpr float kClimbSpeedFloor = 520;          // ft/s
constexpr float kClimbThrottleStep = 0.05f;

}  // namespace

void CAIPilotTactics::LevelOff(CPlaneObject& plane) {
  if (plane.bVectorMode) {
    plane.vDemandVector = plane.vBodyVelocity;
    return;
  }
  float roll = 0, pitch = 0, heading = 0;
  plane.GetAttitude(roll, pitch, heading);
  plane.fStickX = Clamp1(-(plane.vRates.x + roll));
  plane.fStickY = Clamp1(-(plane.vRates.y + pitch));
  plane.fRudder = 0;
  plane.fThrottle = Clamp01(plane.fThrottle - 0.01f * plane.vBodyAccel.x);
}

void CAIPilotTactics::ClimbOut(CPlaneObject& plane) {
  if (plane.bVectorMode) {
    const Vec3 u = Unit(plane.vBodyVelocity);
    plane.vDemandVector = Times(Unit({u.x, u.y, kClimbOutSlope}), kClimbOutSpeed);
    return;
  }
  // The automatic pitch trim follows the stick of every aircraft, so an AI
  // pilot that has pushed gently for a while carries a nose-down trim that
  // would take part of its pull: at the trim's limit a full pull asks for
  // only a third of the load. Pulling away from the ground, it takes its
  // trim off; a person's trim is his own.
  if (plane.fControlMode < 1.0f) plane.fPitchTrim = 0;
  float roll = 0, pitch = 0, heading = 0;
  plane.GetAttitude(roll, pitch, heading);
  const float pull = fTimeToGround < kGroundWarning ? 0.1f * (kGroundWarning - fTimeToGround) : 0.0f;
  plane.fStickX = Clamp1(-(plane.vRates.x + roll));
  plane.fStickY = Clamp1(pull - 5 * (pitch - kClimbPitch) - plane.vRates.y);
  plane.fRudder = 0;
  const float push = plane.fSpeed < kClimbSpeedFloor ? kClimbThrottleStep : 0.0f;
  plane.fThrottle = Clamp01(plane.fThrottle + push - 0.0001f * plane.vBodyAccel.x);
}
