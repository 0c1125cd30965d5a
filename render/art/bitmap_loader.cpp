/*
 * Makes texture surfaces from 8-bit uncompressed bitmaps. The bytes are checked and parsed, a copy
 * of the palette is adjusted for the colour key, and a surface is created and locked. Its pixels
 * are then filled either with the raw palette indices or with texels looked up in a table of 256
 * converted colours. An indexed surface gets its palette attached after the unlock. The format
 * read back from the finished surface, not the requested one, chooses between these ways. Checking
 * a bitmap without loading it uses the same rejection test as the loader.
 */
#include "render/art/bitmap_loader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/error_report.h"
#include "platform/surface/bmp_image.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "render/art/archive_entry.h"

using platform::PaletteEntry;
using platform::Surface;
using platform::SurfaceDesc;

namespace {

using FixedPalette = std::array<PaletteEntry, platform::Palette::kEntryCount>;

// Raises near-black entries to 16, 16, 16 and turns the key colour into
// black, so black is left meaning only "transparent".
void FixPalette(FixedPalette& palette, int count, int32_t& colorKeyed, int32_t& keyIndex) {
  // Both outputs are set even when no entry matches. Index 0 is then no sign of a key, so readers
  // must test colorKeyed first.
  colorKeyed = 0;
  keyIndex = 0;
  for (int i = 0; i < count; ++i) {
    PaletteEntry& entry = palette[i];
    // All three channels must be below 16: 5, 10, 15 is raised, but 5, 10, 16 stays. This comes
    // before the key test, so the black written for the key in the same pass is not raised again.
    if (entry.red < 16 && entry.green < 16 && entry.blue < 16) entry = {16, 16, 16, 0};
    if (entry.red == kTextureKeyRed && entry.green == kTextureKeyGreen && entry.blue == kTextureKeyBlue) {
      colorKeyed = 1;
      // If several entries hold the key colour, each turns black and the index of the last one is
      // kept.
      keyIndex = i;
      entry = {0, 0, 0, 0};
    }
  }
}

// Why an 8-bit texture bitmap cannot be read, in the loader's words; null
// when it can.
const char* RejectBitmap(const uint8_t* data, size_t size, platform::BmpImage& image) {
  // The header is read on its own first so that a wrong depth or a compressed file gets its own
  // message before the full parse. The returned texts are format strings with one %s for the
  // bitmap's name, and a new one has to keep to that.
  platform::BmpHeader header;
  if (!platform::ReadBmpHeader(data, size, header)) return "Texture Loading Error:\n   %s not a valid bitmap image!\n";
  if (header.bitCount != 8) return "Texture Loading Error:\n   %s is not an 8 BIT file!\n";
  if (header.compression != platform::kBmpRgb) return "Texture Loading Error:\n   %s is in a compressed format!\n";
  if (platform::ParseBmp(data, size, image) != platform::BmpError::None)
    return "Texture Loading Error:\n   %s not a valid bitmap image!\n";
  return nullptr;
}

Surface* CreateTextureSurface(platform::DisplayDevice* directDraw, const SurfaceDesc& textureFormat, int width,
                              int height) {
  // Starting from a copy of the texture format carries its pixel format along, while flags, size
  // and caps are replaced.
  SurfaceDesc desc = textureFormat;
  desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight | platform::DescPixelFormat;
  desc.width = width;
  desc.height = height;
  desc.caps = platform::CapsTexture | platform::CapsSystemMemory;
  Surface* surface = nullptr;
  platform::SurfaceResult result = directDraw->CreateSurface(desc, surface);
  if (platform::Failed(result)) {
    // The second attempt no longer asks for a pixel format and leaves it to the device, so callers
    // cannot assume that they got the one in textureFormat.
    desc.flags &= ~platform::DescPixelFormat;
    result = directDraw->CreateSurface(desc, surface);
  }
  if (platform::Failed(result)) {
    ReportError(
        "Texture Loading Error:\n  Could not create DirectDraw surface to store the texture image on.\n%s\n",
        platform::DescribeSurfaceResult(result));
    return nullptr;
  }
  return surface;
}

// How an 8-bit colour value is fitted into one channel of a texel: divide, then shift. For the
// mask 0xF800 the shift is 11 and the channel's maximum is 31, so the divisor is 255 / 31 = 8, and
// 255 becomes 31. For 0x07E0 the shift is 5 and the divisor 255 / 63 = 4. The mask's bits must be
// adjacent for this to hold.
struct Channel {
  int shift = 0;
  uint32_t divisor = 1;
};

// A zero mask has no channel to scale into.
bool ChannelOf(uint32_t mask, Channel& out) {
  // This test also guards the division below, since a zero mask would leave a maximum of 0.
  if (!mask) return false;
  out.shift = std::countr_zero(mask);
  out.divisor = 255 / (mask >> out.shift);
  if (out.divisor == 0) out.divisor = 1;  // channels wider than 8 bits
  return true;
}

// The texel value of every palette index in the surface's RGB format; false
// when the format has no usable channel masks or an unknown texel size.
bool BuildTexels(const platform::SurfacePixelFormat& format, const FixedPalette& palette, int32_t colorKeyed,
                 int32_t keyIndex, int alpha, std::array<uint32_t, 256>& texels) {
  if (format.bitCount != 16 && format.bitCount != 32) return false;
  Channel red, green, blue, opacity;
  if (!ChannelOf(format.redMask, red) || !ChannelOf(format.greenMask, green) || !ChannelOf(format.blueMask, blue))
    return false;
  bool hasAlpha = (format.flags & platform::PixelAlphaPixels) != 0;
  if (hasAlpha && !ChannelOf(format.alphaMask, opacity)) return false;
  // A material more than fully transparent, or less than not at all, gives
  // an alpha beyond a byte; it would spill out of the alpha channel.
  const uint32_t opacityByte = uint32_t(std::clamp(alpha, 0, 255));
  // All 256 entries are converted, not just those the bitmap defines, so any index byte finds a
  // texel. In a 5-6-5 format a raised entry of 16, 16, 16 becomes 2, 4, 2, or 0x1082, which stays
  // distinct from the key's 0.
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& entry = palette[i];
    uint32_t texel = (entry.red / red.divisor) << red.shift | (entry.green / green.divisor) << green.shift |
                     (entry.blue / blue.divisor) << blue.shift;
    // With a 4-bit alpha mask of 0xF000 the divisor is 17, so an alpha of 128 becomes 7 and adds
    // 0x7000. With a 1-bit mask the divisor is 255, and only an alpha of 255 sets the bit. The
    // key's texel skips this and stays 0.
    if (hasAlpha && !(colorKeyed && i == keyIndex)) texel |= (opacityByte / opacity.divisor) << opacity.shift;
    texels[i] = texel;
  }
  return true;
}

// Texel must be as wide as the surface's pixels, which the caller picks from bitCount. The byte
// indices cannot run past the 256 texels.
template <typename Texel>
void ConvertRows(const platform::PixelBuffer& pixels, const platform::BmpImage& image,
                 const std::array<uint32_t, 256>& texels) {
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* indices = image.Row(y);
    Texel* out = pixels.Row<Texel>(y);
    for (int x = 0; x < image.width; ++x) out[x] = Texel(texels[indices[x]]);
  }
}

// Fills the locked surface; false for a pixel format it cannot write.
bool CopyTexels(const platform::PixelBuffer& pixels, const platform::SurfacePixelFormat& format,
                const platform::BmpImage& image, const FixedPalette& palette, int32_t colorKeyed, int32_t keyIndex,
                int alpha) {
  // An indexed surface stores the bitmap's indices unchanged. The adjusted colours reach it
  // through AttachPalette, and the material's alpha plays no part.
  if (format.flags & platform::PixelPaletteIndexed8) {
    for (int y = 0; y < image.height; ++y) std::memcpy(pixels.Row<uint8_t>(y), image.Row(y), size_t(image.width));
    return true;
  }
  std::array<uint32_t, 256> texels{};
  if (!BuildTexels(format, palette, colorKeyed, keyIndex, alpha, texels)) return false;
  if (format.bitCount == 16) ConvertRows<uint16_t>(pixels, image, texels);
  else ConvertRows<uint32_t>(pixels, image, texels);
  return true;
}

// Entries from `count` up stay zero, and the fourth field is written as 0 for the rest. On failure
// the surface is left for the caller to release.
bool AttachPalette(platform::DisplayDevice* directDraw, Surface* surface, const FixedPalette& palette, int count) {
  PaletteEntry entries[platform::Palette::kEntryCount] = {};
  for (int i = 0; i < count; ++i) entries[i] = {palette[i].red, palette[i].green, palette[i].blue, 0};
  platform::Palette* made = nullptr;
  platform::SurfaceResult result = directDraw->CreatePalette(entries, made);
  if (platform::Failed(result)) {
    ReportError("Texture Loader Error:\n   Could not create DirectDraw Palette.\n%s\n",
                platform::DescribeSurfaceResult(result));
    return false;
  }
  result = surface->SetPalette(made);
  made->Release();  // the surface keeps its own reference
  if (platform::Failed(result)) {
    ReportError("Texture Loader Error:\n   Could not bind DirectDraw palette to surface.\n%s",
                platform::DescribeSurfaceResult(result));
    return false;
  }
  return true;
}

}  // namespace

// colorKeyed and keyIndex must not be null. They are written once the bitmap is accepted, so they
// can be set even when a later step returns null.
Surface* LoadBmp8Texture(platform::DisplayDevice* directDraw, const char* name, const uint8_t* data, size_t size,
                         const SurfaceDesc& textureFormat, int32_t* colorKeyed, int32_t* keyIndex, int alpha) {
  platform::BmpImage image;
  if (const char* rejection = RejectBitmap(data, size, image)) {
    ReportError(rejection, name);
    return nullptr;
  }
  FixedPalette palette = image.palette;
  int paletteCount = image.paletteCount;
  int32_t keyed = 0, index = 0;
  FixPalette(palette, paletteCount, keyed, index);
  *colorKeyed = keyed;
  *keyIndex = index;

  Surface* surface = CreateTextureSurface(directDraw, textureFormat, image.width, image.height);
  if (!surface) return nullptr;
  platform::PixelBuffer pixels;
  platform::SurfaceResult result = surface->Lock(nullptr, pixels, platform::LockWait);
  if (platform::Failed(result)) {
    ReportError("Texture Loader Error:\n   Could not lock DirectDraw surface.\n%s\n",
                platform::DescribeSurfaceResult(result));
    surface->Release();
    return nullptr;
  }
  // The surface's own format decides the texels: creation may have fallen
  // back to the display format.
  SurfaceDesc made;
  surface->GetSurfaceDesc(made);
  bool copied = CopyTexels(pixels, made.pixelFormat, image, palette, keyed, index, alpha);
  // Unlocking comes before the result is looked at, so no path releases or returns a surface that
  // is still locked.
  surface->Unlock();
  if (!copied) {
    surface->Release();
    ReportError("Unknown pixel format (loadtex).");
    return nullptr;
  }
  if ((made.pixelFormat.flags & platform::PixelPaletteIndexed8) &&
      !AttachPalette(directDraw, surface, palette, paletteCount)) {
    surface->Release();
    return nullptr;
  }
  // This is only a notice; the texture is still returned.
  if (made.caps & platform::CapsVideoMemory) ReportError("Texture %s IN video memory!", name);
  return surface;
}

Surface* load_bmp8_texture(platform::DisplayDevice* directDraw, const char* name, const SurfaceDesc& textureFormat,
                           int32_t* colorKeyed, int32_t* keyIndex, int alpha, TamrelFile* archive) {
  ArchiveEntry entry(archive, name);
  if (!entry.Loaded()) return nullptr;
  return LoadBmp8Texture(directDraw, name, entry.Data(), entry.Size(), textureFormat, colorKeyed, keyIndex, alpha);
}

// A pass covers the bitmap alone. Loading can still fail later, when the surface is created,
// locked or filled.
bool CheckBmp8Texture(const char* name, TamrelFile* archive) {
  ArchiveEntry entry(archive, name);
  if (!entry.Loaded()) {
    ReportError("File %s not found!", name);
    return false;
  }
  platform::BmpImage image;
  if (const char* rejection = RejectBitmap(entry.Data(), entry.Size(), image)) {
    ReportError(rejection, name);
    return false;
  }
  return true;
}
