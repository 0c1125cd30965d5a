#pragma once
// Filling a freshly constructed page record from a layout table, for both
// kinds of career layout (the rooms' CareerPageLayout and the grid pages'
// GridPageLayout): the record's own fields with its art names, one item
// with its frames, and the spots as rectangles.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "menus/front_end_layout.h"
#include "menus/menu_page.h"

struct PageRecordHead {
  std::string_view szPageName;
  int32_t PageId, PageHeight, PrevPageId, NextPageId, LeaveDelay;
  std::vector<std::string_view> Backgrounds;         // archive entries, without "relartwork\"
  std::vector<std::string_view> AssociatedSurfaces;  // surfaces 1, 2, ...
  int32_t bSurfacesInUse;                            // they load with the page
};
void FillPageHead(CMenuPage* page, const PageRecordHead& head);

// A frame's source: surface 0 (the page art) or an associated surface, and
// the rectangle in it.
struct PageRecordFrame {
  int32_t Surface;
  LayoutRect Rect;
};
struct PageRecordItem {
  std::string_view Name;
  int32_t NumFrames, x, y, bHoverEnabled, bVisible, Layer, FrameDelay;
  int32_t KeyColour = -1;  // -1: no colour key; else the grey (k, k, k) drawn transparent
};
// Item `index` (below kMaxItems) with its frames from `frameOf`.
void FillPageItem(CMenuPage* page, int32_t index, const PageRecordItem& item,
                  const std::function<PageRecordFrame(int32_t frame)>& frameOf);

inline const char* SpotText(const char* text) { return text; }
inline const char* SpotText(const std::string& text) { return text.c_str(); }
// The spots, each a rectangle, in list order.
template <typename Spot>
void FillPageSpots(CMenuPage* page, std::span<const Spot> spots) {
  page->HotSpots.NumSpots = static_cast<int32_t>(spots.size());
  for (int32_t s = 0; s < page->HotSpots.NumSpots; ++s) {
    const Spot& spot = spots[size_t(s)];
    AddRectSpot(page, s, SpotText(spot.Name), SpotText(spot.LinkedItem), spot.Rect, spot.Value);
  }
}
