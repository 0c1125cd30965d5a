/*
 * Draws two small square textures pixel by pixel as palette indices, encodes them as bitmaps and
 * puts them in one list with the sky's textures, which is then written as an archive. Both
 * drawings start from the same blank image and differ in palette and pattern.
 */
#include "tools/writers/texture_maps.h"

#include "tools/writers/aircraft_shape.h"
#include "tools/writers/stand_in_sky.h"

namespace writers {
namespace {

constexpr int kTextureSide = 64;

Bmp8Image BlankTexture(std::vector<BmpColor> palette) {
  Bmp8Image image;
  image.width = image.height = kTextureSide;
  image.palette = std::move(palette);
  image.pixels.assign(size_t(kTextureSide * kTextureSide), 0);
  return image;
}

}  // namespace

Bmp8Image SkinTexture() {
  Bmp8Image image = BlankTexture({{200, 200, 200}, {170, 170, 175}, {120, 120, 125}, {230, 230, 230}});
  for (int y = 0; y < kTextureSide; ++y) {
    for (int x = 0; x < kTextureSide; ++x) {
      uint8_t index = ((x / 16 + y / 16) % 2) ? 1 : 0;  // alternating panels
      // Later tests overrule earlier ones. Rivets never land on a seam: they need x % 16 == 4 and
      // y % 4 == 2, which no multiple of 16 meets.
      if (x % 16 == 0 || y % 16 == 0) index = 2;         // panel seams
      if (x % 16 == 4 && y % 4 == 2) index = 3;          // rivets
      image.At(x, y) = index;
    }
  }
  return image;
}

Bmp8Image MarkingTexture() {
  Bmp8Image image = BlankTexture({{230, 190, 30}, {30, 40, 120}, kKeyColour});
  for (int y = 0; y < kTextureSide; ++y) {
    for (int x = 0; x < kTextureSide; ++x) {
      int dx = x - kTextureSide / 2, dy = y - kTextureSide / 2;
      uint8_t index = (y < 8 || y >= kTextureSide - 8) ? 1 : 0;  // blue edges on a yellow band
      // With the centre at 32 and a strict test against 196, row 32 is cut from x = 19 to 45, well
      // clear of the edges at 0..7 and 56..63.
      if (dx * dx + dy * dy < 14 * 14) index = 2;         // the hole
      image.At(x, y) = index;
    }
  }
  return image;
}

std::vector<ArchiveEntry> TexmapsEntries() {
  std::vector<ArchiveEntry> entries{{kSkinTexture, EncodeBmp8(SkinTexture())},
                                    {kMarkingTexture, EncodeBmp8(MarkingTexture())}};
  for (ArchiveEntry& sky : SkyTextureEntries()) entries.push_back(std::move(sky));
  return entries;
}

bool WriteTexmaps(const std::filesystem::path& path, std::string& error) {
  return WriteArchive(path, TexmapsEntries(), error);
}

}  // namespace writers
