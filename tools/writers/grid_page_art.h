#pragma once
// Stand-in art of a career page built from a grid layout: the page behind
// its cells (the blue page with its title and labels, or a room's
// backdrop), every grid's cells on the page art painted by their look
// (buttons, the lever's steps, lamps, words on paper, boxes, close-ups,
// letters), the items resting on the page at their place, and the
// associated surfaces: their whole pictures (the mission maps, texts and
// photos drawn from the career missions, letters, labelled pictures) with
// the cells drawn from them below.

#include <cstdint>
#include <string>
#include <vector>

#include "career/grid_layout.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

// The picture of background variant `variant`.
Bmp8Image MakeGridPageArt(const GridPageLayout& layout, int32_t variant = 0);

// Whether a grid of the layout draws on associated surface `surface` (1 the
// first), and that surface's picture: its whole picture with the cells of
// the grids drawn on it below.
bool GridsDrawOn(const GridPageLayout& layout, int32_t surface);
Bmp8Image MakeGridSurfacePicture(const GridPageLayout& layout, int32_t surface);

struct GridSurfaceArt {
  std::string name;  // archive entry
  Bmp8Image image;
};
// The associated surfaces the layout's grids draw on, each as tall and wide
// as its pictures and cells.
std::vector<GridSurfaceArt> MakeGridSurfaceArt(const GridPageLayout& layout);

// Makes the relief of the career pages' mission maps and recon photos before
// their pictures are drawn, share `part` of `parts` (see MakeReliefAhead).
void MakeMissionReliefAhead(int part, int parts);

}  // namespace writers
