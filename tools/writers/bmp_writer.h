#pragma once
// Windows BMP files for the art and texture archives and for tests: 8-bit
// palettised images stored bottom-up or top-down, and 24-bit images. Rows
// are padded to four bytes and the pixels follow the palette directly.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace writers {

struct BmpColor {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

struct Bmp8Image {
  int width = 0;
  int height = 0;
  std::vector<BmpColor> palette;  // at most 256 entries
  std::vector<uint8_t> pixels;    // width x height indices, top row first

  uint8_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
};

enum class BmpRowOrder { BottomUp, TopDown };

std::vector<uint8_t> EncodeBmp8(const Bmp8Image& image, BmpRowOrder order = BmpRowOrder::BottomUp);

// `rgb` holds width x height colours, top row first.
std::vector<uint8_t> EncodeBmp24(int width, int height, const std::vector<BmpColor>& rgb);

bool WriteBmp8File(const std::filesystem::path& path, const Bmp8Image& image, std::string& error);

// Byte offsets of the info header fields, for tests that make damaged files.
namespace bmp_field {
inline constexpr size_t kPixelOffset = 10;
inline constexpr size_t kInfoSize = 14;
inline constexpr size_t kWidth = 18;
inline constexpr size_t kHeight = 22;
inline constexpr size_t kBitCount = 28;
inline constexpr size_t kCompression = 30;
inline constexpr size_t kColorsUsed = 46;
inline constexpr size_t kPalette = 54;
}  // namespace bmp_field

}  // namespace writers
