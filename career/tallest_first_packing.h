#pragma once
// The rooms' way of packing their frame cells: once every item of the page
// is listed, the cells of each picture are packed in rows from their first
// row (480 on the page art, below the whole pictures on an associated
// surface), the tallest first (in item and frame order among equals), left
// to right with a gap between cells; a cell too wide for the rest of a row
// starts the next row below the row's tallest cell. A cell has the size of
// its item's screen place. Frame 0 of an item resting in place stays the
// page art at the item's place, and whole surfaces are not packed.

#include "career/grid_layout.h"

// Places the cells of every grid of the layout that is neither a whole
// surface nor already placed (each item its own grid of its frames).
void PackCellsTallestFirst(GridPageLayout& layout);
