/*
 * Draws a scene for a scrap book page over the ordinary grid page art, with the page number alone
 * deciding the land colour, the places of front line and runway, the aircraft and the caption.
 */
#include "tools/writers/scrap_book_art.h"

#include "tools/writers/grid_page_art.h"
#include "tools/writers/menu_paint.h"

namespace writers {

namespace {

constexpr int kHorizon = 300;
constexpr int kPictureBottom = 430;

// A swept-wing or straight-wing aircraft seen from below, nose up the page.
void PaintAircraft(Bmp8Image& image, int x, int y, int size, bool jet) {
  FillRect(image, {x - size / 8, y - size / 2, x + size / 8, y + size / 2}, kMenuDivider);
  // A jet's wings are moved a quarter of its size towards the tail: at size 60 they shift 15 down
  // the page.
  const int sweep = jet ? size / 4 : 0;
  FillRect(image, {x - size / 2, y - size / 8 + sweep, x + size / 2, y + size / 8 + sweep}, kMenuDivider);
  FillRect(image, {x - size / 4, y + size / 2 - size / 8, x + size / 4, y + size / 2}, kMenuDivider);
}

}  // namespace

Bmp8Image MakeScrapBookPageArt(const GridPageLayout& layout, int n) {
  Bmp8Image image = MakeGridPageArt(layout);
  FillRect(image, {0, kHorizon, 640, kPictureBottom}, n % 2 == 0 ? kMenuServiceColour[1] : kMenuPaper);
  // The front line and an airfield's runway.
  FillRect(image, {0, kHorizon + 40 + 8 * n, 640, kHorizon + 44 + 8 * n}, kMenuServiceColour[2]);
  FillRect(image, {80 + 40 * n, kHorizon + 70, 300 + 40 * n, kHorizon + 82}, kMenuButton);
  const bool jets = n % 5 >= 2;
  // Draws two to four aircraft; page 2 has four, at x 140, 290, 440 and 590, and all stay above
  // the horizon.
  for (int k = 0; k <= n % 3 + 1; ++k) PaintAircraft(image, 140 + 150 * k, 130 + 30 * ((k + n) % 3), 60, jets);
  WriteCentred(image, 0, 640, 80, 16, n < 5 ? "US Air Force" : "Soviet Air Force", kMenuWhite);
  return image;
}

}  // namespace writers
