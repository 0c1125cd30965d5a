#pragma once
// The F-80 and its two-seat T-33: one airframe, undercarriage, gun nose,
// stores and gains, differing in static thrust, cruise, rocket launch
// angle, steering and the height of their gear hinges.

#include "flight/block/constant_block.h"
#include "flight/body/body_constants.h"
#include "flight/gear/gear_table.h"

constexpr BodyConstants ShootingStarAirframe(float t0) {
  return {.mass = 248.7f,
          .wingArea = 237.6f,
          .induced = 0.1062f,
          .cd0 = 0.006f,
          .bodyArea = 5.21f,
          .gearArea = 10,
          .criticalMach = kJetWingCriticalMach,
          .pullLoad = 6.5f,
          .pushLoad = 4,
          .roll = RollLaw::UpTo3,
          .engine = {.kind = EngineLawKind::Jet, .c = 0.1415f, .a = 1.1f, .t0 = t0, .ti = 500, .vHi = 1019},
          .probeDepth = 11.5f,
          .groundPitchBias = 0.01f,
          .brakePitch = 0.05f,
          .groundPitchLo = -5000,
          .groundPitchHi = 5000};
}

inline constexpr auto kShootingStarGearRecords = TricycleGear(70, 70, 1, 0, 3, 2, 70);

// Main legs (keys 2, 3) and nose leg (key 4) hinge `legZ` and `noseZ` ft
// below the reference point.
constexpr GearTable ShootingStarGear(float legZ, float noseZ) {
  return {.records = kShootingStarGearRecords,
          .pivots = {{{-0.18f, -2.23f, 0.94f},
                      {-0.18f, 2.23f, 0.94f},
                      {-0.62f, -7.2f, legZ},
                      {-0.62f, 7.2f, legZ},
                      {8.94f, 0.36f, noseZ},
                      {0, 0, 0},
                      {0, 0, 0}}}};
}

struct ShootingStarDifferences {
  float cruiseSpeed, cruiseFuelFlow, rocketLaunchAngle;
  SteeringGains steering;
};

ConstantBlock ShootingStarBlock(const GearTable& gear, const ShootingStarDifferences& own);
