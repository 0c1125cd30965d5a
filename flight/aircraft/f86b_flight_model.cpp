// The F-86's second entry (type code 15), a single-body class: its force
// constants and its constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/aircraft/shared_airframes.h"
#include "flight/block/constant_block.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

// The lambda runs at compile time: it copies the shared heavy airframe and overrides two fields.
// Mass, areas, drag and the flat 6800 hp engine therefore follow any edit to kHeavyAirframe, while
// groundPitchBias goes from 0 there to 0.12 here.
constexpr BodyConstants kBody = [] {
  BodyConstants b = kHeavyAirframe;
  b.groundPitchBias = 0.12f;
  b.noFuelCutOff = true;
  return b;
}();

// A gun count of 0 goes with the absent stations list; to arm this type, set both together.
const ConstantBlock kBlock{.viewDistance = 150,
                           .refSpeedA = 600,
                           .refSpeedB = 641,
                           .cruiseSpeed = 283,
                           .cruiseFuelFlow = 1.026f,
                           .fuelFlow = 0.2f,
                           .hold = kStandardHold,
                           .gear = {.mainLength = 3.5f},
                           .autopilot = kOtherAutopilot,
                           .steering = kSingleBodySteering,
                           .rails = &kMustangRails,
                           .guns = 0,
                           .roundsPerShot = 3};

}  // namespace

CF86bFlightModel::CF86bFlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

// The force record is passed in directly, while kBlock reaches the plane through the constructor,
// so an edit to one does not touch the other.
void CF86bFlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CF86bFlightModel::Body() { return kBody; }
