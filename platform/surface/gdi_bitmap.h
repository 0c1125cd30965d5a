#pragma once
// A device-independent bitmap loaded from a BMP file (LoadImage of a file
// name), kept as the file's bytes with its parsed layout.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/surface/bmp_image.h"

namespace platform {

class Bitmap {
 public:
  // Null when the file is missing or is not a BMP this layer can draw.
  static std::unique_ptr<Bitmap> LoadImage(const char* path);
  static std::unique_ptr<Bitmap> FromBytes(std::vector<uint8_t> bytes);

  const BmpImage& Image() const { return image_; }
  int Width() const { return image_.width; }
  int Height() const { return image_.height; }

 private:
  Bitmap() = default;

  std::vector<uint8_t> bytes_;
  BmpImage image_;
};

}  // namespace platform
