#pragma once
// A menu page as the player sees it before touching anything: the top
// 640 x 480 of its background, then its visible items at their current
// frames and places (layer 0, then layer 1), as the page redraw queues them.
// The label pass, the contact sheet and the tests of the stand-in art look at
// pages through it.

#include <vector>

#include "menus/page_layout.h"
#include "tools/writers/menu_art_set.h"

class CMenuPage;

namespace writers {

// One blit of the redraw: item -1 is the background.
struct PageBlit {
  int item = -1;
  const Bmp8Image* picture = nullptr;
  LayoutRect source = {};
  int x = 0;
  int y = 0;
};

// The blits in drawing order; pictures the art lacks are left out. A
// movie-only page has none.
std::vector<PageBlit> PageBlits(const CMenuPage& page, const MenuArtSet& art);
// The picture of a page's surface (0: its current background).
const Bmp8Image* SurfacePicture(const CMenuPage& page, const MenuArtSet& art, int surface);

struct PagePicture {
  int width = 0;
  int height = 0;
  std::vector<BmpColor> pixels;  // top row first

  BmpColor& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  const BmpColor& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

PagePicture ComposePage(const CMenuPage& page, const MenuArtSet& art);

bool SameColour(const BmpColor& a, const BmpColor& b);

}  // namespace writers
