// The C-119 (type code 14), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/aircraft/shared_airframes.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "flight/gear/gear_table.h"
#include "sim/plane/plane_object.h"

namespace {

// Describes the C-119 as a variation on a shared heavy airframe and applies it in two steps. The
// constructor writes kBlock, including the address of the gear table, to the plane; later force
// computations use kBody alone. A change to the shared airframe therefore reaches the forces here,
// except for the field that is overridden locally.
constexpr BodyConstants kBody = [] {
  // Works on a local copy, so the override leaves kHeavyAirframe itself untouched. The lambda is
  // called on the spot, which lets kBody be both adjusted and constexpr.
  BodyConstants b = kHeavyAirframe;
  b.probeDepth = 15.5f;
  return b;
}();

constexpr Vec3 kEngines[] = {{10, -14.5f, -1}, {10, 14.5f, -1}};
// Both points share their y of 14.5 to either side with the engines and lie 62 units behind them,
// from x 10 to x -52.
constexpr Vec3 kSmokePoints[] = {{-52, -14.5f, -7.36f}, {-52, 14.5f, -7.36f}};
// The first arguments 1, 0 and 2 correspond to the three filled pivots in kGear. All three swings
// use the same range, 0.05 to 0.95, and the same angles, so they differ only in that index.
constexpr GearRecord kGearRecords[] = {GearSwing(1, 0.05f, 0.95f, 1, 90, 0, -90, true, false, false, false),
                                       GearSwing(0, 0.05f, 0.95f, 1, 90, 0, -90, true, false, false, false),
                                       GearSwing(2, 0.05f, 0.95f, 1, 90, 0, -90, true, false, false, false)};
// The pivot array has seven places; the four that no record here names are filled with zeros.
// Moving a pivot to another place means changing the matching index in kGearRecords.
constexpr GearTable kGear{.records = kGearRecords,
                          .pivots = {{{2.46f, -14.54f, -1.01f},
                                      {2.46f, 14.54f, -1.01f},
                                      {26.93f, 0, 4.28f},
                                      {0, 0, 0},
                                      {0, 0, 0},
                                      {0, 0, 0},
                                      {0, 0, 0}}}};

// No stations are given, in step with a gun count of 0. The gear table is passed by address, which
// stays valid because kGear has static storage.
const ConstantBlock kBlock{.viewDistance = 320,
                           .engines = kEngines,
                           .refSpeedA = 450,
                           .refSpeedB = 400,
                           .cruiseSpeed = 293,
                           .cruiseFuelFlow = 0.401f,
                           .fuelFlow = 0.2f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 7.5f},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .movingParts = &kGear,
                           .rails = &kMustangRails,
                           .guns = 0,
                           .roundsPerShot = 3,
                           .smokePoints = kSmokePoints};

}  // namespace

CC119FlightModel::CC119FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CC119FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CC119FlightModel::Body() { return kBody; }
