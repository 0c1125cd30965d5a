#pragma once
// Stand-in art of a career page built from a grid layout: the blue page
// with its title and labels, and below row 480 every grid's cells painted by
// their look (buttons, the lever's steps, lamps, words on paper, boxes).


#include "career/grid_layout.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

Bmp8Image MakeGridPageArt(const GridPageLayout& layout);

// Associated surface `surface` (1 the first) of the layout, as tall and wide
// as its grids.
Bmp8Image MakeGridSurfacePicture(const GridPageLayout& layout, int32_t surface);

}  // namespace writers
