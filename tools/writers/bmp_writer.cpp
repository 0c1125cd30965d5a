/*
 * Encodes palettised and 24-bit pictures as BMP bytes in memory, and can write the 8-bit kind to a
 * file. Each encoder works out the padded row size, lets Headers write the fixed part and reserve
 * the full size, then appends the palette, if there is one, and the rows. Source pixels run top
 * row first, so a bottom-up file is filled from the last row back.
 */
#include "tools/writers/bmp_writer.h"

#include <utility>

#include "platform/byte_order.h"
#include "tools/writers/output_file.h"

namespace writers {
namespace {

// Rounds the row's bits up to whole 32-bit words: 5 pixels of 8 bits give (40 + 31) / 32 * 4 = 8
// bytes.
size_t RowStride(int width, int bitCount) { return (size_t(width) * bitCount + 31) / 32 * 4; }

// The headers, with room kept for the palette and pixels that follow, so
// that the file's bytes are never moved while they grow.
void Headers(platform::ByteWriter& out, int width, int height, int bitCount, size_t paletteCount, size_t pixelBytes) {
  uint32_t pixelOffset = uint32_t(14 + 40 + 4 * paletteCount);
  out.bytes.reserve(pixelOffset + pixelBytes);
  out.U8('B');
  out.U8('M');
  out.U32(uint32_t(pixelOffset + pixelBytes));
  out.U32(0);
  out.U32(pixelOffset);
  out.U32(40);
  out.I32(width);
  out.I32(height);
  out.U16(1);
  out.U16(uint16_t(bitCount));
  out.U32(0);  // no compression
  out.U32(uint32_t(pixelBytes));
  out.I32(2835);  // 72 dots per inch
  out.I32(2835);
  out.U32(uint32_t(paletteCount));
  out.U32(0);
}

}  // namespace

std::vector<uint8_t> EncodeBmp8(const Bmp8Image& image, BmpRowOrder order) {
  size_t stride = RowStride(image.width, 8);
  platform::ByteWriter out;
  // A negative height tells readers that the top row comes first, so the sign must agree with the
  // row order picked in the loop below.
  Headers(out, image.width, order == BmpRowOrder::TopDown ? -image.height : image.height, 8, image.palette.size(),
          stride * image.height);
  for (const BmpColor& color : image.palette) {
    out.U8(color.blue);
    out.U8(color.green);
    out.U8(color.red);
    out.U8(0);
  }
  for (int i = 0; i < image.height; ++i) {
    int y = order == BmpRowOrder::TopDown ? i : image.height - 1 - i;
    out.Raw(image.pixels.data() + size_t(y) * image.width, size_t(image.width));
    out.Zeros(stride - size_t(image.width));
  }
  return std::move(out.bytes);
}

std::vector<uint8_t> EncodeBmp24(int width, int height, const std::vector<BmpColor>& rgb) {
  size_t stride = RowStride(width, 24);
  platform::ByteWriter out;
  Headers(out, width, height, 24, 0, stride * height);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const BmpColor& color = rgb[size_t(y) * width + x];
      out.U8(color.blue);
      out.U8(color.green);
      out.U8(color.red);
    }
    out.Zeros(stride - size_t(width) * 3);
  }
  return std::move(out.bytes);
}

bool WriteBmp8File(const std::filesystem::path& path, const Bmp8Image& image, std::string& error) {
  return WriteFileBytes(path, EncodeBmp8(image), error);
}

}  // namespace writers
