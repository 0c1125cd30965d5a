// The F3D (type code 19), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// Sets up the F3D, a jet on the single-body model, from constants that are fixed at build time.
// Its constructor passes kBlock to the plane, and its force method passes kBody to the body-force
// routine on each call. Nothing links the two sets, so speeds and fuel flows in the block can be
// tuned without altering the force constants.
constexpr BodyConstants kBody{
    .mass = 565,
    .wingArea = 400,
    .induced = 0.084960006f,
    .cd0 = 0.036f,
    .bodyArea = 8,
    .gearArea = 10,
    .criticalMach = kJetWingCriticalMach,
    .pullLoad = 6.5f,
    .pushLoad = 4,
    .roll = RollLaw::UpTo3,
    .engine = {.kind = EngineLawKind::Jet, .c = 0.15f, .a = 7, .t0 = 6800, .ti = 300, .vLo = 100},
    .probeDepth = 10,
    .groundPitchBias = 0.1f,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000};

// The aim height is the shared F-51 value, so changing that constant moves the aim of these guns
// too. The y values swap sign between point and aim, which makes the two lines cross.
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}, .type = 115},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}, .type = 115}};

// Two stations are listed and the count is 2; the two must change together.
const ConstantBlock kBlock{.viewDistance = 130,
                           .jet = 1,
                           .refSpeedA = 600,
                           .refSpeedB = 641,
                           .cruiseSpeed = 572,
                           .cruiseFuelFlow = 0.698f,
                           .fuelFlow = 0.2f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3.5f},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .rails = &kMustangRails,
                           .guns = 2,
                           .roundsPerShot = 3,
                           .stations = kGuns};

}  // namespace

CF3DFlightModel::CF3DFlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CF3DFlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CF3DFlightModel::Body() { return kBody; }
