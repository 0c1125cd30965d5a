#pragma once
// Runs a dialog modally inside the game window: each pass of its loop is a
// main-loop pass (so input scripts, captures and the pass limit go on),
// takes the window messages, runs due timers and shows the dialog. A quit
// request ends the dialog as Cancel and is passed on to the main loop.

#include <cstdint>

#include "platform/dialog/dialog.h"
#include "platform/surface/pixel_buffer.h"

namespace platform::dialog {

intptr_t RunModalDialog(const DialogTemplate& dialogTemplate, const DialogProc& proc, void* param);

// Draws the dialog over the frame (565 pixels, 640 x 480).
void DrawDialog(Dialog& dialog, const PixelBuffer& frame);

}  // namespace platform::dialog
