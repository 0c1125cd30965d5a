/*
 * Turns a cell number into the rectangle of its frame picture, and a count of cells into the art
 * height that holds them.
 */
#include "menus/page_layout.h"

#include <algorithm>

#include "menus/menu_page.h"

LayoutRect FrameCell(int32_t cell) {
  const int32_t left = (cell % kButtonsPerRow) * kCellWidth;
  const int32_t top = kVisiblePageHeight + (cell / kButtonsPerRow) * kCellHeight;
  return {left, top, left + kButtonWidth, top + kButtonHeight};
}

int32_t ArtHeightForCells(int32_t cells, int32_t minHeight) {
  // Rounds up, so a part-filled row counts whole: 6 cells give (6 + 4) / 5 = 2.
  const int32_t rows = (cells + kButtonsPerRow - 1) / kButtonsPerRow;
  return std::max(minHeight, kVisiblePageHeight + rows * kCellHeight);
}
