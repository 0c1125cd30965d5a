/*
 * Holds the logon page's items and hot spots as constant tables and works out where each item
 * frame's picture lies. LogonItemFrame picks the source by the item's name: rows, blanks and hands
 * have surfaces of their own, and the rest are packed into the page art by PageArtFrame. Table
 * order matters: spots refer to items by index, row numbers come from index distances, and an
 * added page-art item can move the pictures of those after it.
 */
#include "menus/logon_layout.h"

#include <algorithm>
#include <cstring>

#include "menus/menu_page.h"

namespace {

constexpr int32_t kButtonRowTop = 392;
constexpr int32_t kHandLeft = 110;
// The page art's frame pictures: wide ones stacked in the left column, the
// buttons in two columns of cells beside them.
constexpr int32_t kWideColumnGap = 4;
constexpr int32_t kButtonColumnsLeft = 384;
constexpr int32_t kButtonColumns = 2;

// Rows count from 1: row 1 is at kRowsTop, row 3 two steps below it.
constexpr int32_t RowTop(int32_t row) { return kRowsTop + (row - 1) * kRowStep; }

// Each label array has one entry per frame of its item in kItems, so the two counts must change
// together.
constexpr const char* kConfirmLabels[] = {"confirm", "confirm", "confirm", "confirm", "confirm", "confirm", "confirm"};
constexpr const char* kPreviousLabels[] = {"previous", "previous"};
constexpr const char* kMainLabels[] = {"main", "main"};
constexpr const char* kSetupLabels[] = {"setup", "setup"};
constexpr const char* kMessageLabels[] = {"", "Pilot chosen: confirm to fly", "Type a name, then Enter",
                                          "Remove this pilot?"};
constexpr const char* kRemoveLabels[] = {"remove", "remove", "removing"};
constexpr const char* kConfirmRemoveLabels[] = {"confirm remove", "yes, remove", "yes, remove"};
constexpr const char* kTitleLabels[] = {"US Air Force pilots", "US Navy pilots", "Soviet Air Force pilots"};
constexpr const char* kIconLabels[] = {"USAF", "USN", "VVS"};

// The row and blank items of one number share the same place on the page.
constexpr LogonItem Row(const char* name, int32_t row) { return {name, 1, kRowWidth, kRowHeight, kRowsLeft, RowTop(row), 0, 0, {}}; }

// kSpots uses entries 0 to 3, 5 and 6 by index, and the row and blank runs must stay consecutive
// and in order for LogonItemFrame's subtraction.
constexpr LogonItem kItems[] = {
    {"confirm", 7, kButtonWidth, kButtonHeight, 260, 440, 0, 0, kConfirmLabels},
    {"previous", 2, kButtonWidth, kButtonHeight, 4, kButtonRowTop, 1, 0, kPreviousLabels},
    {"main", 2, kButtonWidth, kButtonHeight, 132, kButtonRowTop, 1, 0, kMainLabels},
    {"setup", 2, kButtonWidth, kButtonHeight, 516, kButtonRowTop, 1, 0, kSetupLabels},
    {"msg window", 4, kRowWidth, 40, kRowsLeft, 342, 0, 0, kMessageLabels},
    {"remove btn", 3, kButtonWidth, kButtonHeight, 260, kButtonRowTop, 0, 200, kRemoveLabels},
    {"confirm remove btn", 3, kButtonWidth, kButtonHeight, 388, kButtonRowTop, 0, 200, kConfirmRemoveLabels},
    {"hand pos1", 12, kHandWidth, kHandHeight, kHandLeft, RowTop(1), 0, 0, {}},
    {"hand pos2", 12, kHandWidth, kHandHeight, kHandLeft, RowTop(5), 0, 0, {}},
    Row("row pos1", 1), Row("row pos2", 2), Row("row pos3", 3), Row("row pos4", 4),
    Row("row pos5", 5), Row("row pos6", 6), Row("row pos7", 7), Row("row pos8", 8),
    Row("blank pos1", 1), Row("blank pos2", 2), Row("blank pos3", 3), Row("blank pos4", 4),
    Row("blank pos5", 5), Row("blank pos6", 6), Row("blank pos7", 7), Row("blank pos8", 8),
    {"title bar", 3, kRowWidth, 36, kRowsLeft, 20, 0, 0, kTitleLabels},
    {"table icons", 3, kRowWidth, 24, kRowsLeft, 66, 0, 0, kIconLabels},
};

constexpr LayoutRect ItemRect(int32_t item) {
  const LogonItem& i = kItems[item];
  return {i.x, i.y, i.x + i.Width, i.y + i.Height};
}

// The index must be the kItems entry that `item` names, since the rectangle comes from the index
// alone.
constexpr LogonSpot Spot(const char* name, const char* item, int32_t index, int32_t value) {
  return {name, item, ItemRect(index), value};
}
// The rectangle is the one Row gives the item of the same number, so spot and picture coincide.
constexpr LogonSpot RowSpot(const char* name, const char* item, int32_t row) {
  return {name, item, {kRowsLeft, RowTop(row), kRowsLeft + kRowWidth, RowTop(row) + kRowHeight}, 11};
}

constexpr LogonSpot kSpots[] = {
    Spot("confirm", "confirm", 0, 19),
    Spot("previous", "previous", 1, 0),
    Spot("main", "main", 2, 104),
    Spot("setup", "setup", 3, 70),
    RowSpot("row1 box", "row pos1", 1), RowSpot("row2 box", "row pos2", 2),
    RowSpot("row3 box", "row pos3", 3), RowSpot("row4 box", "row pos4", 4),
    RowSpot("row5 box", "row pos5", 5), RowSpot("row6 box", "row pos6", 6),
    RowSpot("row7 box", "row pos7", 7), RowSpot("row8 box", "row pos8", 8),
    Spot("remove btn box", "remove btn", 5, 11),
    Spot("confirm remove btn box", "confirm remove btn", 6, 11),
};

bool IsPrefixed(const char* name, const char* prefix) { return std::strncmp(name, prefix, std::strlen(prefix)) == 0; }

// Rows, blanks and hands are strips of their own surfaces.
bool OnPageArt(const char* name) {
  return !IsPrefixed(name, "row pos") && !IsPrefixed(name, "blank pos") && !IsPrefixed(name, "hand pos");
}

// The page art's frame picture of frame `frame` of a background item.
LayoutRect PageArtFrame(int32_t item, int32_t frame) {
  // A picture's place depends on the page-art frames before it, so the walk starts at the first
  // item and stops at the wanted frame. Both groups begin just below the visible page.
  int32_t wideTop = kVisiblePageHeight;
  int32_t buttonCell = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kItems)); ++i) {
    const LogonItem& it = kItems[i];
    if (!OnPageArt(it.Name)) continue;
    // An item exactly one cell wide still goes into the button cells.
    const bool wide = it.Width > kCellWidth;
    for (int32_t f = 0; f < it.NumFrames; ++f) {
      LayoutRect rect{};
      if (wide) {
        rect = {0, wideTop, it.Width, wideTop + it.Height};
        wideTop += it.Height + kWideColumnGap;
      } else {
        // Cells fill left to right, then down: cell 5 is column 1 of row 2, one cell width right
        // of 384 and two cell heights below the visible page.
        const int32_t left = kButtonColumnsLeft + (buttonCell % kButtonColumns) * kCellWidth;
        const int32_t top = kVisiblePageHeight + (buttonCell / kButtonColumns) * kCellHeight;
        rect = {left, top, left + it.Width, top + it.Height};
        ++buttonCell;
      }
      if (i == item && f == frame) return rect;
    }
  }
  // Reached when the item has no such frame, for example frame 2 of a two-frame button.
  return {};
}

}  // namespace

std::span<const LogonItem> LogonItems() { return kItems; }

int32_t LogonItemIndex(const char* name) {
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kItems)); ++i) {
    if (std::strcmp(kItems[i].Name, name) == 0) return i;
  }
  return -1;
}

LogonFrame LogonItemFrame(int32_t item, int32_t frame) {
  if (item < 0 || item >= static_cast<int32_t>(std::size(kItems))) return {};
  const char* name = kItems[item].Name;
  // The distance from the first row item gives the row: "row pos3" is two entries after "row
  // pos1", so row 3. The frame number plays no part.
  if (IsPrefixed(name, "row pos")) return {kLogonWorkSurface, LogonRowRect(item - LogonItemIndex("row pos1") + 1)};
  if (IsPrefixed(name, "blank pos")) return {kLogonBlankSurface, LogonRowRect(item - LogonItemIndex("blank pos1") + 1)};
  if (IsPrefixed(name, "hand pos")) {
    // Frames run on from one surface to the next: with 4 per surface, frame 6 would be the third
    // picture of the second surface. Both hands share these pictures.
    const int32_t left = (frame % kHandFramesPerSurface) * kHandWidth;
    return {kLogonFirstHandSurface + frame / kHandFramesPerSurface, {left, 0, left + kHandWidth, kHandHeight}};
  }
  return {0, PageArtFrame(item, frame)};
}

std::span<const LogonSpot> LogonSpots() { return kSpots; }

LayoutRect LogonRowRect(int32_t row) {
  // A row outside 1..kLogonRows gives the nearest end row. Rows here are kRowHeight apart, edge to
  // edge, while on the page they are kRowStep apart.
  const int32_t top = (std::clamp(row, 1, kLogonRows) - 1) * kRowHeight;
  return {0, top, kRowWidth, top + kRowHeight};
}

LayoutRect LogonCellRect(const LayoutRect& row, LogonCell cell) {
  // Cell c runs from edge c to edge c + 1, so cell 1 spans 136 to 192 from the row's left. Five
  // edges make four cells, so the cell's value must be 0 to 3.
  constexpr int32_t kEdges[] = {0, 136, 192, 232, kRowWidth};
  const auto c = static_cast<size_t>(cell);
  return {row.left + kEdges[c], row.top, row.left + kEdges[c + 1], row.bottom};
}
