// Feeds arbitrary bytes to the bitmap loaders: the texture loader in every
// texture format and the art-surface loader. The first byte picks the format
// and whether the rest is taken as it is or laid over a valid 8-bit bitmap
// (so the mutations reach the checks behind "BM" and the headers).

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "render/art/art_surface_loader.h"
#include "render/art/bitmap_loader.h"
#include "tools/writers/bmp_writer.h"

namespace {

std::vector<uint8_t> Template() {
  writers::Bmp8Image image;
  image.width = 7;
  image.height = 5;
  for (int i = 0; i < 16; ++i) image.palette.push_back({uint8_t(16 * i), uint8_t(255 - 16 * i), 247});
  image.palette[3] = {255, 0, 247};
  for (int i = 0; i < 35; ++i) image.pixels.push_back(uint8_t(i % 16));
  return writers::EncodeBmp8(image);
}

platform::SurfaceDesc TextureFormat(uint8_t choice) {
  platform::SurfaceDesc desc;
  desc.flags = platform::DescPixelFormat;
  int index = choice % 7;
  if (index < 6) desc.pixelFormat = platform::DescribePixelFormat(platform::TextureFormats[index]);
  else desc.pixelFormat = {platform::PixelRgb | platform::PixelAlphaPixels, 16, 0, 0, 0, 0};
  return desc;
}

void Release(platform::Surface* surface) {
  if (surface) surface->Release();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("KELVO_HEADLESS", "1", 1);  // reported errors go to standard error
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  uint8_t control = data[0];
  std::vector<uint8_t> file;
  if (control & 1) {
    file = Template();
    if (size - 1 > file.size()) file.resize(size - 1);
    for (size_t i = 1; i < size; ++i) file[i - 1] ^= data[i];
  } else {
    file.assign(data + 1, data + size);
  }
  // An exact allocation, so reads past the end are caught.
  std::vector<uint8_t> exact(file);
  exact.shrink_to_fit();

  platform::DisplayDevice device;
  int32_t keyed = 0, keyIndex = 0;
  Release(LoadBmp8Texture(&device, "fuzz.bmp", exact.data(), exact.size(), TextureFormat(uint8_t(control >> 1)),
                          &keyed, &keyIndex, control));
  Release(CreateArchiveSurface(&device, "fuzz.bmp", exact.data(), exact.size()));
  return 0;
}
