#pragma once
// The display as the Direct3D framework sees it: one device, the primary,
// with the two 16-bit modes the game uses, and the desktop's mode.

#include <vector>

namespace platform {

struct DisplayModeSize {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
};

// The name under which the primary display is found.
inline constexpr const char* kPrimaryDisplayName = "Primary Display Driver";

// 640 x 480 x 16 and 640 x 400 x 16.
std::vector<DisplayModeSize> EnumerateDisplayModes();

// The desktop's size, at the 16-bit depth our display surfaces have.
DisplayModeSize DesktopDisplayMode();

}  // namespace platform
