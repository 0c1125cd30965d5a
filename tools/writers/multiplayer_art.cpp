#include "tools/writers/multiplayer_art.h"

#include "core/page_ids.h"
#include "net/pages/multiplayer_layouts.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/menu_paint.h"

namespace writers {

namespace {

void Box(Bmp8Image& image, const LayoutRect& area, uint8_t fill) {
  FillRect(image, area, fill);
  OutlineRect(image, area, kMenuOutline);
}

const char* Title(int32_t pageId) {
  if (pageId == MULTIPLAYER_PAGE_ID) return "Multiplayer";
  if (pageId == NETWORK_PAGE_ID) return "Network";
  return "Connecting...";
}

ArchiveEntry Entry(const char* name, const Bmp8Image& image) { return {name, EncodeBmp8(image)}; }

}  // namespace

Bmp8Image MakeNameEntryArt() {
  Bmp8Image image = BlankMenuPicture(kEntryWindow.right, kEntryWindow.bottom, kMenuBlack);
  Box(image, kEntryWindow, kMenuButton);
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

std::vector<ArchiveEntry> MultiplayerArtEntries() {
  std::vector<ArchiveEntry> entries;
  for (const FrontEndLayout& layout : MultiplayerLayouts()) {
    entries.push_back(Entry(layout.ArtName, MakeFrontEndPageArt(layout, Title(layout.PageId))));
  }
  const Bmp8Image entry = MakeNameEntryArt();
  entries.push_back(Entry(kNameWorkArt, entry));
  entries.push_back(Entry(kNameBlankArt, entry));
  const Bmp8Image boxes = MakeNetworkBoxesArt();
  entries.push_back(Entry(kNetworkWorkArt, boxes));
  entries.push_back(Entry(kNetworkBlankArt, boxes));
  return entries;
}

}  // namespace writers
