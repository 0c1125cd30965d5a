#pragma once
// Drawn pictures of the menu stand-ins until the real page art is loaded:
// the mouse-cursor arrow and a menu page with the program's title.

namespace platform {
class DisplayDevice;
class Surface;
}  // namespace platform

inline constexpr int kStandInCursorWidth = 12;
inline constexpr int kStandInCursorHeight = 19;

// The arrow on black, which is the picture's source colour key.
platform::Surface* MakeStandInCursor(platform::DisplayDevice* device);

// A 640 x 480 page: a dark blue gradient, the title and a hint.
platform::Surface* MakeStandInPage(platform::DisplayDevice* device);
