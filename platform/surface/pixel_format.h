#pragma once
// The pixel formats of display and texture surfaces, shared by the 2D layer
// and the 3D device.

#include <cstdint>

#include "platform/surface/pixel_buffer.h"

namespace platform {

enum class PixelFormat : uint8_t {
  Palette8,  // 8-bit indices into a 256-entry palette
  Rgb565,    // the display format
  Rgb555,
  Argb1555,
  Argb4444,
  Argb8888,
  Z16,       // the 16-bit depth buffer
};

// Channel masks and depth as a surface description reports them.
struct PixelFormatMasks {
  int bitsPerPixel;
  uint32_t red, green, blue, alpha;
  bool palettized;
};

constexpr PixelFormatMasks MasksOf(PixelFormat format) {
  switch (format) {
    case PixelFormat::Palette8: return {8, 0, 0, 0, 0, true};
    case PixelFormat::Rgb565: return {16, 0xF800, 0x07E0, 0x001F, 0, false};
    case PixelFormat::Rgb555: return {16, 0x7C00, 0x03E0, 0x001F, 0, false};
    case PixelFormat::Argb1555: return {16, 0x7C00, 0x03E0, 0x001F, 0x8000, false};
    case PixelFormat::Argb4444: return {16, 0x0F00, 0x00F0, 0x000F, 0xF000, false};
    case PixelFormat::Argb8888: return {32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, false};
    case PixelFormat::Z16: return {16, 0, 0, 0, 0, false};
  }
  return {0, 0, 0, 0, 0, false};
}

constexpr int BytesPerPixel(PixelFormat format) { return MasksOf(format).bitsPerPixel / 8; }

// What the 3D device needs to take a texture from a texture surface: its
// locked pixels, their format, the palette for 8-bit surfaces (0xAARRGGBB
// entries) and the source colour key in the surface's own pixel value.
struct TextureSource {
  PixelBuffer pixels;
  PixelFormat format = PixelFormat::Rgb565;
  const uint32_t* palette = nullptr;  // 256 entries when format is Palette8
  bool hasColorKey = false;
  uint32_t colorKey = 0;
};

}  // namespace platform
