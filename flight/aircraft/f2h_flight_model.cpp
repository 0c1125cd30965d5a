// The F2H (type code 20), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// Sets up the F2H as a jet flown on the single-body force model. The constructor writes kBlock to
// the plane, and ComputeForces later feeds kBody to the body-force routine. Being a jet is stated
// once for each route, by the engine law in kBody and by the jet flag in kBlock, and the two have
// to agree.
constexpr BodyConstants kBody{
    .mass = 410,
    .wingArea = 294,
    .induced = 0.08984772f,
    .cd0 = 0.013f,
    .bodyArea = 9,
    .gearArea = 10,
    .criticalMach = kJetWingCriticalMach,
    .pullLoad = 6.5f,
    .pushLoad = 4,
    .roll = RollLaw::UpTo3,
    .engine = {.kind = EngineLawKind::Jet, .c = 0.298f, .a = 5, .t0 = 6500, .ti = 300, .vLo = 100},
    .probeDepth = 10,
    .groundPitchBias = 0.1f,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000};

// The stations mirror each other about y 0, and each aims at the opposite side. Taken as straight
// lines from point to aim, both cross the centre at x 425, halfway between 50 and 800.
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}, .type = 115},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}, .type = 115}};

// No engine or smoke positions are listed, so those members keep their defaults.
const ConstantBlock kBlock{.viewDistance = 130,
                           .jet = 1,
                           .refSpeedA = 850,
                           .refSpeedB = 843,
                           .cruiseSpeed = 674,
                           .cruiseFuelFlow = 0.393f,
                           .fuelFlow = 0.918f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3.5f},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .rails = &kMustangRails,
                           .guns = 2,
                           .roundsPerShot = 3,
                           .stations = kGuns};

}  // namespace

CF2HFlightModel::CF2HFlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CF2HFlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CF2HFlightModel::Body() { return kBody; }
