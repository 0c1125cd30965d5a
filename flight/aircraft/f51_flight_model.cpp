// The F-51 and OE-1 (type codes 1, 23), a full class: its single-body constants, on which
// the AI flies it, its full component constants, on which a human flies
// it, and its constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/full/full_model.h"
#include "flight/full/surface_sets.h"
#include "flight/gear/gear_table.h"
#include "sim/plane/plane_object.h"

namespace {

// Holds two descriptions of the same aircraft, a simple single-body one and a detailed one built
// from surfaces and power data. The constructor writes kBlock to the plane; each force computation
// then passes both descriptions to FullClassForces, so the choice between them is not made here.
// They share the body area through one expression, but other values, such as the mass, are entered
// separately in each. Tuning one description therefore does not in general tune the other.
constexpr BodyConstants kBody{.mass = 360,
                              .wingArea = 235,
                              .induced = 0.1062f,
                              .cd0 = 0.005f,
                              .bodyArea = 4.335f,
                              .gearArea = 10,
                              .pullLoad = 6.5f,
                              .pushLoad = 4,
                              .roll = RollLaw::UpTo3,
                              .engine = {.kind = EngineLawKind::PowerLapse,
                                         .p0 = 4000,
                                         .c = 0.08f,
                                         .vMin = 100,
                                         .altitude = EngineAltitude::PositionZ},
                              .probeDepth = 11.5f,
                              .probeDepthSlow = 12.5f,
                              .probeSlowSpeed = 10,
                              .groundPitchBias = 0.18f,
                              .brakePitch = 0.01f,
                              .groundPitchLo = -1000,
                              .groundPitchHi = 5000,
                              .arrest = ArrestLaw::Mustang,
                              .flatThrustOnGround = true};

constexpr Vec3 kEngines[] = {{10.75f, 0, 0}};
// Eight positional values with no field names at this point, so their order carries the meaning.
// Check the PitchLoop declaration before changing or inserting one.
constexpr PitchLoop kPitchLoop{25.6f, 65, 6.5f, 3, 0.9f, 125, 2, 4};
// Each station aims at the mirror of its own y, so all three lines cross the centre at the same
// distance. From x 50 to x 800 the halfway point is x 425, for the 5.5 offset as well as for 2.5.
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}},
                                {.point = {50, -5.5f, 2}, .aim = {800, 5.5f, kF51SightAimHeight}}};
// The parts close to 68.3 degrees but turn at the rates of a 70-degree swing.
constexpr auto kGearRecords = TailWheelGear(70, 68.3f, 1, 0, 3, 2);
// Pivots come in mirrored pairs, 0 and 1 at y -1 and 1, then 2 and 3 at y -5.94 and 5.94, with the
// negative side first. The indices 1, 0, 3, 2 given to TailWheelGear follow that order; reordering
// the pivots without them would pair swings with the wrong side. The last three places are unused
// and zero.
constexpr GearTable kGear{.records = kGearRecords,
                          .pivots = {{{0.64f, -1, 2.35f},
                                      {0.64f, 1, 2.35f},
                                      {0.02f, -5.94f, 1.76f},
                                      {0.02f, 5.94f, 1.76f},
                                      {0, 0, 0},
                                      {0, 0, 0},
                                      {0, 0, 0}}}};

// The gear is described in full, with springs, damping and wheel positions. The third wheel sits
// at x -15, behind the main pair at x 3.5, as fits a tail wheel. The pitch loop and gear table are
// passed by address and stay valid because both have static storage.
const ConstantBlock kBlock{.viewDistance = 130,
                           .engines = kEngines,
                           .refSpeedA = 558,
                           .refSpeedB = 641,
                           .cruiseSpeed = 469,
                           .cruiseFuelFlow = 0.104f,
                           .fuelFlow = 0.19f,
                           .rocketLaunchAngle = 0.03f,
                           .hold = kStandardHold,
                           .gear = {.mainSpring = 5500,
                                    .mainDamping = 278,
                                    .mainLength = 6.5f,
                                    .rightMain = {3.5f, 8, 1},
                                    .leftMain = {3.5f, -8, 1},
                                    .thirdSpring = 4000,
                                    .thirdDamping = 139,
                                    .thirdLength = 3.5f,
                                    .third = {-15, 0, 0.5f},
                                    .mainStrutStart = 3,
                                    .thirdStrutStart = 3},
                           .autopilot = kPropFighterAutopilot,
                           .pitchLoop = &kPitchLoop,
                           .steering = {5, 0.01f, 0.1f, 0.3f, 0.006f, 0.8f, 0.01f},
                           .movingParts = &kGear,
                           .rails = &kMustangRails,
                           .guns = 3,
                           .roundsPerShot = 6,
                           .stations = kGuns};

// The drag area is read from kBody, so both models use 4.335 and follow one edit. The base mass of
// 360 equals kBody.mass but is a separate literal, so a change there has to be repeated here.
const FullConstants kFull{.surfaces = kMustangSurfaces,
                          .power = {.baseMass = 360,
                                    .engine = EngineKind::Mustang,
                                    .propDrag = 20,
                                    .bodyDrag = kBody.bodyArea,
                                    .brakeFactor = 1,
                                    .mainFrictionCap = 0.4f}};

}  // namespace

CF51FlightModel::CF51FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

// Both constant sets go along on every call, so this method stays the same whether a human or the
// AI is flying.
void CF51FlightModel::ComputeForces(CPlaneObject* plane) { FullClassForces(kFull, kBody, *plane); }

const BodyConstants& CF51FlightModel::Body() { return kBody; }

// Exposes the detailed set by reference to the one static table; nothing is built per call, and
// the reference stays valid while the program runs.
const FullConstants& CF51FlightModel::Full() { return kFull; }
