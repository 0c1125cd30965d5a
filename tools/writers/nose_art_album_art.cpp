#include "tools/writers/nose_art_album_art.h"

#include <cstring>
#include <string>

#include "career/albums/nose_art_album_pages.h"
#include "core/page_ids.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/career_room_art.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/nose_art_pictures.h"

namespace writers {
namespace {

int32_t ItemIndex(const CareerPageLayout& layout, const char* name) {
  for (size_t i = 0; i < layout.Items.size(); ++i) {
    if (std::strcmp(layout.Items[i].Name, name) == 0) return static_cast<int32_t>(i);
  }
  return -1;
}

// Sheet 2 starts as a copy of the page's sheet area.
void CopyRows(Bmp8Image& image, const LayoutRect& from, int32_t toTop) {
  for (int y = from.top; y < from.bottom; ++y) {
    for (int x = from.left; x < from.right; ++x) image.At(x, toTop + y - from.top) = image.At(x, y);
  }
}

}  // namespace

bool IsNoseArtAlbum(int32_t pageId) {
  return pageId == NOSE_ART_ALBUM_PAGE_ID || pageId == RETIRED_NOSE_ART_ALBUM_PAGE_ID;
}

Bmp8Image NoseArtAlbumPicture(const CareerPageLayout& layout) {
  Bmp8Image image = CareerBackgroundPicture(layout, 0);
  const int32_t sheet = ItemIndex(layout, "Pages");
  const LayoutRect place = layout.Items[size_t(sheet)].Place;
  const LayoutRect cell = CareerItemFrame(layout, sheet, 0).Rect;
  CopyRows(image, place, cell.top);
  for (size_t s = 0; s < layout.Spots.size(); ++s) {
    const CareerSpot& spot = layout.Spots[s];
    if (std::strcmp(spot.Name, "pics") != 0) continue;
    const auto number = static_cast<int32_t>(s);
    PaintNoseArt(image, spot.Rect, NoseArtOfPicture(1, number));
    const int32_t down = cell.top - place.top;
    PaintNoseArt(image, {spot.Rect.left, spot.Rect.top + down, spot.Rect.right, spot.Rect.bottom + down},
                 NoseArtOfPicture(2, number));
  }
  return image;
}

}  // namespace writers
