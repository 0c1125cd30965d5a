#pragma once
// A captured frame as 8-bit RGB, read from the PNG files the program writes
// when it captures its frames.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/window/png_file.h"

namespace frame_probe {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct RgbPicture {
  platform::RgbPng png;

  int Width() const { return png.width; }
  int Height() const { return png.height; }
  Rgb At(int x, int y) const {
    const uint8_t* p = &png.rgb[(static_cast<size_t>(y) * png.width + x) * 3];
    return {p[0], p[1], p[2]};
  }
};

// The picture of an 8-bit RGB PNG file; nullopt with the reason in `error`
// when there is none.
std::optional<RgbPicture> ReadRgbPicture(const std::string& path, std::string& error);

}  // namespace frame_probe
