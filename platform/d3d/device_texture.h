#pragma once
// A texture as the rasterizer reads it: 32-bit 0xAARRGGBB texels with
// power-of-two sides for wrap addressing by mask. Colour-keyed texels are
// stored as 0 and no other texel is 0, so the key test is one compare.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface/pixel_format.h"

namespace platform::d3d {

struct DeviceTexture {
  std::vector<uint32_t> texels;  // row 0 first
  // The same texels as four 16-bit lanes blue, green, red, alpha, each
  // holding 2 c + 1, ready for the pixel loop's rounding multiply.
  std::vector<uint64_t> lanes;
  // For bilinear filtering: each texel's lanes interleaved with those of its
  // right neighbour (the row's first for its last), blue blue green green
  // red red alpha alpha, the last row followed by the first, so that a
  // texel's lower neighbours lie a row further also where addressing wraps.
  struct PairLanes {
    alignas(16) uint16_t lanes[8];
  };
  std::vector<PairLanes> pairLanes;
  int width = 0;
  int height = 0;
  int widthShift = 0;  // log2(width)
  bool hasColorKey = false;

  uint32_t At(int x, int y) const { return texels[size_t(y) * width + x]; }
};

constexpr int kMaxTextureSide = 4096;

// Converts the locked pixels of a texture surface. A side that is not a power
// of two is stretched to the next one. False when the source is unusable
// (no pixels, a side of 0 or above kMaxTextureSide, a pitch too small, or a
// palettised source without its palette).
bool ConvertTexture(const TextureSource& source, DeviceTexture* out);

}  // namespace platform::d3d
