#pragma once
// A GDI device context on locked surface pixels: colours, background mode,
// the selected font, text out, pixels, and stretching device-independent
// bitmaps onto the surface. Everything drawn is clipped to the pixels.

#include <cstdint>

#include "platform/surface/bmp_image.h"
#include "platform/surface/color_convert.h"
#include "platform/text/gdi_font.h"
#include "platform/surface/palette.h"
#include "platform/surface/pixel_buffer.h"
#include "platform/surface/pixel_format.h"
#include "platform/surface/rect.h"

namespace platform {

enum BackgroundMode { BackgroundTransparent = 1, BackgroundOpaque = 2 };

enum TextOutOptions : uint32_t {
  TextOutOpaque = 0x2,   // fill the rectangle with the background colour first
  TextOutClipped = 0x4,  // draw only inside the rectangle
};

inline constexpr ColorRef kInvalidColor = 0xFFFFFFFF;

class DeviceContext {
 public:
  DeviceContext(const PixelBuffer& pixels, PixelFormat format, const Palette* palette);

  ColorRef SetTextColor(ColorRef color);
  ColorRef SetBkColor(ColorRef color);
  int SetBkMode(int mode);
  int SetStretchBltMode(int mode);
  // The previously selected font (null for the default one).
  const Font* SelectFont(const Font* font);

  bool GetTextExtentPoint(const char* text, int length, TextSize& out);
  bool TextOut(int x, int y, const char* text, int length);
  bool ExtTextOut(int x, int y, uint32_t options, const Rect* rect, const char* text, int length);

  // The colour set, or kInvalidColor outside the pixels.
  ColorRef SetPixel(int x, int y, ColorRef color);
  ColorRef GetPixel(int x, int y) const;

  // Stretches the source area (sourceX, sourceY from the image's top-left
  // corner) onto the target area by nearest sampling; returns the number of
  // image rows taken, 0 when nothing could be drawn.
  int StretchDIBits(int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, const BmpImage& image);

  const PixelBuffer& Pixels() const { return pixels_; }

 private:
  // The selected font, else the default one; null when no font file opens.
  const Font* CurrentFont();
  void FillArea(const Rect& area, ColorRef color);
  void DrawMask(int x, int y, const TextMask& mask, const Rect& clip);

  PixelBuffer pixels_;
  PixelFormat format_;
  const Palette* palette_;
  ColorRef textColor_ = Rgb(0, 0, 0);
  ColorRef backgroundColor_ = Rgb(255, 255, 255);
  int backgroundMode_ = BackgroundOpaque;
  int stretchMode_ = 1;
  const Font* font_ = nullptr;
};

}  // namespace platform
