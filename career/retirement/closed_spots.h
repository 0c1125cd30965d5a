#pragma once
// The spots a retirement page keeps from its career twin but ignores (the
// lights to the base rooms, on some pages "setup"): each lies at its place on
// the panel and says "closed", so that no label offers a way it does not go.

#include <cstdint>

#include "career/grid_layout.h"
#include "career/pages/room_lamps.h"

// The five lights of the career twin's room, as its service's lamp table
// names them and the pages they lead to, side by side on the lamp row of
// the panel.
void AddClosedLights(GridPageLayout& layout, bool usaf, LampRoom twin);
void AddClosedSpot(GridPageLayout& layout, const GridSpot& spot);
