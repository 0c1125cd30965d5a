// A small demo of the 2D layer: a flipping display with a sky, colour-keyed
// sprites from an art bitmap, and Arial and Courier New text, presented to
// the window. With KELVO_CAPTURE set the frame is written there as a PNG;
// otherwise into a temporary folder that the test checks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/surface/display_device.h"
#include "platform/window/frame_capture.h"
#include "platform/text/gdi_context.h"
#include "platform/surface/surface.h"
#include "render/art/art_surface_loader.h"
#include "render/art/color_key.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/bmp_writer.h"

namespace {

using platform::Rgb;

// A 32 x 16 aircraft seen from above on the key colour.
writers::Bmp8Image AircraftSprite() {
  writers::Bmp8Image image;
  // Palette entry 0 is the key colour and assign() starts each pixel at 0, so whatever the loops
  // below leave unpainted turns transparent once the test sets the same RGB as the sprite's colour
  // key.
  image.width = 32;
  image.height = 16;
  image.palette = {{255, 0, 247}, {90, 100, 110}, {200, 40, 40}, {230, 230, 230}};
  image.pixels.assign(32 * 16, 0);
  for (int x = 2; x < 30; ++x)
    for (int y = 6; y < 10; ++y) image.At(x, y) = 1;  // fuselage
  for (int y = 0; y < 16; ++y)
    for (int x = 12; x < 18; ++x) image.At(x, y) = 3;  // wings
  // The order of painting matters: the white wings replace the fuselage in columns 12 to 17, and
  // the tail covers rows 3 to 12, wider than the fuselage's rows 6 to 9.
  for (int y = 3; y < 13; ++y) image.At(3, y) = image.At(4, y) = 1;  // tail
  image.At(29, 7) = image.At(29, 8) = 2;  // red nose
  return image;
}

// The value is a pixel in the surface's own 16-bit format, not an Rgb() colour. A failed ASSERT in
// this void helper returns from the helper alone; the caller goes on, though the test is marked
// failed.
void FillRect(platform::Surface* surface, platform::Rect area, uint32_t value) {
  platform::BltFx fx;
  fx.fillColor = value;
  ASSERT_EQ(surface->Blt(&area, nullptr, nullptr, platform::BltColorFill, &fx), platform::SurfaceOk);
}

void DrawSky(platform::Surface* back) {
  for (int y = 0; y < 400; ++y) {
    // One fill per row makes the gradient. Integer division gives steps: blue falls from 31 at row
    // 0 to 31 - 9 = 22 at row 399, green from 40 to 40 - 24 = 16, so both stay inside their 5 and
    // 6 bits when packed below.
    uint32_t blue = 31 - y / 40;
    uint32_t green = 40 - y / 16;
    FillRect(back, {0, y, 640, y + 1}, green << 5 | blue);
  }
  FillRect(back, {0, 400, 640, 480}, 0x2A05);
}

void DrawText(platform::Surface* back) {
  // The device context gets only raw pointers to these fonts. They are declared before GetDC so
  // that they outlive its use and are freed after ReleaseDC.
  std::unique_ptr<platform::Font> arial(platform::Font::Create(24, 0, 400, "Arial"));
  std::unique_ptr<platform::Font> courier(platform::Font::Create(15, 0, 600, "Courier New"));
  ASSERT_TRUE(arial && courier);
  platform::DeviceContext* dc = nullptr;
  ASSERT_EQ(back->GetDC(dc), platform::SurfaceOk);
  dc->SelectFont(arial.get());
  dc->SetBkMode(platform::BackgroundTransparent);
  dc->SetTextColor(Rgb(255, 255, 0));
  const char* title = "Kelvo Ryn Demo - Arial 24";
  platform::TextSize size;
  // The extent depends on the selected font, so it is measured after SelectFont. A title 240
  // pixels wide would start at (640 - 240) / 2 = 200.
  dc->GetTextExtentPoint(title, int(std::strlen(title)), size);
  dc->TextOut((640 - size.width) / 2, 20, title, int(std::strlen(title)));
  dc->SelectFont(courier.get());
  dc->SetBkMode(platform::BackgroundOpaque);
  dc->SetBkColor(Rgb(0, 0, 0));
  dc->SetTextColor(Rgb(110, 255, 110));
  const char* line = "Courier New 15 bold: 0123456789 FUEL 1200 LB";
  // The box is 600 by 20 pixels and the text starts 4 pixels in and 2 down. The opaque flag fills
  // the whole box with the background colour, and the clip flag keeps longer text from running
  // past its edges.
  platform::Rect box{20, 430, 620, 450};
  dc->ExtTextOut(24, 432, platform::TextOutOpaque | platform::TextOutClipped, &box, line, int(std::strlen(line)));
  ASSERT_EQ(back->ReleaseDC(dc), platform::SurfaceOk);
}

TEST(SurfaceDemo, DrawsKeyedSpritesAndTextAndPresentsTheFrame) {
  kelvo_test::TempFolder folder;
  // A variable that is set but empty counts as not given. The first getenv guards the dereference
  // of the second, which would otherwise read through null.
  bool captureGiven = std::getenv("KELVO_CAPTURE") && *std::getenv("KELVO_CAPTURE");
  if (!captureGiven) platform::SetCaptureFolder((folder.Path() / "capture").string());

  platform::DisplayDevice device;
  ASSERT_EQ(device.SetDisplayMode(640, 480, 16), platform::SurfaceOk);
  platform::SurfaceDesc desc;
  // The flags say which fields of the description are filled in; without the count flag,
  // backBufferCount would not be announced as valid.
  desc.flags = platform::DescCaps | platform::DescBackBufferCount;
  desc.caps = platform::CapsPrimarySurface | platform::CapsFlip | platform::CapsComplex;
  desc.backBufferCount = 1;
  platform::Surface* front = nullptr;
  ASSERT_EQ(device.CreateSurface(desc, front), platform::SurfaceOk);
  platform::Surface* back = nullptr;
  ASSERT_EQ(front->GetAttachedSurface(platform::CapsBackBuffer, back), platform::SurfaceOk);

  std::vector<uint8_t> file = writers::EncodeBmp8(AircraftSprite());
  platform::Surface* sprite = CreateArchiveSurface(&device, "f86.bmp", file.data(), file.size());
  ASSERT_TRUE(sprite);
  ASSERT_EQ(dd_set_color_key(sprite, Rgb(255, 0, 247)), platform::SurfaceOk);

  DrawSky(back);
  // The sprites stand 90 pixels apart and step down 25 pixels in a cycle of three, from (60, 120)
  // to (510, 170), so all six lie wholly on the screen.
  for (int i = 0; i < 6; ++i)
    ASSERT_EQ(back->BltFast(60 + 90 * i, 120 + 25 * (i % 3), sprite, nullptr, platform::BltFastSourceColorKey),
              platform::SurfaceOk);
  platform::Rect large{240, 220, 400, 300};  // five times the sprite's size
  ASSERT_EQ(back->Blt(&large, sprite, nullptr, platform::BltKeySource, nullptr), platform::SurfaceOk);
  // At x = 620 the 32-pixel sprite reaches column 652, 12 past the right edge of the 640-pixel
  // surface. The call must still succeed.
  ASSERT_EQ(back->BltFast(620, 380, sprite, nullptr, platform::BltFastSourceColorKey), platform::SurfaceOk);
  DrawText(back);

  // The key colour left the sky showing: the sprite's corner is sky blue.
  uint32_t corner = dd_color_match(back, 0xFFFFFFFF);
  // Sky rows 0 to 39 have blue 31 - y / 40 = 31, which fills the low five bits of a pixel.
  EXPECT_EQ(corner & 0x1F, 31u);
  // Everything must be drawn by now, because presenting the frame is what writes the PNG checked
  // below.
  ASSERT_EQ(front->Flip(), platform::SurfaceOk);

  if (!captureGiven) {
    std::filesystem::path png = folder.Path() / "capture" / platform::CaptureFileName(0);
    EXPECT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    platform::SetCaptureFolder("");
  }
  sprite->Release();
  back->Release();
  front->Release();
}

}  // namespace
