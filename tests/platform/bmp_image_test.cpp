// Pixels of bit-field BMP images: every channel mask, however wide, scales
// its value to the full 0..255 range.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/surface/bmp_image.h"
#include "platform/byte_order.h"

namespace platform {
namespace {

// A one-pixel 32-bit BMP with the given red, green and blue masks after a
// 40-byte info header.
std::vector<uint8_t> OnePixelBitFields(uint32_t pixel, uint32_t red, uint32_t green, uint32_t blue) {
  ByteWriter w;
  w.U8('B');
  w.U8('M');
  w.U32(uint32_t(kBmpFileHeaderSize + kBmpInfoHeaderSize + 12 + 4));
  w.U32(0);
  w.U32(uint32_t(kBmpFileHeaderSize + kBmpInfoHeaderSize + 12));
  w.U32(uint32_t(kBmpInfoHeaderSize));
  w.I32(1);  // width
  w.I32(1);  // height
  w.U16(1);  // planes
  w.U16(32);
  w.U32(kBmpBitFields);
  w.Zeros(20);
  for (uint32_t mask : {red, green, blue}) w.U32(mask);
  w.U32(pixel);
  return w.bytes;
}

TEST(BmpImage, BitFieldChannelsScaleToFullRange) {
  struct Case {
    const char* name;
    uint32_t pixel, red, green, blue;
    PaletteEntry expected;
  };
  const Case cases[] = {
      {"8-bit channels", 0x00FF8000, 0x00FF0000, 0x0000FF00, 0x000000FF, {255, 128, 0, 0}},
      {"full-width red mask", 0xFFFFFFFF, 0xFFFFFFFF, 0x0000FF00, 0x000000FF, {255, 255, 255, 0}},
      {"26-bit red mask at the top", 0xFFFFFFC0, 0xFFFFFFC0, 0x0000000F, 0x00000030, {255, 0, 0, 0}},
      {"half of a 31-bit mask", 0x40000000, 0x7FFFFFFF, 0x80000000, 0x80000000, {127, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = OnePixelBitFields(c.pixel, c.red, c.green, c.blue);
    BmpImage image;
    ASSERT_EQ(ParseBmp(file.data(), file.size(), image), BmpError::None) << c.name;
    PaletteEntry p = image.Pixel(0, 0);
    EXPECT_EQ(p.red, c.expected.red) << c.name;
    EXPECT_EQ(p.green, c.expected.green) << c.name;
    EXPECT_EQ(p.blue, c.expected.blue) << c.name;
  }
}

}  // namespace
}  // namespace platform
