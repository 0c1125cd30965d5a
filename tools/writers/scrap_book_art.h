#pragma once
// Stand-in art of the scrap book's picture pages: a scene of the pilot's war
// drawn from the stand-in world (sky, the land with the front line and an
// airfield, aircraft in the air) with the page's caption and its two corner
// buttons.

#include "career/grid_layout.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

// Book page n (0..9) by its layout.
Bmp8Image MakeScrapBookPageArt(const GridPageLayout& layout, int n);

}  // namespace writers
