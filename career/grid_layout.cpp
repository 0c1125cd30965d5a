/*
 * Turns a layout table into cell rectangles and surface numbers, and then into a filled page
 * record. The Add functions append grids and return indexes that items later use to name their
 * frames' source. Packed grids share the cursor CellX, CellY and CellRowHeight kept in the layout,
 * so the order of the calls decides where cells lie. DefineGridPage comes last: for each frame it
 * goes from item to grid to cell, and writes the resulting place and surface into the record.
 */
#include "career/grid_layout.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "menus/front_end_layout.h"
#include "menus/menu_page.h"

// Cells run left to right, then down. With Left 0, Top 480, cells of 100 x 20 and PerRow 6, cell 8
// is column 2 of row 1: {200, 500, 300, 520}. PerRow divides, so it must not be zero.
LayoutRect GridCell(const FrameGrid& grid, int32_t k) {
  const int32_t left = grid.Left + (k % grid.PerRow) * grid.Width;
  const int32_t top = grid.Top + (k / grid.PerRow) * grid.Height;
  return {left, top, left + grid.Width, top + grid.Height};
}

// Whole surfaces win over placed cells, and placed cells over the regular grid. A grid with placed
// cells needs one for every frame, since k is not checked.
LayoutRect GridArtCell(const GridArt& grid, int32_t k) {
  if (grid.bWholeSurfaces) return {0, 0, grid.Frames.Width, grid.Frames.Height};
  if (!grid.Cells.empty()) return grid.Cells[size_t(k)];
  return GridCell(grid.Frames, k);
}

// With whole surfaces the cell number moves the surface and not the rectangle: Surface 3 and k 2
// give surface 5.
int32_t GridArtSurface(const GridArt& grid, int32_t k) { return grid.bWholeSurfaces ? grid.Surface + k : grid.Surface; }

// Variant 1 is entry 0 of MoreBackgrounds. The caller keeps variant below GridBackgroundCount.
PageBackground GridBackground(const GridPageLayout& layout, int32_t variant) {
  if (variant == 0) return {layout.ArtName, layout.Title};
  return layout.MoreBackgrounds[size_t(variant - 1)];
}

int32_t GridBackgroundCount(const GridPageLayout& layout) {
  return static_cast<int32_t>(layout.MoreBackgrounds.size()) + 1;
}

GridPageLayout NewGridPage(PageId pageId, std::string szPageName, std::string artName, std::string title,
                           int32_t pageHeight, PageId prevPageId, PageId nextPageId) {
  GridPageLayout layout;
  layout.PageId = pageId;
  layout.szPageName = std::move(szPageName);
  layout.ArtName = std::move(artName);
  layout.Title = std::move(title);
  layout.PageHeight = pageHeight;
  layout.PrevPageId = prevPageId;
  layout.NextPageId = nextPageId;
  return layout;
}

std::vector<std::string> NumberedLabels(int32_t count, int32_t first, const std::string& before,
                                        const std::string& after) {
  std::vector<std::string> labels;
  for (int32_t k = 0; k < count; ++k) labels.push_back(before + std::to_string(first + k) + after);
  return labels;
}

// The index stays good while grids are added, whereas a reference into Grids may not survive the
// next push_back. The packing cursor does not move here.
int32_t AddGrid(GridPageLayout& layout, FrameGrid frames, CellLook look, std::vector<std::string> labels) {
  layout.Grids.push_back({frames, look, std::move(labels)});
  return static_cast<int32_t>(layout.Grids.size()) - 1;
}

int32_t AddPackedGrid(GridPageLayout& layout, int32_t width, int32_t height, CellLook look,
                      std::vector<std::string> labels) {
  const auto count = static_cast<int32_t>(labels.size());
  // At least one column, so that an empty label list or a cell wider than the page never divides
  // by zero below or in GridCell. On a page 640 wide, 14 cells of width 100 get 6 columns, and (14
  // + 5) / 6 = 3 rows.
  const int32_t perRow = std::max(1, std::min(count, kVisiblePageWidth / width));
  const int32_t rows = (count + perRow - 1) / perRow;
  // A new row starts below the tallest grid of the current one. A grid of several rows takes this
  // branch even when it would fit, because its lower rows would run into later neighbours.
  if (layout.CellX + perRow * width > kVisiblePageWidth || rows > 1) {
    layout.CellY += layout.CellRowHeight;
    layout.CellX = 0;
    layout.CellRowHeight = 0;
  }
  const FrameGrid frames{layout.CellX, layout.CellY, width, height, perRow};
  // A wrapped grid uses up its rows at once and leaves the cursor at the left edge beneath it. A
  // single row only moves the cursor right and remembers its height for the next row change.
  if (rows > 1) {
    layout.CellY += rows * height;
  } else {
    layout.CellX += perRow * width;
    layout.CellRowHeight = std::max(layout.CellRowHeight, height);
  }
  return AddGrid(layout, frames, look, std::move(labels));
}

int32_t AddPackedGrid(GridPageLayout& layout, const LayoutRect& place, CellLook look, std::vector<std::string> labels) {
  return AddPackedGrid(layout, place.right - place.left, place.bottom - place.top, look, std::move(labels));
}

// One cell per row stacks the pictures: with height 50, frame 3 covers rows 150 to 200.
// Coordinates belong to the surface, so the packing cursor stays where it is.
int32_t AddSurfaceGrid(GridPageLayout& layout, int32_t surface, int32_t width, int32_t height, CellLook look,
                       std::vector<std::string> labels) {
  const int32_t grid = AddGrid(layout, {0, 0, width, height, 1}, look, std::move(labels));
  layout.Grids[size_t(grid)].Surface = surface;
  return grid;
}

// Never less than the visible page height. Cells on associated surfaces are skipped, as they take
// no room in the page art.
int32_t GridCellsBottom(const GridPageLayout& layout) {
  int32_t bottom = kVisiblePageHeight;
  for (const GridArt& grid : layout.Grids) {
    for (int32_t k = 0; k < static_cast<int32_t>(grid.Labels.size()); ++k) {
      if (GridArtSurface(grid, k) == 0) bottom = std::max(bottom, GridArtCell(grid, k).bottom);
    }
  }
  return bottom;
}

namespace {

// The grid frame `frame` of the item comes from.
const GridArt& GridOfFrame(const GridPageLayout& layout, const GridItem& item, int32_t frame) {
  // Frames past the end of FrameGrids fall back to the item's Grid, so a short list redirects just
  // the first frames.
  const bool own = size_t(frame) < item.FrameGrids.size();
  return layout.Grids[size_t(own ? item.FrameGrids[size_t(frame)] : item.Grid)];
}

// The cell of its grid frame `frame` of the item shows.
int32_t CellOfFrame(const GridItem& item, int32_t frame) {
  // The same fallback for cells: with FrameCells {4}, frame 0 shows cell 4 and frame 1 shows cell
  // 1.
  return size_t(frame) < item.FrameCells.size() ? item.FrameCells[size_t(frame)] : frame;
}

}  // namespace

// A resting frame 0 is read from the page art at the item's place, but its size still comes from
// its cell, which therefore has to exist. An item at (300, 200) with a cell of 80 x 24 gives {300,
// 200, 380, 224}.
LayoutRect GridItemFrame(const GridPageLayout& layout, int32_t item, int32_t frame) {
  const GridItem& wanted = layout.Items[size_t(item)];
  const LayoutRect cell = GridArtCell(GridOfFrame(layout, wanted, frame), CellOfFrame(wanted, frame));
  if (frame > 0 || !wanted.bRestInPlace) return cell;
  return {wanted.x, wanted.y, wanted.x + cell.right - cell.left, wanted.y + cell.bottom - cell.top};
}

// The resting test must match the one in GridItemFrame, or the rectangle would be applied to the
// wrong picture.
int32_t GridItemSurface(const GridPageLayout& layout, int32_t item, int32_t frame) {
  const GridItem& wanted = layout.Items[size_t(item)];
  if (frame == 0 && wanted.bRestInPlace) return 0;
  return GridArtSurface(GridOfFrame(layout, wanted, frame), CellOfFrame(wanted, frame));
}

namespace {

// The explicit length is needed because a string_view need not end in a null. A name too long for
// the field is cut and still terminated.
void CopyName(char* to, size_t size, std::string_view name) {
  std::snprintf(to, size, "%.*s", static_cast<int>(name.size()), name.data());
}

void CopyArtName(char* to, std::string_view name) {
  std::snprintf(to, kArtNameSize, "relartwork\\%.*s", static_cast<int>(name.size()), name.data());
}

// The record's own fields: name, id, size, backgrounds, associated
// surfaces, navigation defaults.
void DefineHead(CMenuPage* page, const GridPageLayout& layout) {
  CopyName(page->szPageName, sizeof page->szPageName, layout.szPageName);
  page->PageId = layout.PageId;
  page->PageHeight = layout.PageHeight;
  CopyArtName(page->szBackground[0], layout.ArtName);
  // Slot 0 holds the page's own art, so variants start at slot 1; those beyond the record's room
  // are dropped.
  for (size_t v = 0; v < layout.MoreBackgrounds.size() && v + 1 < size_t{kMaxBackgrounds}; ++v) {
    CopyArtName(page->szBackground[v + 1], layout.MoreBackgrounds[v].ArtName);
  }
  // Entry s goes to slot s + 1, because surface number 0 means the page art in every grid.
  for (size_t s = 0; s < layout.AssociatedSurfaces.size() && s + 1 < size_t{kMaxSurfaces}; ++s) {
    CopyArtName(page->szAsscSurf[s + 1], layout.AssociatedSurfaces[s]);
    page->bAsscInUse[s + 1] = layout.bSurfacesInUse;
  }
  page->PrevPageId = layout.PrevPageId;
  page->NextPageId = layout.NextPageId;
  page->LeaveDelay = layout.LeaveDelay;
}

// Item `index` (below kMaxItems) with its frames.
void DefineItem(CMenuPage* page, const GridPageLayout& layout, int32_t index) {
  const GridItem& item = layout.Items[size_t(index)];
  CopyName(page->szItemName[index], kArtNameSize, item.Name);
  // Frames beyond kMaxFrames are dropped, which also bounds the loop below.
  page->NumFrames[index] = std::min(item.NumFrames, kMaxFrames);
  for (int32_t f = 0; f < page->NumFrames[index]; ++f) {
    page->FrameSurf[index][f] = GridItemSurface(layout, index, f);
    page->SetFrameRect(index, f, GridItemFrame(layout, index, f));
  }
  page->NumPositions[index] = 1;
  page->ItemPos[0][index][0] = item.x;
  page->ItemPos[1][index][0] = item.y;
  page->bHoverEnabled[index] = item.bHoverEnabled;
  page->bVisible[index] = item.bVisible;
  page->ItemLayer[index] = item.Layer;
  page->FrameDelay[index] = item.FrameDelay;
  // Written for keyed items alone; the others keep the colour key the record was constructed with.
  if (item.bKeyed) page->ItemColorKey[index] = {1, kGridKeyColour, kGridKeyColour, kGridKeyColour};
}

}  // namespace

// Item i of the layout becomes item i of the record, and items from kMaxItems on are left out.
// Spots refer to their items by name, not by index.
void DefineGridPage(CMenuPage* page, const GridPageLayout& layout) {
  DefineHead(page, layout);
  page->NumItems = std::min(static_cast<int32_t>(layout.Items.size()), kMaxItems);
  for (int32_t i = 0; i < page->NumItems; ++i) DefineItem(page, layout, i);
  page->HotSpots.NumSpots = static_cast<int32_t>(layout.Spots.size());
  for (int32_t s = 0; s < page->HotSpots.NumSpots; ++s) {
    const GridSpot& spot = layout.Spots[size_t(s)];
    AddRectSpot(page, s, spot.Name.c_str(), spot.LinkedItem.c_str(), spot.Rect, spot.Value);
  }
}
