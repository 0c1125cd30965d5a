#include "sim/plane/plane_object.h"

// Turns the frame's joystick buttons into flight commands. This one acts on
// none.
void CPlaneObject::HandleKeyCommand(CGame* game, int16_t buttons) {}
