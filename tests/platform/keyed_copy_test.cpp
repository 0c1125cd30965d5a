// Keyed copies of 16-bit pixels in groups against the same copies pixel by
// pixel: random pictures and keys, odd widths, unaligned rows, clipping at
// every edge, stretches and overlapping areas of one buffer must all give
// the same bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/surface/blitter.h"

namespace platform {
namespace {

// A 16-bit picture with a pitch wider than its rows; the bytes past each
// row stay untouched, so a copy that writes past the row end shows.
struct Picture {
  int width = 0;
  int height = 0;
  int pitchPixels = 0;
  std::vector<uint16_t> pixels;

  Picture(int w, int h) : width(w), height(h), pitchPixels(w + 3), pixels(size_t(pitchPixels) * h) {}
  PixelBuffer Buffer() { return {reinterpret_cast<uint8_t*>(pixels.data()), width, height, pitchPixels * 2, 2}; }
};

// Runs of pixels inside the key, runs outside it and runs of both mixed, so
// groups of eight fall wholly inside, wholly outside and across the key,
// and values on both edges of the key range and beyond the sign bit occur.
void PaintRandom(Picture& picture, const ColorKey& key, std::mt19937& random) {
  auto pick = [&](int kind) -> uint16_t {
    const uint16_t edges[] = {uint16_t(key.low), uint16_t(key.high), uint16_t(key.low - 1), uint16_t(key.high + 1),
                              0x7FFF, 0x8000, 0, 0xFFFF};
    if (kind == 0) return uint16_t(key.low + random() % (key.high - key.low + 1));
    if (kind == 1) return edges[random() % 8];
    return uint16_t(random());
  };
  int kind = 0;
  for (uint16_t& pixel : picture.pixels) {
    if (random() % 11 == 0) kind = int(random() % 3);
    pixel = pick(kind);
  }
}

ColorKey RandomKey(std::mt19937& random) {
  uint16_t a = uint16_t(random());
  uint16_t b = uint16_t(random() % 4 == 0 ? a : a + random() % 300);
  return {std::min(a, b), std::max(a, b)};
}

constexpr size_t kNone = size_t(-1);

// The index of the first pixel where the two pictures differ, or kNone.
size_t FirstDifference(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return i;
  return kNone;
}

struct CopyCase {
  const char* name;
  int sourceWidth, sourceHeight;
  int targetWidth, targetHeight;
  Rect targetArea, sourceArea;
  bool oneBuffer;  // the source is the target itself
};

// Each case copies with several random pictures and keys; the target after
// the copy in groups must equal, byte for byte, the target after the copy
// pixel by pixel from the same start.
TEST(KeyedCopyInGroups, MatchesThePixelByPixelCopyByteForByte) {
  const CopyCase cases[] = {
      {"panel", 640, 400, 640, 480, {0, 280, 640, 680}, {0, 0, 640, 400}, false},
      {"odd width, unaligned start", 37, 9, 41, 12, {3, 1, 40, 10}, {0, 0, 37, 9}, false},
      {"shorter than a group", 5, 3, 9, 4, {1, 0, 6, 3}, {0, 0, 5, 3}, false},
      {"source column offset", 64, 6, 64, 6, {0, 0, 51, 6}, {13, 0, 64, 6}, false},
      {"off the left and top", 30, 10, 30, 10, {-7, -3, 23, 7}, {0, 0, 30, 10}, false},
      {"off the right and bottom", 30, 10, 30, 10, {11, 4, 41, 14}, {0, 0, 30, 10}, false},
      {"source rectangle off the source", 21, 7, 40, 20, {2, 2, 35, 17}, {-6, -4, 27, 11}, false},
      {"stretched", 19, 7, 45, 16, {0, 0, 45, 16}, {0, 0, 19, 7}, false},
      {"overlap, shifted right", 53, 11, 53, 11, {5, 2, 53, 11}, {0, 0, 48, 9}, true},
      {"overlap, shifted left", 53, 11, 53, 11, {0, 0, 47, 10}, {6, 1, 53, 11}, true},
  };
  std::mt19937 random(52);
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int round = 0; round < 10; ++round) {
      const ColorKey key = RandomKey(random);
      SCOPED_TRACE(testing::Message() << "key " << key.low << ".." << key.high << ", round " << round);
      Picture source(c.sourceWidth, c.sourceHeight);
      Picture target(c.targetWidth, c.targetHeight);
      PaintRandom(source, key, random);
      PaintRandom(target, key, random);
      Picture byPixel = c.oneBuffer ? source : target;
      Picture inGroups = byPixel;
      Picture separateSource = source;
      auto sourceOf = [&](Picture& copied) { return c.oneBuffer ? copied.Buffer() : separateSource.Buffer(); };
      CopyPixels(byPixel.Buffer(), c.targetArea, sourceOf(byPixel), c.sourceArea, &key, KeyedRows::PixelByPixel);
      CopyPixels(inGroups.Buffer(), c.targetArea, sourceOf(inGroups), c.sourceArea, &key, KeyedRows::InGroups);
      ASSERT_EQ(FirstDifference(inGroups.pixels, byPixel.pixels), kNone);
    }
  }
}

// Both ways on one row that shows each way a pixel meets a key that spans
// the top bit of the pixel value: below it, on both edges, inside and above.
TEST(KeyedCopyInGroups, SkipsExactlyThePixelsInsideTheKeyRange) {
  const uint16_t row[] = {0x7EFF, 0x7F00, 0x7FFF, 0x8000, 0x8100, 0x8101, 0xFFFF, 0x0000, 0x7F80, 0x8001, 0x1234};
  const int width = int(std::size(row));
  const ColorKey key{0x7F00, 0x8100};
  const std::vector<uint16_t> expected = {0x7EFF, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0x8101,
                                          0xFFFF, 0x0000, 0xAAAA, 0xAAAA, 0x1234};
  for (KeyedRows way : {KeyedRows::PixelByPixel, KeyedRows::InGroups}) {
    std::vector<uint16_t> source(row, row + width);
    std::vector<uint16_t> target(width, 0xAAAA);
    CopyPixels(PackedPixels16(target.data(), width, 1), {0, 0, width, 1}, PackedPixels16(source.data(), width, 1),
               {0, 0, width, 1}, &key, way);
    EXPECT_EQ(target, expected) << (way == KeyedRows::InGroups ? "in groups" : "pixel by pixel");
  }
}

}  // namespace
}  // namespace platform
