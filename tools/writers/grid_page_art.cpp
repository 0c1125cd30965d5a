/*
 * Paints the pictures of a career page from its grid layout. Each grid cell names a surface: 0 is
 * the page itself, 1 and up are the associated surfaces. MakeGridPageArt paints the backdrop, then
 * the cells of surface 0, then the items resting on the page; MakeGridSurfaceArt builds a separate
 * picture for each associated surface that some grid draws on. Both paths end in PaintCell, which
 * picks the painting by the grid's look. MakeMissionReliefAhead can be run beforehand to prepare
 * the relief that mission pictures use.
 */
#include "tools/writers/grid_page_art.h"

#include <algorithm>
#include <string>
#include <vector>

#include "career/grid_layouts.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/mission_surface_pictures.h"
#include "tools/writers/nose_art_pictures.h"
#include "tools/writers/room_backdrop.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
constexpr int kTitleHeight = 36;
constexpr int kFullButtonHeight = 24;  // room for the control's own words
constexpr int kPlateWords = 12;

// The text's height for a cell: as tall as fits, at most 16.
int TextHeight(const LayoutRect& cell) { return std::clamp(cell.bottom - cell.top - 2, 8, 16); }

// Words centred in the cell on its background.
void PaintWords(Bmp8Image& image, const LayoutRect& cell, const std::string& label, uint8_t background, uint8_t ink) {
  FillRect(image, cell, background);
  const int height = TextHeight(cell);
  WriteCentred(image, cell.left + 1, cell.right - 1, cell.top + (cell.bottom - cell.top - height) / 2, height,
               label.c_str(), ink);
}

// A close-up or picture: a tinted panel with its label across the middle,
// a label of several lines one line under the other.
void PaintPicture(Bmp8Image& image, const LayoutRect& area, const std::string& label, int frame) {
  // An empty label leaves the area as it was, without even the tint.
  if (label.empty()) return;
  FillRect(image, area, CloseupTintIndex(frame));
  OutlineRect(image, area, kMenuWhite);
  std::vector<std::string> lines;
  // The test is <= so that a label ending in a line break still yields its empty last line.
  // Without a further break, find gives npos, min cuts it to the size, and start then passes the
  // size and ends the loop.
  for (size_t start = 0; start <= label.size();) {
    const size_t end = std::min(label.find('\n', start), label.size());
    lines.push_back(label.substr(start, end - start));
    start = end + 1;
  }
  const int height = lines.size() > 1 ? 14 : area.bottom - area.top >= 80 ? 20 : 14;
  const int step = height + 4;
  // The block is one step per line less the last gap of 4. Three lines of height 14 take 3 * 18 -
  // 4 = 50 rows, so the first starts 25 above the middle.
  int y = (area.top + area.bottom) / 2 - (step * static_cast<int>(lines.size()) - 4) / 2;
  for (const std::string& line : lines) {
    WriteCentred(image, area.left + 2, area.right - 2, y, height, line.c_str(), kMenuWhite);
    y += step;
  }
}

// A letter: a heading across the top of the paper and its lines of text
// below, one per line of the label.
void PaintLetter(Bmp8Image& image, const LayoutRect& area, const std::string& letter) {
  constexpr int kHeadingHeight = 24, kLineHeight = 17, kLineStep = 28, kMargin = 28;
  FillRect(image, area, kMenuPaper);
  OutlineRect(image, area, kMenuDivider);
  size_t start = 0;
  int y = area.top + 14;
  for (bool heading = true; start <= letter.size(); heading = false) {
    const size_t end = std::min(letter.find('\n', start), letter.size());
    const std::string line = letter.substr(start, end - start);
    if (heading) {
      WriteCentred(image, area.left, area.right, y, kHeadingHeight, line.c_str(), kMenuOutline);
      // The rule begins 32 below the heading's top, 8 under its 24 rows of text, and the first
      // body line starts 12 below the rule's lower edge.
      FillRect(image, {area.left + kMargin, y + 32, area.right - kMargin, y + 34}, kMenuDivider);
      y += 46;
    } else {
      WriteLeft(image, area.left + kMargin, area.right - kMargin, y, kLineHeight, line.c_str(), kMenuOutline);
      y += kLineStep;
    }
    start = end + 1;
  }
}

// A label in the middle of the cell, small enough that the cell's colour
// shows round its plate.
void PaintPlateWords(Bmp8Image& image, const LayoutRect& cell, const std::string& label) {
  // Words are 8 to 12 high here: a cell 12 high gets 10, a cell 30 high gets 12 instead of the 16
  // that PaintWords would use.
  const int height = std::min(TextHeight(cell), kPlateWords);
  WriteLabel(image, cell.left + 1, cell.right - 1, cell.top + (cell.bottom - cell.top - height) / 2, height,
             label.c_str());
}

// `frame` is the cell's number within its grid, so the cells of one grid are the successive states
// of a control: for a button or tick, 0 is the rest state and higher numbers are lit. Resting
// items pass 0.
void PaintCell(Bmp8Image& image, const LayoutRect& cell, CellLook look, const std::string& label, int frame) {
  switch (look) {
    case CellLook::kButton:
      if (cell.bottom - cell.top >= kFullButtonHeight) {
        PaintControl(image, cell, label.c_str(), frame, false);
        break;
      }
      // A low button.
      FillRect(image, cell, frame == 0 ? kMenuButton : kMenuButtonLit);
      OutlineRect(image, cell, kMenuWhite);
      PaintPlateWords(image, cell, label);
      break;
    case CellLook::kConfirm: PaintControl(image, cell, label.c_str(), frame, true); break;
    // A lamp shows no words, so a label given to its cell is ignored.
    case CellLook::kLamp: PaintControl(image, cell, "", frame, false); break;
    case CellLook::kPaper: PaintWords(image, cell, label, kMenuPaper, kMenuBlack); break;
    case CellLook::kPlate:
      FillRect(image, cell, kMenuPaper);
      PaintPlateWords(image, cell, label);
      break;
    case CellLook::kKeyed: PaintWords(image, cell, label, kMenuKey, kMenuButtonLit); break;
    case CellLook::kTick:
      FillRect(image, cell, kMenuPaper);
      OutlineRect(image, cell, kMenuBlack);
      // Cell 0 is the empty box; later cells get a filling set in by 5 on each side.
      if (frame > 0) FillRect(image, {cell.left + 5, cell.top + 5, cell.right - 5, cell.bottom - 5}, kMenuButtonLit);
      break;
    case CellLook::kGhosted: PaintWords(image, cell, label, kMenuDisabled, kMenuPaper); break;
    // Cells count from 0 but nose art is asked for from 1, so cell 0 shows picture 1.
    case CellLook::kNoseArt: PaintNoseArt(image, cell, frame + 1); break;
    case CellLook::kPicture: PaintPicture(image, cell, label, frame); break;
    case CellLook::kLetter: PaintLetter(image, cell, label); break;
    case CellLook::kBlank: break;
  }
}

Bmp8Image PlainBackdrop(const GridPageLayout& layout, int32_t variant) {
  Bmp8Image image = BlankMenuPicture(kWidth, layout.PageHeight, kMenuBlack);
  PaintGradient(image);
  WriteCentred(image, 0, kWidth, 30, kTitleHeight, GridBackground(layout, variant).Title.c_str(), kMenuTitle);
  for (const GridLabel& label : layout.Labels) {
    WriteLabel(image, label.Rect.left, label.Rect.right, label.Rect.top, TextHeight(label.Rect), label.Text.c_str());
  }
  return image;
}

// Cell k of the grid painted where it lies.
void PaintGridCell(Bmp8Image& image, const GridArt& grid, int k) {
  // Labels is indexed unchecked, so k must be below its size; the size of Labels is also what
  // callers take as the grid's number of cells.
  PaintCell(image, GridArtCell(grid, k), grid.Look, grid.Labels[size_t(k)], k);
}

bool DrawsOn(const GridArt& grid, int k, int32_t surface) { return GridArtSurface(grid, k) == surface; }

}  // namespace

Bmp8Image MakeGridPageArt(const GridPageLayout& layout, int32_t variant) {
  Bmp8Image image =
      layout.Look == PageLook::kRoom ? RoomBackdrop(layout, variant) : PlainBackdrop(layout, variant);
  for (const GridArt& grid : layout.Grids) {
    for (int k = 0; k < static_cast<int>(grid.Labels.size()); ++k) {
      if (DrawsOn(grid, k, 0)) PaintGridCell(image, grid, k);
    }
  }
  // An item resting on the page's own picture shows its rest look there.
  for (int i = 0; i < static_cast<int>(layout.Items.size()); ++i) {
    const GridItem& item = layout.Items[size_t(i)];
    // The reference is taken before bRestInPlace is tested, so even an item that does not rest on
    // the page needs a valid grid index.
    const GridArt& grid = layout.Grids[size_t(item.Grid)];
    // Painted after the grids so that the item lies over their cells. It takes cell 0's look and
    // label but the item's own place, and a grid without labels is skipped because Labels[0] would
    // not exist.
    if (item.bRestInPlace && !grid.Labels.empty()) PaintCell(image, GridItemFrame(layout, i, 0), grid.Look, grid.Labels[0], 0);
  }
  return image;
}

namespace {

Bmp8Image BlankPicture(const GridPageLayout& layout, int width, int height) {
  Bmp8Image image = BlankMenuPicture(width, height, kMenuBlack);
  // Surfaces of a room page take the room's palette, in place of the one the blank picture came
  // with.
  if (layout.Look == PageLook::kRoom) image.palette = RoomPalette();
  return image;
}

// Cell k of a grid of whole surfaces: a mission's picture, or the cell's
// look painted over the whole surface.
Bmp8Image WholePicture(const GridPageLayout& layout, const GridArt& grid, int k) {
  const int width = grid.Frames.Width, height = grid.Frames.Height;
  Bmp8Image image;
  // When a mission picture exists it is returned as made, with its own palette; otherwise the
  // cell's look is painted on a blank surface of the frame's size.
  if (MissionSurfacePicture(layout.PageId, k, width, height, image)) return image;
  image = BlankPicture(layout, width, height);
  PaintGridCell(image, grid, k);
  return image;
}

// The picture grown to at least width x height, the new part black.
void Grow(Bmp8Image& image, int width, int height) {
  if (width <= image.width && height <= image.height) return;
  // The larger value is taken for each side separately, so growing never cuts: 100 x 40 asked to
  // hold 60 x 90 becomes 100 x 90.
  Bmp8Image grown = BlankMenuPicture(std::max(width, image.width), std::max(height, image.height), kMenuBlack);
  grown.palette = image.palette;
  for (int y = 0; y < image.height; ++y) {
    // Rows are copied one by one because the two widths differ, which puts row y at a different
    // offset in each picture.
    std::copy_n(image.pixels.begin() + ptrdiff_t(y) * image.width, image.width,
                grown.pixels.begin() + ptrdiff_t(y) * grown.width);
  }
  image = std::move(grown);
}

}  // namespace

bool GridsDrawOn(const GridPageLayout& layout, int32_t surface) {
  for (const GridArt& grid : layout.Grids) {
    for (int k = 0; k < static_cast<int>(grid.Labels.size()); ++k) {
      if (DrawsOn(grid, k, surface)) return true;
    }
  }
  return false;
}

Bmp8Image MakeGridSurfacePicture(const GridPageLayout& layout, int32_t surface) {
  // Starts at 1 x 1 so that the size comes entirely from the whole picture and the cells drawn on
  // it.
  Bmp8Image image = BlankPicture(layout, 1, 1);
  for (const GridArt& grid : layout.Grids) {
    for (int k = 0; k < static_cast<int>(grid.Labels.size()); ++k) {
      // A whole picture replaces the image, so this pass must finish before the cells are painted
      // or it would wipe them. If several cells name the same surface, the last one stays.
      if (grid.bWholeSurfaces && DrawsOn(grid, k, surface)) image = WholePicture(layout, grid, k);
    }
  }
  for (const GridArt& grid : layout.Grids) {
    for (int k = 0; k < static_cast<int>(grid.Labels.size()) && !grid.bWholeSurfaces; ++k) {
      if (!DrawsOn(grid, k, surface)) continue;
      const LayoutRect cell = GridArtCell(grid, k);
      // Grown before painting so that the cell fits; its right and bottom edges serve as the
      // needed width and height.
      Grow(image, cell.right, cell.bottom);
      PaintGridCell(image, grid, k);
    }
  }
  return image;
}

std::vector<GridSurfaceArt> MakeGridSurfaceArt(const GridPageLayout& layout) {
  std::vector<GridSurfaceArt> surfaces;
  for (size_t s = 0; s < layout.AssociatedSurfaces.size(); ++s) {
    // Surface numbers are one above the index, since 0 means the page's own picture.
    const auto surface = int32_t(s + 1);
    // Surfaces that no grid draws on are left out, so positions in the result can differ from
    // AssociatedSurfaces and the name is what ties a picture to its surface.
    if (GridsDrawOn(layout, surface)) surfaces.push_back({layout.AssociatedSurfaces[s], MakeGridSurfacePicture(layout, surface)});
  }
  return surfaces;
}

void MakeMissionReliefAhead(int part, int parts) {
  // Collected once, on the first call, and shared by later ones. Initialisation of a local static
  // is thread-safe, so calls for different parts may run at the same time and still divide the
  // same list.
  static const std::vector<ReliefPicture> pictures = [] {
    std::vector<ReliefPicture> found;
    for (const GridPageLayout* layout : GridPageLayouts()) {
      for (const GridArt& grid : layout->Grids) {
        for (int k = 0; grid.bWholeSurfaces && k < static_cast<int>(grid.Labels.size()); ++k) {
          // Page, cell number and size are the ones WholePicture passes to MissionSurfacePicture
          // and must stay in step with it. Cells without relief are skipped.
          const auto relief = MissionSurfaceRelief(layout->PageId, k, grid.Frames.Width, grid.Frames.Height);
          if (relief) found.push_back(*relief);
        }
      }
    }
    return found;
  }();
  MakeReliefAhead(pictures, part, parts);
}

}  // namespace writers
