#include "tools/writers/grid_page_art.h"

#include <algorithm>

#include "tools/writers/menu_paint.h"
#include "tools/writers/nose_art_pictures.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
constexpr int kTitleHeight = 36;
constexpr int kFullButtonHeight = 24;  // room for the control's own words

// The text's height for a cell: as tall as fits, at most 16.
int TextHeight(const LayoutRect& cell) { return std::clamp(cell.bottom - cell.top - 2, 8, 16); }

// Words centred in the cell on its background.
void PaintWords(Bmp8Image& image, const LayoutRect& cell, const std::string& label, uint8_t background, uint8_t ink) {
  FillRect(image, cell, background);
  const int height = TextHeight(cell);
  WriteCentred(image, cell.left + 1, cell.right - 1, cell.top + (cell.bottom - cell.top - height) / 2, height,
               label.c_str(), ink);
}

void PaintCell(Bmp8Image& image, const LayoutRect& cell, CellLook look, const std::string& label, int frame) {
  switch (look) {
    case CellLook::kButton:
      if (cell.bottom - cell.top >= kFullButtonHeight) {
        PaintControl(image, cell, label.c_str(), frame, false);
        break;
      }
      // A low button: its words as tall as it allows.
      FillRect(image, cell, frame == 0 ? kMenuButton : kMenuButtonLit);
      OutlineRect(image, cell, kMenuWhite);
      WriteLabel(image, cell.left, cell.right, cell.top + 1, TextHeight(cell), label.c_str());
      break;
    case CellLook::kConfirm: PaintControl(image, cell, label.c_str(), frame, true); break;
    case CellLook::kLamp: PaintControl(image, cell, "", frame, false); break;
    case CellLook::kPaper: PaintWords(image, cell, label, kMenuPaper, kMenuBlack); break;
    case CellLook::kKeyed: PaintWords(image, cell, label, kMenuKey, kMenuButtonLit); break;
    case CellLook::kTick:
      FillRect(image, cell, kMenuPaper);
      OutlineRect(image, cell, kMenuBlack);
      if (frame > 0) FillRect(image, {cell.left + 5, cell.top + 5, cell.right - 5, cell.bottom - 5}, kMenuButtonLit);
      break;
    case CellLook::kGhosted: PaintWords(image, cell, label, kMenuDisabled, kMenuPaper); break;
    case CellLook::kNoseArt: PaintNoseArt(image, cell, frame + 1); break;
    case CellLook::kBlank: break;
  }
}

}  // namespace

Bmp8Image MakeGridPageArt(const GridPageLayout& layout) {
  Bmp8Image image = BlankMenuPicture(kWidth, layout.PageHeight, kMenuBlack);
  PaintGradient(image);
  WriteCentred(image, 0, kWidth, 30, kTitleHeight, layout.Title.c_str(), kMenuTitle);
  for (const GridLabel& label : layout.Labels) {
    WriteLabel(image, label.Rect.left, label.Rect.right, label.Rect.top, TextHeight(label.Rect), label.Text.c_str());
  }
  for (const GridArt& grid : layout.Grids) {
    if (grid.Surface != 0) continue;
    for (int frame = 0; frame < static_cast<int>(grid.Labels.size()); ++frame) {
      PaintCell(image, GridCell(grid.Frames, frame), grid.Look, grid.Labels[size_t(frame)], frame);
    }
  }
  // An item resting on the page's own picture shows its rest look there.
  for (int i = 0; i < static_cast<int>(layout.Items.size()); ++i) {
    const GridItem& item = layout.Items[size_t(i)];
    const GridArt& grid = layout.Grids[size_t(item.Grid)];
    if (item.bRestInPlace && !grid.Labels.empty()) PaintCell(image, GridItemFrame(layout, i, 0), grid.Look, grid.Labels[0], 0);
  }
  return image;
}

Bmp8Image MakeGridSurfacePicture(const GridPageLayout& layout, int32_t surface) {
  int width = 1, height = 1;
  for (const GridArt& grid : layout.Grids) {
    if (grid.Surface != surface || grid.Labels.empty()) continue;
    const LayoutRect last = GridCell(grid.Frames, int32_t(grid.Labels.size()) - 1);
    width = std::max(width, grid.Frames.Left + grid.Frames.Width * grid.Frames.PerRow);
    height = std::max(height, last.bottom);
  }
  Bmp8Image image = BlankMenuPicture(width, height, kMenuBlack);
  for (const GridArt& grid : layout.Grids) {
    if (grid.Surface != surface) continue;
    for (int frame = 0; frame < static_cast<int>(grid.Labels.size()); ++frame) {
      PaintCell(image, GridCell(grid.Frames, frame), grid.Look, grid.Labels[size_t(frame)], frame);
    }
  }
  return image;
}

}  // namespace writers
