/*
 * Keeps a packed copy of the last 565 picture handed over, so that it can be copied out or written
 * as a PNG after the source buffer has changed. RememberShownFrame fills the one shared copy;
 * CopyShownFrame and CaptureShownFrame read it and fail while it is empty.
 */
#include "platform/window/frame_capture.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/window/png_file.h"
#include "platform/window/run_settings.h"

namespace platform {
namespace {

struct ShownFrame {
  std::vector<uint16_t> pixels;
  int width = 0;
  int height = 0;
};

ShownFrame shownFrame;

// The setting is copied on first use, so that SetCaptureFolder can replace it while the run
// settings stay const.
std::string& Folder() {
  static std::string folder = GetRunSettings().captureFolder;
  return folder;
}

}  // namespace

void RememberShownFrame(const PixelBuffer& rgb565) {
  if (!rgb565.bits || rgb565.width <= 0 || rgb565.height <= 0) return;
  shownFrame.width = rgb565.width;
  shownFrame.height = rgb565.height;
  shownFrame.pixels.resize(static_cast<size_t>(rgb565.width) * rgb565.height);
  // Copied row by row, since the source's rows may lie further apart than their pixels need. The
  // copy has no gaps: at width 640, row 2 starts at pixel 1280.
  for (int y = 0; y < rgb565.height; ++y) {
    const uint16_t* row = rgb565.Row<const uint16_t>(y);
    std::copy(row, row + rgb565.width, shownFrame.pixels.begin() + static_cast<long>(y) * rgb565.width);
  }
}

bool CopyShownFrame(const PixelBuffer& out) {
  if (shownFrame.pixels.empty() || out.width != shownFrame.width || out.height != shownFrame.height ||
      out.bytesPerPixel != 2) {
    return false;
  }
  for (int y = 0; y < out.height; ++y) {
    const auto row = shownFrame.pixels.begin() + static_cast<long>(y) * shownFrame.width;
    std::copy(row, row + shownFrame.width, out.Row<uint16_t>(y));
  }
  return true;
}

bool CaptureShownFrame(uint64_t pass) {
  if (Folder().empty() || shownFrame.pixels.empty()) return false;
  // A folder that could not be made shows up as a failed write below.
  std::error_code ignored;
  std::filesystem::create_directories(Folder(), ignored);
  PixelBuffer view = PackedPixels16(shownFrame.pixels.data(), shownFrame.width, shownFrame.height);
  return WritePng565((std::filesystem::path(Folder()) / CaptureFileName(pass)).string(), view);
}

void SetCaptureFolder(const std::string& folder) { Folder() = folder; }

std::string CaptureFileName(uint64_t pass) {
  char name[40];
  // Padding keeps the names in pass order when sorted: pass 42 gives frame-000042.png.
  std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(pass));
  return name;
}

}  // namespace platform
