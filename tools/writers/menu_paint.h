#pragma once
// Drawing on the 8-bit menu pictures: blank pictures, filled and outlined
// rectangles, centred text, the blue page gradient and the look of a control
// (dark at rest, lit, or the "confirm" lever's filling bar).

#include <cstdint>

#include "menus/page_layout.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

// Palette indices the pictures use.
inline constexpr uint8_t kMenuBlack = 0;
inline constexpr uint8_t kMenuWhite = 1;
inline constexpr uint8_t kMenuButton = 2;
inline constexpr uint8_t kMenuButtonLit = 3;
inline constexpr uint8_t kMenuTitle = 4;
inline constexpr uint8_t kMenuProgress = 5;
inline constexpr uint8_t kMenuOutline = 6;
inline constexpr uint8_t kMenuPaper = 7;     // the cells of a table
inline constexpr uint8_t kMenuDivider = 8;   // lines between cells
inline constexpr uint8_t kMenuDisabled = 9;  // a control that does not act
inline constexpr uint8_t kMenuServiceColour[3] = {10, 11, 12};  // USAF, Navy, Soviet
inline constexpr uint8_t kMenuSeeThrough = 13;  // (255, 0, 247): a page's colour key
inline constexpr uint8_t kMenuKey = 15;       // (247, 247, 247): transparent where an item keys it
inline constexpr uint8_t kMenuGradient = 16;  // 64 shades of blue from here
// The words that say what a control does, on their dark plate, and the
// leader lines from a label beside its spot: these colours are used for
// nothing else, so a page's labels can be found.
inline constexpr uint8_t kMenuLabelLine = 253;  // past every other palette's colours
inline constexpr uint8_t kMenuLabelInk = 254;
inline constexpr uint8_t kMenuLabelRim = 255;
inline constexpr BmpColor kLabelInkColour = {255, 255, 236};
inline constexpr BmpColor kLabelLineColour = {255, 255, 200};

// Where the game prints its prompts over every page ("'Y' to exit game, 'N'
// to continue", 18-pixel Arial centred at the top): the art keeps the band
// clear of titles and labels.
inline constexpr LayoutRect kPromptBand = {150, 0, 490, 24};

std::vector<BmpColor> MenuPalette();

Bmp8Image BlankMenuPicture(int width, int height, uint8_t index);
bool Overlaps(const LayoutRect& a, const LayoutRect& b);
void FillRect(Bmp8Image& image, const LayoutRect& area, uint8_t index);
void OutlineRect(Bmp8Image& image, const LayoutRect& area, uint8_t index);
// Diagonal lines across the area, every fourth pixel: a control that is off.
void PaintHatching(Bmp8Image& image, const LayoutRect& area, uint8_t index);
// The text in bold Arial centred between left and right with its top at y;
// too wide, it is drawn smaller (down to 8 pixels) and clipped at the edges.
void WriteCentred(Bmp8Image& image, int left, int right, int y, int height, const char* text, uint8_t index);
// The text in bold Arial from x with its top at y, smaller where it is too
// wide (down to 8 pixels), clipped at `right`.
void WriteLeft(Bmp8Image& image, int x, int right, int y, int height, const char* text, uint8_t index);
// A control's label: the text in label ink on a dark plate one pixel wider
// than the ink all round, centred between left and right with its top at y;
// too wide, it is drawn smaller (down to 9 pixels, centred in the height
// asked for) and clipped at the edges.
void WriteLabel(Bmp8Image& image, int left, int right, int y, int height, const char* text);
// The width of a label's ink at that height.
int LabelWidth(int height, const char* text);
// The page's top 640 x 480 in shades of blue, darker at the top.
void PaintGradient(Bmp8Image& image);
// One frame of a control: dark at rest (frame 0), lit, or for the "confirm"
// animation lit with a bar that fills a sixth further each frame.
void PaintControl(Bmp8Image& image, const LayoutRect& area, const char* label, int frame, bool confirm);
// A frame of any size: dark or lit, outlined, its label as tall as fits
// inside (none in a frame under 10 pixels tall).
void PaintFrameCell(Bmp8Image& image, const LayoutRect& area, const char* label, bool lit);

}  // namespace writers
