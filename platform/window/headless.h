#pragma once
// Whether the program runs without a display: KELVO_HEADLESS=1, or no X11 or
// Wayland display to open. Headless runs use SDL's dummy drivers and send
// message boxes to standard error.

namespace platform {

bool IsHeadless();

}  // namespace platform
