// The F9F and F-94 (type codes 2, 9), a single-body class: its force constants
// and its constant block.

#include "core/aircraft_type_table.h"
#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// Mass is in slugs, as in kHeavyAirframe: 395.03 slugs weigh about 12,710 lb, or some 55 lb on
// each square foot of wing. pullLoad and pushLoad are both written as positive numbers.
constexpr BodyConstants kBody{
    .mass = 395.03f,
    .wingArea = 232.8f,
    .induced = 0.08879599f,
    .cd0 = 0.023f,
    .bodyArea = 9,
    .gearArea = 10,
    .criticalMach = kJetWingCriticalMach,
    .pullLoad = 6.5f,
    .pushLoad = 4,
    .roll = RollLaw::UpTo3,
    .engine = {.kind = EngineLawKind::Jet, .c = 0.32f, .a = 9, .t0 = 6350, .ti = 300, .vLo = 400},
    .probeDepth = 10,
    .groundPitchBias = 0.1f,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000,
    .arrest = ArrestLaw::Navy};

// Two cannon converging 800 ft ahead on the line of the pipper: the F9F is
// flown from the F-80 cockpit, the F-94 from the F-51's, whose pipper lies
// higher.
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF80SightAimHeight}, .type = 115},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF80SightAimHeight}, .type = 115}};
// Differs from kGuns in the aim height alone. It must keep two entries, because the constructor
// swaps the table but leaves the block's gun count at 2.
constexpr GunStation kF94Guns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}, .type = 115},
                                   {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}, .type = 115}};

// This is the F9F's block as it stands and the starting point for the F-94's. The steering and
// bombs values are positional, so their meaning depends on the field order of the structs they
// fill.
const ConstantBlock kBlock{.viewDistance = 130,
                           .jet = 1,
                           .refSpeedA = 938,
                           .refSpeedB = 857,
                           .cruiseSpeed = 721,
                           .cruiseFuelFlow = 1.557f,
                           .fuelFlow = 2.741f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3.5f},
                           .autopilot = kOtherAutopilot,
                           .steering = {6, 0.015f, 0.2f, 0.3f, 0.012f, 3, 0.02f},
                           .rails = &kMustangRails,
                           .bombs = {5, 6.5f, 2, 2.4f},
                           .guns = 2,
                           .roundsPerShot = 3,
                           .stations = kGuns};

}  // namespace

// Reads the type code from the plane, so nAircraftType must be set before the model is built.
CF9FFlightModel::CF9FFlightModel(CPlaneObject* plane) {
  // Works on a copy because kBlock is const and serves both types; the next plane built must still
  // find the F9F's guns in it.
  ConstantBlock block = kBlock;
  // A type code other than the F-94's keeps kGuns.
  if (plane->nAircraftType == kF94TypeCode) block.stations = kF94Guns;
  WriteConstantBlock(*plane, block);
}

// There is no type test here: the F9F and F-94 fly on the same force constants and differ in their
// gun aim.
void CF9FFlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CF9FFlightModel::Body() { return kBody; }
