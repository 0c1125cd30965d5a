#include "tools/writers/page_picture.h"

#include <algorithm>

#include "menus/menu_page.h"

namespace writers {

namespace {

bool IsKey(const BmpColor& colour, const PageColorKey& key) {
  return key.bOn && colour.red == (key.Red & 0xFF) && colour.green == (key.Green & 0xFF) &&
         colour.blue == (key.Blue & 0xFF);
}

void AddItemBlits(std::vector<PageBlit>& blits, const CMenuPage& page, const MenuArtSet& art, int layer) {
  for (int i = 0; i < std::min(page.NumItems, kMaxItems); ++i) {
    if (page.ItemLayer[i] != layer || !page.bVisible[i]) continue;
    const int frame = page.CurFrame[i];
    const int place = page.PosIndex[i];
    if (frame < 0 || frame >= kMaxFrames || place < 0 || place >= kMaxPositions) continue;
    const Bmp8Image* picture = SurfacePicture(page, art, page.FrameSurf[i][frame]);
    if (!picture) continue;
    blits.push_back({i, picture,
                     {page.FrameRect[0][i][frame], page.FrameRect[1][i][frame], page.FrameRect[2][i][frame],
                      page.FrameRect[3][i][frame]},
                     page.ItemPos[0][i][place], page.ItemPos[1][i][place]});
  }
}

const PageColorKey& BlitKey(const CMenuPage& page, const PageBlit& blit) {
  return blit.item < 0 ? page.ColorKey : page.ItemColorKey[blit.item];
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
    const PageColorKey& key = BlitKey(page, blit);
    for (int sy = std::max(blit.source.top, 0); sy < std::min(blit.source.bottom, source.height); ++sy) {
      const int y = blit.y + sy - blit.source.top;
      if (y < 0 || y >= picture.height) continue;
      for (int sx = std::max(blit.source.left, 0); sx < std::min(blit.source.right, source.width); ++sx) {
        const int x = blit.x + sx - blit.source.left;
        const uint8_t index = source.pixels[size_t(sy) * source.width + sx];
        if (x < 0 || x >= picture.width || index >= source.palette.size()) continue;
        if (!IsKey(source.palette[index], key)) picture.At(x, y) = source.palette[index];
      }
    }
  }
  return picture;
}

}  // namespace writers
