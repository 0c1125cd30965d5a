// GDI on surfaces: fonts and text extents, text colours in both background
// modes, clipping, pixels and stretching 8-bit device-independent bitmaps.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "platform/surface/display_device.h"
#include "platform/surface/gdi_bitmap.h"
#include "platform/text/gdi_context.h"
#include "platform/surface/surface.h"
#include "tools/writers/bmp_writer.h"

namespace platform {
namespace {

constexpr uint16_t kBlue565 = 0x001F;
constexpr uint16_t kYellow565 = 0xFFE0;

// Gives each test a fresh 200 by 60 off-screen surface in system memory, whose pixels the tests
// read as 16-bit 565 values. A test draws through a DeviceContext, gives it back, and only then
// inspects the result with ValuesIn or Lock, because the surface cannot be locked while a context
// is out. TearDown releases the surface before the device member is destroyed.
class Gdi : public testing::Test {
 protected:
  void SetUp() override {
    SurfaceDesc desc;
    desc.flags = DescCaps | DescWidth | DescHeight;
    desc.caps = CapsOffscreenPlain | CapsSystemMemory;
    desc.width = 200;
    desc.height = 60;
    ASSERT_EQ(device.CreateSurface(desc, surface), SurfaceOk);
  }
  void TearDown() override { surface->Release(); }

  // Blue is used by none of the text tests as a text or background colour, so a blue pixel
  // afterwards is one that the drawing left alone.
  void FillBlue() {
    BltFx fx;
    fx.fillColor = kBlue565;
    ASSERT_EQ(surface->Blt(nullptr, nullptr, nullptr, BltColorFill, &fx), SurfaceOk);
  }
  // The distinct pixel values inside `area`, and whether any pixel outside
  // it differs from `outside`.
  std::set<uint16_t> ValuesIn(const Rect& area, uint16_t outside, bool& touchedOutside) {
    // Locks the surface itself, so any context must have been released before the call. The set is
    // returned and the outside check comes back through the reference, which is reset here first.
    std::set<uint16_t> values;
    touchedOutside = false;
    PixelBuffer pixels;
    EXPECT_EQ(surface->Lock(nullptr, pixels, LockReadOnly), SurfaceOk);
    for (int y = 0; y < pixels.height; ++y)
      for (int x = 0; x < pixels.width; ++x) {
        uint16_t value = pixels.Row<uint16_t>(y)[x];
        // Right and bottom are exclusive: a box from 10 to 60 covers columns 10 to 59.
        bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
        if (inside) values.insert(value);
        else if (value != outside) touchedOutside = true;
      }
    surface->Unlock();
    return values;
  }

  DisplayDevice device;
  Surface* surface = nullptr;
};

TEST_F(Gdi, FontsMeasureTextAtTheirCellHeight) {
  std::unique_ptr<Font> arial(Font::Create(24, 0, 400, "Arial"));
  std::unique_ptr<Font> small(Font::Create(12, 0, 400, "Arial"));
  std::unique_ptr<Font> courier(Font::Create(15, 0, 400, "Courier New"));
  std::unique_ptr<Font> bold(Font::Create(24, 0, 700, "Arial"));
  ASSERT_TRUE(arial && small && courier && bold);

  TextSize size = arial->Measure("Kelvo Ryn", 9);
  // The requested 24 is the height of the whole character cell, so the measured height may fall up
  // to two pixels short but must not exceed it.
  EXPECT_LE(size.height, 24);
  EXPECT_GE(size.height, 22);
  EXPECT_GT(size.width, 60);
  EXPECT_LT(small->Measure("Kelvo Ryn", 9).width, size.width);
  EXPECT_GT(bold->Measure("Kelvo Ryn", 9).width, size.width);
  // Only the given length counts.
  EXPECT_EQ(arial->Measure("Kelvo Ryn and more", 9).width, size.width);
  // A monospaced face: every character has the same advance.
  EXPECT_EQ(courier->Measure("iiii", 4).width, courier->Measure("MMMM", 4).width);
  // The proportional face is the counter-check: were widths taken from the character count alone,
  // the Courier comparison above would pass as well.
  EXPECT_NE(arial->Measure("iiii", 4).width, arial->Measure("MMMM", 4).width);
}

// The data set's writer draws text on several threads at once, and fonts of
// one face and size share FreeType's face and the glyphs it keeps: each
// thread's text comes out as it does alone.
TEST_F(Gdi, FontsDrawTheSameTextOnSeveralThreadsAtOnce) {
  const char* const texts[] = {"Set-up", "previous", "OK joy 0123456789", "The quick brown fox, WAVY & jumpy"};
  // These reference masks are drawn before any thread starts, so they show the result without
  // contention.
  std::vector<TextMask> alone;
  {
    std::unique_ptr<Font> font(Font::Create(14, 0, 700, "Arial"));
    for (const char* text : texts) alone.push_back(font->Draw(text, int(std::strlen(text))));
  }
  // Threads only count mismatches here. The total is read after every join, when no thread can
  // still add to it.
  std::atomic<int> wrong = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // The thread number is captured by value because the loop changes it while threads run. The
    // rest is captured by reference and stays alive until the joins below.
    threads.emplace_back([&, t] {
      for (int round = 0; round < 300; ++round) {
        // The height alternates between 14 and 22. In round 0 thread 0 asks for 14 and thread 1
        // for 22, and in round 1 they swap, so both sizes tend to be in use at the same time. Each
        // thread compares its text in 150 of its 300 rounds.
        std::unique_ptr<Font> font(Font::Create(14 + (round + t) % 2 * 8, 0, 700, "Arial"));
        if (font->Height() > 14) continue;  // the other size only stirs the cache of opened faces
        for (size_t k = 0; k < std::size(texts); ++k) {
          const TextMask mask = font->Draw(texts[k], int(std::strlen(texts[k])));
          if (mask.width != alone[k].width || mask.height != alone[k].height || mask.ink != alone[k].ink) ++wrong;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
}

TEST_F(Gdi, AFontWidthSetsTheAverageCharacterWidth) {
  std::unique_ptr<Font> narrow(Font::Create(15, 5, 400, "Courier New"));
  std::unique_ptr<Font> wide(Font::Create(15, 12, 400, "Courier New"));
  ASSERT_TRUE(narrow && wide);
  // Ten characters at an average width of 5 should take about 50 pixels, and at 12 about 120,
  // although both fonts have the same height. The tolerance of 2 covers the whole string, not each
  // character.
  EXPECT_NEAR(narrow->Measure("ABCDEFGHIJ", 10).width, 50, 2);
  EXPECT_NEAR(wide->Measure("ABCDEFGHIJ", 10).width, 120, 2);
}

TEST_F(Gdi, OpaqueTextPaintsTextAndBackgroundColoursOnly) {
  FillBlue();
  std::unique_ptr<Font> font(Font::Create(24, 0, 400, "Arial"));
  DeviceContext* dc = nullptr;
  ASSERT_EQ(surface->GetDC(dc), SurfaceOk);
  dc->SelectFont(font.get());
  dc->SetTextColor(Rgb(255, 255, 0));
  dc->SetBkColor(Rgb(0, 0, 0));
  dc->SetBkMode(BackgroundOpaque);
  TextSize size;
  ASSERT_TRUE(dc->GetTextExtentPoint("Arial 24", 8, size));
  // The box is exactly the measured extent, so the opaque fill and the text cell cover the same
  // area and nothing inside should stay blue.
  Rect box{10, 5, 10 + size.width, 5 + size.height};
  ASSERT_TRUE(dc->ExtTextOut(10, 5, TextOutOpaque, &box, "Arial 24", 8));
  ASSERT_EQ(surface->ReleaseDC(dc), SurfaceOk);

  bool touchedOutside = false;
  std::set<uint16_t> values = ValuesIn(box, kBlue565, touchedOutside);
  // Exactly two values means that glyph edges are not blended: a smoothed edge would add shades
  // between black and yellow. Blue in the set would mean that part of the box was not painted.
  EXPECT_EQ(values, (std::set<uint16_t>{0x0000, kYellow565}));
  EXPECT_FALSE(touchedOutside);
}

TEST_F(Gdi, TransparentTextKeepsTheBackgroundAndHonoursTheClipRectangle) {
  FillBlue();
  std::unique_ptr<Font> font(Font::Create(15, 0, 600, "Courier New"));
  DeviceContext* dc = nullptr;
  ASSERT_EQ(surface->GetDC(dc), SurfaceOk);
  dc->SelectFont(font.get());
  dc->SetTextColor(Rgb(255, 255, 0));
  dc->SetBkMode(BackgroundTransparent);
  Rect clip{20, 0, 60, 60};  // cuts the text on both sides
  ASSERT_TRUE(dc->ExtTextOut(5, 10, TextOutClipped, &clip, "CLIPPED TEXT", 12));
  ASSERT_EQ(surface->ReleaseDC(dc), SurfaceOk);

  bool touchedOutside = false;
  std::set<uint16_t> values = ValuesIn(clip, kBlue565, touchedOutside);
  // Blue must survive between the strokes because the mode is transparent, and again no blended
  // shade may appear. The text starts at x 5, left of the clip, so the outside check would catch
  // strokes drawn before column 20.
  EXPECT_EQ(values, (std::set<uint16_t>{kBlue565, kYellow565}));
  EXPECT_FALSE(touchedOutside);
}

// The first text starts above and left of the surface; the second has only 20 by 20 pixels left
// before the edges. Both calls must still report success, since cutting is not an error.
TEST_F(Gdi, TextRunningOffTheSurfaceIsCut) {
  FillBlue();
  DeviceContext* dc = nullptr;
  ASSERT_EQ(surface->GetDC(dc), SurfaceOk);
  std::unique_ptr<Font> font(Font::Create(40, 0, 400, "Arial"));
  dc->SelectFont(font.get());
  EXPECT_TRUE(dc->TextOut(-15, -10, "Edge", 4));
  EXPECT_TRUE(dc->TextOut(180, 40, "Edge", 4));
  ASSERT_EQ(surface->ReleaseDC(dc), SurfaceOk);
}

TEST_F(Gdi, PixelsRoundTripThroughTheSurfaceFormat) {
  DeviceContext* dc = nullptr;
  ASSERT_EQ(surface->GetDC(dc), SurfaceOk);
  // 247 keeps five bits on 565 (30 of 31), which widen back to 247.
  EXPECT_EQ(dc->SetPixel(3, 4, Rgb(255, 0, 247)), Rgb(255, 0, 247));
  EXPECT_EQ(dc->GetPixel(3, 4), Rgb(255, 0, 247));
  // Column 200 is one past the last and column -1 one before the first. Both report kInvalidColor
  // instead of a colour.
  EXPECT_EQ(dc->SetPixel(200, 0, Rgb(1, 2, 3)), kInvalidColor);
  EXPECT_EQ(dc->GetPixel(-1, 0), kInvalidColor);
  PixelBuffer pixels;
  EXPECT_EQ(surface->Lock(nullptr, pixels, 0), SurfaceBusy);  // the context holds the surface
  ASSERT_EQ(surface->ReleaseDC(dc), SurfaceOk);
  // The context was given back just above, so a second release has nothing to match and is
  // refused.
  EXPECT_EQ(surface->ReleaseDC(dc), SurfaceInvalidParams);
}

TEST_F(Gdi, StretchDIBitsScalesAnEightBitImage) {
  writers::Bmp8Image image;
  image.width = 2;
  image.height = 2;
  image.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  image.pixels = {0, 1, 2, 3};  // top row red, green; bottom row blue, white
  std::unique_ptr<Bitmap> bitmap = Bitmap::FromBytes(writers::EncodeBmp8(image));
  ASSERT_TRUE(bitmap);
  DeviceContext* dc = nullptr;
  ASSERT_EQ(surface->GetDC(dc), SurfaceOk);
  // Doubling a 2 by 2 image turns each of its pixels into a 2 by 2 block: red covers columns and
  // rows 10 and 11, and green starts at column 12. Pixel (14, 14) lies just past the target and
  // stays black, as nothing has filled this surface.
  EXPECT_EQ(dc->StretchDIBits(10, 10, 4, 4, 0, 0, 2, 2, bitmap->Image()), 4);
  EXPECT_EQ(dc->GetPixel(11, 11), Rgb(255, 0, 0));
  EXPECT_EQ(dc->GetPixel(12, 10), Rgb(0, 255, 0));
  EXPECT_EQ(dc->GetPixel(10, 13), Rgb(0, 0, 255));
  EXPECT_EQ(dc->GetPixel(13, 13), Rgb(255, 255, 255));
  EXPECT_EQ(dc->GetPixel(14, 14), Rgb(0, 0, 0));
  // Drawn partly off the surface: only the visible part is written.
  EXPECT_EQ(dc->StretchDIBits(198, 58, 4, 4, 0, 0, 2, 2, bitmap->Image()), 2);
  // Only columns 198 and 199 of rows 58 and 59 exist, which is the top left quarter of the target.
  // At twice the size that quarter comes wholly from image pixel (0, 0), so the corner is red.
  EXPECT_EQ(dc->GetPixel(199, 59), Rgb(255, 0, 0));
  ASSERT_EQ(surface->ReleaseDC(dc), SurfaceOk);
}

// Unstretched, target pixel (x + i, y + j) takes image pixel (sourceX + i,
// sourceY + j) wherever both lie inside their pictures; every other pixel is
// left as it was.
TEST_F(Gdi, StretchDIBitsCopiesUnstretchedAreasPixelForPixel) {
  writers::Bmp8Image image;
  image.width = 4;
  image.height = 2;
  image.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255},
                   {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {0, 0, 0}};
  image.pixels = {0, 1, 2, 3, 4, 5, 6, 7};  // top row first
  // The palette entries in 565 form, in the same order. Every image pixel has its own colour, so a
  // copy shifted by one column or row cannot pass unnoticed.
  const uint16_t colours565[] = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0xFFE0, 0x07FF, 0xF81F, 0x0000};
  // Equal to none of the eight colours, so an untouched pixel cannot be mistaken for a copied one.
  constexpr uint16_t kBefore = 0x1234;
  std::unique_ptr<Bitmap> bitmap = Bitmap::FromBytes(writers::EncodeBmp8(image));
  ASSERT_TRUE(bitmap);
  struct Case {
    int x, y, width, height, sourceX, sourceY;
    const char* what;
  };
  const Case cases[] = {
      {10, 10, 4, 2, 0, 0, "the whole image"},
      {10, 10, 3, 1, 1, 1, "a part of it"},
      {-2, 5, 4, 2, 0, 0, "cut off at the surface's left"},
      {198, 59, 4, 2, 0, 0, "cut off at the surface's right and bottom"},
      {10, 10, 4, 2, 2, 0, "reaching past the image's right"},
      {10, 10, 4, 2, -1, 0, "starting left of the image"},
  };
  for (const Case& c : cases) {
    BltFx fx;
    fx.fillColor = kBefore;
    // Refilling wipes the previous case's drawing, which would otherwise count as wrong pixels in
    // this one.
    ASSERT_EQ(surface->Blt(nullptr, nullptr, nullptr, BltColorFill, &fx), SurfaceOk);
    DeviceContext* dc = nullptr;
    ASSERT_EQ(surface->GetDC(dc), SurfaceOk);
    dc->StretchDIBits(c.x, c.y, c.width, c.height, c.sourceX, c.sourceY, c.width, c.height, bitmap->Image());
    ASSERT_EQ(surface->ReleaseDC(dc), SurfaceOk);
    PixelBuffer pixels;
    ASSERT_EQ(surface->Lock(nullptr, pixels, LockReadOnly), SurfaceOk);
    int wrong = 0;
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        // The source row counts from the top: the case with source (1, 1) and size 3 by 1 takes
        // pixels 5, 6 and 7 of the bottom row. With the target at x -2, surface column 0 maps to
        // image column 2, so only the image's right half shows.
        const int imageX = c.sourceX + x - c.x, imageY = c.sourceY + y - c.y;
        // With source x -1, target column 10 would need image column -1 and keeps its old value,
        // while columns 11 to 13 take image columns 0 to 2. Clipping therefore must not slide the
        // image over to fill the gap.
        const bool taken = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height && imageX >= 0 &&
                           imageX < image.width && imageY >= 0 && imageY < image.height;
        const uint16_t expected = taken ? colours565[image.pixels[size_t(imageY * image.width + imageX)]] : kBefore;
        // Counting gives one result per case instead of up to 12000 separate failures.
        if (pixels.Row<uint16_t>(y)[x] != expected) ++wrong;
      }
    }
    surface->Unlock();
    EXPECT_EQ(wrong, 0) << c.what;
  }
}

}  // namespace
}  // namespace platform
