/*
 * Flies a plane on the forces of its single-body constants alone.
 */
#include "tools/envelope/envelope_models.h"

#include "flight/body/body_forces.h"

namespace envelope {

void CSingleBodyModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(body_, *plane); }

}  // namespace envelope
