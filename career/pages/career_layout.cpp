#include "career/pages/career_layout.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "menus/front_end_layout.h"
#include "menus/menu_page.h"

namespace {

constexpr int32_t kCellGap = 2;

int32_t Width(const LayoutRect& r) { return r.right - r.left; }
int32_t Height(const LayoutRect& r) { return r.bottom - r.top; }

bool IsCell(const CareerItem& item, int32_t frame) {
  if (item.Source == FrameSource::kWholeSurfaces) return false;
  return item.Source == FrameSource::kCells || frame > 0;
}

// Cells are packed in rows from row 480, the tallest first (in item and
// frame order among equals), left to right; a cell too wide for the rest of
// a row starts the next row below the row's tallest cell.
struct PackedCell {
  int32_t Item, Frame;
  LayoutRect Rect;
};

std::vector<PackedCell> PackCells(const CareerPageLayout& layout) {
  std::vector<PackedCell> cells;
  for (int32_t i = 0; i < static_cast<int32_t>(layout.Items.size()); ++i) {
    const CareerItem& item = layout.Items[size_t(i)];
    for (int32_t f = 0; f < item.NumFrames; ++f) {
      if (IsCell(item, f)) cells.push_back({i, f, item.Place});
    }
  }
  std::stable_sort(cells.begin(), cells.end(),
                   [](const PackedCell& a, const PackedCell& b) { return Height(a.Rect) > Height(b.Rect); });
  int32_t x = 0, top = kVisiblePageHeight, rowHeight = 0;
  for (PackedCell& cell : cells) {
    const int32_t width = Width(cell.Rect);
    const int32_t height = Height(cell.Rect);
    if (x > 0 && x + width > kVisiblePageWidth) {
      top += rowHeight + kCellGap;
      x = 0;
      rowHeight = 0;
    }
    cell.Rect = {x, top, x + width, top + height};
    x += width + kCellGap;
    rowHeight = std::max(rowHeight, height);
  }
  return cells;
}

}  // namespace

CareerFrame CareerItemFrame(const CareerPageLayout& layout, int32_t item, int32_t frame) {
  if (item < 0 || item >= static_cast<int32_t>(layout.Items.size())) return {};
  const CareerItem& wanted = layout.Items[size_t(item)];
  if (wanted.Source == FrameSource::kWholeSurfaces) {
    return {wanted.FirstSurface + frame, {0, 0, Width(wanted.Place), Height(wanted.Place)}};
  }
  if (!IsCell(wanted, frame)) return {0, wanted.Place};
  for (const PackedCell& cell : PackCells(layout)) {
    if (cell.Item == item && cell.Frame == frame) return {0, cell.Rect};
  }
  return {};
}

int32_t CareerCellsBottom(const CareerPageLayout& layout) {
  int32_t bottom = kVisiblePageHeight;
  for (const PackedCell& cell : PackCells(layout)) bottom = std::max(bottom, cell.Rect.bottom);
  return bottom;
}

void DefineCareerPage(CMenuPage* page, const CareerPageLayout& layout) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "%s", layout.szPageName);
  page->PageId = layout.PageId;
  page->PageHeight = layout.PageHeight;
  for (size_t v = 0; v < layout.Backgrounds.size() && v < size_t{kMaxBackgrounds}; ++v) {
    std::snprintf(page->szBackground[v], kArtNameSize, "relartwork\\%s", layout.Backgrounds[v].ArtName);
  }
  for (size_t s = 0; s < layout.AssociatedSurfaces.size() && s + 1 < size_t{kMaxSurfaces}; ++s) {
    std::snprintf(page->szAsscSurf[s + 1], kArtNameSize, "relartwork\\%s", layout.AssociatedSurfaces[s]);
  }
  page->PrevPageId = layout.PrevPageId;
  page->NextPageId = layout.NextPageId;
  page->LeaveDelay = layout.LeaveDelay;
  page->NumItems = std::min(static_cast<int32_t>(layout.Items.size()), kMaxItems);
  for (int32_t i = 0; i < page->NumItems; ++i) {
    const CareerItem& item = layout.Items[size_t(i)];
    std::snprintf(page->szItemName[i], kArtNameSize, "%s", item.Name);
    page->NumFrames[i] = std::min(item.NumFrames, kMaxFrames);
    for (int32_t f = 0; f < page->NumFrames[i]; ++f) {
      const CareerFrame frame = CareerItemFrame(layout, i, f);
      page->FrameSurf[i][f] = frame.Surface;
      page->SetFrameRect(i, f, frame.Rect);
    }
    page->NumPositions[i] = 1;
    page->ItemPos[0][i][0] = item.Place.left;
    page->ItemPos[1][i][0] = item.Place.top;
    page->bHoverEnabled[i] = item.bHoverEnabled;
    page->bVisible[i] = item.bVisible;
    page->ItemLayer[i] = item.Layer;
  }
  page->HotSpots.NumSpots = static_cast<int32_t>(layout.Spots.size());
  for (int32_t s = 0; s < page->HotSpots.NumSpots; ++s) {
    const CareerSpot& spot = layout.Spots[size_t(s)];
    AddRectSpot(page, s, spot.Name, spot.LinkedItem, spot.Rect, spot.Value);
  }
}
