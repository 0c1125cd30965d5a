/*
 * Builds the layouts of the two retired flight line pages, the F-86 and the MiG-15. Each page
 * packs its grids, then lists items that refer to them by number, then adds its spots. Controls
 * and counter digits come from shared helpers, so they lie at the same places on both pages;
 * marks, stars and window texts differ, and only the F-86 page has nose art. Both layouts are
 * built on the first lookup and stay in a static array, which keeps the returned pointers valid.
 */
#include "career/retirement/retired_flight_line_layout.h"

#include <array>
#include <string>
#include <vector>

#include "career/nose_art.h"
#include "career/retirement/closed_spots.h"
#include "core/page_ids.h"

namespace {

constexpr LayoutRect kWindow = {400, 60, 620, 80};   // the caption or counter window
// Starts 4 pixels below the caption window and takes its size from the nose art constants.
constexpr LayoutRect kNoseZoom = {400, 84, 400 + kNoseArtZoomWidth, 84 + kNoseArtZoomHeight};
constexpr LayoutRect kReturn = {408, 440, 480, 456}, kPrevious = {8, 440, 80, 456}, kMain = {108, 440, 180, 456};
constexpr LayoutRect kMarks = {60, 250, 360, 290};   // the marks and stars on the fuselage
constexpr LayoutRect kNose = {40, 180, 100, 210};
constexpr int32_t kDigitTop = 62, kDigitWidth = 16;

// The two cells carry the same label and match the count of 2 in the button items.
int32_t Button(GridPageLayout& l, const char* label, const LayoutRect& r) {
  return AddPackedGrid(l, r.right - r.left, r.bottom - r.top, CellLook::kButton, {label, label});
}

// Works on its own copy, so that an item can be built, hidden and pushed in one expression.
GridItem Hidden(GridItem item) {
  item.bVisible = 0;
  return item;
}

// Ten states, one for each cell of the digit grid; only the name and the x place differ from digit
// to digit.
GridItem Digit(const char* name, int32_t grid, int32_t x) {
  GridItem item{name, 10, grid, x, kDigitTop, 0, 0, 0, 1};
  return item;
}

// With the window from 400 to 620, the victory digits stand at 410, 426 and 442 and the mission
// digits at 578 and 594, which ends the last one 10 pixels before the right edge. All five share
// one grid, each with its own state. The places hold up to 999 victories and 99 missions.
void AddDigits(GridPageLayout& l, int32_t grid) {
  // Victories three places at the left of the window, missions two at its right.
  l.Items.push_back(Digit("vics 100s pos", grid, kWindow.left + 10));
  l.Items.push_back(Digit("vics 10s pos", grid, kWindow.left + 10 + kDigitWidth));
  l.Items.push_back(Digit("vics 1s pos", grid, kWindow.left + 10 + 2 * kDigitWidth));
  l.Items.push_back(Digit("missions 10s pos", grid, kWindow.right - 10 - 2 * kDigitWidth));
  l.Items.push_back(Digit("missions 1s pos", grid, kWindow.right - 10 - kDigitWidth));
}

// The grids of the controls both pages have, in item order: blank, return,
// previous and main.
struct Controls {
  // The pages unpack this by position into blank, ret, previous and main. Changing the order of
  // the fields would give the buttons each other's grids without a compile error.
  int32_t blank, ret, previous, main;
};
Controls AddControls(GridPageLayout& l) {
  const int32_t blank = AddPackedGrid(l, 1, 1, CellLook::kBlank, {""});
  const int32_t ret = Button(l, "return", kReturn);
  const int32_t previous = Button(l, "previous", kPrevious);
  return {blank, ret, previous, Button(l, "main", kMain)};
}

GridPageLayout USAF() {
  GridPageLayout l = NewGridPage(US_RETIRED_FLTLINE_PAGE_ID, "F86 fltline", "F86FLRet.bmp", "F-86 Flight Line", 1060,
                                 RETIRED_MENU_PAGE_ID, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = {kNoseArtSurface};
  l.bSurfacesInUse = 1;
  const auto [blank, ret, previous, main] = AddControls(l);
  // Five texts for the five states of "zoom msgs"; a text added here needs the item's count raised
  // as well.
  const int32_t window = AddPackedGrid(l, kWindow.right - kWindow.left, kWindow.bottom - kWindow.top, CellLook::kPaper,
                                       {"your F-86", "your F-86", "click: victories and missions", "click: your nose art",
                                        "click: the nose art album"});
  const int32_t digits = AddPackedGrid(l, kDigitWidth, kWindow.bottom - kWindow.top, CellLook::kPaper, NumberedLabels(10, 0));
  // The marks take two rows, up to 15 in the upper and up to 10 in the lower, so 25 in all. The
  // labels start at 1: state 0 reads "1 marks", and no cell stands for zero.
  const int32_t top = AddPackedGrid(l, 150, 16, CellLook::kPaper, NumberedLabels(15, 1, "", " marks"));
  const int32_t bottom = AddPackedGrid(l, 150, 16, CellLook::kPaper, NumberedLabels(10, 1, "", " marks"));
  // Stars are split into groups of five and a rest of 1 to 4: 13 stars are 2 groups (state 1) and
  // 3 single ones (state 2). The two items together reach 21 x 5 + 4 = 109.
  const int32_t groups = AddPackedGrid(l, 150, 16, CellLook::kPaper, NumberedLabels(21, 1, "", " x 5 stars"));
  const int32_t stars = AddPackedGrid(l, 150, 16, CellLook::kPaper, NumberedLabels(4, 1, "", " stars"));
  const int32_t nose = AddNoseArtGrid(l, kNose.right - kNose.left, kNose.bottom - kNose.top);
  const int32_t zoom = AddNoseArtZoomGrid(l, 1);
  l.Items = {{"blank", 1, blank, 0, 0},
             {"return", 2, ret, kReturn.left, kReturn.top},
             {"zoom msgs", 5, window, kWindow.left, kWindow.top, 1},
             {"previous", 2, previous, kPrevious.left, kPrevious.top, 1},
             {"main", 2, main, kMain.left, kMain.top, 1}};
  AddDigits(l, digits);
  l.Items.push_back({"ac msn marks top", 15, top, kMarks.left, kMarks.top});
  // 18 pixels down, so that the 16 pixel rows do not touch.
  l.Items.push_back({"ac msn marks btm", 10, bottom, kMarks.left, kMarks.top + 18});
  l.Items.push_back({"ac 5 star", 21, groups, kMarks.left + 160, kMarks.top});
  l.Items.push_back({"ac star", 4, stars, kMarks.left + 160, kMarks.top + 18});
  // The nose art and its zoom both start hidden and have the same count of 18, so one index can
  // serve for both.
  l.Items.push_back(Hidden({"nose art", 18, nose, kNose.left, kNose.top}));
  l.Items.push_back(Hidden({"zoom nose art", 18, zoom, kNoseZoom.left, kNoseZoom.top}));
  // The marks and the stars have a spot each, from x 60 to 210 and from 220 to 360, with a gap of
  // 10 between them. Both reach over the two rows.
  l.Spots = {{"msn vics box", "zoom msgs", {kMarks.left, kMarks.top, kMarks.left + 150, kMarks.bottom}, 0},
             {"msn vics box1", "zoom msgs", {kMarks.left + 160, kMarks.top, kMarks.right, kMarks.bottom}, 0},
             {"return", "return", kReturn, 0},
             {"nose art box", "zoom msgs", kNose, 0}};
  AddClosedLights(l, true, LampRoom::kFlightLine);
  l.Spots.push_back({"previous", "previous", kPrevious, 0});
  l.Spots.push_back({"main", "main", kMain, MAIN_MENU_PAGE_ID});
  l.Spots.push_back({"setup", "setup", {208, 440, 280, 456}, SETUP_MENU_PAGE_ID});
  // The album has a spot but no item of its own; the label below gives it its text. The two
  // rectangles must stay equal, or the words and the place to click drift apart.
  l.Spots.push_back({"album box", "zoom msgs", {508, 440, 600, 456}, RETIRED_NOSE_ART_ALBUM_PAGE_ID});
  l.Labels.push_back({{508, 440, 600, 456}, "nose art album"});
  return l;
}

// Differs from the F-86 page in having one row of marks, a window of two texts named "zoom window"
// and no nose art, hence no associated surfaces.
GridPageLayout Soviet() {
  GridPageLayout l = NewGridPage(RUS_RETIRED_FLTLINE_PAGE_ID, "RUS retired flight line page", "MigFLRet.bmp",
                                 "MiG-15 Flight Line", 857, RETIRED_MENU_PAGE_ID, STANDALONE_PAGE_ID);
  const auto [blank, ret, previous, main] = AddControls(l);
  const int32_t window = AddPackedGrid(l, kWindow.right - kWindow.left, kWindow.bottom - kWindow.top, CellLook::kPaper,
                                       {"your MiG-15", "click: victories and missions"});
  const int32_t digits = AddPackedGrid(l, kDigitWidth, kWindow.bottom - kWindow.top, CellLook::kPaper, NumberedLabels(10, 0));
  const int32_t marks = AddPackedGrid(l, 150, 16, CellLook::kPaper, NumberedLabels(20, 1, "", " marks"));
  // Single stars run to 9 here, not 4, so the two star items together reach 30 x 5 + 9 = 159.
  const int32_t stars = AddPackedGrid(l, 150, 16, CellLook::kPaper, NumberedLabels(9, 1, "", " stars"));
  const int32_t groups = AddPackedGrid(l, 150, 16, CellLook::kPaper, NumberedLabels(30, 1, "", " x 5 stars"));
  l.Items = {{"blank", 1, blank, 0, 0},
             {"return", 2, ret, kReturn.left, kReturn.top},
             {"zoom window", 2, window, kWindow.left, kWindow.top, 1},
             {"previous", 2, previous, kPrevious.left, kPrevious.top, 1},
             {"main", 2, main, kMain.left, kMain.top, 1}};
  AddDigits(l, digits);
  // Marks and groups of five share the upper row, side by side from x 60 and x 220; the single
  // stars lie below the groups.
  l.Items.push_back({"ac msn marks", 20, marks, kMarks.left, kMarks.top});
  l.Items.push_back({"ac star marks", 9, stars, kMarks.left + 160, kMarks.top + 18});
  l.Items.push_back({"ac 5 star", 30, groups, kMarks.left + 160, kMarks.top});
  // One spot spans the whole mark area, marks and stars alike, where the F-86 page has two.
  l.Spots = {{"return", "return", kReturn, 0},
             {"msn vics box", "zoom window", kMarks, 0}};
  AddClosedLights(l, false, LampRoom::kFlightLine);
  l.Spots.push_back({"previous", "previous", kPrevious, 0});
  l.Spots.push_back({"main", "main", kMain, MAIN_MENU_PAGE_ID});
  return l;
}

}  // namespace

// Matches by the id stored in each layout, so the order of the array does not matter.
const GridPageLayout* RetiredFlightLineLayout(PageId pageId) {
  static const std::array<GridPageLayout, 2> layouts = {USAF(), Soviet()};
  for (const GridPageLayout& layout : layouts)
    if (layout.PageId == pageId) return &layout;
  return nullptr;
}
