#pragma once
// PNG files of 565 frames, written with libpng as 8-bit RGB, and read back
// as such.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface/pixel_buffer.h"

namespace platform {

// Writes a 16-bit 565 picture; false (with a message on standard error) when
// the file cannot be written.
bool WritePng565(const std::string& path, const PixelBuffer& rgb565);

// The pixels of an 8-bit RGB PNG file, three bytes a pixel, rows top-down.
struct RgbPng {
  // Larger files are refused rather than read: a frame is at most 640x480.
  static constexpr uint32_t kMaxSide = 8192;

  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

// The file's pixels; nullopt with the reason in `error` when it cannot be
// read or is not 8-bit RGB (palette, grey, alpha or 16-bit channels).
std::optional<RgbPng> ReadRgbPng(const std::string& path, std::string& error);

}  // namespace platform
