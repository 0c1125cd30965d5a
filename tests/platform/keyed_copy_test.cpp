// Keyed copies of 16-bit pixels in groups, and by a picture's opaque runs,
// against the same copies pixel by pixel: random pictures and keys, odd
// widths, unaligned rows, clipping at every edge, stretches and overlapping
// areas of one buffer must all give the same bytes; a surface that keeps
// its opaque runs must follow every way its pixels are written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "platform/surface/blitter.h"
#include "platform/surface/display_device.h"
#include "platform/surface/opaque_runs.h"
#include "platform/surface/surface.h"
#include "platform/text/gdi_context.h"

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

const CopyCase kCopyCases[] = {
    {"panel", 640, 400, 640, 480, {0, 280, 640, 680}, {0, 0, 640, 400}, false},
    {"odd width, unaligned start", 37, 9, 41, 12, {3, 1, 40, 10}, {0, 0, 37, 9}, false},
    {"shorter than a group", 5, 3, 9, 4, {1, 0, 6, 3}, {0, 0, 5, 3}, false},
    {"source column offset", 64, 6, 64, 6, {0, 0, 51, 6}, {13, 0, 64, 6}, false},
    {"off the left and top", 30, 10, 30, 10, {-7, -3, 23, 7}, {0, 0, 30, 10}, false},
    {"off the right and bottom", 30, 10, 30, 10, {11, 4, 41, 14}, {0, 0, 30, 10}, false},
    {"source rectangle off the source", 21, 7, 40, 20, {2, 2, 35, 17}, {-6, -4, 27, 11}, false},
    {"source rectangle off all sides", 12, 8, 40, 20, {0, 0, 20, 14}, {-4, -3, 16, 11}, false},
    {"stretched", 19, 7, 45, 16, {0, 0, 45, 16}, {0, 0, 19, 7}, false},
    {"overlap, shifted right", 53, 11, 53, 11, {5, 2, 53, 11}, {0, 0, 48, 9}, true},
    {"overlap, shifted left", 53, 11, 53, 11, {0, 0, 47, 10}, {6, 1, 53, 11}, true},
};

bool Unstretched(const CopyCase& c) {
  return c.targetArea.Width() == c.sourceArea.Width() && c.targetArea.Height() == c.sourceArea.Height();
}

// Each case copies with several random pictures and keys; the target after
// the copy in groups must equal, byte for byte, the target after the copy
// pixel by pixel from the same start.
TEST(KeyedCopyInGroups, MatchesThePixelByPixelCopyByteForByte) {
  std::mt19937 random(52);
  for (const CopyCase& c : kCopyCases) {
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

// The unstretched cases of two separate buffers, copied by the source's
// opaque runs: the same bytes as pixel by pixel. The runs are found on one
// picture and then refreshed after the picture is painted anew in its
// middle rows only, so rows scanned again and rows kept both count.
TEST(KeyedCopyByOpaqueRuns, MatchesThePixelByPixelCopyByteForByte) {
  std::mt19937 random(117);
  for (const CopyCase& c : kCopyCases) {
    if (!Unstretched(c) || c.oneBuffer) continue;
    SCOPED_TRACE(c.name);
    for (int round = 0; round < 10; ++round) {
      const ColorKey key = RandomKey(random);
      SCOPED_TRACE(testing::Message() << "key " << key.low << ".." << key.high << ", round " << round);
      Picture source(c.sourceWidth, c.sourceHeight);
      PaintRandom(source, key, random);
      OpaqueRuns runs;
      runs.Refresh(source.Buffer(), key);
      Picture repainted(c.sourceWidth, c.sourceHeight);
      PaintRandom(repainted, key, random);
      const int top = c.sourceHeight / 3;
      const int bottom = c.sourceHeight - top;
      for (int y = top; y < bottom; ++y) {
        std::copy_n(repainted.Buffer().Row<uint16_t>(y), c.sourceWidth, source.Buffer().Row<uint16_t>(y));
      }
      runs.MarkChanged(top, bottom);
      runs.Refresh(source.Buffer(), key);

      Picture byPixel(c.targetWidth, c.targetHeight);
      PaintRandom(byPixel, key, random);
      Picture byRuns = byPixel;
      CopyPixels(byPixel.Buffer(), c.targetArea, source.Buffer(), c.sourceArea, &key, KeyedRows::PixelByPixel);
      runs.Copy(byRuns.Buffer(), c.targetArea, source.Buffer(), c.sourceArea);
      ASSERT_EQ(FirstDifference(byRuns.pixels, byPixel.pixels), kNone);
    }
  }
}

// A surface that keeps its opaque runs against a plain one given the same
// pictures and the same writes: after each way of writing the source (and
// a change of key), a keyed blit from each onto twin targets leaves the
// same bytes. Each source is blitted once before the write, so the runs
// exist and must follow the write.
class KeptRuns : public testing::Test {
 protected:
  static constexpr int kWidth = 48;
  static constexpr int kHeight = 20;

  Surface* Make() {
    SurfaceDesc desc;
    desc.flags = DescCaps | DescWidth | DescHeight;
    desc.caps = CapsOffscreenPlain | CapsSystemMemory;
    desc.width = kWidth;
    desc.height = kHeight;
    Surface* surface = nullptr;
    EXPECT_EQ(device_.CreateSurface(desc, surface), SurfaceOk);
    made_.push_back(surface);
    return surface;
  }
  void TearDown() override {
    for (Surface* surface : made_) surface->Release();
  }
  static void Put(Surface* surface, Picture& picture) {
    PixelBuffer pixels;
    ASSERT_EQ(surface->Lock(nullptr, pixels, 0), SurfaceOk);
    for (int y = 0; y < kHeight; ++y) std::copy_n(picture.Buffer().Row<uint16_t>(y), kWidth, pixels.Row<uint16_t>(y));
    surface->Unlock();
  }
  static std::vector<uint16_t> Take(Surface* surface) {
    PixelBuffer pixels;
    EXPECT_EQ(surface->Lock(nullptr, pixels, LockReadOnly), SurfaceOk);
    std::vector<uint16_t> taken;
    for (int y = 0; y < kHeight; ++y) taken.insert(taken.end(), pixels.Row<uint16_t>(y), pixels.Row<uint16_t>(y) + kWidth);
    surface->Unlock();
    return taken;
  }

  DisplayDevice device_;
  std::vector<Surface*> made_;
};

struct WriteCase {
  const char* name;
  std::function<void(Surface* source, Surface* art, const ColorKey& key)> write;
};

TEST_F(KeptRuns, KeyedBlitsFollowEveryWayTheSourceIsWritten) {
  const WriteCase cases[] = {
      {"locked rows written",
       [](Surface* source, Surface*, const ColorKey& key) {
         PixelBuffer pixels;
         const Rect rows{0, 5, kWidth, 9};
         ASSERT_EQ(source->Lock(&rows, pixels, 0), SurfaceOk);
         for (int x = 0; x < kWidth; x += 3) pixels.Row<uint16_t>(x % 4)[x] = uint16_t(x % 2 ? key.low : 0x1234);
         source->Unlock();
       }},
      {"art blitted in",
       [](Surface* source, Surface* art, const ColorKey&) {
         const Rect part{3, 2, 40, 11};
         ASSERT_EQ(source->BltFast(6, 8, art, &part, BltFastWait), SurfaceOk);
       }},
      {"art stretched in",
       [](Surface* source, Surface* art, const ColorKey&) {
         const Rect onto{0, 12, 30, 20};
         const Rect part{0, 0, 10, 4};
         ASSERT_EQ(source->Blt(&onto, art, &part, BltWait, nullptr), SurfaceOk);
       }},
      {"filled with the key",
       [](Surface* source, Surface*, const ColorKey& key) {
         BltFx fx;
         fx.fillColor = key.low;
         const Rect area{4, 1, 44, 6};
         ASSERT_EQ(source->Blt(&area, nullptr, nullptr, BltColorFill, &fx), SurfaceOk);
       }},
      {"drawn on through GDI",
       [](Surface* source, Surface*, const ColorKey&) {
         DeviceContext* context = nullptr;
         ASSERT_EQ(source->GetDC(context), SurfaceOk);
         for (int x = 0; x < kWidth; ++x) context->SetPixel(x, 15, Rgb(uint8_t(40 * x), 200, 9));
         source->ReleaseDC(context);
       }},
      {"key changed",
       [](Surface* source, Surface*, const ColorKey& key) {
         const ColorKey other{key.low + 0x40, key.high + 0x900};
         ASSERT_EQ(source->SetColorKey(ColorKeySourceBlt, &other), SurfaceOk);
       }},
      {"lost and restored",
       [](Surface* source, Surface*, const ColorKey&) {
         source->MarkLost();
         ASSERT_EQ(source->Restore(), SurfaceOk);
       }},
  };
  std::mt19937 random(2117);
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ColorKey key = RandomKey(random);
    Picture picture(kWidth, kHeight);
    Picture artPicture(kWidth, kHeight);
    Picture background(kWidth, kHeight);
    PaintRandom(picture, key, random);
    PaintRandom(artPicture, key, random);
    PaintRandom(background, key, random);
    Surface* art = Make();
    Put(art, artPicture);
    Surface* sources[2] = {Make(), Make()};
    Surface* targets[2] = {Make(), Make()};
    sources[0]->KeepOpaqueRuns();
    for (int i = 0; i < 2; ++i) {
      Put(sources[i], picture);
      ASSERT_EQ(sources[i]->SetColorKey(ColorKeySourceBlt, &key), SurfaceOk);
      ASSERT_EQ(targets[i]->BltFast(0, 0, sources[i], nullptr, BltFastSourceColorKey), SurfaceOk);
      c.write(sources[i], art, key);
      Put(targets[i], background);
      ASSERT_EQ(targets[i]->BltFast(-2, 1, sources[i], nullptr, BltFastSourceColorKey), SurfaceOk);
    }
    ASSERT_EQ(FirstDifference(Take(targets[0]), Take(targets[1])), kNone);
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
