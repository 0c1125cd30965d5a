#include "career/grid_layout.h"

#include <algorithm>
#include <utility>

#include "career/page_record_fill.h"
#include "menus/front_end_layout.h"
#include "menus/menu_page.h"

LayoutRect GridCell(const FrameGrid& grid, int32_t k) {
  const int32_t left = grid.Left + (k % grid.PerRow) * grid.Width;
  const int32_t top = grid.Top + (k / grid.PerRow) * grid.Height;
  return {left, top, left + grid.Width, top + grid.Height};
}

GridPageLayout NewGridPage(int32_t pageId, std::string szPageName, std::string artName, std::string title,
                           int32_t pageHeight, int32_t prevPageId, int32_t nextPageId) {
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

int32_t AddGrid(GridPageLayout& layout, FrameGrid frames, CellLook look, std::vector<std::string> labels) {
  layout.Grids.push_back({frames, look, std::move(labels)});
  return static_cast<int32_t>(layout.Grids.size()) - 1;
}

int32_t AddPackedGrid(GridPageLayout& layout, int32_t width, int32_t height, CellLook look,
                      std::vector<std::string> labels) {
  const auto count = static_cast<int32_t>(labels.size());
  const int32_t perRow = std::max(1, std::min(count, kVisiblePageWidth / width));
  const int32_t rows = (count + perRow - 1) / perRow;
  if (layout.CellX + perRow * width > kVisiblePageWidth || rows > 1) {
    layout.CellY += layout.CellRowHeight;
    layout.CellX = 0;
    layout.CellRowHeight = 0;
  }
  const FrameGrid frames{layout.CellX, layout.CellY, width, height, perRow};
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

int32_t AddSurfaceGrid(GridPageLayout& layout, int32_t surface, int32_t width, int32_t height, CellLook look,
                       std::vector<std::string> labels) {
  const int32_t grid = AddGrid(layout, {0, 0, width, height, 1}, look, std::move(labels));
  layout.Grids[size_t(grid)].Surface = surface;
  return grid;
}

int32_t GridCellsBottom(const GridPageLayout& layout) {
  int32_t bottom = kVisiblePageHeight;
  for (const GridArt& grid : layout.Grids) {
    const auto count = static_cast<int32_t>(grid.Labels.size());
    if (count > 0 && grid.Surface == 0) bottom = std::max(bottom, GridCell(grid.Frames, count - 1).bottom);
  }
  return bottom;
}

LayoutRect GridItemFrame(const GridPageLayout& layout, int32_t item, int32_t frame) {
  const GridItem& wanted = layout.Items[size_t(item)];
  const bool mapped = size_t(frame) < wanted.FrameCells.size();
  const LayoutRect cell = GridCell(layout.Grids[size_t(wanted.Grid)].Frames, mapped ? wanted.FrameCells[size_t(frame)] : frame);
  if (frame > 0 || !wanted.bRestInPlace) return cell;
  return {wanted.x, wanted.y, wanted.x + cell.right - cell.left, wanted.y + cell.bottom - cell.top};
}

void DefineGridPage(CMenuPage* page, const GridPageLayout& layout) {
  PageRecordHead head{layout.szPageName, layout.PageId, layout.PageHeight, layout.PrevPageId, layout.NextPageId, 0,
                      {layout.ArtName},  {},            layout.bSurfacesInUse};
  for (const std::string& surface : layout.AssociatedSurfaces) head.AssociatedSurfaces.push_back(surface);
  FillPageHead(page, head);
  page->NumItems = std::min(static_cast<int32_t>(layout.Items.size()), kMaxItems);
  for (int32_t i = 0; i < page->NumItems; ++i) {
    const GridItem& item = layout.Items[size_t(i)];
    FillPageItem(page, i,
                 {item.Name, item.NumFrames, item.x, item.y, item.bHoverEnabled, item.bVisible, item.Layer,
                  item.FrameDelay, item.bKeyed ? kGridKeyColour : -1},
                 [&](int32_t f) {
                   const int32_t surface = f == 0 && item.bRestInPlace ? 0 : layout.Grids[size_t(item.Grid)].Surface;
                   return PageRecordFrame{surface, GridItemFrame(layout, i, f)};
                 });
  }
  FillPageSpots(page, std::span<const GridSpot>(layout.Spots));
}
