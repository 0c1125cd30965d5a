// The B-26 (type code 12), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/aircraft/shared_airframes.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "flight/gear/gear_table.h"
#include "sim/plane/plane_object.h"

namespace {

// Takes the shared heavy airframe unchanged, so an edit to kHeavyAirframe changes this aircraft
// too. A value meant for this type alone has to be set on this copy.
constexpr BodyConstants kBody = kHeavyAirframe;

// The engines sit at equal distances either side of y 0. kSmokePoints repeats the pair at almost
// the same y but 19.98 lower in x, so moving an engine means moving its smoke point as well.
constexpr Vec3 kEngines[] = {{8.27f, -9.2f, 0.55f}, {8.27f, 9.2f, 0.55f}};
// One list holds both kinds of station. The first six form three mirrored pairs at y 2.5, 5.5 and
// 8.5, each aimed toward the opposite side; the last four set turret and aim toward negative x,
// one pair upward as well, since z points down.
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}},
                                {.point = {50, -5.5f, 2}, .aim = {800, 5.5f, kF51SightAimHeight}},
                                {.point = {50, 5.5f, 2}, .aim = {800, -5.5f, kF51SightAimHeight}},
                                {.point = {50, -8.5f, 2}, .aim = {800, 8.5f, kF51SightAimHeight}},
                                {.point = {50, 8.5f, 2}, .aim = {800, -8.5f, kF51SightAimHeight}},
                                {.point = {-20, -0.5f, -6}, .aim = {-800, 0, -150}, .turret = true, .cone = 0.966f},
                                {.point = {-20, 0.5f, -6}, .aim = {-800, 0, -150}, .turret = true, .cone = 0.966f},
                                {.point = {-45, -0.5f, 0}, .aim = {-800, 0, 0}, .turret = true, .cone = 0.966f},
                                {.point = {-45, 0.5f, 0}, .aim = {-800, 0, 0}, .turret = true, .cone = 0.966f}};
constexpr Vec3 kSmokePoints[] = {{-11.71f, -9.18f, 0.57f}, {-11.71f, 9.18f, 0.57f}};
constexpr GearRecord kGearRecords[] = {GearSwing(2, 0.05f, 0.45f, 1, -90, 0, 90, true, false, false, false),
                                       GearSwing(0, 0.5f, 0.8f, 1, -90, 0, 90, true, false, false, false),
                                       GearSwing(1, 0.65f, 0.95f, 1, -90, 0, 90, true, false, false, false)};
// The first three pivots carry positions, as many as there are gear records: a pair mirrored in y
// and one at y 0. The other four are zero.
constexpr GearTable kGear{
    .records = kGearRecords,
    .travelTime = 5,
    .pivots = {
        {{-3.61f, 9.24f, 1.8f}, {-3.61f, -9.24f, 1.8f}, {11.6f, 0, 1.8f}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}};

// The value of guns counts fixed and turret stations together, 6 + 4 = 10, so adding or removing a
// row of kGuns means changing it too.
const ConstantBlock kBlock{.viewDistance = 200,
                           .engines = kEngines,
                           .refSpeedA = 422,
                           .refSpeedB = 503,
                           .cruiseSpeed = 367,
                           .cruiseFuelFlow = 0.872f,
                           .fuelFlow = 0.386f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3.5f},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .movingParts = &kGear,
                           .rails = &kMustangRails,
                           .guns = 10,
                           .roundsPerShot = 5,
                           .stations = kGuns,
                           .smokePoints = kSmokePoints};

}  // namespace

CB26FlightModel::CB26FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

// Works from kBody directly, so nothing in kBlock is handed over here.
void CB26FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CB26FlightModel::Body() { return kBody; }
