/*
 * Flies a simulated plane by feedback through take-off, climb, level flight, descent and braking
 * to a halt, and separately checks that it comes to rest on its gear. At each step the current
 * phase turns speed, height and attitude into stick and throttle in one reused PlaneFrame, then
 * Step advances the plane. The plane passed in is repositioned and changed by both entry points.
 */
#include "tools/envelope/envelope_circuit.h"

#include <algorithm>
#include <cmath>

#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "tools/envelope/envelope_step.h"

namespace envelope {

namespace {

constexpr float kRotateSpeed = 230;    // ft/s
constexpr float kClimbPitch = 0.17f;   // rad
constexpr float kCruiseSpeed = 500;    // ft/s
constexpr float kApproachSpeed = 250;  // ft/s
constexpr float kMaxSeconds = 900;

float Pitch(const CPlaneObject& p) {
  float roll = 0, pitch = 0, heading = 0;
  p.GetAttitude(roll, pitch, heading);
  return pitch;
}

float Roll(const CPlaneObject& p) {
  float roll = 0, pitch = 0, heading = 0;
  p.GetAttitude(roll, pitch, heading);
  return roll;
}

// The stick for a command: the plane squares the stick with its sign.
float StickFor(float command) {
  // Taking the root undoes the plane's squaring: a command of -0.25 gives a stick of -0.5, which
  // acts as -0.25.
  const float c = std::clamp(command, -1.0f, 1.0f);
  return std::copysign(std::sqrt(std::fabs(c)), c);
}

// Stick for a pitch attitude, wings held level.
void HoldAttitude(const CPlaneObject& p, float pitch, PlaneFrame& frame) {
  // The rate terms damp the swing; without them the attitude would tend to overshoot its target.
  frame.stickY = StickFor(2.0f * (pitch - Pitch(p)) - 0.8f * p.vRates.y);
  frame.stickX = StickFor(-1.0f * Roll(p) - 0.3f * p.vRates.x);
}

// Throttle for a speed (ft/s).
float ThrottleFor(const CPlaneObject& p, float speed) {
  // Half throttle at the wanted speed, full at 50 ft/s too slow, closed at 50 ft/s too fast.
  return std::clamp(0.5f + 0.01f * (speed - Speed(p)), 0.0f, 1.0f);
}

// Pitch attitude for a climb rate (ft/s): the flight path plus a trim.
float PitchFor(const CPlaneObject& p, float climbRate, float trim) {
  // The floor keeps the division finite when the plane is almost at rest.
  const float speed = std::max(Speed(p), 50.0f);
  return std::asin(std::clamp(climbRate / speed, -0.5f, 0.5f)) + trim + p.fAlpha;
}

}  // namespace

Circuit FlyCircuit(CPlaneObject& p) {
  Start(p, 0, 0, 1);
  // z counts downward, so the added 0.2 starts the wheels slightly pressed into the ground.
  MoveTo(p, 0, 0, -(p.vLeftMainWheel.z + p.fGearRest) + 0.2);
  PlaneFrame frame;
  frame.throttle = 1;
  Circuit c;
  // Within this function Roll means the phase and hides the helper of that name.
  enum Phase { Roll, Climb, Level, Descend, Rollout } phase = Roll;
  int airborne = 0, phaseSteps = 0;
  float liftOffTime = 0;
  for (int i = 0; i < int(kMaxSeconds * kStepsPerSecond); ++i) {
    const float t = float(i) / kStepsPerSecond;
    ++phaseSteps;
    switch (phase) {
      case Roll:
        if (Speed(p) > kRotateSpeed) {
          HoldAttitude(p, kClimbPitch, frame);
        } else {
          frame.stickY = frame.stickX = 0;
        }
        // Any contact restarts the count, so a bounce is not taken for lift-off.
        airborne = p.bOnGround ? 0 : airborne + 1;
        if (airborne == kStepsPerSecond) {
          c.liftOff = float(p.vPositionD[0]);
          liftOffTime = t;
          phase = Climb;
          p.fGear = 0;
        }
        break;
      case Climb:
        HoldAttitude(p, kClimbPitch, frame);
        if (Altitude(p) > kCircuitHeight - 500) {
          c.climbTime = t - liftOffTime;
          phase = Level;
          phaseSteps = 0;
          c.levelError = 0;
        }
        break;
      case Level:
        frame.throttle = ThrottleFor(p, kCruiseSpeed);
        // Climbs at 30 ft/s until 300 ft short, then eases off in proportion to the remaining
        // error.
        HoldAttitude(p, PitchFor(p, std::clamp(0.1f * (kCircuitHeight - Altitude(p)), -30.0f, 30.0f), 0), frame);
        // The first 30 seconds are left out so that levelling off does not count as error.
        if (phaseSteps > 30 * kStepsPerSecond)
          c.levelError = std::max(c.levelError, std::fabs(Altitude(p) - kCircuitHeight));
        if (phaseSteps > 90 * kStepsPerSecond) {
          phase = Descend;
          p.fGear = 1;
        }
        break;
      case Descend: {
        const float height = Altitude(p) - (p.vLeftMainWheel.z + p.fGearRest);
        // Sinks at 40 ft/s from 800 ft up, 8 ft/s by 160 ft, and flares to 2 ft/s for the last 40
        // ft.
        const float sink = height > 40 ? std::clamp(0.05f * height, 8.0f, 40.0f) : 2.0f;
        frame.throttle = ThrottleFor(p, kApproachSpeed);
        HoldAttitude(p, PitchFor(p, -sink, 0), frame);
        if (p.bOnGround) {
          c.touchdownSink = p.vVelocity.z;
          phase = Rollout;
        }
        break;
      }
      case Rollout:
        frame.throttle = 0;
        frame.stickY = frame.stickX = 0;
        p.fBrakes = 1;
        if (p.bOnGround == 3 && Speed(p) < 1) {
          c.stopped = true;
          return c;
        }
        break;
    }
    Step(p, frame);
    // Gives up with stopped never set here.
    if (!std::isfinite(p.vVelocity.x) || Altitude(p) < -20) return c;
  }
  return c;
}

bool SettlesOnItsWheels(CPlaneObject& p) {
  Start(p, 0, 0, 1);
  MoveTo(p, 0, 0, -(p.vLeftMainWheel.z + p.fGearRest) - 0.5);
  p.fBrakes = 1;
  PlaneFrame frame;
  for (int i = 0; i < 20 * kStepsPerSecond; ++i) Step(p, frame);
  auto inside = [](float strut, float length) { return strut > 0 && strut < length; };
  // Strict bounds reject a strut that hangs unloaded or has reached its full length.
  return p.bOnGround == 3 && Speed(p) < 0.5f && inside(p.fGear1Value, p.fGearRest) &&
         inside(p.fGear2Value, p.fGearRest) && inside(p.fThirdStrut, p.fThirdGearLength);
}

}  // namespace envelope
