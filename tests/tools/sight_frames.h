#pragma once
// Synthetic cockpit frames for the screen player's tests: sky over ground at
// a bank, the sight's ring and the target marker's square, in the colours
// the game draws them.

#include <cmath>
#include <cstdint>

#include "tools/frame_probe/rgb_picture.h"

namespace sight_frames {

inline constexpr uint8_t kSky[3] = {90, 140, 235};

inline void Paint(frame_probe::RgbPicture& picture, int x, int y, uint8_t r, uint8_t g, uint8_t b) {
  if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) return;
  uint8_t* p = &picture.png.rgb[(static_cast<size_t>(y) * picture.Width() + x) * 3];
  p[0] = r, p[1] = g, p[2] = b;
}

// A frame of the given size, sky above a horizon through (centreX,
// centreY), tilted as a bank of `degrees` (left wing down positive) shows
// it, ground beyond it.
inline frame_probe::RgbPicture Horizon(int width, int height, double degrees, double centreX, double centreY) {
  frame_probe::RgbPicture picture;
  picture.png.width = width;
  picture.png.height = height;
  picture.png.rgb.resize(static_cast<size_t>(width) * height * 3);
  const double bank = degrees * M_PI / 180.0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool sky = (x - centreX) * std::sin(bank) - (y - centreY) * std::cos(bank) > 0;
      Paint(picture, x, y, sky ? kSky[0] : 96, sky ? kSky[1] : 112, sky ? kSky[2] : 64);
    }
  }
  return picture;
}

// The sight's yellow ring, 19 pixels round its centre.
inline void AddRing(frame_probe::RgbPicture& picture, double cx, double cy) {
  for (int y = int(cy) - 22; y <= int(cy) + 22; ++y) {
    for (int x = int(cx) - 22; x <= int(cx) + 22; ++x) {
      if (std::abs(std::hypot(x - cx, y - cy) - 19) < 1.2) Paint(picture, x, y, 255, 220, 60);
    }
  }
}

struct Colour {
  uint8_t r, g, b;
};
// The marker's orange, which is yellow enough to pass for the sight's.
inline constexpr Colour kMarkerOrange{240, 180, 60};

// The marker's square outline, 25 pixels across.
inline void AddMarker(frame_probe::RgbPicture& picture, int cx, int cy, Colour c = kMarkerOrange) {
  for (int k = -12; k <= 12; ++k) {
    for (int t = 0; t < 2; ++t) {
      Paint(picture, cx + k, cy - 12 + t, c.r, c.g, c.b), Paint(picture, cx + k, cy + 11 + t, c.r, c.g, c.b);
      Paint(picture, cx - 12 + t, cy + k, c.r, c.g, c.b), Paint(picture, cx + 11 + t, cy + k, c.r, c.g, c.b);
    }
  }
}

}  // namespace sight_frames
