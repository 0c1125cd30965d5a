#pragma once
// The rooms' control panel (room_panel.h) on a page whose grids are packed
// as they are added (the barracks and the flight lines): lamps and buttons
// resting dark on the page art at their slot and lit from a cell, and the
// "confirm" lever. The rooms packed tallest first take theirs from
// room_items.h.

#include <cstdint>

#include "career/grid_layout.h"
#include "career/pages/room_lamps.h"

// A lit pair of two frames at `place`: frame 0 the page art there, frame 1
// a cell; hover enabled.
GridItem PanelLitPair(GridPageLayout& layout, const char* name, const LayoutRect& place, CellLook look);
// The lamp of that slot, or the button of that slot (panel::LampSlot,
// panel::ButtonSlot).
GridItem PanelLamp(GridPageLayout& layout, const char* name, int32_t slot);
GridItem PanelButton(GridPageLayout& layout, const char* name, int32_t slot);
// The "confirm" lever's seven frames in the confirm slot.
GridItem PanelConfirm(GridPageLayout& layout, int32_t frameDelay = 0);
// The item, hidden until the page shows it.
GridItem Hidden(GridItem item);

// The lamps of the room (career/pages/room_lamps.h): each lamp item in its
// slot, and after the layout's earlier spots a spot over each lamp with the
// page it leads to, in the room's orders.
void AddRoomLamps(GridPageLayout& layout, bool usaf, LampRoom room);
void AddRoomLampSpots(GridPageLayout& layout, bool usaf, LampRoom room);
