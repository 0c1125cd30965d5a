/*
 * Builds the layout tables of the two barracks pages and hands them out by page id. Usaf and
 * Soviet each start a page, add the zoom grids, controls, insignia, caption and mini medals, and
 * let AddLampsAndSpots lay the hot spots over the same rectangles. The helpers grow the one
 * GridPageLayout passed to them: a grid is added first, and its index goes into the item that
 * shows it. Spots find their items by name, so an item renamed here must be renamed in its spots
 * too.
 */
#include <array>
#include <string>
#include <vector>

#include "career/medal_zoom_rules.h"
#include "career/medal_zooms.h"
#include "career/pages/barracks_pages.h"
#include "career/pages/room_panel.h"
#include "career/pages/panel_grid_items.h"
#include "core/page_ids.h"

namespace {

// The zoom window at the right; the caption strip along its foot, the
// devices over its upper right corner.
constexpr LayoutRect kZoom = {400, 80, 400 + kMedalZoomWidth, 80 + kMedalZoomHeight};
// Inset 30 pixels at each side, so the strip starts at column 430 and fills the last 24 rows of
// the window.
constexpr LayoutRect kCaption = {kZoom.left + 30, kZoom.bottom - 24, kZoom.right - 30, kZoom.bottom};
constexpr LayoutRect kOak = {kZoom.right - 68, kZoom.top + 4, kZoom.right - 4, kZoom.top + 20};
// Shares its top and right edges with kOak, so both device pictures use the same corner.
constexpr LayoutRect kNumeral = {kZoom.right - 52, kZoom.top + 4, kZoom.right - 4, kZoom.top + 20};
// The insignia on both collar points, the wings between them.
constexpr LayoutRect kRankLeft = {24, 70, 84, 100}, kRankRight = {304, 70, 364, 100};
// Spans both collar rectangles and the gap between them, so one spot serves the pair of insignia.
constexpr LayoutRect kRankBox = {24, 70, 364, 100};
constexpr LayoutRect kWings = {134, 130, 254, 160};
constexpr int32_t kMiniWidth = 40, kMiniHeight = 24;


// Medal i's mini medal and spot: rows of seven below the wings.
LayoutRect MedalPlace(int32_t i) {
  // Neighbours are 12 pixels apart and rows 20. Medal 9 falls in column 2 of row 1: left 24 + 2 *
  // 52 = 128, top 200 + 44 = 244. The last column ends at 376, left of the zoom window at 400.
  const int32_t left = 24 + (i % 7) * 52, top = 200 + (i / 7) * 44;
  return {left, top, left + kMiniWidth, top + kMiniHeight};
}

// Adds the grids to the layout but returns the items, so each page decides where the medals stand
// in its item order.
std::vector<GridItem> MiniMedals(GridPageLayout& l, bool usaf) {
  std::vector<GridItem> items;
  const int32_t medals = MedalCount(usaf);
  for (int32_t i = 0; i < medals; ++i) {
    const LayoutRect r = MedalPlace(i);
    const int32_t grid = AddPackedGrid(l, kMiniWidth, kMiniHeight, CellLook::kPlate, {MedalInitials(MedalSpotName(usaf, i))});
    // Item names count from 1, while MedalSpotName and MedalPlace count from 0: medal 0 is "mini
    // medal1".
    items.push_back({"mini medal" + std::to_string(i + 1), 1, grid, r.left, r.top});
  }
  return items;
}

// An insignia item of the ranks; on page 20 frame 0 is the page's own picture.
GridItem Rank(GridPageLayout& l, const char* name, const LayoutRect& place, bool usaf) {
  std::vector<std::string> words = RankInsigniaWords(usaf);
  // Counted before the words are moved into the grid; afterwards their size could not be relied
  // on.
  const auto ranks = static_cast<int32_t>(words.size());
  GridItem item{name, ranks, AddPackedGrid(l, place, CellLook::kPlate, std::move(words)), place.left, place.top};
  item.bRestInPlace = usaf;
  return item;
}

GridItem Keyed(GridPageLayout& l, const char* name, const LayoutRect& place, std::vector<std::string> labels) {
  const auto frames = static_cast<int32_t>(labels.size());
  // The closing values mean no hover, no frame delay, hidden, layer 1: a device starts out of
  // sight and lies over the zoom window once shown.
  GridItem item{name, frames, AddPackedGrid(l, place, CellLook::kKeyed, std::move(labels)),
                place.left, place.top, 0, 0, 0, 1};
  item.bKeyed = 1;
  return item;
}

GridItem Caption(GridPageLayout& l) {
  // Frame 0 is the resting prompt; frames 1 to 3 are the hints for the wings, a medal and the
  // rank, in that order.
  GridItem item{"zoom msgs", 4,
                AddPackedGrid(l, kCaption, CellLook::kPaper,
                              {"point at an award", "wings: click", "medal: click", "rank: click"}),
                kCaption.left, kCaption.top, 1};
  item.bRestInPlace = 1;
  return item;
}

void AddLampsAndSpots(GridPageLayout& l, bool usaf) {
  AddRoomLamps(l, usaf, LampRoom::kBarracks);
  // This assignment replaces the whole spot list, so the medal, lamp and button spots have to be
  // appended after it.
  l.Spots = {{"rank box", "zoom msgs", kRankBox, 0}, {"wings box", "zoom msgs", kWings, 0}};
  // Uses the same index and MedalPlace as MiniMedals, which keeps each spot exactly on its
  // picture.
  for (int32_t i = 0; i < (MedalCount(usaf)); ++i)
    l.Spots.push_back({MedalSpotName(usaf, i), "zoom msgs", MedalPlace(i), 0});
  AddRoomLampSpots(l, usaf, LampRoom::kBarracks);
  // The US spot carries kNoPage, although the page itself names the base as its previous page; the
  // Soviet spot and page both name the start of a career.
  l.Spots.push_back({"previous", "previous", panel::Button(panel::kPrevious), usaf ? kNoPage : START_CAREER_PAGE_ID});
  l.Spots.push_back({"main", "main", panel::Button(panel::kMain), MAIN_MENU_PAGE_ID});
  l.Spots.push_back({"setup", "setup", panel::Button(panel::kSetup), SETUP_MENU_PAGE_ID});
  l.Spots.push_back({"confirm", "confirm", panel::Button(panel::kConfirm), 0});
}

void AddControls(GridPageLayout& l, int32_t confirmDelay) {
  l.Items.push_back(PanelConfirm(l, confirmDelay));
  l.Items.push_back(PanelButton(l, "previous", panel::kPrevious));
  l.Items.push_back(PanelButton(l, "main", panel::kMain));
  l.Items.push_back(PanelButton(l, "setup", panel::kSetup));
}

GridPageLayout Usaf() {
  GridPageLayout l = NewGridPage(USAF_BARRACKS_PAGE_ID, "usaf barracks", "usafbar.bmp", "USAF Barracks", 802,
                                 USAF_BASE_PAGE_ID, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = MedalZoomSurfaces(true);
  l.bSurfacesInUse = 1;
  // The grid indices are kept here because the zoom items that use them are added only near the
  // end, after the caption.
  const MedalZoomGrids zooms = AddMedalZoomGrids(l, true);
  AddControls(l, 100);
  for (GridItem& mini : MiniMedals(l, true)) l.Items.push_back(std::move(mini));
  l.Items.push_back(Keyed(l, "numbered devices", kNumeral, NumberedLabels(kNumeralPictures, 1, "x")));
  l.Items.push_back(Rank(l, "rank right", kRankRight, true));
  l.Items.push_back(Rank(l, "rank left", kRankLeft, true));
  std::vector<std::string> oak = NumberedLabels(kOakLeafPictures, 1, "", " oak");
  // The extra label in front moves the numbered ones up by one, so leaf picture n is frame n and
  // the item has one frame more than kOakLeafPictures. The numbered devices get no such extra
  // frame.
  oak.insert(oak.begin(), "");
  l.Items.push_back(Keyed(l, "oak devices", kOak, oak));
  // Three frames here against one hidden frame on the Soviet page; the page's Enter picks the
  // frame from the pilot's decorations.
  GridItem wings{"wings", 3, AddPackedGrid(l, kWings, CellLook::kPlate, WingsNames(true)),
                 kWings.left, kWings.top};
  wings.bRestInPlace = 1;
  l.Items.push_back(wings);
  l.Items.push_back(Caption(l));
  for (const GridItem& zoom : MedalZoomItems(zooms, true, kZoom.left, kZoom.top)) l.Items.push_back(zoom);
  AddLampsAndSpots(l, true);
  return l;
}

GridPageLayout Soviet() {
  GridPageLayout l = NewGridPage(RUS_BARRACKS_PAGE_ID, "russian barracks", "Ussrbar.bmp", "VVS Barracks", 960,
                                 START_CAREER_PAGE_ID, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = MedalZoomSurfaces(false);
  l.bSurfacesInUse = 1;
  const MedalZoomGrids zooms = AddMedalZoomGrids(l, false);
  AddControls(l, 0);
  l.Items.push_back(Rank(l, "rank right", kRankRight, false));
  l.Items.push_back(Rank(l, "rank left", kRankLeft, false));
  l.Items.push_back(Hidden({"wings", 1, AddPackedGrid(l, kWings, CellLook::kPlate, WingsNames(false)),
                            kWings.left, kWings.top}));
  l.Items.push_back(Caption(l));
  for (const GridItem& zoom : MedalZoomItems(zooms, false, kZoom.left, kZoom.top)) l.Items.push_back(zoom);
  AddLampsAndSpots(l, false);
  // The Soviet medals go to the very end of the item list, behind the zoom items, whereas the US
  // page adds them straight after the controls.
  std::vector<GridItem> minis = MiniMedals(l, false);
  l.Items.insert(l.Items.end(), minis.begin(), minis.end());
  return l;
}

}  // namespace

const GridPageLayout* BarracksLayout(PageId pageId) {
  // Both tables are built on the first call and live until the program ends, so the returned
  // pointer stays valid.
  static const std::array<GridPageLayout, 2> layouts = {Usaf(), Soviet()};
  for (const GridPageLayout& layout : layouts)
    if (layout.PageId == pageId) return &layout;
  return nullptr;
}
