// Colour matching and colour keys on every surface format.

#include <gtest/gtest.h>

#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "render/art/color_key.h"

namespace {

using platform::PixelFormat;
using platform::Rgb;

// Checks how a colour turns into a surface's own pixel value, and that a surface can be keyed on
// that value. Tests create a small surface of a given format, fill it or give it a palette, then
// compare the matched value with a known one. The matching must leave the surface's first pixel as
// it was.
struct MatchCase {
  PixelFormat format;
  platform::ColorRef color;
  uint32_t expected;
};

// Gives a 4 x 4 surface in system memory, which the caller releases. It stays null if creation
// fails.
platform::Surface* MakeSurface(platform::DisplayDevice& device, PixelFormat format) {
  platform::SurfaceDesc desc;
  desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight | platform::DescPixelFormat;
  desc.caps = platform::CapsTexture | platform::CapsSystemMemory;
  desc.width = 4;
  desc.height = 4;
  desc.pixelFormat = platform::DescribePixelFormat(format);
  platform::Surface* surface = nullptr;
  EXPECT_EQ(device.CreateSurface(desc, surface), platform::SurfaceOk);
  return surface;
}

// With 0xFFFFFFFF in place of a colour, dd_color_match reports the pixel already there, which
// serves as a plain read.
uint32_t FirstPixel(platform::Surface* surface) { return dd_color_match(surface, 0xFFFFFFFF); }

TEST(ColorMatch, GivesEachFormatsPixelValueAndRestoresTheFirstPixel) {
  // Channels are cut, not rounded: blue 247 becomes 30 (0x1E) in five bits and 15 in four. A
  // ColorRef has no alpha, so the alpha bits come out as zero.
  const MatchCase cases[] = {
      {PixelFormat::Rgb565, Rgb(255, 255, 255), 0xFFFF},
      {PixelFormat::Rgb565, Rgb(255, 0, 247), 0xF81E},
      {PixelFormat::Rgb555, Rgb(255, 0, 247), 0x7C1E},
      {PixelFormat::Argb1555, Rgb(0, 255, 0), 0x03E0},
      {PixelFormat::Argb4444, Rgb(255, 0, 247), 0x0F0F},
      {PixelFormat::Argb8888, Rgb(255, 0, 247), 0x00FF00F7},
  };
  platform::DisplayDevice device;
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(int(c.format));
    platform::Surface* surface = MakeSurface(device, c.format);
    platform::BltFx fx;
    // The fill differs from each expected value, so a matched colour left behind in the first
    // pixel would be seen.
    fx.fillColor = 0xA5A5A5A5;
    ASSERT_EQ(surface->Blt(nullptr, nullptr, nullptr, platform::BltColorFill, &fx), platform::SurfaceOk);
    uint32_t before = FirstPixel(surface);
    EXPECT_EQ(dd_color_match(surface, c.color), c.expected);
    EXPECT_EQ(FirstPixel(surface), before);
    surface->Release();
  }
}

TEST(ColorMatch, ThirtyTwoBitSurfacesReturnTheFullValue) {
  platform::DisplayDevice device;
  platform::Surface* surface = MakeSurface(device, PixelFormat::Argb8888);
  platform::BltFx fx;
  // The top byte is not zero, so a result cut to 24 or 16 bits would fail.
  fx.fillColor = 0xFEDCBA98;
  surface->Blt(nullptr, nullptr, nullptr, platform::BltColorFill, &fx);
  EXPECT_EQ(FirstPixel(surface), 0xFEDCBA98u);
  surface->Release();
}

TEST(ColorMatch, PalettisedSurfacesMatchTheNearestEntry) {
  platform::DisplayDevice device;
  platform::Surface* surface = MakeSurface(device, PixelFormat::Palette8);
  platform::PaletteEntry entries[256] = {};
  entries[5] = {255, 0, 247, 0};
  entries[6] = {250, 250, 250, 0};
  platform::Palette* palette = nullptr;
  device.CreatePalette(entries, palette);
  surface->SetPalette(palette);
  // The surface keeps its own reference, so the palette is still there for the matches below.
  palette->Release();
  EXPECT_EQ(dd_color_match(surface, Rgb(255, 0, 247)), 5u);
  // White is not in the palette; entry 6 is only 5 away in each channel.
  EXPECT_EQ(dd_color_match(surface, Rgb(255, 255, 255)), 6u);
  surface->Release();
}

TEST(ColorMatch, ALockedSurfaceGivesMinusOne) {
  platform::DisplayDevice device;
  platform::Surface* surface = MakeSurface(device, PixelFormat::Rgb565);
  platform::PixelBuffer pixels;
  ASSERT_EQ(surface->Lock(nullptr, pixels, 0), platform::SurfaceOk);
  EXPECT_EQ(dd_color_match(surface, Rgb(1, 2, 3)), 0xFFFFFFFFu);
  surface->Unlock();
  surface->Release();
}

TEST(SetColorKey, KeysTheSurfaceOnTheMatchedValue) {
  platform::DisplayDevice device;
  platform::Surface* surface = MakeSurface(device, PixelFormat::Rgb565);
  ASSERT_EQ(dd_set_color_key(surface, Rgb(255, 255, 255)), platform::SurfaceOk);
  platform::ColorKey key;
  ASSERT_EQ(surface->GetColorKey(platform::ColorKeySourceBlt, key), platform::SurfaceOk);
  // Equal ends make the key range a single pixel value.
  EXPECT_EQ(key.low, 0xFFFFu);
  EXPECT_EQ(key.high, 0xFFFFu);
  surface->Release();
}

}  // namespace
