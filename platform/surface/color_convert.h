#pragma once
// GDI colours (0x00BBGGRR) to surface pixel values and back, for every
// surface format. GDI writes no alpha: alpha bits of a written pixel are 0.

#include <cstdint>

#include "platform/surface/palette.h"
#include "platform/surface/pixel_format.h"

namespace platform {

using ColorRef = uint32_t;

inline constexpr ColorRef Rgb(uint8_t red, uint8_t green, uint8_t blue) {
  return ColorRef(red) | ColorRef(green) << 8 | ColorRef(blue) << 16;
}
inline constexpr uint8_t RedOf(ColorRef color) { return uint8_t(color); }
inline constexpr uint8_t GreenOf(ColorRef color) { return uint8_t(color >> 8); }
inline constexpr uint8_t BlueOf(ColorRef color) { return uint8_t(color >> 16); }

// The pixel value of a colour: channels cut to the format's bits; on an
// 8-bit surface the nearest palette entry (the first of equals).
uint32_t PixelFromColor(ColorRef color, PixelFormat format, const Palette* palette);

// The colour of a pixel value, each channel widened to 8 bits.
ColorRef ColorFromPixel(uint32_t pixel, PixelFormat format, const Palette* palette);

}  // namespace platform
