// The F-82 (type code 8), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// Defines the F-82, a twin-engined piston fighter on the single-body model. Its constructor writes
// kBlock to the plane, and its force method hands kBody to the body-force routine each time it is
// called. Both sets have internal linkage, so the names kBody and kBlock can recur in the other
// aircraft files without clashing.
constexpr BodyConstants kBody{
    .mass = 497,
    .wingArea = 417.6f,
    .induced = 0.08362205f,
    .cd0 = 0.01f,
    .bodyArea = 2.4f,
    .gearArea = 10,
    .pullLoad = 3.5f,
    .pushLoad = 1,
    .roll = RollLaw::UpTo3,
    .engine = {.kind = EngineLawKind::RatedAltitude, .p0 = 3860, .h0 = 9000, .c = 0.12f, .vMin = 400},
    .probeDepth = 10,
    .groundPitchBias = 0.1f,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000};

constexpr Vec3 kEngines[] = {{10, -7.47f, -0.75f}, {10, 7.47f, -0.75f}};
// None of the stations names a type, so all three follow the GunStation default. The third starts
// further out, at y -5.5, and aims at y 5.5, which keeps its crossing point level with the others
// at x 425.
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}},
                                {.point = {50, -5.5f, 2}, .aim = {800, 5.5f, kF51SightAimHeight}}};
// Listed in the same order as kEngines, negative y first, so here the two tables do correspond by
// index. Keep that order when editing either one.
constexpr Vec3 kSmokePoints[] = {{-21.21f, -7.47f, -0.75f}, {-21.21f, 7.47f, -0.75f}};

// Steering is given locally as seven positional values, which keeps this aircraft independent of
// kSingleBodySteering.
const ConstantBlock kBlock{.viewDistance = 160,
                           .engines = kEngines,
                           .refSpeedA = 593,
                           .refSpeedB = 672,
                           .cruiseSpeed = 422,
                           .cruiseFuelFlow = 0.141f,
                           .fuelFlow = 0.441f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3},
                           .autopilot = kOtherAutopilot,
                           .steering = {5, 0.015f, 0.2f, 0.3f, 0.012f, 0.3f, 0.02f},
                           .guns = 3,
                           .roundsPerShot = 6,
                           .stations = kGuns,
                           .smokePoints = kSmokePoints};

}  // namespace

CF82FlightModel::CF82FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CF82FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CF82FlightModel::Body() { return kBody; }
