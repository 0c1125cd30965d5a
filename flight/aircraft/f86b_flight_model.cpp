// The F-86's second entry (type code 15), a single-body class: its force constants and
// its constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr BodyConstants kBody{.mass = 1305.6f,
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
                              .groundPitchBias = 0.12f,
                              .brakePitch = 0.05f,
                              .groundPitchLo = -5000,
                              .groundPitchHi = 5000,
                              .noFuelCutOff = true};

const ConstantBlock kBlock{.viewDistance = 150,
                           .refSpeedA = 600,
                           .refSpeedB = 641,
                           .cruiseSpeed = 283,
                           .cruiseFuelFlow = 1.026f,
                           .fuelFlow = 0.2f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3.5f},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .rails = &kMustangRails,
                           .guns = 0,
                           .roundsPerShot = 3};

}  // namespace

CF86bFlightModel::CF86bFlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CF86bFlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CF86bFlightModel::Body() { return kBody; }
