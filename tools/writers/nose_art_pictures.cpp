/*
 * Paints a nose art as a coloured, framed panel with an emblem, its number and, given enough
 * height, its name. Colour and emblem follow from the id alone, and all sizes from the area, so
 * the same call gives the same picture.
 */
#include "tools/writers/nose_art_pictures.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "career/nose_art.h"
#include "tools/writers/menu_paint.h"

namespace writers {

namespace {

// Six colours with three emblems give 18 different pairs, one for each nose art.
constexpr uint8_t kColours[] = {kMenuServiceColour[2], kMenuServiceColour[0], kMenuProgress,
                                kMenuServiceColour[1], kMenuButtonLit,        kMenuDisabled};
constexpr int kEmblems = 3;
constexpr int kNamedHeight = 40;  // a picture this tall shows its name

enum Emblem { kDisc, kDiamond, kStar };

bool InEmblem(Emblem emblem, int dx, int dy, int r) {
  switch (emblem) {
    case kDisc: return dx * dx + dy * dy <= r * r;
    case kDiamond: return std::abs(dx) + std::abs(dy) <= r;
    // An upright cross joined with shorter diagonal bars. With r = 20 the cross reaches 20 with
    // arms 5 to either side of the axis, and the diagonals stop at 15.
    case kStar: return (std::abs(dx) <= r / 4 && std::abs(dy) <= r) || (std::abs(dy) <= r / 4 && std::abs(dx) <= r) ||
                       (std::abs(std::abs(dx) - std::abs(dy)) <= r / 5 && std::abs(dx) <= r * 3 / 4);
  }
  return false;
}

void PaintEmblem(Bmp8Image& image, const LayoutRect& area, Emblem emblem, int cx, int cy, int r) {
  // Clipped to the area, whose right and bottom edges are exclusive.
  for (int y = std::max(area.top, cy - r); y <= std::min(area.bottom - 1, cy + r); ++y) {
    for (int x = std::max(area.left, cx - r); x <= std::min(area.right - 1, cx + r); ++x) {
      if (InEmblem(emblem, x - cx, y - cy, r)) image.At(x, y) = kMenuTitle;
    }
  }
}

}  // namespace

void PaintNoseArt(Bmp8Image& image, const LayoutRect& area, int32_t id) {
  // Ids count from 1; zero or less takes the look of the first.
  const int index = std::max(id - 1, 0);
  FillRect(image, area, kColours[index % std::size(kColours)]);
  OutlineRect(image, area, kMenuWhite);
  const int width = area.right - area.left, height = area.bottom - area.top;
  const bool named = height >= kNamedHeight;
  const int textHeight = named ? std::clamp(height / 6, 10, 20) : 0;
  const int emblemBottom = area.bottom - textHeight - 2;
  // The emblem fits above the name with a 3-pixel margin. An area 100 wide and 90 high gives the
  // name 15, leaves 73 above it and makes r = 73 / 2 - 3 = 33. Tiny areas still get r = 1.
  const int r = std::max(std::min(width, emblemBottom - area.top) / 2 - 3, 1);
  const int cx = (area.left + area.right) / 2, cy = (area.top + emblemBottom) / 2;
  // The colour changes with each id and the emblem after every six: id 8 has index 7, so colour 1
  // and emblem 1, the diamond.
  PaintEmblem(image, area, static_cast<Emblem>(index / static_cast<int>(std::size(kColours)) % kEmblems), cx, cy, r);
  const std::string number = std::to_string(id);
  const int numberHeight = std::clamp(r, 8, 24);
  WriteCentred(image, area.left, area.right, cy - numberHeight / 2, numberHeight, number.c_str(), kMenuBlack);
  if (named) WriteLabel(image, area.left + 1, area.right - 1, emblemBottom, textHeight, NoseArtName(id));
}

}  // namespace writers
