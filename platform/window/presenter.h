#pragma once
// Presentation of a finished 565 frame of any size (640x480 menus, 640x400
// flight): shown in the window scaled with its aspect kept, paced by the
// display's vsync or, without vsync, to 60 Hz; headless runs are not paced.
// The frame is also what KELVO_CAPTURE writes.
//
// Present may be called many times in one main-loop pass (every blit to a
// windowed front buffer shows): the window is updated at most once per
// display frame, and the last picture of the pass is shown when the pass
// ends, so the pass rate stays the display's.

#include "platform/surface/pixel_buffer.h"

namespace platform {

// Returns false only for a buffer that is not a 16-bit picture.
bool Present(const PixelBuffer& rgb565);

// At the end of each main-loop pass: shows a picture presented since the last
// show. True when a picture was presented or shown again since the last call
// (the pass drew something).
bool FinishPassPresentation();

// The window was resized, uncovered or restored: the last picture is shown
// again at the end of this pass, whether or not the game draws a new one.
void ShowLastPictureAgain();

}  // namespace platform
