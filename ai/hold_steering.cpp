#include "ai/hold_steering.h"

#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

using plane_math::Clamp;

namespace {

constexpr float kBankGain = 2.0f;
constexpr float kRollRateDamping = 0.5f;
constexpr float kLevelStick = 0.1f;  // stick y of level flight
constexpr float kSinkGain = 0.02f;   // stick per ft/s of vertical-speed error
constexpr float kPitchRateDamping = 0.5f;
constexpr float kCruiseThrottle = 0.7f;

}  // namespace

void SteerToHold(CPlaneObject& plane, float bank, float zVelocity) {
  float roll = 0, pitch = 0, heading = 0;
  plane.GetAttitude(roll, pitch, heading);
  plane.fStickX = Clamp((bank - roll) * kBankGain - plane.vRates.x * kRollRateDamping, 1.0f);
  // Sinking faster than wanted (z velocity above the demand) pulls the nose up.
  plane.fStickY = Clamp(kLevelStick + (plane.vVelocity.z - zVelocity) * kSinkGain -
                            plane.vRates.y * kPitchRateDamping,
                        1.0f);
  plane.fRudder = 0;
  plane.fThrottle = kCruiseThrottle;
  plane.AIOutput = 0;
}
