/*
 * Translates between the pixel formats and the flag-and-mask records that describe them. Both
 * directions rest on MasksOf: the reverse lookup describes each known format and compares the
 * result with the request, so the two cannot drift apart.
 */
#include "platform/surface/surface_desc.h"

namespace platform {

SurfacePixelFormat DescribePixelFormat(PixelFormat format) {
  PixelFormatMasks masks = MasksOf(format);
  SurfacePixelFormat description;
  description.bitCount = masks.bitsPerPixel;
  if (format == PixelFormat::Z16) {
    description.flags = PixelZBuffer;
    return description;
  }
  if (masks.palettized) {
    description.flags = PixelPaletteIndexed8 | PixelRgb;
    return description;
  }
  // The alpha flag is set only for formats with an alpha mask, and the reverse lookup relies on
  // it.
  description.flags = PixelRgb | (masks.alpha ? uint32_t(PixelAlphaPixels) : 0u);
  description.redMask = masks.red;
  description.greenMask = masks.green;
  description.blueMask = masks.blue;
  description.alphaMask = masks.alpha;
  return description;
}

std::optional<PixelFormat> PixelFormatFromDescription(const SurfacePixelFormat& description) {
  for (PixelFormat format : {PixelFormat::Palette8, PixelFormat::Rgb565, PixelFormat::Rgb555, PixelFormat::Argb1555,
                             PixelFormat::Argb4444, PixelFormat::Argb8888, PixelFormat::Z16}) {
    SurfacePixelFormat known = DescribePixelFormat(format);
    // Bit count alone cannot tell a depth buffer from 16-bit colour, so the kind flags must agree
    // too. Other flags are not compared here.
    bool sameKind = (known.flags & (PixelPaletteIndexed8 | PixelZBuffer)) ==
                    (description.flags & (PixelPaletteIndexed8 | PixelZBuffer));
    if (!sameKind || known.bitCount != description.bitCount) continue;
    if (format == PixelFormat::Palette8 || format == PixelFormat::Z16) return format;
    // An alpha mask counts only with its flag. Masks 0x7C00, 0x03E0 and 0x001F give Rgb555 without
    // the flag, and Argb1555 with it and alpha 0x8000.
    uint32_t alpha = (description.flags & PixelAlphaPixels) ? description.alphaMask : 0;
    if (known.redMask == description.redMask && known.greenMask == description.greenMask &&
        known.blueMask == description.blueMask && known.alphaMask == alpha)
      return format;
  }
  return std::nullopt;
}

}  // namespace platform
