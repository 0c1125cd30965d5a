#pragma once
// What an aircraft's single-body constants predict from first principles:
// level speed where thrust equals drag, stall where lift reaches
// CLmax Q S, the best climb from specific excess power, and the load
// factor and turn rate below and above the corner speed.

#include "core/units.h"
#include "flight/body/body_constants.h"

namespace envelope {

inline constexpr float kClMax = 1.1f;                         // flaps up
inline constexpr float kLowProbe = 0.8f, kHighProbe = 1.15f;  // of the corner speed

struct Prediction {
  float stallSpeed;                   // ft/s at sea level
  float topSpeedSea;                  // ft/s
  float topSpeed10k;                  // ft/s at 10,000 ft
  float bestClimb;                    // ft/s at sea level, from the stall to the top speed
  float cornerSpeed;                  // ft/s at sea level
  float lowProbeLoad, highProbeLoad;  // load factors at the probe speeds
  float lowProbeTurn, highProbeTurn;  // rad/s of a level turn at them
};

float StallSpeed(const BodyConstants& body, float altitude);
// The angle of attack (sine) at which lift and the thrust's tilt carry the
// weight in level flight at full throttle.
float TrimAlpha(const BodyConstants& body, float speed, float altitude);
// Thrust along the flight path minus drag (lbf) in level flight at full
// throttle; minus the weight where level flight cannot be held.
float LevelExcessThrust(const BodyConstants& body, float speed, float altitude);
// The best specific excess power (ft/s) at sea level between two speeds.
float BestClimb(const BodyConstants& body, float fromSpeed, float toSpeed);
float LevelTopSpeed(const BodyConstants& body, float altitude);
// The load factor of a full pull from level flight at a speed above the
// corner speed at sea level: the demanded one, less what the pitch-rate
// damping of the control law holds back (50 q / (10 V) of angle of attack
// at the pitch rate q that the law demands).
float PullLoad(const BodyConstants& body, float speed);
// Level-turn rate (rad/s) at a speed and load factor.
float TurnRate(float speed, float load);
Prediction Predict(const BodyConstants& body);

}  // namespace envelope
