#pragma once
// Stand-in art of the set-up page, "SetupMenu.bmp" (640 x 996): the labelled
// boxes, the sliders with their arrows and active bars, the words beside the
// small "previous" and "main" buttons, and below row 480 the frames of the
// buttons, boxes, knob, silent bar and confirm lever where the page's items
// take them.

#include "tools/writers/bmp_writer.h"

namespace writers {

Bmp8Image MakeSetupPageArt();

}  // namespace writers
