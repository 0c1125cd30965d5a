/*
 * Loads a whole BMP file into memory and parses it in place, giving a null pointer on any failure.
 */
#include "platform/surface/gdi_bitmap.h"

#include <cstdio>

#include "platform/file_paths.h"

namespace platform {
namespace {

// BMP files bigger than this are not art this program draws.
constexpr long kMaxBitmapFileSize = 64L << 20;

// The size comes from seeking to the end; the limit is tested before the buffer grows, and a short
// read counts as failure.
bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
  FILE* file = OpenFile(path, "rb");
  if (!file) return false;
  bool ok = std::fseek(file, 0, SEEK_END) == 0;
  long size = ok ? std::ftell(file) : -1;
  ok = ok && size >= 0 && size <= kMaxBitmapFileSize && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(size_t(size));
    ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  }
  std::fclose(file);
  return ok;
}

}  // namespace

std::unique_ptr<Bitmap> Bitmap::LoadImage(const char* path) {
  std::vector<uint8_t> bytes;
  if (!path || !ReadWholeFile(path, bytes)) return nullptr;
  return FromBytes(std::move(bytes));
}

std::unique_ptr<Bitmap> Bitmap::FromBytes(std::vector<uint8_t> bytes) {
  std::unique_ptr<Bitmap> bitmap(new Bitmap());
  // The bytes move in before parsing because the image's pixel pointer refers to this buffer,
  // which must not change afterwards.
  bitmap->bytes_ = std::move(bytes);
  if (ParseBmp(bitmap->bytes_.data(), bitmap->bytes_.size(), bitmap->image_) != BmpError::None) return nullptr;
  return bitmap;
}

}  // namespace platform
