/*
 * Gives every unplaced frame cell of a page a rectangle on its picture. It first collects the
 * cells by surface, fixing resting frames at their items' places, then packs each surface's list
 * in rows, tallest first. The pending cells point back into the layout's grids, so the grid list
 * must not grow or shrink until packing is done.
 */
#include "career/tallest_first_packing.h"

#include <algorithm>
#include <vector>

#include "menus/menu_page.h"

namespace {

constexpr int32_t kCellGap = 2;

struct PendingCell {
  GridArt* Grid;
  int32_t Cell;
  int32_t Width, Height;
};

// The lowest row of the whole pictures on an associated surface.
int32_t WholePicturesBottom(const GridPageLayout& layout, int32_t surface) {
  int32_t bottom = 0;
  for (const GridArt& grid : layout.Grids) {
    const auto count = static_cast<int32_t>(grid.Labels.size());
    // A whole-surface grid takes one surface per label, counting up from its own: with Surface 2
    // and three labels it covers 2, 3 and 4.
    if (grid.bWholeSurfaces && surface >= grid.Surface && surface < grid.Surface + count)
      bottom = std::max(bottom, grid.Frames.Height);
  }
  return bottom;
}

// The cells still to place, by surface, in item and frame order; the rest
// frames placed at their items' places.
std::vector<std::vector<PendingCell>> PendingCells(GridPageLayout& layout) {
  // One list more than the associated surfaces, because index 0 stands for the page art.
  std::vector<std::vector<PendingCell>> pending(layout.AssociatedSurfaces.size() + 1);
  for (const GridItem& item : layout.Items) {
    GridArt& grid = layout.Grids[size_t(item.Grid)];
    // Cells that are already filled mark a grid as done, so a second item on the same grid does
    // not queue its cells again.
    if (grid.bWholeSurfaces || !grid.Cells.empty() || size_t(grid.Surface) >= pending.size()) continue;
    const int32_t width = grid.Frames.Width, height = grid.Frames.Height;
    grid.Cells.assign(grid.Labels.size(), {});
    for (int32_t k = 0; k < static_cast<int32_t>(grid.Cells.size()); ++k) {
      if (k == 0 && item.bRestInPlace) grid.Cells[0] = {item.x, item.y, item.x + width, item.y + height};
      else pending[size_t(grid.Surface)].push_back({&grid, k, width, height});
    }
  }
  return pending;
}

void PackRows(std::vector<PendingCell>& cells, int32_t top) {
  // The sort must be stable to keep equal heights in item and frame order, which keeps the packing
  // repeatable.
  std::stable_sort(cells.begin(), cells.end(),
                   [](const PendingCell& a, const PendingCell& b) { return a.Height > b.Height; });
  int32_t x = 0, rowHeight = 0;
  for (const PendingCell& cell : cells) {
    // The test x > 0 keeps a cell wider than the page from opening row after row; it gets a row to
    // itself. Otherwise a cell 120 wide at x 0 puts the next at 122.
    if (x > 0 && x + cell.Width > kVisiblePageWidth) {
      top += rowHeight + kCellGap;
      x = 0;
      rowHeight = 0;
    }
    cell.Grid->Cells[size_t(cell.Cell)] = {x, top, x + cell.Width, top + cell.Height};
    x += cell.Width + kCellGap;
    rowHeight = std::max(rowHeight, cell.Height);
  }
}

}  // namespace

void PackCellsTallestFirst(GridPageLayout& layout) {
  std::vector<std::vector<PendingCell>> pending = PendingCells(layout);
  for (size_t surface = 0; surface < pending.size(); ++surface) {
    const int32_t top = surface == 0 ? kVisiblePageHeight : WholePicturesBottom(layout, int32_t(surface));
    PackRows(pending[surface], top);
  }
}
