#pragma once
// Airframes and gun noses that several classes share, each class changing
// only what is its own.

#include "flight/block/constant_block.h"
#include "flight/body/body_constants.h"

// The heavy airframe of the Tu-2, B-26, C-54, C-119 and the F-86's second
// entry: 1305.6 slugs on 1400 ft^2, 6800 hp at every altitude.
inline constexpr BodyConstants kHeavyAirframe{.mass = 1305.6f,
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

// Six forward guns in three pairs, converging 800 ft ahead on the line of
// the F-80 cockpit's pipper: the F-80 and the T-33.
inline constexpr GunStation kSixNoseGuns[] = {
    {.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF80SightAimHeight}}, {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF80SightAimHeight}},
    {.point = {50, -5.5f, 2}, .aim = {800, 5.5f, kF80SightAimHeight}}, {.point = {50, 5.5f, 2}, .aim = {800, -5.5f, kF80SightAimHeight}},
    {.point = {50, -8.5f, 2}, .aim = {800, 8.5f, kF80SightAimHeight}}, {.point = {50, 8.5f, 2}, .aim = {800, -8.5f, kF80SightAimHeight}}};
