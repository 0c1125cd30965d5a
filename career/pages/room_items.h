#pragma once
// The items and spots of the rooms, built on the page's grid layout: each
// item's frames a grid of their own whose cells PackCellsTallestFirst packs
// once the page lists all its items. The rooms share a control panel: lamps
// and buttons shown dark by the page art at their slot and lit from a cell,
// the "confirm" lever, and spots over them.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "career/grid_layout.h"
#include "career/pages/panel_grid_items.h"  // Hidden
#include "career/pages/room_panel.h"
#include "core/page_ids.h"

namespace room {

// A room page with its record's fixed fields; its first background is
// variant 0. Once its items are listed, PackCellsTallestFirst packs them.
GridPageLayout NewRoomPage(PageId pageId, const char* szPageName, int32_t pageHeight,
                           std::vector<PageBackground> backgrounds, PageId prevPageId, PageId nextPageId);

// The words of an item's frames, one per frame.
std::vector<std::string> Words(std::span<const char* const> labels);

// An item at `place` with one frame per label, every frame a packed cell.
GridItem Packed(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look,
                std::vector<std::string> labels);
// The same with frame 0 the page art at the item's place.
GridItem Resting(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look,
                 std::vector<std::string> labels);
// Every frame a cell packed below the whole picture of associated surface
// `surface` (an overlay on a letter).
GridItem OnSurface(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look,
                   std::vector<std::string> labels, int32_t surface);
// Frame f the whole of associated surface firstSurface + f.
GridItem WholeSurfaces(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look,
                       std::vector<std::string> labels, int32_t firstSurface);

GridItem Hover(GridItem item);
GridItem OnLayer(GridItem item, int32_t layer);
GridItem Delayed(GridItem item, int32_t frameDelay);

// The panel: the room's lamps (career/pages/room_lamps.h), each in its slot
// showing the name of the room it leads to, in the room's order; the
// buttons and the lever.
void AddLamps(GridPageLayout& layout, bool usaf, LampRoom room);
GridItem Button(GridPageLayout& layout, const char* name, const LayoutRect& place, const char* words);
GridItem Previous(GridPageLayout& layout);
GridItem Main(GridPageLayout& layout);
// The "main" of the US Air Force briefing room and its mission map, text and
// recon pages leads to the first page (the one the program opens on), not
// to the main menu: its button says "first page".
GridItem MainToFirstPage(GridPageLayout& layout);
GridItem Setup(GridPageLayout& layout);
GridItem Confirm(GridPageLayout& layout);

// After the layout's spots: the spots of the room's lamps, then "previous",
// "main" and "setup".
void AddPanelSpots(GridPageLayout& layout, bool usaf, LampRoom room);
GridSpot PreviousSpot();
GridSpot MainSpot();
GridSpot SetupSpot();
GridSpot ConfirmSpot();

}  // namespace room
