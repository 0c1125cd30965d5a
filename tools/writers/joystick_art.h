#pragma once
// Stand-in art of the joystick page, "CustomJoyStick.bmp" (640 x 996): the
// 25 command names beside their boxes on a plain page (so the patch at box
// 0's place hides any marker), the words beside the small buttons, and below
// row 480 the marker, lever, button and zoom box frames.

#include "tools/writers/bmp_writer.h"

namespace writers {

Bmp8Image MakeJoystickPageArt();

}  // namespace writers
