// The IL-10 (type code 25), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "flight/gear/gear_table.h"
#include "sim/plane/plane_object.h"

namespace {

// 360 slugs weigh about 11,580 lb, or some 49 lb on each square foot of wing. criticalMach is not
// named, so it keeps the default of BodyConstants, unlike in the jet records, which set it.
constexpr BodyConstants kBody{.mass = 360,
                              .wingArea = 235,
                              .induced = 0.1062f,
                              .cd0 = 0.005f,
                              .bodyArea = 6,
                              .gearArea = 10,
                              .pullLoad = 3.5f,
                              .pushLoad = 1,
                              .roll = RollLaw::UpTo3,
                              .engine = {.kind = EngineLawKind::PowerLapse,
                                         .p0 = 2000,
                                         .c = 0.0286f,
                                         .vMin = 100,
                                         .altitude = EngineAltitude::PositionZ},
                              .probeDepth = 12.4f,
                              .groundPitchBias = 0.1f,
                              .brakePitch = 0.05f,
                              .groundPitchLo = -5000,
                              .groundPitchHi = 5000};

// Positions are offsets from the plane's reference point: x forward, y to the right, z down. This
// single engine sits 11 ft ahead on the centreline.
constexpr Vec3 kEngines[] = {{11, 0, 0}};
// The first two entries fire forward, their y offsets mirrored left and right. The third is a
// turret facing aft: its aim has x = -800 and z = -100, and since negative z is up, it points
// about 7 degrees above level.
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}, .type = 115},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}, .type = 115},
                                {.point = {-20, 0, -4}, .aim = {-800, 0, -100}, .turret = true, .cone = 0.966f}};
// One point on the centreline, behind the single engine.
constexpr Vec3 kSmokePoints[] = {{-22.38f, 0, 0}};
// Kept as a named constant at namespace scope because kGear refers to it and must not outlive it.
constexpr auto kGearRecords = TailWheelGear(90, 90, 1, 0, 3, 2);
// Rows are indexed by part key from 0. Keys 2 and 3 are the main legs, hinged 7.72 ft to either
// side and 1.25 ft below the reference point. Key 4, the nose leg on tricycle types, stays zero on
// this tail-wheel aircraft.
constexpr GearTable kGear{.records = kGearRecords,
                          .pivots = {{{1.33f, -1.28f, 2.13f},
                                      {1.33f, 1.28f, 2.13f},
                                      {0.14f, -7.72f, 1.25f},
                                      {0.14f, 7.72f, 1.25f},
                                      {0, 0, 0},
                                      {0, 0, 0},
                                      {0, 0, 0}}}};

// Under .gear only the main leg length is set; the remaining gear fields keep their defaults. The
// moving parts go in by address, so kGear has to be a lasting object defined above.
const ConstantBlock kBlock{.viewDistance = 180,
                           .engines = kEngines,
                           .refSpeedA = 600,
                           .refSpeedB = 641,
                           .cruiseSpeed = 400,
                           .cruiseFuelFlow = 0.098f,
                           .fuelFlow = 0.2f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3.5f},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .movingParts = &kGear,
                           .rails = &kMustangRails,
                           .guns = 4,
                           .roundsPerShot = 3,
                           .stations = kGuns,
                           .smokePoints = kSmokePoints};

}  // namespace

CIL10FlightModel::CIL10FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

// The same record serves a human and the AI, as there is no full model to choose.
void CIL10FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CIL10FlightModel::Body() { return kBody; }
