#pragma once
// How a surface is asked for and described: its capabilities, size, pitch
// and pixel format, the fields of a description that are valid, and the
// colour key record.

#include <cstdint>
#include <optional>

#include "platform/surface/pixel_format.h"

namespace platform {

// Surface capabilities. The two memory values are the ones the game stores
// in its own fields (video 0x4000, system 0x800).
enum SurfaceCaps : uint32_t {
  CapsBackBuffer = 0x4,
  CapsComplex = 0x8,
  CapsFlip = 0x10,
  CapsOffscreenPlain = 0x40,
  CapsPrimarySurface = 0x200,
  CapsSystemMemory = 0x800,
  CapsTexture = 0x1000,
  Caps3DDevice = 0x2000,
  CapsVideoMemory = 0x4000,
  CapsZBuffer = 0x20000,
  CapsAllocOnLoad = 0x4000000,
};

// Which fields of a SurfaceDesc hold values.
enum SurfaceDescFlags : uint32_t {
  DescCaps = 0x1,
  DescHeight = 0x2,
  DescWidth = 0x4,
  DescPitch = 0x8,
  DescBackBufferCount = 0x20,
  DescZBufferDepth = 0x40,
  DescPixelFormat = 0x1000,
};

// Pixel format flags of a description.
enum PixelFormatFlags : uint32_t {
  PixelAlphaPixels = 0x1,
  PixelPaletteIndexed8 = 0x20,
  PixelRgb = 0x40,
  PixelZBuffer = 0x400,
};

struct SurfacePixelFormat {
  uint32_t flags = 0;
  int bitCount = 0;  // bits per pixel (depth bits for a Z-buffer)
  uint32_t redMask = 0;
  uint32_t greenMask = 0;
  uint32_t blueMask = 0;
  uint32_t alphaMask = 0;
};

struct SurfaceDesc {
  uint32_t flags = 0;
  int width = 0;
  int height = 0;
  int pitch = 0;
  int backBufferCount = 0;
  int zBufferDepth = 0;
  uint32_t caps = 0;
  SurfacePixelFormat pixelFormat;
};

// A source colour key: pixel values from low to high (inclusive) are not
// copied by keyed blits.
struct ColorKey {
  uint32_t low = 0;
  uint32_t high = 0;
};

SurfacePixelFormat DescribePixelFormat(PixelFormat format);

// The format a description asks for; nothing when it matches none of ours.
std::optional<PixelFormat> PixelFormatFromDescription(const SurfacePixelFormat& description);

// The texture formats the 3D device draws from, in the order it offers them.
inline constexpr PixelFormat TextureFormats[] = {PixelFormat::Palette8, PixelFormat::Rgb565, PixelFormat::Rgb555,
                                                 PixelFormat::Argb1555, PixelFormat::Argb4444, PixelFormat::Argb8888};

}  // namespace platform
