/*
 * Paints 8-bit menu pictures by writing palette indices; the colours come from MenuPalette, which
 * BlankMenuPicture puts on each new picture. Rectangles go through FillRect and words through
 * PaintMask, and both clip to the picture, so callers may pass areas that hang over an edge.
 * TextInk keeps drawn words per thread and serves both the measuring that shrinks a text to its
 * room and the painting that follows. Later paint covers earlier paint, so a control is laid down
 * as body, bar, outline and then label.
 */
#include "tools/writers/menu_paint.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/text/gdi_font.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
constexpr int kPageHeight = 480;
constexpr int kGradientShades = 64;
// This and kSmallestText stop the shrinking only: a caller that asks for a smaller height, as
// PaintFrameCell can, still gets that height.
constexpr int kSmallestLabel = 9;
constexpr int kSmallestText = 8;
// A control's words: small enough that its colour, lit or dark, shows round
// their plate.
constexpr int kControlWords = 12;
constexpr int kLowControlWords = 11;  // on a control under 28 pixels tall
constexpr int kRoomyControl = 28;

}  // namespace

std::vector<BmpColor> MenuPalette() {
  // Entries not set below keep BmpColor's default value, and that includes kMenuBlack.
  std::vector<BmpColor> palette(256);
  palette[kMenuWhite] = {255, 255, 255};
  palette[kMenuButton] = {40, 52, 84};
  palette[kMenuButtonLit] = {232, 176, 40};
  palette[kMenuTitle] = {255, 232, 96};
  palette[kMenuProgress] = {48, 200, 64};
  palette[kMenuOutline] = {16, 16, 16};
  palette[kMenuPaper] = {236, 226, 196};
  palette[kMenuDivider] = {150, 130, 100};
  palette[kMenuDisabled] = {96, 96, 96};
  palette[kMenuServiceColour[0]] = {64, 120, 232};
  palette[kMenuServiceColour[1]] = {40, 184, 184};
  palette[kMenuServiceColour[2]] = {216, 48, 40};
  palette[kMenuSeeThrough] = {255, 0, 247};
  palette[kMenuKey] = {247, 247, 247};
  palette[kMenuLabelInk] = kLabelInkColour;
  palette[kMenuLabelRim] = {12, 12, 20};
  palette[kMenuLabelLine] = kLabelLineColour;
  // Fills indices 16 to 79, with blue running from 40 to 166.
  for (int i = 0; i < kGradientShades; ++i) {
    palette[kMenuGradient + i] = {8, 16, static_cast<uint8_t>(40 + i * 2)};
  }
  return palette;
}

Bmp8Image BlankMenuPicture(int width, int height, uint8_t index) {
  Bmp8Image image;
  image.width = width;
  image.height = height;
  image.palette = MenuPalette();
  // The size_t makes the product 64-bit on a 64-bit build instead of an int.
  image.pixels.assign(size_t(width) * height, index);
  return image;
}

bool Overlaps(const LayoutRect& a, const LayoutRect& b) {
  // Right and bottom are exclusive, so areas that only touch do not overlap: one ending at x = 10
  // and one starting there are apart.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void FillRect(Bmp8Image& image, const LayoutRect& area, uint8_t index) {
  const int left = std::max(area.left, 0), right = std::min(area.right, image.width);
  // An area wholly beside the picture must stop here, before At is asked for a column outside it.
  if (left >= right) return;
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, image.height); ++y) {
    std::fill_n(&image.At(left, y), right - left, index);
  }
}

void OutlineRect(Bmp8Image& image, const LayoutRect& area, uint8_t index) {
  // The four lines lie inside the area, as its right and bottom edges are exclusive.
  FillRect(image, {area.left, area.top, area.right, area.top + 1}, index);
  FillRect(image, {area.left, area.bottom - 1, area.right, area.bottom}, index);
  FillRect(image, {area.left, area.top, area.left + 1, area.bottom}, index);
  FillRect(image, {area.right - 1, area.top, area.right, area.bottom}, index);
}

void PaintHatching(Bmp8Image& image, const LayoutRect& area, uint8_t index) {
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, image.height); ++y) {
    for (int x = std::max(area.left, 0); x < std::min(area.right, image.width); ++x) {
      // Counting from the picture's corner, not the area's, makes the lines of neighbouring areas
      // join up.
      if ((x + y) % 4 == 0) image.At(x, y) = index;
    }
  }
}

namespace {

platform::TextMask DrawnInk(int height, const char* text) {
  // 700 is the Windows weight for bold. Without a font the mask comes back empty: it measures as
  // zero wide, so the fitting loops end at once.
  std::unique_ptr<platform::Font> font(platform::Font::Create(height, 0, 700, "Arial"));
  if (!font) return {};
  return font->Draw(text, static_cast<int>(std::strlen(text)));
}

// The ink of words in bold Arial of that height, kept on this thread by
// height and text: fitting words measures each size it tries before drawing
// the one that fits, and the same words come back on many pictures (and on
// the pictures drawn again for the archive). The ink is valid until the next
// call.
constexpr size_t kMostKeptInks = 4096;

const platform::TextMask& TextInk(int height, const char* text) {
  thread_local std::unordered_map<std::string, platform::TextMask> kept;
  // The first space ends the height, so two different pairs of height and text cannot share a key.
  std::string key = std::to_string(height) + ' ' + text;
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  // Emptying the whole map ends the life of the references handed out before. Adding an entry does
  // not, as an unordered_map keeps its elements in place.
  if (kept.size() >= kMostKeptInks) kept.clear();
  return kept.emplace(std::move(key), DrawnInk(height, text)).first->second;
}

// Sets the pixels of the mask placed at (x0, y) whose ink `take` accepts,
// clipped to [left, right) and the picture (no row runs into the next).
template <typename Take>
void PaintMask(Bmp8Image& image, const platform::TextMask& mask, int x0, int y, int left, int right, uint8_t index,
               Take take) {
  // Runs one pixel past the mask on each side, which gives WriteLabel its plate's border; `take`
  // must therefore cope with columns and rows outside the mask.
  for (int row = -1; row <= mask.height; ++row) {
    for (int column = -1; column <= mask.width; ++column) {
      const int x = x0 + column;
      const int yy = y + row;
      const bool inside = x >= std::max(left, 0) && x < std::min(right, image.width) && yy >= 0 && yy < image.height;
      if (inside && take(column, row)) image.At(x, yy) = index;
    }
  }
}

bool Inked(const platform::TextMask& mask, int column, int row) {
  return column >= 0 && row >= 0 && column < mask.width && row < mask.height &&
         mask.ink[size_t(row) * mask.width + column];
}

// Words too wide for their room are drawn smaller (down to the smallest
// size that reads, centred in the height asked for), and only then clipped.
void WriteText(Bmp8Image& image, int left, int right, int y, int height, const char* text, uint8_t index,
               bool centred) {
  int fitted = height;
  while (fitted > kSmallestText && LabelWidth(fitted, text) > right - left) --fitted;
  // For example, 14 asked for and 10 fitted moves the text down by 2.
  y += (height - fitted) / 2;
  // Fetched after the last LabelWidth call, since each of those may empty the store this reference
  // points into.
  const platform::TextMask& mask = TextInk(fitted, text);
  const int x0 = centred ? left + (right - left - mask.width) / 2 : left;
  PaintMask(image, mask, x0, y, left, right, index, [&](int column, int row) { return Inked(mask, column, row); });
}

}  // namespace

void WriteLabel(Bmp8Image& image, int left, int right, int y, int height, const char* text) {
  // The 2 is the plate's border, one pixel at either side of the ink.
  int fitted = height;
  while (fitted > kSmallestLabel && LabelWidth(fitted, text) + 2 > right - left) --fitted;
  const platform::TextMask& mask = TextInk(fitted, text);
  // With no ink the plate's border alone would still be painted, leaving a stray sliver.
  if (mask.width == 0) return;
  y += (height - fitted) / 2;
  const int x0 = left + (right - left - mask.width) / 2;
  PaintMask(image, mask, x0, y, left, right, kMenuLabelRim, [](int, int) { return true; });
  PaintMask(image, mask, x0, y, left, right, kMenuLabelInk,
            [&](int column, int row) { return Inked(mask, column, row); });
}

int LabelWidth(int height, const char* text) { return TextInk(height, text).width; }

void WriteCentred(Bmp8Image& image, int left, int right, int y, int height, const char* text, uint8_t index) {
  WriteText(image, left, right, y, height, text, index, true);
}

void WriteLeft(Bmp8Image& image, int x, int right, int y, int height, const char* text, uint8_t index) {
  WriteText(image, x, right, y, height, text, index, false);
}

void PaintGradient(Bmp8Image& image) {
  for (int y = 0; y < kPageHeight && y < image.height; ++y) {
    // Multiplying before dividing gives bands of 7 or 8 rows: row 0 takes shade 0 and row 479
    // takes 479 * 64 / 480 = 63.
    FillRect(image, {0, y, kWidth, y + 1}, static_cast<uint8_t>(kMenuGradient + y * kGradientShades / kPageHeight));
  }
}

void PaintControl(Bmp8Image& image, const LayoutRect& area, const char* label, int frame, bool confirm) {
  FillRect(image, area, frame == 0 ? kMenuButton : kMenuButtonLit);
  if (confirm && frame > 0) {
    // The last frame, kConfirmFrames - 1, fills the whole width.
    const int filled = (area.right - area.left) * frame / (kConfirmFrames - 1);
    FillRect(image, {area.left, area.bottom - 6, area.left + filled, area.bottom}, kMenuProgress);
  }
  OutlineRect(image, area, kMenuWhite);
  const int words = area.bottom - area.top >= kRoomyControl ? kControlWords : kLowControlWords;
  // One pixel in from each side keeps the label's plate off the outline.
  WriteLabel(image, area.left + 1, area.right - 1, area.top + (area.bottom - area.top - words) / 2, words, label);
}

void PaintFrameCell(Bmp8Image& image, const LayoutRect& area, const char* label, bool lit) {
  FillRect(image, area, lit ? kMenuButtonLit : kMenuButton);
  OutlineRect(image, area, kMenuWhite);
  // Leaves two pixels above and below the words: a cell 14 tall gets height 10, and one 9 tall
  // gets 5 and so no label.
  const int height = std::min(kControlWords, area.bottom - area.top - 4);
  if (height < 6) return;
  WriteLabel(image, area.left + 1, area.right - 1, area.top + (area.bottom - area.top - height) / 2, height, label);
}

}  // namespace writers
