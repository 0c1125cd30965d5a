#pragma once
// Every room page: the hubs, rooms, mission pages, mail and albums whose
// cells are packed tallest first.

#include <span>

#include "career/grid_layout.h"

std::span<const GridPageLayout* const> RoomPageLayouts();
