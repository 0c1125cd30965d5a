/*
 * Tells land from water by the colour of one texel. The surface stays locked just long enough to
 * copy that pixel and is unlocked before the colour is decoded, through the palette for 8-bit
 * surfaces or the channel masks for two- and four-byte pixels. TerrainTypeOfColour makes the final
 * choice; a failed step is reported and yields 0, the same value as water.
 */
#include "render/land/terrain_texel.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/error_report.h"
#include "platform/surface/palette.h"
#include "platform/surface/surface.h"

namespace {

float Channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0.0f;
  // Mask 0xF800 has shift 11 and maximum 31, so a full channel gives 31 / 31 = 1. A zero mask has
  // already left, since it would divide by zero.
  const int shift = std::countr_zero(mask);
  return float((pixel & mask) >> shift) / float(mask >> shift);
}

// Red, green and blue of a palette entry; false after reporting.
bool PaletteColour(platform::Surface& surface, uint8_t index, float* rgb) {
  platform::Palette* palette = nullptr;
  if (surface.GetPalette(palette) != platform::SurfaceOk || !palette) {
    ReportError("Could not obtain the pallete associated with a direct draw surface/nfor terrain determination...");
    return false;
  }
  platform::PaletteEntry entry;
  bool read = palette->GetEntries(index, 1, &entry) == platform::SurfaceOk;
  if (!read) {
    ReportError("Could not get the palette entries associated with the Terrain type surface");
  } else {
    rgb[0] = entry.red / 255.0f;
    rgb[1] = entry.green / 255.0f;
    rgb[2] = entry.blue / 255.0f;
  }
  // Reached whether or not the entry could be read, so the palette obtained above is released
  // either way.
  palette->Release();
  return read;
}

}  // namespace

int TerrainTypeOfColour(float red, float green, float blue) {
  return blue > 0.25f && red < 0.25f && green < 0.25f ? 0 : 1;
}

int TerrainTypeOfTexel(platform::Surface& surface, float fractionEast, float fractionNorth) {
  platform::SurfaceDesc desc;
  platform::PixelBuffer pixels;
  if (surface.GetSurfaceDesc(desc) != platform::SurfaceOk ||
      surface.Lock(nullptr, pixels, platform::LockReadOnly | platform::LockWait) != platform::SurfaceOk) {
    ReportError("Could not lock down a surface to see about terrain types...");
    return 0;
  }
  const int width = pixels.width, height = pixels.height;
  const float east = std::clamp(fractionEast, 0.0f, 1.0f), north = std::clamp(fractionNorth, 0.0f, 1.0f);
  const int column = std::clamp(int(east * float(width)), 0, std::max(width - 1, 0));
  // Rows run from the north edge down: with height 256, fraction 0 gives row 255, and fraction 1
  // gives -1, held to 0.
  const int row = std::clamp(height - int(north * float(height)) - 1, 0, std::max(height - 1, 0));
  const platform::SurfacePixelFormat& format = desc.pixelFormat;
  const bool palettised = format.bitCount == 8;
  const int bytes = format.bitCount / 8;
  if (!palettised && bytes != 2 && bytes != 4) {
    surface.Unlock();
    ReportError("Unknown pixel format (Determine Terrain).");
    return 0;
  }
  uint32_t pixel = 0;
  // Copies only the pixel's own bytes; a surface without any pixels leaves the value 0.
  if (width > 0 && height > 0) std::memcpy(&pixel, pixels.bits + long(row) * pixels.pitch + column * bytes, bytes);
  if (surface.Unlock() != platform::SurfaceOk) {
    ReportError("Could not UNLOCK a surface used for terrain determination calculations...");
    return 0;
  }
  float rgb[3] = {0, 0, 0};
  if (palettised) {
    if (!PaletteColour(surface, uint8_t(pixel), rgb)) return 0;
  } else {
    rgb[0] = Channel(pixel, format.redMask);
    rgb[1] = Channel(pixel, format.greenMask);
    rgb[2] = Channel(pixel, format.blueMask);
  }
  return TerrainTypeOfColour(rgb[0], rgb[1], rgb[2]);
}
