#pragma once
// Item frames laid out in the page art below row 480: the frames of each
// item side by side in item order, filling shelves left to right across the
// 640-pixel width, each shelf as tall as its tallest frame. The page
// definitions and the art writers read the same places.

#include <cstdint>
#include <span>
#include <vector>

#include "menus/menu_page.h"
#include "menus/page_layout.h"

// One item's frames: how many and their size; a size of 0 x 0 takes no
// place (the item's frames lie elsewhere).
struct ItemFrameSize {
  int32_t NumFrames;
  int32_t Width, Height;
};

// The frame rectangles of every item, in item order; shelves start at row
// `top`.
std::vector<std::vector<LayoutRect>> ShelveItemFrames(std::span<const ItemFrameSize> items, int32_t top);
