/*
 * Packs item frames onto shelves with one running cursor across all items, so changing one item's
 * size or count can move the frames after it.
 */
#include "menus/item_frames.h"

#include <algorithm>

std::vector<std::vector<LayoutRect>> ShelveItemFrames(std::span<const ItemFrameSize> items, int32_t top) {
  std::vector<std::vector<LayoutRect>> frames(items.size());
  int32_t x = 0, shelfTop = top, shelfHeight = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const ItemFrameSize& size = items[i];
    if (size.Width <= 0 || size.Height <= 0) continue;
    for (int32_t f = 0; f < size.NumFrames; ++f) {
      // A frame ending exactly at the width still fits: two 320-wide frames share a shelf, a third
      // starts the next.
      if (x + size.Width > kVisiblePageWidth) {
        x = 0;
        shelfTop += shelfHeight;
        shelfHeight = 0;
      }
      frames[i].push_back({x, shelfTop, x + size.Width, shelfTop + size.Height});
      x += size.Width;
      shelfHeight = std::max(shelfHeight, size.Height);
    }
  }
  return frames;
}
