#include "render/sky/sky_shades.h"

#include <algorithm>

#include "platform/surface/bmp_image.h"
#include "render/art/archive_entry.h"
#include "render/model/material.h"
#include "render/model/texture.h"

namespace {

int Texel(float coordinate, int size) { return std::clamp(int(coordinate * float(size)), 0, size - 1); }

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
  for (const D3DLVERTEX& vertex : vertices) {
    const platform::PaletteEntry texel = image.Pixel(Texel(vertex.tu, image.width), Texel(vertex.tv, image.height));
    colours.push_back(0xFF000000u | uint32_t(texel.red) << 16 | uint32_t(texel.green) << 8 | texel.blue);
  }
  return colours;
}
