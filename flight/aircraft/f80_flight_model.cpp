// The F-80 (type code 3), a full class flying on the simplified single-body
// build-up: its force constants and its constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/aircraft/shooting_star.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr BodyConstants kBody = ShootingStarAirframe(4500);
constexpr GearTable kGear = ShootingStarGear(0.21f, 0.46f);
const ConstantBlock kBlock =
    ShootingStarBlock(kGear, {729, 0.77f, 0.059f, {16, 0.003f, 0.5f, 0.2f, 0.008f, 3, 0.003f}});

}  // namespace

CF80FlightModel::CF80FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CF80FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CF80FlightModel::Body() { return kBody; }
