#pragma once
// The flight tests of the envelope harness, flown through the plane's own
// integration step at 60 steps a second: a level acceleration at full
// throttle (top speed, best climb as specific excess power), full pulls
// (stall, load factor and turn rate below and above the corner speed), a
// full-aileron roll and a take-off roll.

#include "flight/body/body_constants.h"

class CPlaneObject;

namespace envelope {

struct Measurement {
  float stallSpeed;   // ft/s: where the measured CLmax Q S carries the weight
  float topSpeedSea;  // ft/s
  float topSpeed10k;  // ft/s
  float topMach;      // the highest Mach number of level flight at any of kMachAltitudes
  float topMachAltitude;  // ft, where it was flown
  float bestClimb;    // ft/s: the largest energy climb rate of the level run
  float climbFrom;    // ft/s: the speed from which the climb rate was measured
  float cornerSpeed;  // ft/s: where the load-limited pull meets the lift limit
  float lowProbeLoad, highProbeLoad;
  float lowProbeTurn, highProbeTurn;  // rad/s
  float rollRate;                     // rad/s at the roll test speed
  float takeOffRun;                   // ft; negative when it never left the ground
};

// The altitudes (ft) at which the level top speed's Mach number is found.
inline constexpr float kMachAltitudes[] = {0, 10000, 20000, 30000, 40000};

// Speed (ft/s) of the roll test: 1.6 times the stall speed at sea level.
inline constexpr float kRollSpeedFactor = 1.6f;

// Flies every test on the plane; `stallGuess` and `cornerGuess` place the
// starts and probes (ft/s).
Measurement FlyEnvelope(CPlaneObject& plane, const BodyConstants& body, float stallGuess, float cornerGuess);

}  // namespace envelope
