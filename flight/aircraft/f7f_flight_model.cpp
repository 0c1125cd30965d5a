// The F7F (type code 22), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// Defines the F7F, a twin-engined piston aircraft on the single-body model. The constructor writes
// the block to the plane, with engine, gun and smoke positions, while force computations use kBody
// and leave the block's tables aside. An engine position in kEngines is thus separate from the
// engine power in kBody, and moving one does not change the other.
constexpr BodyConstants kBody{
    .mass = 653,
    .wingArea = 430,
    .induced = 0.08606159f,
    .cd0 = 0.01f,
    .bodyArea = 5,
    .gearArea = 10,
    .pullLoad = 3.5f,
    .pushLoad = 1,
    .roll = RollLaw::UpTo3,
    .engine = {.kind = EngineLawKind::RatedAltitude, .p0 = 4200, .h0 = 9000, .c = 0.088f, .vMin = 400},
    .probeDepth = 10,
    .groundPitchBias = 0.1f,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000};

constexpr Vec3 kEngines[] = {{8, -9.95f, 0}, {8, 9.95f, 0}};
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}},
                                {.point = {50, -5.5f, 2}, .aim = {800, 5.5f, kF51SightAimHeight}}};
// Each point lies straight behind its engine, with the same y and z and x moved from 8 to -11.11.
// If an engine moves, its point has to be moved by hand.
constexpr Vec3 kSmokePoints[] = {{-11.11f, -9.95f, 0}, {-11.11f, 9.95f, 0}};

// The three stations in kGuns match the count of 3. No rails or moving parts are set, so those
// members keep their defaults.
const ConstantBlock kBlock{.viewDistance = 160,
                           .engines = kEngines,
                           .refSpeedA = 558,
                           .refSpeedB = 641,
                           .cruiseSpeed = 440,
                           .cruiseFuelFlow = 0.254f,
                           .fuelFlow = 0.425f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .guns = 3,
                           .roundsPerShot = 6,
                           .stations = kGuns,
                           .smokePoints = kSmokePoints};

}  // namespace

CF7FFlightModel::CF7FFlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CF7FFlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CF7FFlightModel::Body() { return kBody; }
