// The AD-4 (type code 4), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// ComputeForces and Body both use this one table, so a change here reaches the forces and every
// reader of Body together. Members not named keep their defaults.
constexpr BodyConstants kBody{
    .mass = 373.02f,
    .wingArea = 400,
    .induced = 0.084960006f,
    .cd0 = 0.02f,
    .bodyArea = 10,
    .gearArea = 10,
    .pullLoad = 6.5f,
    .pushLoad = 4,
    .roll = RollLaw::UpTo3,
    .engine = {.kind = EngineLawKind::RatedAltitude, .p0 = 3050, .h0 = 9000, .c = 0.028f, .vMin = 400},
    .probeDepth = 10,
    .groundPitchBias = 0.1f,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000,
    .arrest = ArrestLaw::Navy};

constexpr Vec3 kEngines[] = {{12, 0, 0}};
// The two stations mirror each other in y, and each aim has the opposite sign of its point, so the
// lines of fire slant toward each other.
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}, .type = 115},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}, .type = 115}};

// Reaches a plane only when its model is constructed, unlike kBody, which is passed at each force
// computation. The value of guns matches the two rows of kGuns; change them together.
const ConstantBlock kBlock{.viewDistance = 90,
                           .engines = kEngines,
                           .refSpeedA = 422,
                           .refSpeedB = 503,
                           .cruiseSpeed = 285,
                           .cruiseFuelFlow = 0.093f,
                           .fuelFlow = 0.153f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3},
                           .autopilot = kPropFighterAutopilot,
                           .steering = {5, 0.01f, 0.1f, 0.3f, 0.006f, 0.8f, 0.01f},
                           .rails = &kMustangRails,
                           .guns = 2,
                           .roundsPerShot = 3,
                           .stations = kGuns};

}  // namespace

// The values are stored in the plane, which must therefore exist before its model does.
CAD4FlightModel::CAD4FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CAD4FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

// Returns the table itself, which lives as long as the program.
const BodyConstants& CAD4FlightModel::Body() { return kBody; }
