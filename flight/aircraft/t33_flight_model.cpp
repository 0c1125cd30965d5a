// The T-33 (type code 28), a full class flying on the simplified single-body
// build-up: its force constants and its constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/aircraft/shared_airframes.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "flight/gear/gear_table.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr BodyConstants kBody = ShootingStarAirframe(4000);

constexpr PitchLoop kPitchLoop{57.6f, 145.9f, 6.5f, 3, 0.9f, 145, 3, 4};
constexpr GunStation kGuns[] = {
    {.point = {50, -2.5f, 2}, .aim = {800, 2.5f, 10}}, {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, 10}},
    {.point = {50, -5.5f, 2}, .aim = {800, 5.5f, 10}}, {.point = {50, 5.5f, 2}, .aim = {800, -5.5f, 10}},
    {.point = {50, -8.5f, 2}, .aim = {800, 8.5f, 10}}, {.point = {50, 8.5f, 2}, .aim = {800, -8.5f, 10}}};
constexpr auto kGearRecords = TricycleGear(70, 70, 1, 0, 3, 2, 70);
constexpr GearTable kGear{.records = kGearRecords,
                          .pivots = {{{-0.18f, -2.23f, 0.94f},
                                      {-0.18f, 2.23f, 0.94f},
                                      {-0.62f, -7.2f, 0.61f},
                                      {-0.62f, 7.2f, 0.61f},
                                      {8.94f, 0.36f, 0.96f},
                                      {0, 0, 0},
                                      {0, 0, 0}}}};

const ConstantBlock kBlock{.viewDistance = 150,
                           .jet = 1,
                           .refSpeedA = 871,
                           .refSpeedB = 850,
                           .cruiseSpeed = 642,
                           .cruiseFuelFlow = 0.574f,
                           .fuelFlow = 0.989f,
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
                           .steering = {10, 0.003f, 0.5f, 0.2f, 0.005f, 0.1f, 0.003f},
                           .movingParts = &kGear,
                           .rails = &kShootingStarRails,
                           .napalm = {{0, -10, 1.4f}, {0, 10, 1.4f}},
                           .guns = 6,
                           .roundsPerShot = 6,
                           .stations = kGuns};

}  // namespace

CT33FlightModel::CT33FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CT33FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CT33FlightModel::Body() { return kBody; }
