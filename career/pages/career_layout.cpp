#include "career/pages/career_layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "career/grid_layout.h"
#include "menus/front_end_layout.h"

namespace {

constexpr int32_t kCellGap = 2;

int32_t Width(const LayoutRect& r) { return r.right - r.left; }
int32_t Height(const LayoutRect& r) { return r.bottom - r.top; }

// The surface whose packed cells hold the frame, or -1 for a frame that is
// no packed cell.
int32_t CellSurface(const CareerItem& item, int32_t frame) {
  switch (item.Source) {
    case FrameSource::kCells: return 0;
    case FrameSource::kRestInPlace: return frame > 0 ? 0 : -1;
    case FrameSource::kSurfaceCells: return item.FirstSurface;
    case FrameSource::kWholeSurfaces: return -1;
  }
  return -1;
}

// The lowest row of the whole pictures on an associated surface.
int32_t WholePicturesBottom(const CareerPageLayout& layout, int32_t surface) {
  int32_t bottom = 0;
  for (const CareerItem& item : layout.Items) {
    const int32_t first = item.FirstSurface;
    if (item.Source == FrameSource::kWholeSurfaces && surface >= first && surface < first + item.NumFrames)
      bottom = std::max(bottom, Height(item.Place));
  }
  return bottom;
}

// The cells of a surface are packed in rows from their first row (480 on the
// page art, below the whole pictures on an associated surface), the tallest
// first (in item and frame order among equals), left to right; a cell too
// wide for the rest of a row starts the next row below the row's tallest
// cell.
struct PackedCell {
  int32_t Item, Frame;
  LayoutRect Rect;
};

std::vector<PackedCell> PackCells(const CareerPageLayout& layout, int32_t surface) {
  std::vector<PackedCell> cells;
  for (int32_t i = 0; i < static_cast<int32_t>(layout.Items.size()); ++i) {
    const CareerItem& item = layout.Items[size_t(i)];
    for (int32_t f = 0; f < item.NumFrames; ++f) {
      if (CellSurface(item, f) == surface) cells.push_back({i, f, item.Place});
    }
  }
  std::stable_sort(cells.begin(), cells.end(),
                   [](const PackedCell& a, const PackedCell& b) { return Height(a.Rect) > Height(b.Rect); });
  int32_t x = 0, top = surface == 0 ? kVisiblePageHeight : WholePicturesBottom(layout, surface), rowHeight = 0;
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
  const int32_t surface = CellSurface(wanted, frame);
  if (surface < 0) return {0, wanted.Place};
  for (const PackedCell& cell : PackCells(layout, surface)) {
    if (cell.Item == item && cell.Frame == frame) return {surface, cell.Rect};
  }
  return {};
}

int32_t CareerCellsBottom(const CareerPageLayout& layout) {
  int32_t bottom = kVisiblePageHeight;
  for (const PackedCell& cell : PackCells(layout, 0)) bottom = std::max(bottom, cell.Rect.bottom);
  return bottom;
}

int32_t CareerSurfaceHeight(const CareerPageLayout& layout, int32_t surface) {
  int32_t bottom = WholePicturesBottom(layout, surface);
  for (const PackedCell& cell : PackCells(layout, surface)) bottom = std::max(bottom, cell.Rect.bottom);
  return bottom;
}

namespace {

// The room's table as a grid layout: each frame its own one-cell grid where
// the table puts it (a packed cell, the page art at the item's place, a
// whole associated surface).
GridPageLayout RoomGridLayout(const CareerPageLayout& layout) {
  GridPageLayout room = NewGridPage(layout.PageId, layout.szPageName, "", "", layout.PageHeight, layout.PrevPageId,
                                    layout.NextPageId);
  for (size_t v = 0; v < layout.Backgrounds.size(); ++v) {
    if (v == 0) room.ArtName = layout.Backgrounds[v].ArtName;
    else room.MoreBackgrounds.push_back(layout.Backgrounds[v].ArtName);
  }
  room.LeaveDelay = layout.LeaveDelay;
  room.AssociatedSurfaces.assign(layout.AssociatedSurfaces.begin(), layout.AssociatedSurfaces.end());
  room.bSurfacesInUse = layout.bSurfacesInUse;
  for (int32_t i = 0; i < static_cast<int32_t>(layout.Items.size()); ++i) {
    const CareerItem& item = layout.Items[size_t(i)];
    GridItem frames{item.Name,          item.NumFrames,  0,           item.Place.left, item.Place.top,
                    item.bHoverEnabled, item.FrameDelay, item.bVisible, item.Layer};
    for (int32_t f = 0; f < item.NumFrames; ++f) {
      const CareerFrame frame = CareerItemFrame(layout, i, f);
      const LayoutRect& r = frame.Rect;
      const int32_t cell = AddGrid(room, {r.left, r.top, Width(r), Height(r), 1}, CellLook::kBlank, {});
      room.Grids[size_t(cell)].Surface = frame.Surface;
      frames.FrameGrids.push_back(cell);
      frames.FrameCells.push_back(0);
    }
    room.Items.push_back(std::move(frames));
  }
  for (const CareerSpot& spot : layout.Spots) room.Spots.push_back({spot.Name, spot.LinkedItem, spot.Rect, spot.Value});
  return room;
}

}  // namespace

void DefineCareerPage(CMenuPage* page, const CareerPageLayout& layout) { DefineGridPage(page, RoomGridLayout(layout)); }
