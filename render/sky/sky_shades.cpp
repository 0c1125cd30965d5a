/*
 * Works out one flat colour per vertex from a sky material's bitmap. ShadeColoursAtVertices opens
 * the bitmap through the material's archive, and ColourAt blends four texels for each vertex with
 * the weights from TexelsAround. The result keeps the order of the vertices, one colour each, or
 * is empty when the bitmap cannot be used, so a caller must test for empty before pairing colours
 * with vertices.
 */
#include "render/sky/sky_shades.h"

#include <algorithm>
#include <cmath>

#include "platform/surface/bmp_image.h"
#include "render/art/archive_entry.h"
#include "render/model/material.h"
#include "render/model/texture.h"

namespace {

// The two texels whose centres lie either side of a texture coordinate
// along one axis, and the weight of the second, clamped at the edges as
// the bilinear fill clamps.
struct TexelPair {
  int first, second;
  float weight;
};

// Texel centres lie half a texel in from the edge, hence the 0.5. With size 256, a coordinate of
// 0.5 gives position 127.5, so texels 127 and 128 with weight 0.5. A coordinate of 1 clamps to
// 255, where both texels are 255 and the weight is 0.
TexelPair TexelsAround(float coordinate, int size) {
  const float position = std::clamp(coordinate * float(size) - 0.5f, 0.0f, float(size - 1));
  const int first = std::min(int(position), size - 1);
  return {first, std::min(first + 1, size - 1), position - float(first)};
}

float Mix(float from, float to, float weight) { return from + (to - from) * weight; }

// The colour the bilinear fill draws at a vertex's texture coordinates.
uint32_t ColourAt(const platform::BmpImage& image, float tu, float tv) {
  const TexelPair across = TexelsAround(tu, image.width), down = TexelsAround(tv, image.height);
  const platform::PaletteEntry texels[4] = {image.Pixel(across.first, down.first), image.Pixel(across.second, down.first),
                                            image.Pixel(across.first, down.second),
                                            image.Pixel(across.second, down.second)};
  // Blends along the two rows first, then between them, and rounds once at the end so that no
  // precision is lost on the way.
  auto channel = [&](uint8_t platform::PaletteEntry::*member) {
    const float top = Mix(float(texels[0].*member), float(texels[1].*member), across.weight);
    const float bottom = Mix(float(texels[2].*member), float(texels[3].*member), across.weight);
    return uint32_t(std::lround(Mix(top, bottom, down.weight)));
  };
  return 0xFF000000u | channel(&platform::PaletteEntry::red) << 16 | channel(&platform::PaletteEntry::green) << 8 |
         channel(&platform::PaletteEntry::blue);
}

}  // namespace

std::vector<uint32_t> ShadeColoursAtVertices(const CMaterial& material, const std::vector<D3DLVERTEX>& vertices) {
  if (!material.textured || !material.texture || !material.archive) return {};
  ArchiveEntry entry(material.archive, material.texture->name.c_str());
  platform::BmpImage image;
  if (!entry.Loaded() || platform::ParseBmp(entry.Data(), entry.Size(), image) != platform::BmpError::None ||
      image.bitCount != 8) {
    return {};
  }
  std::vector<uint32_t> colours;
  colours.reserve(vertices.size());
  for (const D3DLVERTEX& vertex : vertices) colours.push_back(ColourAt(image, vertex.tu, vertex.tv));
  return colours;
}
