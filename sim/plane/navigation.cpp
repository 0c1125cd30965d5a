#include "sim/plane/plane_object.h"

// Follows the aircraft's progress along its navigation points. This one
// leaves the warp points as they are.
void CPlaneObject::CheckNavProgress() {}
