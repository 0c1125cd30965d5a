#include "tools/screen_player/window_picture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace screen_player {
namespace {

// The 8-bit value of a colour under its mask (a mask of 8 bits or more keeps
// the top 8).
uint8_t Channel(uint32_t pixel, uint32_t mask) {
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const uint32_t value = (pixel & mask) >> shift;
  if (bits >= 8) return static_cast<uint8_t>(value >> (bits - 8));
  return static_cast<uint8_t>(value * 255 / ((1u << bits) - 1));
}

// The game draws 16-bit frames (5 bits of red, 6 of green, 5 of blue); its
// captures widen each to 8 bits by repeating the top bits, while the display
// may round the other way and show one less. The window's colour is taken
// back to the nearest of the frame's levels and widened as a capture does,
// so the pilots read the colours they read in the captured frames.
uint8_t AsCaptured(uint8_t shown, int frameBits) {
  const int top = (1 << frameBits) - 1;
  const int level = (shown * top + 127) / 255;
  return static_cast<uint8_t>((level << (8 - frameBits)) | (level >> (2 * frameBits - 8)));
}

uint32_t PixelAt(const WindowPixels& pixels, int x, int y) {
  const int bytes = pixels.bitsPerPixel / 8;
  const uint8_t* p = pixels.data + static_cast<size_t>(y) * pixels.bytesPerLine + static_cast<size_t>(x) * bytes;
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    const int byte = pixels.mostSignificantFirst ? i : bytes - 1 - i;
    value = (value << 8) | p[byte];
  }
  return value;
}

bool Readable(const WindowPixels& pixels) {
  return pixels.data && pixels.width > 0 && pixels.height > 0 &&
         (pixels.bitsPerPixel == 24 || pixels.bitsPerPixel == 32) &&
         pixels.bytesPerLine >= pixels.width * (pixels.bitsPerPixel / 8) && pixels.redMask && pixels.greenMask &&
         pixels.blueMask;
}

}  // namespace

FrameArea AreaOfFrame(int windowWidth, int windowHeight, int frameWidth, int frameHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return {};
  const double scale = std::min(double(windowWidth) / frameWidth, double(windowHeight) / frameHeight);
  const int width = static_cast<int>(std::floor(frameWidth * scale));
  const int height = static_cast<int>(std::floor(frameHeight * scale));
  return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

frame_probe::RgbPicture FramePicture(const WindowPixels& pixels, int frameWidth, int frameHeight) {
  frame_probe::RgbPicture picture;
  const FrameArea area = AreaOfFrame(pixels.width, pixels.height, frameWidth, frameHeight);
  if (!Readable(pixels) || area.width <= 0 || area.height <= 0) return picture;
  picture.png.width = frameWidth;
  picture.png.height = frameHeight;
  picture.png.rgb.resize(static_cast<size_t>(frameWidth) * frameHeight * 3);
  uint8_t* out = picture.png.rgb.data();
  // Each frame pixel is read at the middle of the window pixels that show
  // it: scaled by a factor that is not whole (1.6 on a 1024x768 screen), the
  // first window pixel of its share may still show the pixel before.
  auto middle = [](int at, int areaSize, int frameSize) {
    return static_cast<int>((2 * int64_t(at) + 1) * areaSize / (2 * int64_t(frameSize)));
  };
  for (int y = 0; y < frameHeight; ++y) {
    const int windowY = area.y + middle(y, area.height, frameHeight);
    for (int x = 0; x < frameWidth; ++x) {
      const uint32_t pixel = PixelAt(pixels, area.x + middle(x, area.width, frameWidth), windowY);
      *out++ = AsCaptured(Channel(pixel, pixels.redMask), 5);
      *out++ = AsCaptured(Channel(pixel, pixels.greenMask), 6);
      *out++ = AsCaptured(Channel(pixel, pixels.blueMask), 5);
    }
  }
  return picture;
}

}  // namespace screen_player
