/*
 * Writes 565 pictures as 8-bit RGB PNG files and reads such files back through libpng's simplified
 * interface. For writing, the whole picture is first expanded into one RGB buffer, and libpng gets
 * an array of pointers to its rows, so both must stay alive and unmoved until WriteRows returns.
 * Failures come back as false or nullopt.
 */
#include "platform/window/png_file.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

// Each channel's top bits are repeated in its low bits, so that full strength becomes 255: red 31
// gives 248 | 7 = 255, where the shift alone would stop at 248. Green has six bits and so needs
// other shifts: 32 gives 128 | 2 = 130.
void ExpandRow(const uint16_t* source, int width, uint8_t* rgb) {
  for (int x = 0; x < width; ++x) {
    uint16_t pixel = source[x];
    uint8_t red = static_cast<uint8_t>((pixel >> 11) & 0x1F);
    uint8_t green = static_cast<uint8_t>((pixel >> 5) & 0x3F);
    uint8_t blue = static_cast<uint8_t>(pixel & 0x1F);
    rgb[3 * x + 0] = static_cast<uint8_t>((red << 3) | (red >> 2));
    rgb[3 * x + 1] = static_cast<uint8_t>((green << 2) | (green >> 4));
    rgb[3 * x + 2] = static_cast<uint8_t>((blue << 3) | (blue >> 2));
  }
}

// libpng reports errors by longjmp; this keeps the jump inside one function
// that owns no C++ objects.
bool WriteRows(FILE* file, int width, int height, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // An error in any libpng call below jumps back to this line with a non-zero value, so this
  // branch frees the structs both for a failed write and for an info struct that could not be
  // made.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Level 1 is zlib's fastest, at the cost of larger files.
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng565(const std::string& path, const PixelBuffer& rgb565) {
  if (!rgb565.bits || rgb565.width <= 0 || rgb565.height <= 0 || rgb565.bytesPerPixel != 2) return false;
  std::vector<uint8_t> rgb(static_cast<size_t>(rgb565.width) * rgb565.height * 3);
  std::vector<png_bytep> rows(static_cast<size_t>(rgb565.height));
  for (int y = 0; y < rgb565.height; ++y) {
    rows[y] = rgb.data() + static_cast<size_t>(y) * rgb565.width * 3;
    ExpandRow(rgb565.Row<const uint16_t>(y), rgb565.width, rows[y]);
  }
  // Written under a passing name and renamed, so that a program watching the
  // folder for the picture never reads half of one.
  const std::string partPath = path + ".part";
  FILE* file = std::fopen(partPath.c_str(), "wb");
  bool written = file && WriteRows(file, rgb565.width, rgb565.height, rows.data());
  // Closing flushes what is still buffered, so a full disk may show only here; such a file must
  // not be renamed into place.
  if (file && std::fclose(file) != 0) written = false;
  if (written) written = std::rename(partPath.c_str(), path.c_str()) == 0;
  if (!written) {
    std::remove(partPath.c_str());
    std::fprintf(stderr, "Could not write %s\n", path.c_str());
  }
  return written;
}

std::optional<RgbPng> ReadRgbPng(const std::string& path, std::string& error) {
  // The simplified interface needs the struct zeroed and its version set before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = path + ": " + image.message;
    return std::nullopt;
  }
  // Only the header has been read so far, so format and size are checked before memory is taken
  // for the pixels. Leaving early here means freeing libpng's data by hand.
  if (image.format != PNG_FORMAT_RGB) {
    png_image_free(&image);
    error = path + ": not an 8-bit RGB picture";
    return std::nullopt;
  }
  // The sides come from the file. At 8192 each, the buffer below reaches its largest size,
  // 201,326,592 bytes.
  if (image.width > RgbPng::kMaxSide || image.height > RgbPng::kMaxSide) {
    png_image_free(&image);
    error = path + ": larger than " + std::to_string(RgbPng::kMaxSide) + " pixels a side";
    return std::nullopt;
  }
  RgbPng png;
  png.width = static_cast<int>(image.width);
  png.height = static_cast<int>(image.height);
  png.rgb.resize(PNG_IMAGE_SIZE(image));
  // This call frees libpng's data itself, on failure too, so no png_image_free follows.
  if (!png_image_finish_read(&image, nullptr, png.rgb.data(), 0, nullptr)) {
    error = path + ": " + image.message;
    return std::nullopt;
  }
  return png;
}

}  // namespace platform
