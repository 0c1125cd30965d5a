// The La-7 (type code 24), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/aircraft/shared_airframes.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// 181 slugs weigh about 5,820 lb, or some 23 lb on each square foot of wing. The RatedAltitude
// engine takes its rated altitude h0 besides the power p0, which the PowerLapse engine of the
// IL-10 does without.
constexpr BodyConstants kBody{
    .mass = 181,
    .wingArea = 250,
    .induced = 0.1295122f,
    .cd0 = 0.01f,
    .bodyArea = 3,
    .gearArea = 10,
    .pullLoad = 3.5f,
    .pushLoad = 1,
    .roll = RollLaw::UpTo3,
    .engine = {.kind = EngineLawKind::RatedAltitude, .p0 = 1850, .h0 = 10000, .c = 0.02f, .vMin = 400},
    .probeDepth = 10,
    .groundPitchBias = 0.1f,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000};

// A single engine on the centreline, 9 ft ahead of the reference point.
constexpr Vec3 kEngines[] = {{9, 0, 0}};

// Six forward guns in three pairs, converging 800 ft ahead on the line of
// the F-51 cockpit's pipper, the cockpit the La-7 is flown from.
constexpr GunStation kGuns[] = {
    {.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}}, {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}},
    {.point = {50, -5.5f, 2}, .aim = {800, 5.5f, kF51SightAimHeight}}, {.point = {50, 5.5f, 2}, .aim = {800, -5.5f, kF51SightAimHeight}},
    {.point = {50, -8.5f, 2}, .aim = {800, 8.5f, kF51SightAimHeight}}, {.point = {50, 8.5f, 2}, .aim = {800, -8.5f, kF51SightAimHeight}}};

// The gun count of 6 matches the six entries of kGuns; change the two together. No rails, moving
// parts or smoke points are named, so those fields keep their defaults.
const ConstantBlock kBlock{.viewDistance = 160,
                           .engines = kEngines,
                           .refSpeedA = 547,
                           .refSpeedB = 627,
                           .cruiseSpeed = 422,
                           .cruiseFuelFlow = 0.096f,
                           .fuelFlow = 0.175f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .guns = 6,
                           .roundsPerShot = 6,
                           .stations = kGuns};

}  // namespace

// Construction is what gives the plane the La-7's block; the model object itself stores none of
// these numbers.
CLa7FlightModel::CLa7FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CLa7FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

// Returns the very record ComputeForces flies on, so a caller sees the numbers in use. The
// reference stays valid for the whole run.
const BodyConstants& CLa7FlightModel::Body() { return kBody; }
