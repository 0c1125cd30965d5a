#pragma once
// Airframes that several classes share in their single-body build-up, each
// class changing only what is its own.

#include "flight/body/body_constants.h"

// The heavy airframe of the Tu-2, B-26, C-54, C-119 and the F-86's second
// entry: 1305.6 slugs on 1400 ft^2, 6800 hp at every altitude.
inline constexpr BodyConstants kHeavyAirframe{
    .mass = 1305.6f,
    .wingArea = 1400,
    .induced = 0.1062f,
    .cd0 = 0.03f,
    .bodyArea = 11,
    .gearArea = 50,
    .pullLoad = 3.5f,
    .pushLoad = 1,
    .roll = RollLaw::UpTo1_5,
    .engine = {.kind = EngineLawKind::FlatPower, .p0 = 6800, .vMin = 100},
    .probeDepth = 10,
    .groundPitchBias = 0,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000};

// The airframe of the F-80 and the T-33, whose jets differ in static
// thrust t0.
constexpr BodyConstants ShootingStarAirframe(float t0) {
  return {.mass = 248.7f,
          .wingArea = 237.6f,
          .induced = 0.1062f,
          .cd0 = 0.006f,
          .bodyArea = 5.21f,
          .gearArea = 10,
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
