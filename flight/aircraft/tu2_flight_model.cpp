// The Tu-2 (type code 27), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/aircraft/shared_airframes.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr BodyConstants kBody = kHeavyAirframe;

constexpr Vec3 kEngines[] = {{8, -7.95f, 0.9f}, {8, 7.95f, 0.9f}};
constexpr GunStation kGuns[] = {{.point = {50, -3.5f, 2.5f}, .aim = {800, 3.5f, 19}, .type = 115},
                                {.point = {50, 3.5f, 2.5f}, .aim = {800, -3.5f, 19}, .type = 115},
                                {.point = {30, 0, -12.5f}, .aim = {-800, 0, -200}, .turret = true, .cone = 0.866f},
                                {.point = {-20, 0.5f, -8.5f}, .aim = {-800, 0, -100}, .turret = true, .cone = 0.966f},
                                {.point = {-30, 0, 8.5f}, .aim = {-800, 0, 200}, .turret = true, .cone = 0.866f}};
// Same y and z as the hubs, but 15.42 ft further back (8 + 7.42).
constexpr Vec3 kSmokePoints[] = {{-7.42f, -7.95f, 0.9f}, {-7.42f, 7.95f, 0.9f}};

// pitchLoop and movingParts stay null, so the writer skips both groups. The gear springs and
// dampings stay 0; the ground contact of this class works from kBody's probe depths instead.
const ConstantBlock kBlock{.viewDistance = 175,
                           .engines = kEngines,
                           .refSpeedA = 600,
                           .refSpeedB = 641,
                           .cruiseSpeed = 337,
                           .cruiseFuelFlow = 0.78f,
                           .fuelFlow = 1.376f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3.5f},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .rails = &kMustangRails,
                           .guns = 5,
                           .roundsPerShot = 1,
                           .stations = kGuns,
                           .smokePoints = kSmokePoints};

}  // namespace

CTu2FlightModel::CTu2FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CTu2FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CTu2FlightModel::Body() { return kBody; }
