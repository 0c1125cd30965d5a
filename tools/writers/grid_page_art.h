#pragma once
// Stand-in art of a career page built from a grid layout: the blue page
// with its title and labels, and below row 480 every grid's cells painted by
// their look (buttons, the lever's steps, lamps, words on paper, boxes).

#include <string>
#include <vector>

#include "career/grid_layout.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

Bmp8Image MakeGridPageArt(const GridPageLayout& layout);

struct GridSurfaceArt {
  std::string name;  // archive entry
  Bmp8Image image;
};
// The layout's associated surfaces, each as tall and wide as its grids.
std::vector<GridSurfaceArt> MakeGridSurfaceArt(const GridPageLayout& layout);

}  // namespace writers
