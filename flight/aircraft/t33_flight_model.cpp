// The T-33 (type code 28), a full class: its single-body constants, on which
// the AI flies it, its full component constants, on which a human flies
// it, and its constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/full/full_model.h"
#include "flight/full/surface_sets.h"
#include "flight/aircraft/shooting_star.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr BodyConstants kBody = ShootingStarAirframe(4000);
constexpr GearTable kGear = ShootingStarGear(0.61f, 0.96f);
const ConstantBlock kBlock = ShootingStarBlock(kGear, {642, 0.574f, 0, {10, 0.003f, 0.5f, 0.2f, 0.005f, 0.1f, 0.003f}});

const FullConstants kFull{.surfaces = kStraightJetSurfaces,
                          .power = {.baseMass = 248.7f,
                                    .a = -0.085f,
                                    .b = 1.1f,
                                    .c = 4000,
                                    .d = 500,
                                    .bodyDrag = kBody.bodyArea,
                                    .bodyDragRule = BodyDrag::MachRise,
                                    .brakeDrag = 20,
                                    .yawDamper = -0.5f,
                                    .carrierDeck = false}};

}  // namespace

CT33FlightModel::CT33FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CT33FlightModel::ComputeForces(CPlaneObject* plane) { FullClassForces(kFull, kBody, *plane); }

const BodyConstants& CT33FlightModel::Body() { return kBody; }

const FullConstants& CT33FlightModel::Full() { return kFull; }
