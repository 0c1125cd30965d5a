// Blits on every surface format: fills, copies, keyed copies, stretches and
// clipping at each edge of both surfaces.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/surface/blitter.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"

namespace platform {
namespace {

// Surfaces are painted with a value for each position, blitted, and read back pixel by pixel
// against a function giving the value expected at x, y. A pixel no blit reached is expected to be
// 0, so a test catches both missing and stray writes. All access to pixels goes through Lock and
// Unlock, and each helper unlocks before it returns, so no lock is held during a blit. The fixture
// makes and releases the surfaces, and every test runs once for each pixel format listed at the
// end.
uint32_t Read(Surface* surface, int x, int y) {
  PixelBuffer pixels;
  EXPECT_EQ(surface->Lock(nullptr, pixels, LockReadOnly), SurfaceOk);
  uint32_t value = 0;
  switch (pixels.bytesPerPixel) {
    case 1: value = pixels.Row<uint8_t>(y)[x]; break;
    case 2: value = pixels.Row<uint16_t>(y)[x]; break;
    case 4: value = pixels.Row<uint32_t>(y)[x]; break;
  }
  surface->Unlock();
  return value;
}

void Paint(Surface* surface, const std::function<uint32_t(int, int)>& value) {
  PixelBuffer pixels;
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_EQ(surface->Lock(nullptr, pixels, 0), SurfaceOk);
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x) {
      uint32_t v = value(x, y);
      switch (pixels.bytesPerPixel) {
        case 1: pixels.Row<uint8_t>(y)[x] = uint8_t(v); break;
        case 2: pixels.Row<uint16_t>(y)[x] = uint16_t(v); break;
        case 4: pixels.Row<uint32_t>(y)[x] = v; break;
      }
    }
  surface->Unlock();
}

// Every pixel of the surface against the expected value function.
void ExpectPixels(Surface* surface, const std::function<uint32_t(int, int)>& expected) {
  // Stops at the first wrong pixel, so a bad blit gives one message and not one a pixel. Each Read
  // takes its own lock, which is cheap enough at these sizes.
  for (int y = 0; y < surface->Height(); ++y)
    for (int x = 0; x < surface->Width(); ++x)
      ASSERT_EQ(Read(surface, x, y), expected(x, y)) << "at " << x << "," << y;
}

class SurfaceBlit : public testing::TestWithParam<PixelFormat> {
 protected:
  Surface* Make(int width, int height, uint32_t caps = CapsOffscreenPlain | CapsSystemMemory) {
    SurfaceDesc desc;
    desc.flags = DescCaps | DescWidth | DescHeight | DescPixelFormat;
    desc.caps = caps | (GetParam() == PixelFormat::Rgb565 ? 0u : uint32_t(CapsTexture));
    desc.width = width;
    desc.height = height;
    desc.pixelFormat = DescribePixelFormat(GetParam());
    Surface* surface = nullptr;
    EXPECT_EQ(device.CreateSurface(desc, surface), SurfaceOk);
    // The fixture owns the surface from here on; tests use the bare pointer and must not release
    // it.
    made.push_back(surface);
    return surface;
  }
  void TearDown() override {
    // Runs before the fixture's members are destroyed, so the surfaces are let go while the device
    // still exists.
    for (Surface* surface : made) surface->Release();
  }
  // A pattern value that differs for every pixel of a small surface and
  // is never the background 0.
  uint32_t Pattern(int x, int y) const { return MaskToDepth(0x10 + 16 * y + x, BytesPerPixel(GetParam())); }

  DisplayDevice device;
  std::vector<Surface*> made;
};

TEST_P(SurfaceBlit, ColourFillCoversTheClippedRectangleAndMasksTheValue) {
  Surface* target = Make(12, 10);
  BltFx fx;
  fx.fillColor = 0xFFFFFFFF;
  // Right and bottom are exclusive: on the 12 x 10 target this leaves columns 0 to 4 and rows 7 to
  // 9.
  Rect area{-3, 7, 5, 40};  // runs off the left and the bottom
  ASSERT_EQ(target->Blt(&area, nullptr, nullptr, BltColorFill | BltWait, &fx), SurfaceOk);
  uint32_t full = MaskToDepth(0xFFFFFFFF, BytesPerPixel(GetParam()));
  ExpectPixels(target, [&](int x, int y) { return x < 5 && y >= 7 ? full : 0u; });
}

TEST_P(SurfaceBlit, BltFastCopiesTheSourceRectangle) {
  Surface* source = Make(8, 8);
  Surface* target = Make(16, 16);
  Paint(source, [&](int x, int y) { return Pattern(x, y); });
  // Left, top, right, bottom: 5 x 5 pixels, landing on columns 3 to 7 and rows 4 to 8. Target
  // pixel 3,4 takes source pixel 1,2, whose value is 16 + 32 + 1 = 49.
  Rect from{1, 2, 6, 7};
  ASSERT_EQ(target->BltFast(3, 4, source, &from, BltFastWait), SurfaceOk);
  ExpectPixels(target, [&](int x, int y) {
    bool inside = x >= 3 && x < 8 && y >= 4 && y < 9;
    return inside ? Pattern(x - 3 + 1, y - 4 + 2) : 0u;
  });
}

TEST_P(SurfaceBlit, KeyedCopiesSkipTheKeyColourInBothBlitKinds) {
  Surface* source = Make(6, 6);
  Surface* target = Make(6, 6);
  // The key is 16 + 112 = 128, while the pattern's largest value here is 16 + 80 + 5 = 101.
  uint32_t key = Pattern(0, 7);  // a value the 6 x 6 pattern never takes
  Paint(source, [&](int x, int y) { return (x + y) % 2 ? key : Pattern(x, y); });
  // Low and high are the same, so a single value is keyed out.
  ColorKey colorKey{key, key};
  ASSERT_EQ(source->SetColorKey(ColorKeySourceBlt, &colorKey), SurfaceOk);
  auto expected = [&](int x, int y) { return (x + y) % 2 ? 0u : Pattern(x, y); };

  ASSERT_EQ(target->BltFast(0, 0, source, nullptr, BltFastSourceColorKey), SurfaceOk);
  ExpectPixels(target, expected);

  Surface* second = Make(6, 6);
  ASSERT_EQ(second->Blt(nullptr, source, nullptr, BltKeySource | BltWait, nullptr), SurfaceOk);
  ExpectPixels(second, expected);

  // The source still has its key, yet this copy must write the key pixels too, over the gaps the
  // keyed blit left.
  ASSERT_EQ(second->BltFast(0, 0, source, nullptr, BltFastNoColorKey), SurfaceOk);
  ExpectPixels(second, [&](int x, int y) { return (x + y) % 2 ? key : Pattern(x, y); });
}

TEST_P(SurfaceBlit, StretchSamplesTheNearestSourcePixel) {
  Surface* source = Make(4, 4);
  Paint(source, [&](int x, int y) { return Pattern(x, y); });

  Surface* grown = Make(8, 8);
  ASSERT_EQ(grown->Blt(nullptr, source, nullptr, BltWait, nullptr), SurfaceOk);
  ExpectPixels(grown, [&](int x, int y) { return Pattern(x / 2, y / 2); });

  Surface* shrunk = Make(2, 2);
  ASSERT_EQ(shrunk->Blt(nullptr, source, nullptr, BltWait, nullptr), SurfaceOk);
  // Samples are taken at pixel centres: target 0 has its centre at 0.5, times 2 is 1, and target 1
  // gives 3. Hence source columns 1 and 3, not 0 and 2.
  ExpectPixels(shrunk, [&](int x, int y) { return Pattern(2 * x + 1, 2 * y + 1); });
}

struct EdgeCase {
  const char* name;
  int x, y;
};

TEST_P(SurfaceBlit, CopiesRunningOffEachEdgeKeepOnlyTheVisiblePart) {
  // Positions of a 5 x 5 source on a 10 x 10 target. At x = -3 source columns 3 and 4 remain, on
  // target columns 0 and 1; at x = 7 columns 0 to 2 remain. The last case cuts left and top
  // together, leaving 3 x 3.
  const EdgeCase cases[] = {{"left", -3, 2}, {"top", 2, -3}, {"right", 7, 2}, {"bottom", 2, 7}, {"all", -2, -2}};
  for (const EdgeCase& edge : cases) {
    SCOPED_TRACE(edge.name);
    Surface* source = Make(5, 5);
    Surface* target = Make(10, 10);
    Paint(source, [&](int x, int y) { return Pattern(x, y); });
    ASSERT_EQ(target->BltFast(edge.x, edge.y, source, nullptr, 0), SurfaceOk);
    ExpectPixels(target, [&](int x, int y) {
      int sx = x - edge.x, sy = y - edge.y;
      return sx >= 0 && sx < 5 && sy >= 0 && sy < 5 ? Pattern(sx, sy) : 0u;
    });
  }
}

TEST_P(SurfaceBlit, SourceRectanglesRunningOffTheSourceAreClipped) {
  Surface* source = Make(4, 4);
  Surface* target = Make(10, 10);
  Paint(source, [&](int x, int y) { return Pattern(x, y); });
  // Cutting the source must move the target by as much: 2 columns and 1 row are missing before the
  // source begins, so source pixel 0,0 lands on 5,4 and not on 3,3.
  Rect from{-2, -1, 6, 5};  // larger than the source on every side
  ASSERT_EQ(target->BltFast(3, 3, source, &from, 0), SurfaceOk);
  ExpectPixels(target, [&](int x, int y) {
    int sx = x - 3 - 2, sy = y - 3 - 1;
    return sx >= 0 && sx < 4 && sy >= 0 && sy < 4 ? Pattern(sx, sy) : 0u;
  });

  Surface* stretched = Make(8, 8);
  // The scale comes from the whole rectangle, not the visible part: target columns 0 to 3 show
  // source columns 2, 2, 3, 3.
  Rect twice{-4, 0, 4, 8};  // a 2x stretch whose left half is off the target
  ASSERT_EQ(stretched->Blt(&twice, source, nullptr, 0, nullptr), SurfaceOk);
  ExpectPixels(stretched, [&](int x, int y) { return x < 4 ? Pattern((x + 4) / 2, y / 2) : 0u; });
}

TEST_P(SurfaceBlit, OverlappingCopyWithinOneSurfaceActsAsThroughACopy) {
  Surface* surface = Make(8, 8);
  Paint(surface, [&](int x, int y) { return Pattern(x, y); });
  Rect from{0, 0, 6, 6};
  // Source and target share columns and rows 2 to 5. A plain forward copy would overwrite pixel
  // 2,2 before reading it for pixel 4,4, which must get the old value.
  ASSERT_EQ(surface->BltFast(2, 2, surface, &from, 0), SurfaceOk);
  ExpectPixels(surface, [&](int x, int y) { return x >= 2 && y >= 2 ? Pattern(x - 2, y - 2) : Pattern(x, y); });
}

std::string FormatName(const testing::TestParamInfo<PixelFormat>& info) {
  // Indexed by the enum's own number, so the order here follows PixelFormat and not the list
  // below. A format added to the tests needs its name here, made of letters and digits as test
  // names require.
  static const char* const names[] = {"Palette8", "Rgb565", "Rgb555", "Argb1555", "Argb4444", "Argb8888"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, SurfaceBlit,
                         testing::Values(PixelFormat::Rgb565, PixelFormat::Palette8, PixelFormat::Rgb555,
                                         PixelFormat::Argb1555, PixelFormat::Argb4444, PixelFormat::Argb8888),
                         FormatName);

}  // namespace
}  // namespace platform
