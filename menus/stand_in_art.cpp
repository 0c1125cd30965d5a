/*
 * Paints two 16-bit pictures in code, a small arrow and a full-screen menu page. Both builders
 * create an offscreen surface, lock it, write RGB565 pixels row by row and unlock it; the page
 * then borrows a device context for its two lines of text. A failed step returns what exists so
 * far, so a caller can get null or a surface that was not painted.
 */
#include "menus/stand_in_art.h"

#include <cstring>
#include <memory>

#include "platform/surface/color_convert.h"
#include "platform/surface/display_device.h"
#include "platform/text/gdi_context.h"
#include "platform/text/gdi_font.h"
#include "platform/surface/surface.h"

namespace {

platform::Surface* MakeSurface(platform::DisplayDevice* device, int width, int height) {
  platform::SurfaceDesc desc;
  desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
  desc.caps = platform::CapsOffscreenPlain;
  desc.width = width;
  desc.height = height;
  platform::Surface* surface = nullptr;
  if (!device || platform::Failed(device->CreateSurface(desc, surface))) return nullptr;
  return surface;
}

uint16_t Pixel(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint16_t>(platform::PixelFromColor(platform::Rgb(red, green, blue), platform::PixelFormat::Rgb565,
                                                        nullptr));
}

// Inside the arrow: a right triangle down the left edge with a short tail.
bool InArrow(int x, int y) {
  // Integer division steps the slanted side: row 6 covers x 0 to 4, row 12 covers x 0 to 8.
  if (y < 13) return x <= y * 8 / 12;
  // The three-pixel tail moves right one pixel every two rows: x 3 to 5 at y 13, x 5 to 7 at y 18.
  return x >= 3 + (y - 13) / 2 && x <= 5 + (y - 13) / 2 && y < kStandInCursorHeight;
}

bool OnEdge(int x, int y) {
  return !InArrow(x - 1, y) || !InArrow(x + 1, y) || !InArrow(x, y - 1) || !InArrow(x, y + 1);
}

void WriteText(platform::DeviceContext& dc, int height, int y, platform::ColorRef color, const char* text) {
  std::unique_ptr<platform::Font> font(platform::Font::Create(height, 0, 700, "Arial"));
  if (!font) return;
  int length = static_cast<int>(std::strlen(text));
  platform::TextSize size = font->Measure(text, length);
  dc.SelectFont(font.get());
  dc.SetTextColor(color);
  dc.SetBkMode(platform::BackgroundTransparent);
  // Centred on the 640-pixel page: text 200 pixels wide starts at x 220.
  dc.TextOut((640 - size.width) / 2, y, text, length);
  // Deselected before the unique_ptr deletes the font, so the context does not keep a dead one.
  dc.SelectFont(nullptr);
}

}  // namespace

platform::Surface* MakeStandInCursor(platform::DisplayDevice* device) {
  platform::Surface* cursor = MakeSurface(device, kStandInCursorWidth, kStandInCursorHeight);
  platform::PixelBuffer pixels;
  if (!cursor || platform::Failed(cursor->Lock(nullptr, pixels, platform::LockWait))) return cursor;
  for (int y = 0; y < kStandInCursorHeight; ++y) {
    auto* row = pixels.Row<uint16_t>(y);
    for (int x = 0; x < kStandInCursorWidth; ++x) {
      // Value 0 is the colour key set below, so the outline uses 16,16,16, which stays nonzero in
      // RGB565 and is drawn.
      if (!InArrow(x, y)) row[x] = 0;
      else row[x] = OnEdge(x, y) ? Pixel(16, 16, 16) : Pixel(255, 255, 255);
    }
  }
  cursor->Unlock();
  platform::ColorKey black{0, 0};
  cursor->SetColorKey(platform::ColorKeySourceBlt, &black);
  return cursor;
}

platform::Surface* MakeStandInPage(platform::DisplayDevice* device) {
  platform::Surface* page = MakeSurface(device, 640, 480);
  platform::PixelBuffer pixels;
  if (!page || platform::Failed(page->Lock(nullptr, pixels, platform::LockWait))) return page;
  for (int y = 0; y < 480; ++y) {
    auto* row = pixels.Row<uint16_t>(y);
    // Blue climbs from 40 in row 0 to 159 in row 479, one shade per row.
    uint16_t shade = Pixel(8, 16, static_cast<uint8_t>(40 + y * 120 / 480));
    for (int x = 0; x < 640; ++x) row[x] = shade;
  }
  page->Unlock();
  platform::DeviceContext* dc = nullptr;
  // Without a device context the page is still returned, as a plain gradient.
  if (platform::Failed(page->GetDC(dc))) return page;
  WriteText(*dc, 40, 160, platform::Rgb(255, 255, 0), "Kelvo Ryn Demo");
  WriteText(*dc, 20, 260, platform::Rgb(255, 255, 255), "Press Return to fly");
  page->ReleaseDC(dc);
  return page;
}
