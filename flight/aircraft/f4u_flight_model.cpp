// The F4U (type code 5), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// Defines the F4U, a piston fighter on the single-body model with a navy arrest law. Construction
// writes kBlock to the plane, and each force computation hands kBody to the body-force routine.
// The arrest law travels with kBody, so it belongs to the force side and not to the block that the
// constructor writes.
constexpr BodyConstants kBody{.mass = 295,
                              .wingArea = 314,
                              .induced = 0.25285715f,
                              .cd0 = 0.0043f,
                              .bodyArea = 4,
                              .gearArea = 10,
                              .pullLoad = 7.5f,
                              .pushLoad = 3,
                              .roll = RollLaw::UpTo3,
                              .engine = {.kind = EngineLawKind::PowerLapse,
                                         .p0 = 3000,
                                         .c = 0.085f,
                                         .vMin = 100,
                                         .altitude = EngineAltitude::PositionZ},
                              .probeDepth = 10,
                              .groundPitchBias = 0.1f,
                              .brakePitch = 0.05f,
                              .groundPitchLo = -5000,
                              .groundPitchHi = 5000,
                              .arrest = ArrestLaw::Navy};

constexpr Vec3 kEngines[] = {{11, 0, 0}};
// Both stations name type 115 explicitly, so a change to the GunStation default does not affect
// them. Each aims across the centre, from y -2.5 to 2.5 and the reverse.
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}, .type = 115},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}, .type = 115}};

// Unlike the aircraft that take kSingleBodySteering, this one spells out its steering, so edits to
// the shared set do not reach it. The seven values are positional: swapping two of them would
// still compile but change their meaning.
const ConstantBlock kBlock{.viewDistance = 160,
                           .engines = kEngines,
                           .refSpeedA = 558,
                           .refSpeedB = 652,
                           .cruiseSpeed = 315,
                           .cruiseFuelFlow = 0.085f,
                           .fuelFlow = 0.117f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3},
                           .autopilot = kOtherAutopilot,
                           .steering = {8, 0.015f, 0.4f, 0.3f, 0.005f, 1.5f, 0.02f},
                           .guns = 2,
                           .roundsPerShot = 8,
                           .stations = kGuns};

}  // namespace

// The pointer is dereferenced at once, so the plane must already exist when its model is
// constructed.
CF4UFlightModel::CF4UFlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CF4UFlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CF4UFlightModel::Body() { return kBody; }
