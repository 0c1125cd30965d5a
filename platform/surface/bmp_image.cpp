/*
 * Turns the bytes of a BMP into a BmpImage that points back into those bytes, then answers pixel
 * colours from it. ParseBmp has ReadBmpHeader pull out the fixed fields, then moves one offset
 * past the info header, masks and palette to the rows, returning at the first test that fails.
 * Pixel relies on what ParseBmp settled and checks no bounds, so the buffer must outlive the image
 * and x and y must lie inside it.
 */
#include "platform/surface/bmp_image.h"

#include <bit>
#include <climits>

#include "platform/byte_order.h"

namespace platform {
namespace {

bool IsDrawableDepth(int bitCount, uint32_t compression) {
  if (compression == kBmpBitFields) return bitCount == 16 || bitCount == 32;
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

// Scales a masked channel to 0..255; in 64 bits, as a mask may span all 32.
uint8_t Channel(uint32_t value, uint32_t mask) {
  // The mask must not be zero, or the shift would be 32 and the division by zero; ParseBmp refuses
  // such masks. With mask 0x7C00 and value 0x4000 the shift is 10 and the maximum 31, so 16 * 255
  // / 31 gives 131, the fraction dropped.
  int shift = std::countr_zero(mask);
  uint64_t maximum = mask >> shift;
  return uint8_t(uint64_t((value & mask) >> shift) * 255 / maximum);
}

void DefaultMasks(BmpImage& image) {
  if (image.bitCount == 16) {
    image.masks[0] = 0x7C00, image.masks[1] = 0x03E0, image.masks[2] = 0x001F;
  } else {
    image.masks[0] = 0xFF0000, image.masks[1] = 0x00FF00, image.masks[2] = 0x0000FF;
  }
}

}  // namespace

bool ReadBmpHeader(const uint8_t* data, size_t size, BmpHeader& out) {
  if (!data || size < size_t(kBmpFileHeaderSize + kBmpInfoHeaderSize) || data[0] != 'B' || data[1] != 'M')
    return false;
  const uint8_t* info = data + kBmpFileHeaderSize;
  out.width = LoadLEInt32(info + 4);
  out.height = LoadLEInt32(info + 8);
  out.bitCount = LoadLE16(info + 14);
  out.compression = LoadLE32(info + 16);
  out.colorsUsed = LoadLE32(info + 32);
  return true;
}

BmpError ParseBmp(const uint8_t* data, size_t size, BmpImage& out) {
  BmpHeader header;
  if (!ReadBmpHeader(data, size, header)) return BmpError::NotBitmap;
  uint64_t infoSize = LoadLE32(data + kBmpFileHeaderSize);
  if (infoSize < uint64_t(kBmpInfoHeaderSize) || kBmpFileHeaderSize + infoSize > size) return BmpError::BadHeader;
  // INT_MIN is refused because negating it below would overflow an int.
  if (header.width <= 0 || header.height == 0 || header.height == INT_MIN) return BmpError::BadSize;
  if (header.compression != kBmpRgb && header.compression != kBmpBitFields) return BmpError::Compressed;
  if (!IsDrawableDepth(header.bitCount, header.compression)) return BmpError::BadDepth;

  // A failure above leaves `out` as it was; one below leaves it partly filled.
  out = BmpImage{};
  out.width = header.width;
  out.height = header.height < 0 ? -header.height : header.height;
  out.topDown = header.height < 0;
  out.bitCount = header.bitCount;
  uint64_t offset = kBmpFileHeaderSize + infoSize;

  DefaultMasks(out);
  if (header.compression == kBmpBitFields) {
    // The masks close a larger info header, or follow a 40-byte one.
    uint64_t masksAt = kBmpFileHeaderSize + kBmpInfoHeaderSize;
    if (infoSize == uint64_t(kBmpInfoHeaderSize)) offset += 12;
    if (masksAt + 12 > size || offset > size) return BmpError::BadHeader;
    for (int i = 0; i < 3; ++i) out.masks[i] = LoadLE32(data + masksAt + 4 * i);
    if (!out.masks[0] || !out.masks[1] || !out.masks[2]) return BmpError::BadMasks;
  }

  uint64_t paletteCount = header.colorsUsed;
  // A count of zero means a full palette at 8 bits or fewer: 4 bits give 16 entries. Deeper images
  // may store colours too, and the rows then start after them.
  if (paletteCount == 0 && header.bitCount <= 8) paletteCount = uint64_t(1) << header.bitCount;
  if (paletteCount > uint64_t(Palette::kEntryCount) || offset + 4 * paletteCount > size) return BmpError::BadPalette;
  out.paletteCount = int(paletteCount);
  for (int i = 0; i < out.paletteCount; ++i) {
    const uint8_t* entry = data + offset + 4 * i;
    out.palette[i] = {entry[2], entry[1], entry[0], 0};
  }
  offset += 4 * paletteCount;

  // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 * 4
  // is 12 bytes.
  uint64_t stride = (uint64_t(out.width) * uint64_t(out.bitCount) + 31) / 32 * 4;
  uint64_t available = size - offset;
  // Dividing avoids a height times stride that could overflow; the stride is at least 4, as the
  // width is positive.
  if (stride > available || uint64_t(out.height) > available / stride) return BmpError::BadSize;
  // An image has at least one row, so its pixels cannot start at the end.
  if (LoadLE32(data + kBmpPixelOffsetAt) >= size) return BmpError::BadPixelOffset;
  out.pixels = data + offset;
  out.stride = size_t(stride);
  return BmpError::None;
}

PaletteEntry BmpImage::Pixel(int x, int y) const {
  const uint8_t* row = Row(y);
  switch (bitCount) {
    // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 shifted right by 5.
    case 1: return palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
    case 4: return palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
    case 8: return palette[row[x]];
    case 24: return {row[3 * x + 2], row[3 * x + 1], row[3 * x], 0};
    case 16: {
      uint32_t value = LoadLE16(row + 2 * x);
      return {Channel(value, masks[0]), Channel(value, masks[1]), Channel(value, masks[2]), 0};
    }
    case 32: {
      uint32_t value = LoadLE32(row + 4 * x);
      return {Channel(value, masks[0]), Channel(value, masks[1]), Channel(value, masks[2]), 0};
    }
  }
  return {};
}

}  // namespace platform
