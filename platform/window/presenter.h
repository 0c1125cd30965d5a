#pragma once
// Presentation of a finished 565 frame of any size (640x480 menus, 640x400
// flight): shown in the window scaled with its aspect kept, at most 60 times
// a second whatever the display's refresh (show_pace.h), with vsync where the
// renderer has it; headless runs are not paced. The main loop makes one pass
// per shown picture, and the flight model's control loops are tuned for steps
// of 1/60 s: a 120 or 144 Hz display must not run them faster. The frame is
// also what KELVO_CAPTURE writes.
//
// Present may be called many times in one main-loop pass (every blit to a
// windowed front buffer shows): the window is updated at most once per
// sixtieth of a second, and the last picture of the pass is shown when the
// pass ends, so the pass rate is at most 60 a second.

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
