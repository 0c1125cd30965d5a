#include "sim/plane/plane_object.h"

// Moves the gear: this one switches it at once, down for a direction of +1
// and up otherwise, and ends the movement.
void CPlaneObject::AnimateGear() {
  fGear = fGearDirection == 1.0f ? 1.0f : 0.0f;
  bGearMoving = 0;
}
