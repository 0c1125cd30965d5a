// Text written into page art: left-aligned at the rectangle's left or centred
// on it, at its top, and clipped to it on both sides, even when the text is
// wider than the rectangle.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "menus/page_art.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "platform/text/gdi_context.h"

namespace {

using platform::Rect;
using platform::Surface;

// The surface is larger than the test's box on all four sides, so text that spills over an edge
// lands on pixels the test can read instead of being cut off by the surface itself.
constexpr int kWidth = 200, kHeight = 40;
constexpr int kTextHeight = 15, kTextWidth = 8, kWeight = 700;

class PageTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both surfaces get the same description, so their pixels can be compared value by value.
    for (Surface** surface : {&drawn, &expected}) {
      platform::SurfaceDesc desc;
      desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
      desc.caps = platform::CapsOffscreenPlain | platform::CapsSystemMemory;
      desc.width = kWidth;
      desc.height = kHeight;
      ASSERT_EQ(device.CreateSurface(desc, *surface), platform::SurfaceOk);
    }
  }
  void TearDown() override {
    drawn->Release();
    expected->Release();
  }

  static void Clear(Surface* surface) {
    platform::BltFx fx;
    fx.fillColor = 0;
    ASSERT_EQ(surface->Blt(nullptr, nullptr, nullptr, platform::BltColorFill, &fx), platform::SurfaceOk);
  }
  // Measures with the same height, width and weight that the test passes to dd_draw_text. The
  // centred starts are worked out from this width, so a different font here would shift them.
  static int TextWidth(const char* text) {
    std::unique_ptr<platform::Font> font(platform::Font::Create(kTextHeight, kTextWidth, kWeight, "Courier New"));
    return font->Measure(text, int(std::strlen(text))).width;
  }
  // The text in white from x at the box's top, clipped to the box.
  void DrawExpected(const Rect& box, int x, const char* text) {
    std::unique_ptr<platform::Font> font(platform::Font::Create(kTextHeight, kTextWidth, kWeight, "Courier New"));
    platform::DeviceContext* dc = nullptr;
    ASSERT_EQ(expected->GetDC(dc), platform::SurfaceOk);
    dc->SelectFont(font.get());
    dc->SetTextColor(platform::Rgb(255, 255, 255));
    dc->SetBkMode(platform::BackgroundTransparent);
    dc->ExtTextOut(x, box.top, platform::TextOutClipped, &box, text, int(std::strlen(text)));
    // The font is taken out of the context before the context goes back and before the unique_ptr
    // deletes it at the end of the function, so the context never holds a deleted font.
    dc->SelectFont(nullptr);
    expected->ReleaseDC(dc);
  }
  static std::vector<uint16_t> Pixels(Surface* surface) {
    platform::PixelBuffer pixels;
    std::vector<uint16_t> all;
    EXPECT_EQ(surface->Lock(nullptr, pixels, platform::LockReadOnly), platform::SurfaceOk);
    // Copied row by row through Row, because the rows of a locked surface may lie further apart
    // than kWidth pixels. The result is packed, so pixel (x, y) is at y * kWidth + x, which LitIn
    // relies on.
    for (int y = 0; y < kHeight; ++y) all.insert(all.end(), pixels.Row<uint16_t>(y), pixels.Row<uint16_t>(y) + kWidth);
    surface->Unlock();
    return all;
  }
  // Lit pixels in the columns [from, to).
  static int LitIn(const std::vector<uint16_t>& pixels, int from, int to) {
    int lit = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = from; x < to; ++x) lit += pixels[size_t(y) * kWidth + x] != 0;
    return lit;
  }

  platform::DisplayDevice device;
  Surface* drawn = nullptr;
  Surface* expected = nullptr;
};

TEST_F(PageTextTest, TextStartsWhereItsAlignmentSaysAndStaysInsideItsBox) {
  const char* wide = "WIDER THAN ITS BOX";  // 18 cells of 8 pixels
  const char* narrow = "OK";
  const Rect box{61, 5, 101, 30};  // 40 pixels wide
  const int wideWidth = TextWidth(wide), narrowWidth = TextWidth(narrow);
  // Makes sure the centred wide text overhangs the box on both sides. At 144 pixels it starts at
  // 61 + 20 - 72 = 9 and ends at 153, while the box covers 61 to 101.
  ASSERT_GT(wideWidth, 100);
  const struct {
    const char* text;
    int leftAligned;
    int x;  // where the text starts
  } cases[] = {
      {wide, 0, 61 + 40 / 2 - wideWidth / 2},  // centred: starts left of the box
      {wide, 1, 61},
      {narrow, 0, 61 + 40 / 2 - narrowWidth / 2},
      {narrow, 1, 61},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << (c.leftAligned ? " left-aligned" : " centred"));
    // Both surfaces serve all the cases, so the text of the case before must go first.
    Clear(drawn);
    Clear(expected);
    ASSERT_EQ(dd_draw_text(drawn, box.left, box.top, box.right, box.bottom, c.text, kTextHeight, kTextWidth, kWeight,
                           255, 255, 255, c.leftAligned),
              1);
    DrawExpected(box, c.x, c.text);
    const std::vector<uint16_t> pixels = Pixels(drawn);
    EXPECT_EQ(pixels, Pixels(expected));
    // Checked apart from the comparison, which would still pass if both drawings spilled out of
    // the box in the same way.
    EXPECT_EQ(LitIn(pixels, 0, box.left) + LitIn(pixels, box.right, kWidth), 0) << "clipped on both sides";
    // Two blank surfaces would also be equal, so some of the text must have been drawn.
    EXPECT_GT(LitIn(pixels, box.left, box.right), 0);
  }
}

}  // namespace
