#include "sim/plane/plane_object.h"

// Steers toward vTargetPoint. This one leaves the controls as the pilot set
// them.
void CPlaneObject::Autopilot() {}
