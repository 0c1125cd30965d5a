// The B-29 (type code 11), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// Gives the B-29 its numbers by two separate routes. Constructing the model writes kBlock to the
// plane, while each force computation passes kBody to the body-force routine, which works on that
// same plane. The tables are read-only and shared by the instances of the class, and the methods
// here reach a plane only through the pointer they are given.
constexpr BodyConstants kBody{.mass = 360,
                              .wingArea = 300,
                              .induced = 0.1062f,
                              .cd0 = 0.005f,
                              .bodyArea = 6,
                              .gearArea = 10,
                              .pullLoad = 3.5f,
                              .pushLoad = 1,
                              .roll = RollLaw::UpTo3,
                              .engine = {.kind = EngineLawKind::PowerLapse,
                                         .p0 = 2500,
                                         .c = 0.0286f,
                                         .vMin = 100,
                                         .altitude = EngineAltitude::PositionZ},
                              .probeDepth = 10,
                              .groundPitchBias = 0.1f,
                              .brakePitch = 0.05f,
                              .groundPitchLo = -5000,
                              .groundPitchHi = 5000};

constexpr Vec3 kEngines[] = {
    {16.3f, -31.06f, -0.46f}, {17.93f, -13.84f, 0}, {17.93f, 13.84f, 0}, {16.3f, 31.06f, -0.46f}};
constexpr GunStation kGuns[] = {
    {.point = {-50, 0, 0}, .aim = {-800, 0, 0}, .type = 115, .turret = true, .cone = 0.866f},
    {.point = {30, 3.5f, -10}, .aim = {800, -3.5f, -500}, .turret = true, .cone = 0.866f},
    {.point = {-30, 3.5f, -10}, .aim = {0, -3.5f, -400}, .turret = true, .cone = 0.34f}};
// The outer pair comes first, then the inner pair, whereas kEngines runs straight across the span.
// Index 1 is the engine at y -13.84 there but the point at y 31.08 here, so the two tables do not
// correspond by index.
constexpr Vec3 kSmokePoints[] = {
    {-1.31f, -31.08f, 0.28f}, {-1.31f, 31.08f, 0.28f}, {-9.18f, -13.89f, 0.97f}, {-9.18f, 13.89f, 0.97f}};

// The gun count is typed by hand and matches the three entries of kGuns, so adding or removing a
// station means changing both. Designated initialisers must also keep the order in which the
// struct declares its members.
const ConstantBlock kBlock{.viewDistance = 325,
                           .engines = kEngines,
                           .refSpeedA = 600,
                           .refSpeedB = 641,
                           .cruiseSpeed = 400,
                           .cruiseFuelFlow = 0.77f,
                           .fuelFlow = 0.2f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3.5f},
                           .hitHalfSize = {80, 100, 20},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .rails = &kMustangRails,
                           .guns = 3,
                           .roundsPerShot = 3,
                           .stations = kGuns,
                           .smokePoints = kSmokePoints};

}  // namespace

CB29FlightModel::CB29FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CB29FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CB29FlightModel::Body() { return kBody; }
