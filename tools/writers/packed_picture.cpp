#include "tools/writers/packed_picture.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace writers {
namespace {

constexpr size_t kLongestLiterals = 128;
constexpr uint8_t kRunCode = 128;
constexpr size_t kShortestRun = 2;
constexpr size_t kLongestRun = kShortestRun + 127;

// The length of the run of equal bytes from `at`, up to the longest kept.
size_t RunFrom(const std::vector<uint8_t>& bytes, size_t at) {
  size_t length = 1;
  while (at + length < bytes.size() && length < kLongestRun && bytes[at + length] == bytes[at]) ++length;
  return length;
}

}  // namespace

std::vector<uint8_t> PackRuns(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> packed;
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t run = RunFrom(bytes, at);
    if (run >= kShortestRun) {
      packed.push_back(uint8_t(kRunCode + (run - kShortestRun)));
      packed.push_back(bytes[at]);
      at += run;
      continue;
    }
    size_t count = 0;
    while (at + count < bytes.size() && count < kLongestLiterals && RunFrom(bytes, at + count) < kShortestRun) ++count;
    packed.push_back(uint8_t(count - 1));
    packed.insert(packed.end(), bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + count));
    at += count;
  }
  return packed;
}

// Stops at the end of the packed bytes, also within a cut-off piece.
std::vector<uint8_t> UnpackRuns(const std::vector<uint8_t>& packed) {
  std::vector<uint8_t> bytes;
  size_t at = 0;
  while (at < packed.size()) {
    const uint8_t code = packed[at++];
    if (code >= kRunCode) {
      if (at == packed.size()) break;
      bytes.insert(bytes.end(), size_t(code - kRunCode) + kShortestRun, packed[at++]);
    } else {
      const size_t count = std::min(size_t(code) + 1, packed.size() - at);
      bytes.insert(bytes.end(), packed.begin() + std::ptrdiff_t(at), packed.begin() + std::ptrdiff_t(at + count));
      at += count;
    }
  }
  return bytes;
}

PackedPicture Pack(Bmp8Image&& image) {
  return {image.width, image.height, std::move(image.palette), PackRuns(image.pixels)};
}

Bmp8Image Unpack(const PackedPicture& picture) {
  Bmp8Image image;
  image.width = picture.width;
  image.height = picture.height;
  image.palette = picture.palette;
  image.pixels = UnpackRuns(picture.packedPixels);
  image.pixels.resize(size_t(picture.width) * size_t(picture.height));
  return image;
}

}  // namespace writers
