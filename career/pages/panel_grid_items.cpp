/*
 * Makes the control panel's items and spots for pages whose grids are packed as they are added.
 * Each item function first adds its grid to the layout and then returns an item that refers to it,
 * so the caller still has to put the item in the layout's list, as AddRoomLamps does.
 */
#include "career/pages/panel_grid_items.h"

#include <string>
#include <vector>

#include "career/pages/room_panel.h"

GridItem PanelLitPair(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look) {
  const int32_t grid = AddPackedGrid(layout, place, look, {name, name});
  GridItem item{name, 2, grid, place.left, place.top, 1};
  item.bRestInPlace = 1;
  return item;
}

GridItem PanelLamp(GridPageLayout& layout, const char* name, int32_t slot) {
  return PanelLitPair(layout, name, panel::Lamp(slot), CellLook::kLamp);
}

GridItem PanelButton(GridPageLayout& layout, const char* name, int32_t slot) {
  return PanelLitPair(layout, name, panel::Button(slot), CellLook::kButton);
}

GridItem PanelConfirm(GridPageLayout& layout, int32_t frameDelay) {
  const LayoutRect place = panel::Button(panel::kConfirm);
  // One label per frame: the seven here and the item's frame count below have to stay equal.
  const int32_t grid =
      AddPackedGrid(layout, place, CellLook::kConfirm, std::vector<std::string>(7, "confirm"));
  GridItem item{"confirm", 7, grid, place.left, place.top, 0, frameDelay};
  item.bRestInPlace = 1;
  return item;
}

GridItem Hidden(GridItem item) {
  item.bVisible = 0;
  return item;
}

void AddRoomLamps(GridPageLayout& layout, bool usaf, LampRoom room) {
  for (const RoomLamp& lamp : LampItemsOf(usaf, room)) layout.Items.push_back(PanelLamp(layout, lamp.Name, lamp.Slot));
}

void AddRoomLampSpots(GridPageLayout& layout, bool usaf, LampRoom room) {
  // The spots follow their own order, which for some rooms differs from that of the items.
  for (const RoomLamp& lamp : LampSpotsOf(usaf, room))
    layout.Spots.push_back({lamp.Name, lamp.Name, panel::Lamp(lamp.Slot), lamp.Page});
}
