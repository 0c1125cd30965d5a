// The screen player's reading of the game's window: the frame cut out of the
// window's pixels, in the colours of the captured frames, in each layout an X server hands over (32 bits a pixel in
// either byte order, packed 24 bits, 10-bit channels, rows padded), the
// black bars of a frame of another aspect left out, a window scaled up (by 2,
// and by 1.6 as on a 1024x768 screen) read back at the frame's own size, and layouts that cannot be read refused.

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "tools/screen_player/window_picture.h"

namespace {

using frame_probe::Rgb;
using frame_probe::RgbPicture;
using screen_player::FramePicture;
using screen_player::WindowPixels;

// A window's pixels laid out as the server would, built from a colour for
// each window pixel.
struct FakeWindow {
  WindowPixels pixels;
  std::vector<uint8_t> bytes;
};

uint32_t Under(uint32_t mask, uint8_t value) {
  if (mask == 0) return 0;  // a colour the layout leaves out
  const int bits = std::popcount(mask);
  const uint32_t scaled = bits >= 8 ? uint32_t(value) << (bits - 8) : value >> (8 - bits);
  return scaled << std::countr_zero(mask);
}

template <typename ColourAt>
FakeWindow MakeWindow(WindowPixels layout, int padding, ColourAt colourAt) {
  FakeWindow window{layout, {}};
  const int bytes = layout.bitsPerPixel / 8;
  window.pixels.bytesPerLine = layout.width * bytes + padding;
  window.bytes.assign(static_cast<size_t>(window.pixels.bytesPerLine) * layout.height, 0xEE);
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) {
      const Rgb c = colourAt(x, y);
      const uint32_t value = Under(layout.redMask, c.r) | Under(layout.greenMask, c.g) | Under(layout.blueMask, c.b);
      uint8_t* p = &window.bytes[static_cast<size_t>(y) * window.pixels.bytesPerLine + static_cast<size_t>(x) * bytes];
      for (int i = 0; i < bytes; ++i) {
        const int shift = 8 * (layout.mostSignificantFirst ? bytes - 1 - i : i);
        p[i] = static_cast<uint8_t>(value >> shift);
      }
    }
  }
  window.pixels.data = window.bytes.data();
  return window;
}

// A frame pixel's 16-bit colour (5, 6 and 5 bits), telling each pixel from
// its neighbours up to 32 away: the frame must come from exactly its place.
struct Levels {
  int r, g, b;
};
Levels Pattern(int x, int y) { return {x % 32, y % 64, (x / 32 + 3 * (y / 64)) % 32}; }

// The colour as a capture widens it (the top bits repeated), and as a
// display may show it (rounded down: one less in places).
Rgb Captured(Levels c) {
  return {static_cast<uint8_t>(c.r << 3 | c.r >> 2), static_cast<uint8_t>(c.g << 2 | c.g >> 4),
          static_cast<uint8_t>(c.b << 3 | c.b >> 2)};
}
Rgb Shown(Levels c) {
  return {static_cast<uint8_t>(c.r * 255 / 31), static_cast<uint8_t>(c.g * 255 / 63),
          static_cast<uint8_t>(c.b * 255 / 31)};
}

WindowPixels Layout(int width, int height, int bits, uint32_t red, uint32_t green, uint32_t blue, bool msbFirst) {
  WindowPixels layout;
  layout.width = width, layout.height = height, layout.bitsPerPixel = bits;
  layout.redMask = red, layout.greenMask = green, layout.blueMask = blue;
  layout.mostSignificantFirst = msbFirst;
  return layout;
}

TEST(WindowPicture, FrameComesFromItsPlaceInEachLayoutTheServerGives) {
  struct Case {
    const char* name;
    WindowPixels layout;
    int padding;
    int frameWidth, frameHeight;
    int left, top, areaWidth, areaHeight;  // where the frame lies in the window
  };
  const uint32_t r = 0xFF0000, g = 0xFF00, b = 0xFF;
  const Case cases[] = {
      {"32-bit BGRX, the flight's frame with bars above and below", Layout(640, 480, 32, r, g, b, false), 0, 640, 400,
       0, 40, 640, 400},
      {"32-bit XRGB most significant byte first", Layout(640, 480, 32, r, g, b, true), 0, 640, 400, 0, 40, 640, 400},
      {"packed 24 bits, rows padded", Layout(640, 480, 24, r, g, b, false), 2, 640, 400, 0, 40, 640, 400},
      {"10-bit channels", Layout(640, 480, 32, 0x3FF00000, 0xFFC00, 0x3FF, false), 0, 640, 400, 0, 40, 640, 400},
      {"a menu's frame filling the window", Layout(640, 480, 32, r, g, b, false), 0, 640, 480, 0, 0, 640, 480},
      {"a window wider than the frame: bars left and right", Layout(800, 400, 32, r, g, b, false), 0, 640, 400, 80, 0,
       640, 400},
      {"a window twice the size", Layout(1280, 960, 32, r, g, b, false), 0, 640, 400, 0, 80, 1280, 800},
      {"a 1024x768 screen: scaled by 1.6", Layout(1024, 768, 32, r, g, b, false), 0, 640, 400, 0, 64, 1024, 640},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bars are black; in the frame's area each window pixel shows the
    // frame pixel its place scales back to, as a nearest-pixel scaling does,
    // in the display's colour; the picture has the capture's colours.
    auto colourAt = [&](int x, int y) {
      const bool inFrame = x >= c.left && x < c.left + c.areaWidth && y >= c.top && y < c.top + c.areaHeight;
      if (!inFrame) return Rgb{0, 0, 0};
      return Shown(Pattern((x - c.left) * c.frameWidth / c.areaWidth, (y - c.top) * c.frameHeight / c.areaHeight));
    };
    const FakeWindow window = MakeWindow(c.layout, c.padding, colourAt);
    const RgbPicture picture = FramePicture(window.pixels, c.frameWidth, c.frameHeight);
    ASSERT_EQ(picture.Width(), c.frameWidth);
    ASSERT_EQ(picture.Height(), c.frameHeight);
    int wrong = 0;
    for (int y = 0; y < c.frameHeight; ++y) {
      for (int x = 0; x < c.frameWidth; ++x) {
        if (!(picture.At(x, y) == Captured(Pattern(x, y))) && wrong++ < 3) {
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << int(picture.At(x, y).r) << ","
                        << int(picture.At(x, y).g) << "," << int(picture.At(x, y).b);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(WindowPicture, LayoutsThatCannotBeReadGiveNoPicture) {
  const WindowPixels good = Layout(640, 480, 32, 0xFF0000, 0xFF00, 0xFF, false);
  struct Case {
    const char* name;
    WindowPixels layout;
    int padding;
  };
  WindowPixels sixteenBits = Layout(640, 480, 16, 0xF800, 0x7E0, 0x1F, false);
  WindowPixels noRed = good;
  noRed.redMask = 0;
  const Case cases[] = {{"16 bits a pixel", sixteenBits, 0}, {"a colour without a mask", noRed, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FakeWindow window = MakeWindow(c.layout, c.padding, [](int x, int y) { return Shown(Pattern(x, y)); });
    EXPECT_EQ(FramePicture(window.pixels, 640, 400).Width(), 0);
  }
  FakeWindow shortRows = MakeWindow(good, 0, [](int x, int y) { return Shown(Pattern(x, y)); });
  shortRows.pixels.bytesPerLine = 640 * 4 - 1;
  EXPECT_EQ(FramePicture(shortRows.pixels, 640, 400).Width(), 0) << "rows shorter than the width";
  FakeWindow noData = MakeWindow(good, 0, [](int x, int y) { return Shown(Pattern(x, y)); });
  noData.pixels.data = nullptr;
  EXPECT_EQ(FramePicture(noData.pixels, 640, 400).Width(), 0) << "no pixels";
}

}  // namespace
