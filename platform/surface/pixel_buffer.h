#pragma once
// A view of locked pixel memory: what a surface lends its users between Lock
// and Unlock, and what the 3D device draws into.

#include <cstdint>

namespace platform {

struct PixelBuffer {
  uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes from one row to the next
  int bytesPerPixel = 2;

  template <typename Pixel>
  Pixel* Row(int y) const {
    return reinterpret_cast<Pixel*>(bits + static_cast<long>(y) * pitch);
  }
};

// A view of `width` x `height` 16-bit pixels stored row after row without
// gaps (565 colour or 16-bit depth).
inline PixelBuffer PackedPixels16(uint16_t* bits, int width, int height) {
  return {reinterpret_cast<uint8_t*>(bits), width, height, width * 2, 2};
}

}  // namespace platform
