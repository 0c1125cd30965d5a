/*
 * Builds the constant block common to the F-80 and T-33, filling in each aircraft's own cruise,
 * rocket angle and steering.
 */
#include "flight/aircraft/shooting_star.h"

#include "flight/aircraft/shared_airframes.h"

namespace {

// Lives at namespace scope because the returned block keeps its address.
constexpr PitchLoop kPitchLoop{57.6f, 145.9f, 6.5f, 3, 0.9f, 145, 3, 4};

}  // namespace

// The block keeps a pointer to `gear`, so the caller must pass a table that outlives it; a
// temporary from ShootingStarGear would leave the pointer dangling. The numbers in `own` are
// copied.
ConstantBlock ShootingStarBlock(const GearTable& gear, const ShootingStarDifferences& own) {
  // The nose leg gets half a main leg's spring and damping: 3200 / 2 = 1600, 192 / 2 = 96.
  return {.viewDistance = 150,
          .jet = 1,
          .refSpeedA = 871,
          .refSpeedB = 850,
          .cruiseSpeed = own.cruiseSpeed,
          .cruiseFuelFlow = own.cruiseFuelFlow,
          .fuelFlow = 0.989f,
          .rocketLaunchAngle = own.rocketLaunchAngle,
          .hold = kStandardHold,
          .gear = {.mainSpring = 3200,
                   .mainDamping = 192,
                   .mainLength = 4.5f,
                   .rightMain = {-2, 8, 1},
                   .leftMain = {-2, -8, 1},
                   .thirdSpring = 1600,
                   .thirdDamping = 96,
                   .thirdLength = 4,
                   .third = {15, 1, 1.2f},
                   .thirdStrutStart = 2.5f},
          .hitHalfSize = {19, 19, 8},
          .autopilot = kJetFighterAutopilot,
          .pitchLoop = &kPitchLoop,
          .steering = own.steering,
          .movingParts = &gear,
          .rails = &kShootingStarRails,
          .napalm = {{0, -10, 1.4f}, {0, 10, 1.4f}},
          .guns = 6,
          .roundsPerShot = 6,
          .stations = kSixNoseGuns};
}
