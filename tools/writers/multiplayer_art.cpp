/*
 * Draws the art of the multiplayer pages and lists it as archive sources. The page pictures come
 * from their layouts, while the name entry window and the Network page's boxes are painted here
 * from the rectangles the pages themselves use, so art and page stay aligned.
 */
#include "tools/writers/multiplayer_art.h"

#include "core/page_ids.h"
#include "net/pages/multiplayer_layouts.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/picture_source.h"

namespace writers {

namespace {

void Box(Bmp8Image& image, const LayoutRect& area, uint8_t fill) {
  FillRect(image, area, fill);
  OutlineRect(image, area, kMenuOutline);
}

// Any page other than the two tested gets the connecting title.
const char* Title(PageId pageId) {
  if (pageId == MULTIPLAYER_PAGE_ID) return "Multiplayer";
  if (pageId == NETWORK_PAGE_ID) return "Network";
  return "Connecting...";
}


}  // namespace

Bmp8Image MakeNameEntryArt() {
  // Sized by the window's right and bottom edges, so its coordinates serve unshifted as picture
  // coordinates.
  Bmp8Image image = BlankMenuPicture(kEntryWindow.right, kEntryWindow.bottom, kMenuBlack);
  Box(image, kEntryWindow, kMenuButton);
  // The black field reaches 2 pixels beyond the text on each side, which keeps the outline off the
  // letters.
  Box(image, {kEntryTextRect.left - 2, kEntryTextRect.top - 2, kEntryTextRect.right + 2, kEntryTextRect.bottom + 2},
      kMenuBlack);
  return image;
}

Bmp8Image MakeNetworkBoxesArt() {
  Bmp8Image image = BlankMenuPicture(kNetworkSurfaceWidth, kNetworkSurfaceHeight, kMenuBlack);
  for (int32_t box = 0; box < kNetworkBoxes; ++box) {
    Box(image, NameStrip(box), kMenuButton);
    Box(image, KillField(box), kMenuButton);
  }
  return image;
}

std::vector<ArchiveSource> MultiplayerArtSources() {
  std::vector<ArchiveSource> sources;
  for (const FrontEndLayout& layout : MultiplayerLayouts()) {
    // The source holds a reference to the layout, so the layouts must outlive the sources.
    sources.push_back(PictureSource(layout.ArtName, [&layout] { return MakeFrontEndPageArt(layout, Title(layout.PageId)); }));
  }
  // The work surface and its blank copy come from one maker and so start out identical.
  sources.push_back(PictureSource(kNameWorkArt, MakeNameEntryArt));
  sources.push_back(PictureSource(kNameBlankArt, MakeNameEntryArt));
  sources.push_back(PictureSource(kNetworkWorkArt, MakeNetworkBoxesArt));
  sources.push_back(PictureSource(kNetworkBlankArt, MakeNetworkBoxesArt));
  return sources;
}

}  // namespace writers
