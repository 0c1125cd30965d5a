#pragma once
// What the layouts of the built pages share: rectangles, the size of a
// button, and the grid of cells in the art rows below 480 that holds the
// frames of a page's items (five to a row).

#include <cstdint>

#include "core/page_ids.h"

struct LayoutRect {
  int32_t left, top, right, bottom;  // right and bottom exclusive
};

// A hot spot's value as a layout gives it: the page the spot leads to, or a
// number its page's handler reads (0 when it reads none). The page record
// keeps the number; a handler takes the page back with HotSpotHit::Page.
struct SpotValue {
  constexpr SpotValue() = default;
  constexpr SpotValue(PageId page) : Number(PageNumber(page)) {}
  constexpr SpotValue(int32_t number) : Number(number) {}
  int32_t Number = 0;
};

inline constexpr int32_t kButtonWidth = 120;
inline constexpr int32_t kButtonHeight = 28;
inline constexpr int32_t kButtonsPerRow = 5;
inline constexpr int32_t kCellWidth = 128;
inline constexpr int32_t kCellHeight = 32;
inline constexpr int32_t kConfirmFrames = 7;

// Cell `cell` of the frame pictures in the art rows below 480, five to a row,
// and the art height that holds `cells` of them.
LayoutRect FrameCell(int32_t cell);
int32_t ArtHeightForCells(int32_t cells, int32_t minHeight);

// The engine's own pages and the loading picture: their archive names.
inline constexpr const char* kErrorPageArt = "errorpg.bmp";
inline constexpr const char* kNotAvailableArt = "NotImp.bmp";
inline constexpr const char* kLoadingArt = "Loading.bmp";
// The menu cursor's picture, a BMP file at the data root.
inline constexpr const char* kCursorBitmap = "kelvo_arrow";
