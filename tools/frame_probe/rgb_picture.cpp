/*
 * Wraps the platform's decoded PNG in an RgbPicture, moving the pixels instead of copying them.
 */
#include "tools/frame_probe/rgb_picture.h"

namespace frame_probe {

std::optional<RgbPicture> ReadRgbPicture(const std::string& path, std::string& error) {
  auto png = platform::ReadRgbPng(path, error);
  if (!png) return std::nullopt;
  return RgbPicture{std::move(*png)};
}

}  // namespace frame_probe
