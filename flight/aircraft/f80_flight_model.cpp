// The F-80 (type code 3), a full class: its single-body constants, on which
// the AI flies it, its full component constants, on which a human flies
// it, and its constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/full/full_model.h"
#include "flight/full/surface_sets.h"
#include "flight/aircraft/shooting_star.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr BodyConstants kBody = ShootingStarAirframe(4500);
constexpr GearTable kGear = ShootingStarGear(0.21f, 0.46f);
const ConstantBlock kBlock =
    ShootingStarBlock(kGear, {729, 0.77f, 0.059f, {16, 0.003f, 0.5f, 0.2f, 0.008f, 3, 0.003f}});

// Static thrust as on the single-body build-up, so that both models fly one
// engine.
const FullConstants kFull{.surfaces = kStraightJetSurfaces,
                          .power = {.baseMass = 248.7f,
                                    .a = -0.1415f,
                                    .b = 1.1f,
                                    .c = kBody.engine.t0,
                                    .d = 500,
                                    .bodyDrag = kBody.bodyArea,
                                    .bodyDragRule = BodyDrag::StopDouble,
                                    .brakeDrag = 20,
                                    .yawDamper = -0.5f}};

}  // namespace

CF80FlightModel::CF80FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CF80FlightModel::ComputeForces(CPlaneObject* plane) { FullClassForces(kFull, kBody, *plane); }

const BodyConstants& CF80FlightModel::Body() { return kBody; }

const FullConstants& CF80FlightModel::Full() { return kFull; }
