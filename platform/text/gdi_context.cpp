/*
 * Draws text, single pixels and stretched bitmaps into a pixel buffer of one, two or four bytes a
 * pixel. The setters only store state; colours become pixel values when something is drawn, so a
 * change affects later calls alone. Text passes from ExtTextOut through the current font, which
 * returns a mask of ink, to DrawMask, which writes the inked pixels inside the clip. StretchDIBits
 * works out its column and colour tables first, then walks the visible target rows.
 */
#include "platform/text/gdi_context.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "platform/surface/blitter.h"

namespace platform {
namespace {

// Does not check x and y, so callers must bound them first; other pixel sizes read as 0.
uint32_t ReadPixel(const PixelBuffer& pixels, int x, int y) {
  switch (pixels.bytesPerPixel) {
    case 1: return pixels.Row<uint8_t>(y)[x];
    case 2: return pixels.Row<uint16_t>(y)[x];
    case 4: return pixels.Row<uint32_t>(y)[x];
  }
  return 0;
}

void WritePixel(const PixelBuffer& pixels, int x, int y, uint32_t value) {
  switch (pixels.bytesPerPixel) {
    case 1: pixels.Row<uint8_t>(y)[x] = uint8_t(value); break;
    case 2: pixels.Row<uint16_t>(y)[x] = uint16_t(value); break;
    case 4: pixels.Row<uint32_t>(y)[x] = value; break;
  }
}

// One row of a palettised image into 16-bit pixels: target pixel i takes the
// image pixel of column columnOf[i] (none when negative) through the colour
// table.
void CopyIndexedRow(const uint8_t* stored, const long* columnOf, const uint32_t* colourOf, uint16_t* target,
                    int width) {
  for (int i = 0; i < width; ++i) {
    if (columnOf[i] >= 0) target[i] = uint16_t(colourOf[stored[columnOf[i]]]);
  }
}

// The same for a row taken pixel for pixel: target pixel i takes image
// pixel i of `stored`.
void CopyIndexedSpan(const uint8_t* stored, const uint32_t* colourOf, uint16_t* target, int width) {
  for (int i = 0; i < width; ++i) target[i] = uint16_t(colourOf[stored[i]]);
}

// Nearest-sample position of target step i of n over a source span of m.
long Sample(long i, long n, long m) { return (2 * i + 1) * m / (2 * n); }

}  // namespace

// The palette is kept by pointer and read at each colour conversion, so it must outlive its use
// here.
DeviceContext::DeviceContext(const PixelBuffer& pixels, PixelFormat format, const Palette* palette)
    : pixels_(pixels), format_(format), palette_(palette) {}

// Returns the old colour so that a caller can restore it. The mask drops the top byte, so a stored
// colour never equals kInvalidColor.
ColorRef DeviceContext::SetTextColor(ColorRef color) { return std::exchange(textColor_, color & 0xFFFFFF); }
ColorRef DeviceContext::SetBkColor(ColorRef color) { return std::exchange(backgroundColor_, color & 0xFFFFFF); }
int DeviceContext::SetBkMode(int mode) { return std::exchange(backgroundMode_, mode); }
int DeviceContext::SetStretchBltMode(int mode) { return std::exchange(stretchMode_, mode); }
// The font is borrowed: it must stay alive while selected, and null brings back the default.
const Font* DeviceContext::SelectFont(const Font* font) { return std::exchange(font_, font); }

const Font* DeviceContext::CurrentFont() {
  if (font_) return font_;
  // Made once and shared by every context; a null result is kept too, so a failed creation is not
  // tried again.
  static std::unique_ptr<Font> standard(Font::Create(16, 0, 400, "Arial"));
  return standard.get();
}

bool DeviceContext::GetTextExtentPoint(const char* text, int length, TextSize& out) {
  const Font* font = CurrentFont();
  if (!text || length < 0 || !font) return false;
  // A length of 0 still succeeds, with width 0 and the font's height.
  out = font->Measure(text, length);
  return true;
}

bool DeviceContext::TextOut(int x, int y, const char* text, int length) {
  return ExtTextOut(x, y, 0, nullptr, text, length);
}

bool DeviceContext::ExtTextOut(int x, int y, uint32_t options, const Rect* rect, const char* text, int length) {
  if (length < 0 || (length > 0 && !text)) return false;
  Rect everything{0, 0, pixels_.width, pixels_.height};
  // Comes before the length check, so a call with empty text can still fill the rectangle.
  if ((options & TextOutOpaque) && rect) FillArea(*rect, backgroundColor_);
  if (length == 0) return true;
  const Font* font = CurrentFont();
  if (!font) return false;
  TextMask mask = font->Draw(text, length);
  Rect clip = (options & TextOutClipped) && rect ? Intersect(*rect, everything) : everything;
  // Fills only the text's own box, and before the ink, which it would otherwise cover.
  if (backgroundMode_ == BackgroundOpaque)
    FillArea(Intersect(Rect{x, y, x + mask.width, y + mask.height}, clip), backgroundColor_);
  DrawMask(x, y, mask, clip);
  return true;
}

void DeviceContext::FillArea(const Rect& area, ColorRef color) {
  FillPixels(pixels_, area, PixelFromColor(color, format_, palette_));
}

void DeviceContext::DrawMask(int x, int y, const TextMask& mask, const Rect& clip) {
  uint32_t ink = PixelFromColor(textColor_, format_, palette_);
  Rect area = Intersect(Intersect(Rect{x, y, x + mask.width, y + mask.height}, clip),
                        Rect{0, 0, pixels_.width, pixels_.height});
  for (int row = area.top; row < area.bottom; ++row) {
    // The mask row counts from y, not from the clipped top: with y at -3, surface row 0 takes mask
    // row 3.
    const uint8_t* inkRow = mask.ink.data() + size_t(row - y) * mask.width;
    for (int column = area.left; column < area.right; ++column)
      if (inkRow[column - x]) WritePixel(pixels_, column, row, ink);
  }
}

ColorRef DeviceContext::SetPixel(int x, int y, ColorRef color) {
  if (x < 0 || y < 0 || x >= pixels_.width || y >= pixels_.height) return kInvalidColor;
  uint32_t value = PixelFromColor(color & 0xFFFFFF, format_, palette_);
  WritePixel(pixels_, x, y, value);
  // Converts the written value back, so the result is the colour the format could hold, which may
  // differ from the one asked for.
  return ColorFromPixel(value, format_, palette_);
}

ColorRef DeviceContext::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= pixels_.width || y >= pixels_.height) return kInvalidColor;
  return ColorFromPixel(ReadPixel(pixels_, x, y), format_, palette_);
}

int DeviceContext::StretchDIBits(int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                                 int sourceHeight, const BmpImage& image) {
  // Sample divides by the target size, so zero must be turned away here; negative sizes draw
  // nothing.
  if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0 || !image.pixels) return 0;
  // The sums are made in long and capped at the surface size before they are narrowed to int.
  Rect area = Intersect(Rect{x, y, int(std::min<long>(long(x) + width, pixels_.width)),
                             int(std::min<long>(long(y) + height, pixels_.height))},
                        Rect{0, 0, pixels_.width, pixels_.height});
  if (area.IsEmpty()) return 0;
  // The image column of each target column (-1 outside the image), and for a
  // palettised image each palette entry's pixel value, worked out once.
  std::vector<long> columns(size_t(area.Width()));
  for (int column = area.left; column < area.right; ++column) {
    // Steps count from x, so clipping on the left does not shift the picture. Two source columns
    // over a width of 4 give 0, 0, 1, 1; with x at -2 the first visible column is step 2 and takes
    // source column 1.
    long imageX = sourceX + Sample(column - long(x), width, sourceWidth);
    columns[size_t(column - area.left)] = imageX >= 0 && imageX < image.width ? imageX : -1;
  }
  std::array<uint32_t, Palette::kEntryCount> indexed{};
  if (image.bitCount == 8) {
    for (size_t i = 0; i < indexed.size(); ++i) {
      const PaletteEntry& colour = image.palette[i];
      indexed[i] = PixelFromColor(Rgb(colour.red, colour.green, colour.blue), format_, palette_);
    }
  }
  // Plain pointers into the tables: the per-pixel loops below then make no
  // calls where the containers' indexing is not inlined (the sanitizers' -O1).
  const long* columnOf = columns.data();
  const uint32_t* colourOf = indexed.data();
  // Unstretched columns all inside the image step one image pixel a column.
  const bool pixelForPixel = sourceWidth == width && columnOf[0] >= 0 && columnOf[area.Width() - 1] >= 0;
  int rowsTaken = 0;
  for (int row = area.top; row < area.bottom; ++row) {
    long imageY = sourceY + Sample(row - long(y), height, sourceHeight);
    // Target rows that fall outside the image keep their pixels and are not counted.
    if (imageY < 0 || imageY >= image.height) continue;
    // Counts target rows, so a two-row image stretched over four visible rows gives 4.
    ++rowsTaken;
    const uint8_t* stored = image.Row(int(imageY));
    if (image.bitCount == 8 && pixels_.bytesPerPixel == 2) {
      uint16_t* target = pixels_.Row<uint16_t>(row) + area.left;
      if (pixelForPixel) {
        // With equal widths Sample returns its own step, so the columns rise by one and the first
        // entry places the whole span.
        CopyIndexedSpan(stored + columnOf[0], colourOf, target, area.Width());
      } else {
        CopyIndexedRow(stored, columnOf, colourOf, target, area.Width());
      }
      continue;
    }
    for (int column = area.left; column < area.right; ++column) {
      long imageX = columnOf[column - area.left];
      if (imageX < 0) continue;
      if (image.bitCount == 8) {
        WritePixel(pixels_, column, row, colourOf[stored[imageX]]);
        continue;
      }
      // Other bit depths have no colour table, so each pixel is converted on its own.
      PaletteEntry colour = image.Pixel(int(imageX), int(imageY));
      WritePixel(pixels_, column, row, PixelFromColor(Rgb(colour.red, colour.green, colour.blue), format_, palette_));
    }
  }
  return rowsTaken;
}

}  // namespace platform
