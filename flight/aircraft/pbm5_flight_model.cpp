// The PBM-5 (type code 18), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// 1616.6 slugs weigh about 52,010 lb, or some 33 lb on each square foot of wing. Roll uses the
// UpTo1_5 law, as the heavy airframe does, not the UpTo3 law of the smaller types.
constexpr BodyConstants kBody{.mass = 1616.6f,
                              .wingArea = 1600,
                              .induced = 0.061034486f,
                              .cd0 = 0.0125f,
                              .bodyArea = 37,
                              .gearArea = 50,
                              .pullLoad = 3.5f,
                              .pushLoad = 1,
                              .roll = RollLaw::UpTo1_5,
                              .engine = {.kind = EngineLawKind::PowerLapse,
                                         .p0 = 3400,
                                         .c = 0.06f,
                                         .vMin = 100,
                                         .altitude = EngineAltitude::PositionZ},
                              .probeDepth = 10,
                              .groundPitchBias = 0,
                              .brakePitch = 0.05f,
                              .groundPitchLo = -5000,
                              .groundPitchHi = 5000,
                              .noFuelCutOff = true};

// Two engines 11.69 ft to either side and, as negative z is up, 4.45 ft above the reference point.
constexpr Vec3 kEngines[] = {{8, -11.69f, -4.45f}, {8, 11.69f, -4.45f}};
// Two forward guns, then a turret facing aft whose aim rises 50 ft over 800 ft, a little under 4
// degrees above level.
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}},
                                {.point = {-50, 0, -2}, .aim = {-800, 0, -50}, .turret = true, .cone = 0.707f}};
// One point behind each engine: y and z repeat those of kEngines, and x lies 8 + 15.23 = 23.23 ft
// further aft. Move these along with the engines.
constexpr Vec3 kSmokePoints[] = {{-15.23f, -11.69f, -4.45f}, {-15.23f, 11.69f, -4.45f}};

// The gun count of 3 includes the turret and matches the three entries of kGuns. No moving parts
// are named, so that field keeps its default.
const ConstantBlock kBlock{.viewDistance = 325,
                           .engines = kEngines,
                           .refSpeedA = 400,
                           .refSpeedB = 350,
                           .cruiseSpeed = 263,
                           .cruiseFuelFlow = 0.579f,
                           .fuelFlow = 1,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3.5f},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .rails = &kMustangRails,
                           .guns = 3,
                           .roundsPerShot = 5,
                           .stations = kGuns,
                           .smokePoints = kSmokePoints};

}  // namespace

CPBM5FlightModel::CPBM5FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

// Adds to the plane's forces from kBody alone, whoever is flying; this class has no component
// model.
void CPBM5FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CPBM5FlightModel::Body() { return kBody; }
