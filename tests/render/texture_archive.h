#pragma once
// A texture archive in a temporary folder and the display device textures
// are made on, for tests that load and upload real texture bitmaps; it needs
// a rendering context.

#include <string>
#include <utility>
#include <vector>

#include "core/tamrel_file.h"
#include "platform/surface/display_device.h"
#include "render/framework/d3d_app_state.h"
#include "render/framework/render_context.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace kelvo_test {

// A bitmap of one colour; with `keyed`, its first row is of the key colour.
inline writers::Bmp8Image PlainBitmap(int width, int height, writers::BmpColor colour, bool keyed = false) {
  writers::Bmp8Image image;
  image.width = width;
  image.height = height;
  image.palette = {colour, {255, 0, 247}};
  image.pixels.assign(size_t(width) * size_t(height), 0);
  if (keyed) {
    for (int x = 0; x < width; ++x) image.At(x, 0) = 1;
  }
  return image;
}

class TextureArchive {
 public:
  explicit TextureArchive(const std::vector<std::pair<std::string, writers::Bmp8Image>>& bitmaps,
                          platform::PixelFormat format = platform::PixelFormat::Rgb565) {
    std::vector<writers::ArchiveEntry> entries;
    for (const auto& [name, image] : bitmaps) entries.push_back({name, writers::EncodeBmp8(image)});
    std::string error;
    writers::WriteArchive("Texmaps.tmr", entries, error);
    archive.Open("Texmaps.tmr", 1);
    previousDisplay_ = pRenderContext->pDirectDraw;
    previousFormat_ = D3DApp.Info.ThisTextureFormat.Format;
    pRenderContext->pDirectDraw = &display;
    D3DApp.Info.ThisTextureFormat.Format = format;
  }
  ~TextureArchive() {
    pRenderContext->pDirectDraw = previousDisplay_;
    D3DApp.Info.ThisTextureFormat.Format = previousFormat_;
  }

  TempFolder folder;
  platform::DisplayDevice display;
  TamrelFile archive;

 private:
  platform::DisplayDevice* previousDisplay_;
  platform::PixelFormat previousFormat_;
};

}  // namespace kelvo_test
