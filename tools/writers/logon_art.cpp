/*
 * Paints the logon page, the roster's row surfaces and one hand picture for each of three
 * services, and returns them as sources that paint on demand. The page painter walks the logon
 * items, keeps those whose frames lie on surface 0, and sends wide ones to the panel painter and
 * the rest to the button painter. Positions come from the shared logon layout, so the art follows
 * a change there. Service colours are indexed by frame number in the panels and by service number
 * in the hands, so both must count services in the same order.
 */
#include "tools/writers/logon_art.h"

#include <cstring>

#include "menus/logon_layout.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/picture_source.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
constexpr int kHandThickness = 9;

// The frames of the items that change look: which frames are disabled, lit
// or plain.
enum class Look { kPlain, kLit, kDisabled };

Look FrameLook(const char* item, int frame) {
  if (std::strcmp(item, "remove btn") == 0 || std::strcmp(item, "confirm remove btn") == 0) {
    // Frame 0 of both remove buttons is disabled. After it, "remove btn" is plain at frame 1 and
    // lit at frame 2, while "confirm remove btn" is lit at every later frame.
    if (frame == 0) return Look::kDisabled;
    return frame == 2 || std::strcmp(item, "confirm remove btn") == 0 ? Look::kLit : Look::kPlain;
  }
  return frame > 0 ? Look::kLit : Look::kPlain;
}

void PaintButtonFrame(Bmp8Image& image, const LayoutRect& area, const LogonItem& item, int frame) {
  // The index is not checked, so an item needs a label for each of its frames.
  const char* label = item.FrameLabels[size_t(frame)];
  // This item hands its frame number on unchanged, where the others are reduced to 0 or 1.
  if (std::strcmp(item.Name, "confirm") == 0) return PaintControl(image, area, label, frame, true);
  switch (FrameLook(item.Name, frame)) {
    case Look::kDisabled:
      FillRect(image, area, kMenuDisabled);
      PaintHatching(image, area, kMenuOutline);
      OutlineRect(image, area, kMenuOutline);
      WriteLabel(image, area.left, area.right, area.top + 5, 16, label);
      break;
    case Look::kLit: PaintControl(image, area, label, 1, false); break;
    case Look::kPlain: PaintControl(image, area, label, 0, false); break;
  }
}

// A panel of the page: the message window, the title bar, the headings.
void PaintPanel(Bmp8Image& image, const LayoutRect& area, const LogonItem& item, int frame) {
  FillRect(image, area, kMenuButton);
  OutlineRect(image, area, kMenuWhite);
  const char* label = item.FrameLabels[size_t(frame)];
  if (std::strcmp(item.Name, "table icons") == 0) {
    // A strip of a roster row's width lets LogonCellRect place the headings with the same column
    // offsets as the cells of the rows.
    const LayoutRect row{area.left, area.top, area.left + kRowWidth, area.bottom};
    FillRect(image, {area.left + 1, area.top + 1, area.left + 40, area.bottom - 1}, kMenuServiceColour[frame]);
    const char* headings[] = {"pilot", "aircraft", "msn", "rank"};
    for (LogonCell cell : kLogonCells) {
      // The cell's value picks its heading, so the words above must stay in the order of
      // LogonCell.
      const LayoutRect r = LogonCellRect(row, cell);
      WriteCentred(image, r.left, r.right, r.top + 4, 15, headings[size_t(cell)], kMenuWhite);
    }
    WriteCentred(image, area.left, area.left + 40, area.top + 5, 12, label, kMenuBlack);
    return;
  }
  const bool title = std::strcmp(item.Name, "title bar") == 0;
  // The coloured strip is four pixels high and stops one pixel short of the edges, which leaves
  // the outline whole.
  if (title) FillRect(image, {area.left + 1, area.bottom - 5, area.right - 1, area.bottom - 1}, kMenuServiceColour[frame]);
  WriteCentred(image, area.left, area.right, area.top + (title ? 6 : 11), title ? 22 : 16, label,
               title ? kMenuTitle : kMenuWhite);
}

Bmp8Image PageArt() {
  Bmp8Image image = BlankMenuPicture(kWidth, kLogonArtHeight, kMenuBlack);
  PaintGradient(image);
  // The frame stands two pixels outside the eight rows: seven steps lead to the top of the last
  // row, and its height is added.
  OutlineRect(image, {kRowsLeft - 2, kRowsTop - 2, kRowsLeft + kRowWidth + 2, kRowsTop + 7 * kRowStep + kRowHeight + 2},
              kMenuWhite);
  const std::span<const LogonItem> items = LogonItems();
  for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i) {
    const LogonItem& item = items[size_t(i)];
    if (LogonItemFrame(i, 0).Surface != 0) continue;
    for (int frame = 0; frame < item.NumFrames; ++frame) {
      const LayoutRect area = LogonItemFrame(i, frame).Rect;
      if (item.Width > kCellWidth) PaintPanel(image, area, item, frame);
      else PaintButtonFrame(image, area, item, frame);
    }
  }
  return image;
}

// Eight empty rows: paper cells between divider lines.
Bmp8Image RowsArt() {
  Bmp8Image image = BlankMenuPicture(kRowWidth, kLogonRows * kRowHeight, kMenuPaper);
  // LogonRowRect counts rows from 1, hence the inclusive end.
  for (int32_t row = 1; row <= kLogonRows; ++row) {
    const LayoutRect strip = LogonRowRect(row);
    OutlineRect(image, strip, kMenuDivider);
    for (LogonCell cell : kLogonCells) {
      const LayoutRect r = LogonCellRect(strip, cell);
      FillRect(image, {r.left, r.top, r.left + 1, r.bottom}, kMenuDivider);
    }
  }
  return image;
}

// Frame k: an arrow pointing right at the k-th row of four.
Bmp8Image HandArt(int service) {
  Bmp8Image image = BlankMenuPicture(kHandSurfaceWidth, kHandHeight, kMenuBlack);
  for (int k = 0; k < kHandFramesPerSurface; ++k) {
    const int left = k * kHandWidth;
    // The frames stand side by side, but each arrow is one row step lower than the one before.
    const int middle = k * kRowStep + kRowHeight / 2;
    // With a thickness of 9 the shaft runs from middle - 4 up to but not including middle + 5.
    FillRect(image, {left + 4, middle - kHandThickness / 2, left + kHandWidth - 16, middle + kHandThickness / 2 + 1},
             kMenuServiceColour[service]);
    // Each step paints one column of the head, two pixels shorter than the last: 23 pixels at d =
    // 0, down to 1 at d = 11, level with the shaft's middle.
    for (int d = 0; d < 12; ++d) {
      FillRect(image, {left + kHandWidth - 16 + d, middle - 11 + d, left + kHandWidth - 15 + d, middle + 12 - d},
               kMenuServiceColour[service]);
    }
  }
  return image;
}

}  // namespace

std::vector<ArchiveSource> LogonArtSources() {
  std::vector<ArchiveSource> sources = {PictureSource(kLogonArt, PageArt), PictureSource(kLogonWorkArt, RowsArt),
                                        PictureSource(kLogonBlankArt, RowsArt)};
  for (int service = 0; service < 3; ++service) {
    // The service is captured by value because the loop variable is gone when the picture is made.
    sources.push_back(PictureSource(kLogonHandArt[service], [service] { return HandArt(service); }));
  }
  return sources;
}

}  // namespace writers
