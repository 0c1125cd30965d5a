/*
 * Feeds execute blocks to a device through Run, which draws into two 16-bit arrays that tests then
 * probe by pixel. The scene is begun on construction, so Run can be called straight away.
 */
#pragma once
// A small render target with a Z buffer and a device drawing into it, for
// pixel-probe tests of the 3D device.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/d3d/d3d_device.h"
#include "platform/d3d/execute_block_writer.h"

namespace platform::d3d::testing {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Rounds to the nearest level; channels must be 0 to 255, as nothing is clamped. (255, 128, 0)
// gives levels 31, 32, 0, packed as 0xFC00.
inline uint16_t To565(int r, int g, int b) {
  return uint16_t(((r * 31 + 127) / 255) << 11 | ((g * 63 + 127) / 255) << 5 | ((b * 31 + 127) / 255));
}

class TestScene {
 public:
  explicit TestScene(int width = 32, int height = 32)
      : width(width), height(height), color(size_t(width) * height, 0), depth(size_t(width) * height, 0xFFFF) {
    device.SetRenderTarget(Buffer(color.data()), Buffer(depth.data()));
    EXPECT_EQ(device.BeginScene(), kOk);
  }

  PixelBuffer Buffer(uint16_t* bits) const {
    return platform::PackedPixels16(bits, width, height);
  }

  // No bounds check: x equal to width reads the next row's first pixel.
  uint16_t Raw(int x, int y) const { return color[size_t(y) * width + x]; }
  uint16_t Depth(int x, int y) const { return depth[size_t(y) * width + x]; }
  Rgb At(int x, int y) const {
    uint16_t p = Raw(x, y);
    int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    // Repeating the top bits in the low ones stretches full level 31 to 255, not 248.
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
  }
  void Fill(uint16_t value) { std::fill(color.begin(), color.end(), value); }

  Result Run(const ExecuteBlockWriter& writer, uint32_t flags = kExecuteClipped) {
    auto buffer = writer.Finish();
    return device.Execute(*buffer, flags);
  }

  int width, height;
  // The device draws through pointers into both vectors, so they must not be resized.
  std::vector<uint16_t> color;
  std::vector<uint16_t> depth;
  Device device;
};

// Near channels: within `tolerance` of each other after the 565 round trip.
inline ::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance = 9) {
  // Neighbouring 5-bit levels expand to values 8 or 9 apart, so the default tolerance admits one
  // level of error.
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

}  // namespace platform::d3d::testing
