/*
 * Converts between 8-bit colour channels and packed pixel values, the format's masks deciding
 * which bits each channel gets. Palette8 goes its own way in both directions: a search through the
 * palette to write, a lookup to read. Without a palette both give 0.
 */
#include "platform/surface/color_convert.h"

#include <bit>
#include <climits>

namespace platform {
namespace {

uint32_t Pack(uint8_t value, uint32_t mask) {
  if (!mask) return 0;
  int shift = std::countr_zero(mask);
  int bits = std::popcount(mask);
  // The low bits are dropped, not rounded: under a 6-bit mask 200 becomes 200 >> 2 = 50. The mask
  // may have at most 8 bits, or the shift count would go negative.
  return (uint32_t(value) >> (8 - bits) << shift) & mask;
}

uint8_t Unpack(uint32_t pixel, uint32_t mask) {
  if (!mask) return 0;
  int shift = std::countr_zero(mask);
  uint32_t maximum = mask >> shift;
  // Adding half the maximum rounds to nearest: 16 of 31 gives (4080 + 15) / 31 = 132.
  return uint8_t((((pixel & mask) >> shift) * 255 + maximum / 2) / maximum);
}

int NearestEntry(ColorRef color, const Palette* palette) {
  if (!palette) return 0;
  int best = 0;
  long bestDistance = LONG_MAX;
  for (int i = 0; i < Palette::kEntryCount; ++i) {
    const PaletteEntry& entry = palette->Entry(i);
    long dr = long(entry.red) - RedOf(color);
    long dg = long(entry.green) - GreenOf(color);
    long db = long(entry.blue) - BlueOf(color);
    long distance = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the earlier entry on a tie.
    if (distance < bestDistance) best = i, bestDistance = distance;
  }
  return best;
}

}  // namespace

uint32_t PixelFromColor(ColorRef color, PixelFormat format, const Palette* palette) {
  if (format == PixelFormat::Palette8) return uint32_t(NearestEntry(color, palette));
  PixelFormatMasks masks = MasksOf(format);
  return Pack(RedOf(color), masks.red) | Pack(GreenOf(color), masks.green) | Pack(BlueOf(color), masks.blue);
}

ColorRef ColorFromPixel(uint32_t pixel, PixelFormat format, const Palette* palette) {
  if (format == PixelFormat::Palette8) {
    if (!palette) return 0;
    const PaletteEntry& entry = palette->Entry(int(pixel & 0xFF));
    return Rgb(entry.red, entry.green, entry.blue);
  }
  PixelFormatMasks masks = MasksOf(format);
  return Rgb(Unpack(pixel, masks.red), Unpack(pixel, masks.green), Unpack(pixel, masks.blue));
}

}  // namespace platform
