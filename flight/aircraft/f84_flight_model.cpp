// The F-84 (type code 10), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "flight/gear/gear_table.h"
#include "sim/plane/plane_object.h"

namespace {

// Defines the F-84, a jet on the single-body model whose landing gear has moving parts. The
// constructor writes kBlock to the plane, including the address of the gear table; force
// computations then draw on kBody only. The gear therefore appears twice, as a drag area in kBody
// and as swings and pivots in kGear, and neither is derived from the other.
constexpr BodyConstants kBody{
    .mass = 424.15f,
    .wingArea = 325,
    .induced = 0.15391305f,
    .cd0 = 0.0075f,
    .bodyArea = 10,
    .gearArea = 10,
    .criticalMach = kJetWingCriticalMach,
    .pullLoad = 6.5f,
    .pushLoad = 4,
    .roll = RollLaw::UpTo3,
    .engine = {.kind = EngineLawKind::Jet, .c = 0.275f, .a = 6, .t0 = 7800, .ti = 300, .vLo = 100},
    .probeDepth = 10,
    .groundPitchBias = 0.1f,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000};

constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kF51SightAimHeight}, .type = 115},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kF51SightAimHeight}, .type = 115}};
// The record type is deduced from TricycleGear, so the number of records follows from that
// function. The indices run 0, 1, 2, 3 because the pivots below list the positive side of each
// pair first.
constexpr auto kGearRecords = TricycleGear(90, 90, 0, 1, 2, 3, -90);
// Pairs 0 and 1 at y 3 and -3, and 2 and 3 at y 8 and -8, mirror each other, while pivot 4 lies on
// the centre line ahead of them at x 12.75. Swapping the two sides here would also require
// swapping the indices passed to TricycleGear.
constexpr GearTable kGear{.records = kGearRecords,
                          .pivots = {{{-1.2f, 3, 0.36f},
                                      {-1.2f, -3, 0.36f},
                                      {-0.95f, 8, -0.03f},
                                      {-0.95f, -8, -0.03f},
                                      {12.75f, 0, 1.12f},
                                      {0, 0, 0},
                                      {0, 0, 0}}}};

// The jet flag has to agree with the engine law in kBody, since nothing here derives one from the
// other.
const ConstantBlock kBlock{.viewDistance = 130,
                           .jet = 1,
                           .refSpeedA = 1004,
                           .refSpeedB = 897,
                           .cruiseSpeed = 790,
                           .cruiseFuelFlow = 0.739f,
                           .fuelFlow = 1.46f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3.5f},
                           .autopilot = kOtherAutopilot,
                           .steering = {5, 0.015f, 0.2f, 0.3f, 0.008f, 0.8f, 0.02f},
                           .movingParts = &kGear,
                           .rails = &kMustangRails,
                           .guns = 2,
                           .roundsPerShot = 3,
                           .stations = kGuns};

}  // namespace

CF84FlightModel::CF84FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CF84FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CF84FlightModel::Body() { return kBody; }
