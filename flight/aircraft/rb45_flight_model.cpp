// The RB-45 (type code 16), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// 1554 slugs weigh about 50,000 lb, or some 43 lb on each square foot of wing. It takes the jets'
// load limits of 6.5 and 4 and their UpTo3 roll law, not the figures of the heavy airframe.
constexpr BodyConstants kBody{
    .mass = 1554,
    .wingArea = 1175,
    .induced = 0.06772959f,
    .cd0 = 0.0138f,
    .bodyArea = 15,
    .gearArea = 10,
    .criticalMach = kJetWingCriticalMach,
    .pullLoad = 6.5f,
    .pushLoad = 4,
    .roll = RollLaw::UpTo3,
    .engine = {.kind = EngineLawKind::Jet, .c = 0.02f, .a = 4, .t0 = 23280, .ti = 500, .vHi = 1019},
    .probeDepth = 10,
    .groundPitchBias = 0.01f,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000};

// Two turrets side by side, 0.5 ft off the centreline and 50 ft aft, both aimed straight back and
// level.
constexpr GunStation kGuns[] = {{.point = {-50, -0.5f, 0}, .aim = {-800, 0, 0}, .turret = true, .cone = 0.1f},
                                {.point = {-50, 0.5f, 0}, .aim = {-800, 0, 0}, .turret = true, .cone = 0.1f}};
// A mirrored pair 15.53 ft to either side and 1.72 ft above the reference point, since negative z
// is up.
constexpr Vec3 kSmokePoints[] = {{-13.7f, -15.53f, -1.72f}, {-13.7f, 15.53f, -1.72f}};

// Both guns are turrets, so the gun count of 2 leaves nothing firing forward. It must stay equal
// to the number of entries in kGuns.
const ConstantBlock kBlock{.viewDistance = 275,
                           .jet = 1,
                           .refSpeedA = 600,
                           .refSpeedB = 641,
                           .cruiseSpeed = 591,
                           .cruiseFuelFlow = 2.159f,
                           .fuelFlow = 3.5f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3.5f},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .rails = &kMustangRails,
                           .guns = 2,
                           .roundsPerShot = 5,
                           .stations = kGuns,
                           .smokePoints = kSmokePoints};

}  // namespace

CRB45FlightModel::CRB45FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CRB45FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CRB45FlightModel::Body() { return kBody; }
