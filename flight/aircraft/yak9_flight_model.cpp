// The Yak-9 (type code 7), a full class: its single-body constants, on which
// the AI flies it, its full component constants, on which a human flies
// it, and its constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/full/full_model.h"
#include "flight/full/surface_sets.h"
#include "flight/gear/gear_table.h"
#include "sim/plane/plane_object.h"

namespace {

// Below 5 ft/s the ground probe reaches 11.1 ft down instead of 10.5. GroundContact carries one
// base weight with the probe 5 ft under the surface, so the resting height of the reference point
// goes from about 5.5 ft to 6.1 ft as the aircraft stops. flatThrustOnGround removes the vertical
// part of the thrust on the ground. Without boundedGroundForce, the ground force can also pull
// downward when the aircraft rises quickly.
constexpr BodyConstants kBody{.mass = 217.6f,
                              .wingArea = 184,
                              .induced = 0.1062f,
                              .cd0 = 0.006f,
                              .bodyArea = 6.294f,
                              .gearArea = 10,
                              .pullLoad = 6.5f,
                              .pushLoad = 4,
                              .roll = RollLaw::UpTo3,
                              .engine = {.kind = EngineLawKind::RatedAltitude,
                                         .p0 = 2040,
                                         .h0 = 10000,
                                         .c = 0.0342f,
                                         .vMin = 100,
                                         .altitude = EngineAltitude::PositionZ},
                              .probeDepth = 10.5f,
                              .probeDepthSlow = 11.1f,
                              .probeSlowSpeed = 5,
                              .groundPitchBias = 0.22f,
                              .brakePitch = 0.02f,
                              .groundPitchLo = -1000,
                              .groundPitchHi = 5000,
                              .flatThrustOnGround = true};

constexpr Vec3 kEngines[] = {{10, 0, 0}};
constexpr PitchLoop kPitchLoop{25.6f, 57.6f, 6.5f, 3, 0.9f, 100, 2, 4};
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, 20}},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, 20}},
                                {.point = {50, 0, -1}, .aim = {800, 0, 25}, .type = 115}};
// The rows for 0 and 1 mirror each other by sign, and both come twice, with 0.05 to 0.2 and again
// with 0.8 to 0.99. The rows for 3 and 2 are mirrored too, but their ranges are staggered and
// overlap: 0.2 to 0.55 against 0.45 to 0.8.
constexpr GearRecord kGearRecords[] = {GearSwing(0, 0.05f, 0.2f, 0, 70, 0, -70, true, false, false, true),
                                       GearSwing(1, 0.05f, 0.2f, 0, -70, 0, 70, true, false, false, true),
                                       GearSwing(3, 0.2f, 0.55f, 0, 70, 0, -70, true, false, false, false),
                                       GearSwing(2, 0.45f, 0.8f, 0, -70, 0, 70, true, false, false, false),
                                       GearSwing(0, 0.8f, 0.99f, 0, 0, 70, 70, false, true, true, false),
                                       GearSwing(1, 0.8f, 0.99f, 0, 0, -70, -70, false, true, true, false)};
constexpr GearTable kGear{.records = kGearRecords,
                          .pivots = {{{1.63f, -1.3f, 1.6f},
                                      {1.63f, 1.3f, 1.6f},
                                      {1.63f, -5.13f, 2},
                                      {1.63f, 5.13f, 2},
                                      {0, 0, 0},
                                      {0, 0, 0},
                                      {0, 0, 0}}}};

// BodyForces does not read the spring, damping and wheel values given here; its ride height comes
// from the probe depths in kBody, so the two have to be kept in agreement by hand.
const ConstantBlock kBlock{.viewDistance = 150,
                           .engines = kEngines,
                           .refSpeedA = 631,
                           .refSpeedB = 664,
                           .cruiseSpeed = 371,
                           .cruiseFuelFlow = 0.141f,
                           .fuelFlow = 0.31f,
                           .hold = kStandardHold,
                           .gear = {.mainSpring = 3600,
                                    .mainDamping = 147,
                                    .mainLength = 5.6f,
                                    .rightMain = {2.5f, 8, 1},
                                    .leftMain = {2.5f, -8, 1},
                                    .thirdSpring = 1220,
                                    .thirdDamping = 73,
                                    .thirdLength = 3,
                                    .third = {-15, 0, 0},
                                    .thirdStrutStart = 2},
                           .autopilot = kPropFighterAutopilot,
                           .pitchLoop = &kPitchLoop,
                           .steering = {5, 0.01f, 0.1f, 0.3f, 0.006f, 0.3f, 0.01f},
                           .movingParts = &kGear,
                           .rails = &kMustangRails,
                           .guns = 3,
                           .roundsPerShot = 2,
                           .stations = kGuns};

// BodyForces writes 217.6 into fBaseMass and ones into vBaseInertia on each call, so the base mass
// of 211 and the inertias here play no part in the single-body model.
const FullConstants kFull{.surfaces = kYak9Surfaces,
                          .power = {.baseMass = 211,
                                    .baseInertia = {7442, 12130, 18752},
                                    .engine = EngineKind::Yak,
                                    .propDrag = 12.25f,
                                    .bodyDrag = kBody.bodyArea}};

}  // namespace

CYak9FlightModel::CYak9FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

// Both sets of constants go along on each call, so the choice between them falls inside
// FullClassForces.
void CYak9FlightModel::ComputeForces(CPlaneObject* plane) { FullClassForces(kFull, kBody, *plane); }

const BodyConstants& CYak9FlightModel::Body() { return kBody; }

const FullConstants& CYak9FlightModel::Full() { return kFull; }
