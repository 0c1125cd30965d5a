#pragma once
// A circuit flown by a scripted human pilot on the aircraft's full model:
// from rest on the runway a take-off run and lift-off, a climb to the
// circuit height, a stretch of level flight, a descent and a landing to a
// stop on the wheels; and the aircraft let go at rest on its wheels.

class CPlaneObject;

namespace envelope {

inline constexpr float kCircuitHeight = 3000;  // ft

struct Circuit {
  float liftOff = -1;        // ft rolled before the wheels left; negative: never
  float climbTime = -1;      // s from lift-off to the circuit height; negative: never
  float levelError = -1;     // ft: the largest height error of the level minute
  float touchdownSink = -1;  // ft/s at the first wheel contact; negative: never
  bool stopped = false;      // at rest on three wheels after the landing
};

Circuit FlyCircuit(CPlaneObject& plane);

// The aircraft let go just above the runway, brakes on, throttle closed:
// true when it comes to rest on its three wheels with every strut inside
// its stroke.
bool SettlesOnItsWheels(CPlaneObject& plane);

}  // namespace envelope
