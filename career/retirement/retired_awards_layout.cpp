/*
 * Builds the layouts of both retired awards pages in one function that branches on the service.
 * Grids are packed first, because the items refer to them by the numbers the packing returns;
 * items and spots follow. The medal index ties a medal's grid, item and spot together. Both
 * layouts are made on the first lookup and kept in a static array, so the pointers handed out stay
 * valid.
 */
#include "career/retirement/retired_awards_layout.h"

#include <array>
#include <string>
#include <vector>

#include "career/retirement/closed_spots.h"
#include "core/page_ids.h"

namespace {

constexpr LayoutRect kZoom = {400, 80, 620, 230};  // the zoom window
constexpr LayoutRect kCaption = {400, 234, 620, 252};
constexpr LayoutRect kReturn = {408, 440, 480, 456}, kPrevious = {8, 440, 80, 456}, kMain = {108, 440, 180, 456};
constexpr int32_t kMiniWidth = 40, kMiniHeight = 24;


// Packs two cells with the same label, matching the count of 2 that the button items give.
int32_t Button(GridPageLayout& l, const char* label, const LayoutRect& r) {
  return AddPackedGrid(l, r.right - r.left, r.bottom - r.top, CellLook::kButton, {label, label});
}

// Where medal i's mini medal and spot are: rows of seven from the top left.
LayoutRect MedalPlace(int32_t i) {
  // Medal 8 falls in column 1 of row 1: left 20 + 52 = 72, top 240 + 40 = 280. The steps of 52 and
  // 40 leave gaps of 12 and 16 between the 40 by 24 medals.
  const int32_t left = 20 + (i % 7) * 52, top = 240 + (i / 7) * 40;
  return {left, top, left + kMiniWidth, top + kMiniHeight};
}

GridPageLayout Awards(bool usaf) {
  GridPageLayout l = NewGridPage(usaf ? US_VIEW_AWARDS_PAGE_ID : RUS_VIEW_AWARDS_PAGE_ID,
                                 usaf ? "US View Awards" : "RUS retired view awards page",
                                 usaf ? "USawardsRet.bmp" : "USSRAwardsRet.bmp", "Awards", usaf ? 802 : 960,
                                 RETIRED_MENU_PAGE_ID, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = MedalZoomSurfaces(usaf);
  l.bSurfacesInUse = 1;
  const int32_t medals = MedalCount(usaf);
  const int32_t ranks = usaf ? kUSRanks : kSovietRanks;

  const int32_t ret = Button(l, "return", kReturn), previous = Button(l, "previous", kPrevious), main = Button(l, "main", kMain);
  const int32_t rankRight = AddPackedGrid(l, 60, 20, CellLook::kPlate, RankInsigniaWords(usaf));
  const int32_t rankLeft = AddPackedGrid(l, 60, 20, CellLook::kPlate, RankInsigniaWords(usaf));
  const int32_t wings = AddPackedGrid(l, 100, 20, CellLook::kPlate, WingsNames(usaf));
  // The count of texts must agree with the 4 of the "zoom msgs" item on both pages.
  const int32_t caption = AddPackedGrid(l, kCaption.right - kCaption.left, kCaption.bottom - kCaption.top, CellLook::kPaper,
                                        {"point at an award", "the wings", "a medal: click to see it", "the rank"});
  const MedalZoomGrids zooms = AddMedalZoomGrids(l, usaf);
  std::vector<int32_t> mini;
  // mini[i] is the grid of medal i; addMini relies on this order.
  for (int32_t i = 0; i < medals; ++i) mini.push_back(AddPackedGrid(l, kMiniWidth, kMiniHeight, CellLook::kPlate, {MedalInitials(MedalSpotName(usaf, i))}));

  // A function of its own because the two pages list the medals at different points: right after
  // "main" on the US page, at the very end on the Soviet one. Item names count from 1, so medal 0
  // is "mini medal1".
  const auto addMini = [&] {
    for (int32_t i = 0; i < medals; ++i) {
      const LayoutRect r = MedalPlace(i);
      l.Items.push_back({"mini medal" + std::to_string(i + 1), 1, mini[size_t(i)], r.left, r.top});
    }
  };
  if (usaf) {
    const int32_t numbered = AddPackedGrid(l, 60, 16, CellLook::kKeyed, NumberedLabels(21, 1, "x"));
    const int32_t oak = AddPackedGrid(l, 80, 16, CellLook::kKeyed, NumberedLabels(9, 0, "oak "));
    l.Items = {{"return", 2, ret, kReturn.left, kReturn.top}, {"previous", 2, previous, kPrevious.left, kPrevious.top, 1},
               {"main", 2, main, kMain.left, kMain.top, 1}};
    addMini();
    // The numbered and the oak devices share one place, 4 pixels inside the corner of the zoom
    // window at 404, 84. Both are marked as keyed, to go with the keyed look of their grids.
    GridItem numberedItem{"numbered devices", 21, numbered, kZoom.left + 4, kZoom.top + 4, 0, 0, 0, 1};
    numberedItem.bKeyed = 1;
    l.Items.push_back(numberedItem);
    l.Items.push_back({"rank right", ranks, rankRight, 300, 80});
    l.Items.push_back({"rank left", ranks, rankLeft, 20, 80});
    GridItem oakItem{"oak devices", 9, oak, kZoom.left + 4, kZoom.top + 4, 0, 0, 0, 1};
    oakItem.bKeyed = 1;
    l.Items.push_back(oakItem);
    l.Items.push_back({"wings", 3, wings, 120, 140});
    l.Items.push_back({"zoom msgs", 4, caption, kCaption.left, kCaption.top, 1});
    for (const GridItem& zoom : MedalZoomItems(zooms, true, kZoom.left, kZoom.top)) l.Items.push_back(zoom);
  } else {
    const int32_t blank = AddPackedGrid(l, 1, 1, CellLook::kBlank, {""});
    l.Items = {{"blank", 1, blank, 0, 0}, {"return", 2, ret, kReturn.left, kReturn.top},
               {"previous", 2, previous, kPrevious.left, kPrevious.top, 1}, {"main", 2, main, kMain.left, kMain.top, 1}};
    l.Items.push_back({"rank right", ranks, rankRight, 300, 80});
    l.Items.push_back({"rank left", ranks, rankLeft, 20, 80});
    // A single state here, where the US page gives its wings three.
    l.Items.push_back({"wings", 1, wings, 120, 140, 0, 0, 0});
    l.Items.push_back({"zoom msgs", 4, caption, kCaption.left, kCaption.top, 1});
    for (const GridItem& zoom : MedalZoomItems(zooms, false, kZoom.left, kZoom.top)) l.Items.push_back(zoom);
    addMini();
  }
  l.Spots = {{"rank box", "zoom msgs", {20, 80, 360, 100}, 0}, {"wings box", "zoom msgs", {120, 140, 220, 160}, 0}};
  // Takes the same MedalPlace as the items, so that spot i covers mini medal i + 1 exactly. A
  // change to the grid of places moves both.
  for (int32_t i = 0; i < medals; ++i) l.Spots.push_back({MedalSpotName(usaf, i), "zoom msgs", MedalPlace(i), 0});
  // Only the Soviet page keeps the lights of the barracks and, further down, "setup" as closed
  // spots; the US page has neither.
  if (!usaf) {
    AddClosedLights(l, false, LampRoom::kBarracks);
  }
  // The click handler leaves to the page's own PrevPageId, so the value given here does not decide
  // where "previous" leads.
  l.Spots.push_back({"previous", "previous", kPrevious, usaf ? kNoPage : START_CAREER_PAGE_ID});
  l.Spots.push_back({"main", "main", kMain, MAIN_MENU_PAGE_ID});
  if (!usaf) AddClosedSpot(l, {"setup", "setup", {208, 440, 280, 456}, SETUP_MENU_PAGE_ID});
  l.Spots.push_back({"return", "return", kReturn, RETIRED_MENU_PAGE_ID});
  return l;
}

}  // namespace

const GridPageLayout* RetiredAwardsLayout(PageId pageId) {
  static const std::array<GridPageLayout, 2> layouts = {Awards(true), Awards(false)};
  for (const GridPageLayout& layout : layouts)
    if (layout.PageId == pageId) return &layout;
  return nullptr;
}
