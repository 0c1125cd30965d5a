// The C-54 (type code 13), a single-body class: its force constants and its
// constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/aircraft/shared_airframes.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "flight/gear/gear_table.h"
#include "sim/plane/plane_object.h"

namespace {

// Builds the C-54 from the shared heavy airframe with its own ground values, and adds a seven-part
// landing gear. The constructor writes kBlock to the plane, and with it the address of the gear
// table; force computations then work from kBody. The two sets are independent, so editing a gear
// length in the block does not move the probe depth used for the forces.
constexpr BodyConstants kBody = [] {
  BodyConstants b = kHeavyAirframe;
  b.probeDepth = 15.5f;
  // These two limits form a symmetric range and are overridden together; changing one alone would
  // make the range lopsided about zero.
  b.groundPitchLo = -2500;
  b.groundPitchHi = 2500;
  return b;
}();

constexpr Vec3 kEngines[] = {
    {10, -26.34f, 0.45f}, {10.5f, -12.15f, 2.28f}, {10.5f, 12.15f, 2.28f}, {10, 26.34f, 0.45f}};
// Ordered as outer pair, then inner pair, unlike kEngines, which runs from y -26.34 to y 26.34.
// Entry 1 is the outer point at y 26.34 here but the inner engine at y -12.15 there.
constexpr Vec3 kSmokePoints[] = {
    {1.48f, -26.34f, 0.45f}, {1.48f, 26.34f, 0.45f}, {1.75f, -12.15f, 2.28f}, {1.75f, 12.15f, 2.28f}};
// The swings fall into two groups. Parts 0 to 3 use the range 0.05 to 0.25 and parts 4 to 6 use
// 0.25 to 0.95, so the second range begins where the first ends. Moving the 0.25 in one group
// alone would open a gap or an overlap.
constexpr GearRecord kGearRecords[] = {GearSwing(0, 0.05f, 0.25f, 0, 0, -90, -90, true, false, false, false),
                                       GearSwing(1, 0.05f, 0.25f, 0, 0, 90, 90, true, false, false, false),
                                       GearSwing(2, 0.05f, 0.25f, 0, 0, -90, -90, true, false, false, false),
                                       GearSwing(3, 0.05f, 0.25f, 0, 0, 90, 90, true, false, false, false),
                                       GearSwing(5, 0.25f, 0.95f, 1, 90, 0, -90, false, false, false, false),
                                       GearSwing(4, 0.25f, 0.95f, 1, 90, 0, -90, false, false, false, false),
                                       GearSwing(6, 0.25f, 0.95f, 1, 90, 0, -90, false, false, false, false)};
// Pivots 0 and 3 mirror each other at y -11.21 and 11.21, and 1 and 2 at y -13.72 and 13.72. Their
// records carry opposite angles, for example -90 for part 0 and 90 for part 3, so mirrored parts
// turn opposite ways.
constexpr GearTable kGear{.records = kGearRecords,
                          .pivots = {{{8.31f, -11.21f, 4.71f},
                                      {8.31f, -13.72f, 4.71f},
                                      {8.31f, 13.72f, 4.71f},
                                      {8.31f, 11.21f, 4.71f},
                                      {6.12f, -12.5f, 3.01f},
                                      {6.12f, 12.5f, 3.01f},
                                      {26.78f, 0.18f, 4.52f}}}};

// The main gear positions at y 12.5 and -12.5 line up with pivots 5 and 4 of kGear. They are
// separate numbers, so a change to the gear's track has to be made in both places.
const ConstantBlock kBlock{.viewDistance = 325,
                           .engines = kEngines,
                           .refSpeedA = 600,
                           .refSpeedB = 641,
                           .cruiseSpeed = 297,
                           .cruiseFuelFlow = 0.407f,
                           .fuelFlow = 0.2f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 6.5f, .rightMain = {2, 12.5f, 7.5f}, .leftMain = {2, -12.5f, 7.5f}},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .movingParts = &kGear,
                           .rails = &kMustangRails,
                           .guns = 0,
                           .roundsPerShot = 3,
                           .smokePoints = kSmokePoints};

}  // namespace

CC54FlightModel::CC54FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CC54FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CC54FlightModel::Body() { return kBody; }
