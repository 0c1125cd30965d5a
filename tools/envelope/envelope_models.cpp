#include "tools/envelope/envelope_models.h"

#include "flight/body/body_forces.h"
#include "flight/full/full_model.h"

namespace envelope {

void CSingleBodyModel::ComputeForces(CPlaneObject* plane) { AddBodyForces(body_, *plane); }

void CFullModel::ComputeForces(CPlaneObject* plane) { FullClassForces(full_, body_, *plane); }

}  // namespace envelope
