/*
 * Turns the pixels of a surface into the three texel layouts of a DeviceTexture. ConvertTexture
 * checks the source, picks power-of-two sides, and for each texel reads a raw pixel, tests it
 * against the colour key and decodes it to ARGB. The lane tables are then derived from the
 * finished texels, so they must be rebuilt whenever the texels change.
 */
#include "platform/d3d/device_texture.h"

#include <cstring>

namespace platform::d3d {
namespace {

// A texel's channels as four 16-bit lanes of 2 c + 1.
uint64_t Lanes(uint64_t texel) {
  uint64_t wide = 0;
  // Lane values run from 1 to 511: a channel of 0 gives 1, 128 gives 257 and 255 gives 511, so
  // each fits its 16 bits without carrying into the next.
  for (int channel = 0; channel < 4; ++channel) wide |= (((texel >> (8 * channel)) & 0xFF) * 2 + 1) << (16 * channel);
  return wide;
}

int NextPowerOfTwo(int n) {
  // A power of two is returned unchanged, so 64 stays 64 while 100 becomes 128; the side limit in
  // SourceIsUsable keeps the shift far from overflow.
  int p = 1;
  while (p < n) p <<= 1;
  return p;
}

int Log2(int powerOfTwo) {
  int shift = 0;
  while ((1 << shift) < powerOfTwo) ++shift;
  return shift;
}

// Repeating the top bits in the low ones makes the full range reach 255: 31 gives 248 | 7 = 255,
// and 16 gives 128 | 4 = 132.
uint32_t Expand5(uint32_t v) { return (v << 3) | (v >> 2); }
uint32_t Expand6(uint32_t v) { return (v << 2) | (v >> 4); }
uint32_t Expand4(uint32_t v) { return v * 17; }

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// The raw surface value of one pixel.
uint32_t RawPixel(const TextureSource& source, int x, int y) {
  const uint8_t* row = source.pixels.bits + size_t(y) * source.pixels.pitch;
  switch (BytesPerPixel(source.format)) {
    case 1: return row[x];
    case 2: {
      uint16_t v;
      // Copied bytewise because the row pointer need not be aligned for the wider type.
      std::memcpy(&v, row + 2 * x, 2);
      return v;
    }
    default: {
      uint32_t v;
      std::memcpy(&v, row + 4 * x, 4);
      return v;
    }
  }
}

uint32_t ToArgb(const TextureSource& source, uint32_t raw) {
  switch (source.format) {
    case PixelFormat::Palette8:
      // Palettes carry no alpha for textures: every entry is opaque.
      return source.palette[raw & 0xFF] | 0xFF000000u;
    case PixelFormat::Rgb565:
      return Argb(255, Expand5(raw >> 11), Expand6((raw >> 5) & 63), Expand5(raw & 31));
    case PixelFormat::Rgb555:
      return Argb(255, Expand5((raw >> 10) & 31), Expand5((raw >> 5) & 31), Expand5(raw & 31));
    case PixelFormat::Argb1555:
      return Argb(raw & 0x8000 ? 255 : 0, Expand5((raw >> 10) & 31), Expand5((raw >> 5) & 31), Expand5(raw & 31));
    case PixelFormat::Argb4444:
      return Argb(Expand4(raw >> 12), Expand4((raw >> 8) & 15), Expand4((raw >> 4) & 15), Expand4(raw & 15));
    case PixelFormat::Argb8888:
      return raw;
    case PixelFormat::Z16:
      // SourceIsUsable has already refused depth surfaces, so ConvertTexture does not get here.
      break;
  }
  return 0;
}

bool SourceIsUsable(const TextureSource& source) {
  const PixelBuffer& p = source.pixels;
  if (!p.bits || p.width <= 0 || p.height <= 0) return false;
  if (p.width > kMaxTextureSide || p.height > kMaxTextureSide) return false;
  if (source.format == PixelFormat::Z16) return false;
  if (source.format == PixelFormat::Palette8 && !source.palette) return false;
  return p.pitch >= p.width * BytesPerPixel(source.format);
}

}  // namespace

bool ConvertTexture(const TextureSource& source, DeviceTexture* out) {
  // A refused source leaves the output untouched.
  if (!SourceIsUsable(source)) return false;
  int sourceWidth = source.pixels.width;
  int sourceHeight = source.pixels.height;
  out->width = NextPowerOfTwo(sourceWidth);
  out->height = NextPowerOfTwo(sourceHeight);
  out->widthShift = Log2(out->width);
  out->hasColorKey = source.hasColorKey;
  out->texels.assign(size_t(out->width) * out->height, 0);
  for (int y = 0; y < out->height; ++y) {
    // Nearest-row stretch: 3 source rows over 4 give 0, 0, 1, 2. Since y is below the new height,
    // sy stays below sourceHeight.
    int sy = int(int64_t(y) * sourceHeight / out->height);
    for (int x = 0; x < out->width; ++x) {
      int sx = int(int64_t(x) * sourceWidth / out->width);
      uint32_t raw = RawPixel(source, sx, sy);
      uint32_t texel = 0;
      // The key is compared with the raw value before decoding, so it must be in the surface's own
      // format; for a palettised surface it is an index, not a colour.
      if (!(source.hasColorKey && raw == source.colorKey)) {
        texel = ToArgb(source, raw);
        // A transparent black pixel, such as 0 in Argb4444, would otherwise look keyed; it becomes
        // black with alpha 1.
        if (texel == 0) texel = 0x01000000u;  // keep 0 for keyed texels only
      }
      out->texels[size_t(y) * out->width + x] = texel;
    }
  }
  out->lanes.resize(out->texels.size());
  for (size_t i = 0; i < out->texels.size(); ++i) out->lanes[i] = Lanes(out->texels[i]);
  // The extra row holds the copy of row 0, which the modulo below fetches when y equals the
  // height.
  out->pairLanes.resize(size_t(out->width) * (out->height + 1));
  for (int y = 0; y <= out->height; ++y) {
    for (int x = 0; x < out->width; ++x) {
      const uint64_t left = Lanes(out->At(x, y % out->height));
      // Wraps at the right edge; in a texture one texel wide, each texel is its own neighbour.
      const uint64_t right = Lanes(out->At((x + 1) % out->width, y % out->height));
      DeviceTexture::PairLanes& pair = out->pairLanes[size_t(y) * out->width + x];
      for (int channel = 0; channel < 4; ++channel) {
        pair.lanes[2 * channel] = uint16_t(left >> (16 * channel));
        pair.lanes[2 * channel + 1] = uint16_t(right >> (16 * channel));
      }
    }
  }
  return true;
}

}  // namespace platform::d3d
