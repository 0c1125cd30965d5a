#pragma once
// The game's frame as a window shows it, read back from the window's pixels:
// the window keeps the frame's aspect with black bars and scales it to fit,
// so the frame is the centred part of the window that it fills, taken back
// to the frame's own size, its colours to those of the captured frames.
#include "platform/window/x_window_view.h"
#include "tools/frame_probe/rgb_picture.h"

namespace screen_player {

using platform::WindowPixels;

// Where the frame lies in the window, in window pixels.
struct FrameArea {
  int x = 0, y = 0, width = 0, height = 0;
};

// The area a frame of the given size fills in a window of the given size,
// its aspect kept and centred; empty when either size is.
FrameArea AreaOfFrame(int windowWidth, int windowHeight, int frameWidth, int frameHeight);

// The frame of the given size out of the window's pixels, each frame pixel
// from the window pixel in the middle of those that show it; an empty picture when the pixels'
// layout is not one that can be read (under 24 bits a pixel, rows shorter
// than the width, masks of no colour).
frame_probe::RgbPicture FramePicture(const WindowPixels& pixels, int frameWidth, int frameHeight);

}  // namespace screen_player
