#pragma once
// Runs a dialog modally inside the game window: each pass of its loop is a
// main-loop pass (so input scripts, captures and the pass limit go on),
// takes the window messages, runs due timers and shows the dialog. A quit
// request ends the dialog as Cancel and is passed on to the main loop.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog/dialog.h"
#include "platform/surface/pixel_buffer.h"
#include "platform/text/gdi_font.h"

namespace platform::dialog {

// Runs the dialog over the picture the window showed last (the page behind
// it stays in view around it) and shows that picture again when it ends;
// its result.
intptr_t RunModalDialog(const DialogTemplate& dialogTemplate, const DialogProc& proc, void* param);

// The dialogs' font: 13-pixel "MS Sans Serif".
const Font* DialogFont();
// A static text's lines: wrapped at spaces to its control's width in the
// dialog font, one a list row.
std::vector<std::string> StaticTextLines(const Control& control);

// Draws the dialog over the frame (565 pixels, 640 x 480).
void DrawDialog(Dialog& dialog, const PixelBuffer& frame);

}  // namespace platform::dialog
