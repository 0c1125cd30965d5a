/*
 * Paints the nose-art album's two sheets into one picture. The page art is made first, the empty
 * sheet is copied into the cell of the "Pages" item, and then each picture spot is painted twice,
 * once on the page and once at the same place of the copy.
 */
#include "tools/writers/nose_art_album_art.h"

#include <string>

#include "career/albums/nose_art_album_pages.h"
#include "core/page_ids.h"
#include "tools/writers/grid_page_art.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/nose_art_pictures.h"

namespace writers {
namespace {

// Gives -1 for a missing name. The album maker uses the result as an index unchecked, so its
// layout must have a "Pages" item.
int32_t ItemIndex(const GridPageLayout& layout, const std::string& name) {
  for (size_t i = 0; i < layout.Items.size(); ++i) {
    if (layout.Items[i].Name == name) return static_cast<int32_t>(i);
  }
  return -1;
}

// Sheet 2 starts as a copy of the page's sheet area.
void CopyRows(Bmp8Image& image, const LayoutRect& from, int32_t toTop) {
  // Copies within one image from the top row down, keeping the columns; the target rows must not
  // overlap rows still to be read.
  for (int y = from.top; y < from.bottom; ++y) {
    for (int x = from.left; x < from.right; ++x) image.At(x, toTop + y - from.top) = image.At(x, y);
  }
}

}  // namespace

bool IsNoseArtAlbum(PageId pageId) {
  return pageId == NOSE_ART_ALBUM_PAGE_ID || pageId == RETIRED_NOSE_ART_ALBUM_PAGE_ID;
}

Bmp8Image MakeNoseArtAlbumArt(const GridPageLayout& layout) {
  Bmp8Image image = MakeGridPageArt(layout);
  const int32_t sheet = ItemIndex(layout, "Pages");
  const LayoutRect cell = GridItemFrame(layout, sheet, 0);
  const GridItem& item = layout.Items[size_t(sheet)];
  // The sheet's place on the page: the item's position with the size of its cell.
  const LayoutRect place = {item.x, item.y, item.x + cell.right - cell.left, item.y + cell.bottom - cell.top};
  // Copied before any nose art is painted, so sheet 2 starts without sheet 1's pictures.
  CopyRows(image, place, cell.top);
  for (size_t s = 0; s < layout.Spots.size(); ++s) {
    const GridSpot& spot = layout.Spots[s];
    if (spot.Name != "pics") continue;
    // The index counts all spots of the layout, not just the "pics" ones.
    const auto number = static_cast<int32_t>(s);
    PaintNoseArt(image, spot.Rect, NoseArtOfPicture(1, number));
    const int32_t down = cell.top - place.top;
    PaintNoseArt(image, {spot.Rect.left, spot.Rect.top + down, spot.Rect.right, spot.Rect.bottom + down},
                 NoseArtOfPicture(2, number));
  }
  return image;
}

}  // namespace writers
