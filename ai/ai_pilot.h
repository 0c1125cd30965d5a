#pragma once
// The AI pilot of an aircraft. Every aircraft of a flight has one, the
// player's too; it flies the aircraft while the plane's fControlMode is
// below 1.0: Think runs once per integration step and writes fStickX,
// fStickY, fThrottle, fRudder and AIOutput.

#include <cstdint>

class CPlaneObject;

class CAIPilot {
 public:
  static constexpr int32_t kNumSlots = 16;

  // Virtual so that the plane can delete a pilot of any type through this
  // interface.
  virtual ~CAIPilot() = default;
  virtual void Think(CPlaneObject* plane) = 0;

  // Flies the plane straight and level from where it points now: wings
  // level, no climb or sink.
  void FlyLevel(CPlaneObject* plane);

  // The plane of each mission slot (null for an empty slot), written by the
  // flight builder.
  CPlaneObject* apSlotPlane[kNumSlots] = {};
  // Seconds before the plane's path meets the ground, 0.001..100: estimated
  // by the plane once a frame and counted down by each step.
  float fTimeToGround = 100.0f;
  // Target-lock counter, 0..30; set to 30 when the human plane is hit.
  int32_t nLockCount = 0;
  // Pitch integrator of the pursuit autopilot, within -1..1, and its gain.
  float fPitchIntegral = 0;
  float fPitchIntegralGain = 0;
};
