// The Po-2 (type code 26), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// 47 slugs weigh about 1,510 lb, or some 15 lb on each square foot of wing. The cd0 of 0.07 is
// over twice the heavy airframe's 0.03, which makes this a high-drag, 100 hp aircraft.
constexpr BodyConstants kBody{
    .mass = 47,
    .wingArea = 100,
    .induced = 0.037766714f,
    .cd0 = 0.07f,
    .bodyArea = 10,
    .gearArea = 10,
    .pullLoad = 3.5f,
    .pushLoad = 1,
    .roll = RollLaw::UpTo3,
    .engine = {.kind = EngineLawKind::RatedAltitude, .p0 = 100, .h0 = 10000, .c = 0.003f, .vMin = 50},
    .probeDepth = 10,
    .groundPitchBias = 0.1f,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000};

// A single engine on the centreline, 7 ft ahead of the reference point.
constexpr Vec3 kEngines[] = {{7, 0, 0}};

// The gun count of 0 goes with the missing stations list; set both to arm the aircraft. Rails are
// not named either, so they keep their default.
const ConstantBlock kBlock{.viewDistance = 160,
                           .engines = kEngines,
                           .refSpeedA = 211,
                           .refSpeedB = 100,
                           .cruiseSpeed = 145,
                           .cruiseFuelFlow = 0.096f,
                           .fuelFlow = 0.175f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .guns = 0,
                           .roundsPerShot = 6};

}  // namespace

CPo2FlightModel::CPo2FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CPo2FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

// Static storage backs this reference, so a caller may keep it.
const BodyConstants& CPo2FlightModel::Body() { return kBody; }
