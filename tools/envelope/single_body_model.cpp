/*
 * Forwards to AddBodyForces with the constants held by reference, which must outlive the model.
 */
#include "tools/envelope/single_body_model.h"

#include "flight/body/body_forces.h"

namespace envelope {

void CSingleBodyModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(body_, *plane); }

}  // namespace envelope
