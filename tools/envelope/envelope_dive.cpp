/*
 * Flies one dive at each of the set angles on the same plane and keeps the highest speed reached.
 * Each dive restarts the plane, then steps it under a pitch loop that holds the nose down.
 */
#include "tools/envelope/envelope_dive.h"

#include <algorithm>
#include <cmath>

#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "tools/envelope/envelope_step.h"

namespace envelope {

namespace {

constexpr float kLongestDive = 300;  // s

float Pitch(const CPlaneObject& p) {
  float roll = 0, pitch = 0, heading = 0;
  p.GetAttitude(roll, pitch, heading);
  return pitch;
}

// The fastest speed of one dive at the angle, the nose held there.
float Dive(CPlaneObject& p, float angle) {
  Start(p, kDiveStartSpeed, kDiveStartAltitude, 0);
  p.SetOrientation(0, -angle, 0);
  // World z points down, so the positive sine is a descent along the nose.
  p.vVelocity = {kDiveStartSpeed * std::cos(angle), 0, kDiveStartSpeed * std::sin(angle)};
  p.vBodyVelocity = {kDiveStartSpeed, 0, 0};
  PlaneFrame frame;
  frame.throttle = 1;
  float fastest = 0;
  for (int i = 0; i < int(kLongestDive * kStepsPerSecond) && Altitude(p) > kDiveEndAltitude; ++i) {
    const float command = std::clamp(2.0f * (-angle - Pitch(p)) - 0.8f * p.vRates.y, -1.0f, 1.0f);
    // The square root undoes the squaring of stick commands: a command of 0.25 needs a stick of
    // 0.5.
    frame.stickY = std::copysign(std::sqrt(std::fabs(command)), command);
    Step(p, frame);
    fastest = std::max(fastest, Speed(p));
  }
  return fastest;
}

}  // namespace

float FastestDive(CPlaneObject& plane) {
  float fastest = 0;
  for (float angle : kDiveAngles) fastest = std::max(fastest, Dive(plane, angle));
  return fastest;
}

}  // namespace envelope
