#include "tools/writers/packed_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace writers {
namespace {

constexpr size_t kLongestLiterals = 128;
constexpr uint8_t kRunCode = 128;
constexpr size_t kShortestRun = 2;
constexpr size_t kLongestRun = kShortestRun + 127;

// The length of the run of equal bytes from `at`, up to the longest kept,
// compared eight at a time: the pictures are mostly long even fills.
size_t RunFrom(const std::vector<uint8_t>& bytes, size_t at) {
  const size_t end = std::min(bytes.size(), at + kLongestRun);
  const uint8_t value = bytes[at];
  const uint64_t eight = 0x0101010101010101ull * value;
  size_t next = at + 1;
  for (uint64_t word; next + 8 <= end; next += 8) {
    std::memcpy(&word, &bytes[next], 8);
    if (word != eight) break;
  }
  while (next < end && bytes[next] == value) ++next;
  return next - at;
}

// Whether the byte at `at` starts no run: the last byte, or one unlike the
// next.
bool Single(const std::vector<uint8_t>& bytes, size_t at) {
  return at + 1 == bytes.size() || bytes[at + 1] != bytes[at];
}

// Calls run(length, value) and literals(first, count) for each code of the
// packed bytes in turn, stopping at their end, also within a cut-off piece.
template <class Run, class Literals>
void ForEachCode(const std::vector<uint8_t>& packed, Run&& run, Literals&& literals) {
  size_t at = 0;
  while (at < packed.size()) {
    const uint8_t code = packed[at++];
    if (code >= kRunCode) {
      if (at == packed.size()) break;
      run(size_t(code - kRunCode) + kShortestRun, packed[at++]);
    } else {
      const size_t count = std::min(size_t(code) + 1, packed.size() - at);
      if (count == 0) break;
      literals(&packed[at], count);
      at += count;
    }
  }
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
    while (at + count < bytes.size() && count < kLongestLiterals && Single(bytes, at + count)) ++count;
    packed.push_back(uint8_t(count - 1));
    packed.insert(packed.end(), bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + count));
    at += count;
  }
  return packed;
}

// Sized first, then filled: grown run by run, a picture of a few hundred KB
// was copied into ever larger blocks of fresh memory.
std::vector<uint8_t> UnpackRuns(const std::vector<uint8_t>& packed) {
  size_t size = 0;
  ForEachCode(
      packed, [&](size_t length, uint8_t) { size += length; }, [&](const uint8_t*, size_t count) { size += count; });
  std::vector<uint8_t> bytes(size);
  uint8_t* out = bytes.data();
  ForEachCode(
      packed,
      [&](size_t length, uint8_t value) {
        std::memset(out, value, length);
        out += length;
      },
      [&](const uint8_t* first, size_t count) {
        std::memcpy(out, first, count);
        out += count;
      });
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
