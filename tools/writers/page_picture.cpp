/*
 * Turns a menu page into a list of blits and then into one RGB picture. PageBlits resolves the
 * background and the visible items to pictures of the art set, and ComposePage paints that list in
 * order, so a later blit covers an earlier one. A blit only points at the picture that the art set
 * returned, so the art must outlive the list. Pixels go through the source's palette, and those of
 * the blit's key colour are left out.
 */
#include "tools/writers/page_picture.h"

#include <algorithm>
#include <array>

#include "menus/menu_page.h"

namespace writers {

namespace {

// Only the low byte of each key component counts, so a key red of 0x1FF matches 255. A key that is
// off matches no colour.
bool IsKey(const BmpColor& colour, const PageColorKey& key) {
  return key.bOn && colour.red == (key.Red & 0xFF) && colour.green == (key.Green & 0xFF) &&
         colour.blue == (key.Blue & 0xFF);
}

void AddItemBlits(std::vector<PageBlit>& blits, const CMenuPage& page, const MenuArtSet& art, int layer) {
  // NumItems is capped because the item arrays are indexed by i.
  for (int i = 0; i < std::min(page.NumItems, kMaxItems); ++i) {
    if (page.ItemLayer[i] != layer || !page.bVisible[i]) continue;
    const int frame = page.CurFrame[i];
    const int place = page.PosIndex[i];
    // Both numbers index the page's arrays below, so an item with either out of range is dropped
    // rather than drawn elsewhere.
    if (frame < 0 || frame >= kMaxFrames || place < 0 || place >= kMaxPositions) continue;
    const Bmp8Image* picture = SurfacePicture(page, art, page.FrameSurf[i][frame]);
    if (!picture) continue;
    blits.push_back({i, picture,
                     {page.FrameRect[0][i][frame], page.FrameRect[1][i][frame], page.FrameRect[2][i][frame],
                      page.FrameRect[3][i][frame]},
                     page.ItemPos[0][i][place], page.ItemPos[1][i][place]});
  }
}

// The background's item number is -1, which has no entry in ItemColorKey, so it takes the page's
// own key.
const PageColorKey& BlitKey(const CMenuPage& page, const PageBlit& blit) {
  return blit.item < 0 ? page.ColorKey : page.ItemColorKey[blit.item];
}

// Whether a blit draws each palette index: one the palette has and that is
// not the key colour.
std::array<bool, 256> DrawnIndices(const Bmp8Image& source, const PageColorKey& key) {
  // Indices past the palette's end stay false, which keeps ComposePage from looking them up.
  std::array<bool, 256> drawn{};
  for (size_t index = 0; index < std::min<size_t>(source.palette.size(), 256); ++index) {
    drawn[index] = !IsKey(source.palette[index], key);
  }
  return drawn;
}

}  // namespace

bool SameColour(const BmpColor& a, const BmpColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

const Bmp8Image* SurfacePicture(const CMenuPage& page, const MenuArtSet& art, int surface) {
  if (surface == 0) {
    if (page.BackgroundVariant < 0 || page.BackgroundVariant >= kMaxBackgrounds) return nullptr;
    return art.Find(page.szBackground[page.BackgroundVariant]);
  }
  return surface > 0 && surface < kMaxSurfaces ? art.Find(page.szAsscSurf[surface]) : nullptr;
}

std::vector<PageBlit> PageBlits(const CMenuPage& page, const MenuArtSet& art) {
  std::vector<PageBlit> blits;
  if (page.bMovieOnly) return blits;
  if (const Bmp8Image* background = SurfacePicture(page, art, 0)) {
    blits.push_back({-1, background, {0, 0, kVisiblePageWidth, kVisiblePageHeight}, 0, 0});
  }
  AddItemBlits(blits, page, art, 0);
  AddItemBlits(blits, page, art, 1);
  return blits;
}

PagePicture ComposePage(const CMenuPage& page, const MenuArtSet& art) {
  PagePicture picture{kVisiblePageWidth, kVisiblePageHeight, {}};
  picture.pixels.assign(size_t(picture.width) * picture.height, BmpColor{});
  for (const PageBlit& blit : PageBlits(page, art)) {
    const Bmp8Image& source = *blit.picture;
    const std::array<bool, 256> drawn = DrawnIndices(source, BlitKey(page, blit));
    // The source's rows and columns that land on the picture.
    const int top = std::max({blit.source.top, 0, blit.source.top - blit.y});
    const int bottom = std::min({blit.source.bottom, source.height, blit.source.top - blit.y + picture.height});
    const int left = std::max({blit.source.left, 0, blit.source.left - blit.x});
    const int right = std::min({blit.source.right, source.width, blit.source.left - blit.x + picture.width});
    const int shift = blit.x - blit.source.left;
    for (int sy = top; sy < bottom; ++sy) {
      const uint8_t* row = source.pixels.data() + size_t(sy) * source.width;
      BmpColor* out = picture.pixels.data() + size_t(blit.y + sy - blit.source.top) * picture.width;
      for (int sx = left; sx < right; ++sx) {
        if (drawn[row[sx]]) out[sx + shift] = source.palette[row[sx]];
      }
    }
  }
  return picture;
}

}  // namespace writers
