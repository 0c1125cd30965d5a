/*
 * Builds the items and spots from which the room pages are put together. The item functions go
 * through Item, which adds one grid per item to the layout and returns an item pointing at it; the
 * wrappers then set single properties and can be nested. The returned item is not yet on the page:
 * the caller lists it, or AddLamps does. Spots carry the names that the click and hover handlers
 * compare, so a name has to be the same in both places.
 */
#include "career/pages/room_items.h"

#include <utility>

#include "core/page_ids.h"

namespace room {
namespace {

// Indexed by lamp slot, so the order has to be that of the slots. A lamp called "bar lite"
// therefore still reads "barracks".
constexpr const char* kLampWords[] = {"operations", "air base", "briefing", "barracks", "flight line", "training"};
constexpr int32_t kConfirmFrames = 7;

GridItem Item(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look,
              std::vector<std::string> labels, int32_t surface) {
  // The count is taken before the labels are moved into the grid; afterwards it could no longer be
  // relied on.
  const auto frames = static_cast<int32_t>(labels.size());
  // The cell has the size of the place on the page: the mailbox at 40, 120 to 200, 230 gets cells
  // of 160 by 110.
  const int32_t grid = AddGrid(layout, {0, 0, place.right - place.left, place.bottom - place.top, 1}, look,
                               std::move(labels));
  layout.Grids[size_t(grid)].Surface = surface;
  return {name, frames, grid, place.left, place.top};
}

GridSpot ButtonSpot(const char* name, int32_t slot, SpotValue value) {
  return {name, name, panel::Button(slot), value};
}

}  // namespace

// There has to be at least one background, as the first fills the page's own record. The others
// follow as further variants: three pictures leave two in MoreBackgrounds, one picture leaves
// none.
GridPageLayout NewRoomPage(PageId pageId, const char* szPageName, int32_t pageHeight,
                           std::vector<PageBackground> backgrounds, PageId prevPageId, PageId nextPageId) {
  GridPageLayout layout = NewGridPage(pageId, szPageName, backgrounds[0].ArtName, backgrounds[0].Title, pageHeight,
                                      prevPageId, nextPageId);
  layout.MoreBackgrounds.assign(backgrounds.begin() + 1, backgrounds.end());
  layout.Look = PageLook::kRoom;
  return layout;
}

// An empty label still makes a string and so still counts as a frame.
std::vector<std::string> Words(std::span<const char* const> labels) { return {labels.begin(), labels.end()}; }

GridItem Packed(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look,
                std::vector<std::string> labels) {
  return Item(layout, name, place, look, std::move(labels), 0);
}

GridItem Resting(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look,
                 std::vector<std::string> labels) {
  GridItem item = Item(layout, name, place, look, std::move(labels), 0);
  // The grid keeps a label for frame 0 as well, so frame numbers and labels stay in step.
  item.bRestInPlace = 1;
  return item;
}

GridItem OnSurface(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look,
                   std::vector<std::string> labels, int32_t surface) {
  return Item(layout, name, place, look, std::move(labels), surface);
}

GridItem WholeSurfaces(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look,
                       std::vector<std::string> labels, int32_t firstSurface) {
  GridItem item = Item(layout, name, place, look, std::move(labels), firstSurface);
  // The flag belongs to the grid, not the item, so it is set through the index Item stored.
  layout.Grids[size_t(item.Grid)].bWholeSurfaces = 1;
  return item;
}

// Like the two functions after it, this takes the item by value and returns the changed copy, so
// only the returned item carries the setting.
GridItem Hover(GridItem item) {
  item.bHoverEnabled = 1;
  return item;
}

GridItem OnLayer(GridItem item, int32_t layer) {
  item.Layer = layer;
  return item;
}

GridItem Delayed(GridItem item, int32_t frameDelay) {
  item.FrameDelay = frameDelay;
  return item;
}

void AddLamps(GridPageLayout& layout, bool usaf, LampRoom room) {
  for (const RoomLamp& lamp : LampItemsOf(usaf, room)) {
    const char* words = kLampWords[lamp.Slot];
    // Both frames get the same words, since a lamp's dark and lit states differ in look and not in
    // text.
    layout.Items.push_back(
        Hover(Resting(layout, lamp.Name, panel::Lamp(lamp.Slot), CellLook::kButton, {words, words})));
  }
}

GridItem Button(GridPageLayout& layout, const char* name, const LayoutRect& place, const char* words) {
  return Resting(layout, name, place, CellLook::kButton, {words, words});
}

GridItem Previous(GridPageLayout& layout) {
  return Hover(Button(layout, "previous", panel::Button(panel::kPrevious), "previous"));
}
GridItem Main(GridPageLayout& layout) { return Hover(Button(layout, "main", panel::Button(panel::kMain), "main")); }
// Keeps the item name "main", so the same spot and handlers serve it; only the words differ.
GridItem MainToFirstPage(GridPageLayout& layout) {
  return Hover(Button(layout, "main", panel::Button(panel::kMain), "first page"));
}
GridItem Setup(GridPageLayout& layout) { return Hover(Button(layout, "setup", panel::Button(panel::kSetup), "setup")); }

GridItem Confirm(GridPageLayout& layout) {
  return Resting(layout, "confirm", panel::Button(panel::kConfirm), CellLook::kConfirm,
                 std::vector<std::string>(kConfirmFrames, "confirm"));
}

// The "confirm" spot is not included, so a page with the lever has to list it itself, and the
// operations and recon pages put it first.
void AddPanelSpots(GridPageLayout& layout, bool usaf, LampRoom room) {
  AddRoomLampSpots(layout, usaf, room);
  layout.Spots.insert(layout.Spots.end(), {PreviousSpot(), MainSpot(), SetupSpot()});
}

// The value 0 here and for "confirm" is not used as a target by ClickRoomExit, which handles those
// two names without reading the spot's page. For "setup" it does read it, and for "main" when the
// room gives no page.
GridSpot PreviousSpot() { return ButtonSpot("previous", panel::kPrevious, 0); }
GridSpot MainSpot() { return ButtonSpot("main", panel::kMain, MAIN_MENU_PAGE_ID); }
GridSpot SetupSpot() { return ButtonSpot("setup", panel::kSetup, SETUP_MENU_PAGE_ID); }
GridSpot ConfirmSpot() { return ButtonSpot("confirm", panel::kConfirm, 0); }

}  // namespace room
