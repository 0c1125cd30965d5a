#pragma once
// Reading a Windows BMP file held in memory: the file header, the info
// header, the palette and where the pixel rows lie. Every size and count
// of the headers is checked against the buffer before anything is read.
// As the game's loaders expect, the pixel rows start right after the
// palette; the file header's pixel offset is only checked: a file whose
// header places the pixels at or past its end is cut short or damaged.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/surface/palette.h"

namespace platform {

enum class BmpError {
  None,
  NotBitmap,       // too short for the two headers, or no "BM"
  BadHeader,       // info header size below 40 or past the end
  BadSize,         // width not positive, height 0, or rows past the end
  BadPalette,      // more than 256 entries, or past the end
  Compressed,      // a compression this reader cannot undo
  BadDepth,        // a bit count this reader cannot draw
  BadMasks,        // bit-field masks that are zero
  BadPixelOffset,  // the file header places the pixels at or past the end
};

inline constexpr int kBmpFileHeaderSize = 14;
inline constexpr int kBmpPixelOffsetAt = 10;  // in the file header
inline constexpr int kBmpInfoHeaderSize = 40;
inline constexpr uint32_t kBmpRgb = 0;
inline constexpr uint32_t kBmpBitFields = 3;

// The info header fields the loaders test before anything else; readable
// whenever the buffer holds both headers.
struct BmpHeader {
  int32_t width = 0;
  int32_t height = 0;  // positive: rows bottom-up; negative: top-down
  int bitCount = 0;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
};

// False when the buffer is shorter than the two headers or lacks "BM".
bool ReadBmpHeader(const uint8_t* data, size_t size, BmpHeader& out);

struct BmpImage {
  int width = 0;
  int height = 0;  // rows, always positive
  bool topDown = false;
  int bitCount = 0;
  int paletteCount = 0;  // entries stored in the file
  std::array<PaletteEntry, Palette::kEntryCount> palette{};  // the rest black
  uint32_t masks[3] = {0, 0, 0};  // red, green, blue of 16- and 32-bit images
  const uint8_t* pixels = nullptr;
  size_t stride = 0;  // bytes from one stored row to the next

  // The stored row holding image row y (0 = top).
  const uint8_t* Row(int y) const { return pixels + stride * size_t(topDown ? y : height - 1 - y); }
  // The colour of pixel (x, y) as red, green, blue in a PaletteEntry.
  PaletteEntry Pixel(int x, int y) const;
};

BmpError ParseBmp(const uint8_t* data, size_t size, BmpImage& out);

}  // namespace platform
