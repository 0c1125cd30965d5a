// The T-33 (type code 28), a full class flying on the simplified single-body
// build-up: its force constants and its constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/aircraft/shooting_star.h"
#include "flight/body/body_forces.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr BodyConstants kBody = ShootingStarAirframe(4000);
constexpr GearTable kGear = ShootingStarGear(0.61f, 0.96f);
const ConstantBlock kBlock = ShootingStarBlock(kGear, {642, 0.574f, 0, {10, 0.003f, 0.5f, 0.2f, 0.005f, 0.1f, 0.003f}});

}  // namespace

CT33FlightModel::CT33FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CT33FlightModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(kBody, *plane); }

const BodyConstants& CT33FlightModel::Body() { return kBody; }
