/*
 * Turns the window's pixels into a frame-sized picture inside the view's read callback.
 */
#include "tools/screen_player/window_eyes.h"

#include "tools/screen_player/window_picture.h"

namespace screen_player {

std::optional<frame_probe::RgbPicture> WindowEyes::Look(int frameWidth, int frameHeight) {
  frame_probe::RgbPicture picture;
  const bool seen = view_.Read([&](const WindowPixels& pixels) { picture = FramePicture(pixels, frameWidth, frameHeight); });
  // A read may succeed yet leave a width of 0, when FramePicture rejects the pixel layout.
  if (!seen || picture.Width() == 0) return std::nullopt;
  return picture;
}

}  // namespace screen_player
