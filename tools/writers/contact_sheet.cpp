/*
 * Lays the built menu pages out in a grid and writes them as one PNG. WriteContactSheet walks the
 * page list twice: once to count the pages, which fixes the sheet's height, and once to draw each
 * cell. Captions, page pixels and outlines all reach the sheet through Sheet::Set, which drops
 * points outside it and packs colours to 16 bits.
 */
#include "tools/writers/contact_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "menus/menu_page.h"
#include "platform/surface/pixel_buffer.h"
#include "platform/window/png_file.h"
#include "tools/writers/built_pages.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/page_picture.h"

namespace writers {

namespace {

constexpr BmpColor kSpotOutline = {0, 255, 255};

struct Sheet {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> pixels;  // 565

  void Set(int x, int y, const BmpColor& colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    // Red and blue keep their top 5 bits and green its top 6, so the outline colour (0, 255, 255)
    // becomes 0x07FF.
    pixels[size_t(y) * width + x] = uint16_t((colour.red >> 3) << 11 | (colour.green >> 2) << 5 | colour.blue >> 3);
  }
};

void OutlineSpots(Sheet& sheet, const CMenuPage& page, int left, int top) {
  const CHotSpotList& spots = page.HotSpots;
  for (int spot = 0; spot < spots.UsableSpots(); ++spot) {
    const int points = spots.NumPoints[spot];
    for (int k = 0; k < points; ++k) {
      const SpotPoint& from = spots.Points[k][spot];
      // The modulo joins the last corner back to the first, closing the outline.
      const SpotPoint& to = spots.Points[(k + 1) % points][spot];
      // Stepping along the longer axis leaves no gaps: (0,0) to (10,4) takes 10 steps and passes
      // (5,2). Equal corners give 0 steps, hence the guards against dividing by zero below.
      const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
      for (int s = 0; s <= steps; ++s) {
        const int x = from.x + (steps ? (to.x - from.x) * s / steps : 0);
        const int y = from.y + (steps ? (to.y - from.y) * s / steps : 0);
        sheet.Set(left + x, top + y, kSpotOutline);
      }
    }
  }
}

void DrawCaption(Sheet& sheet, const CMenuPage& page, int left, int top) {
  Bmp8Image caption = BlankMenuPicture(kVisiblePageWidth, kContactSheetCaption, kMenuBlack);
  char words[96];
  // A long page name is cut to fit the buffer, terminator included.
  std::snprintf(words, sizeof words, "page %d  \"%s\"  %d spots", PageNumber(page.PageId), page.szPageName,
                page.HotSpots.UsableSpots());
  WriteLeft(caption, 4, kVisiblePageWidth, 3, 14, words, kMenuWhite);
  for (int y = 0; y < caption.height; ++y) {
    for (int x = 0; x < caption.width; ++x) sheet.Set(left + x, top + y, caption.palette[caption.At(x, y)]);
  }
}

}  // namespace

bool WriteContactSheet(const std::filesystem::path& file, std::string& error) {
  const MenuArtSet art(MenuArtEntries());
  const BuiltPages pages;
  int count = 0;
  for (const CMenuPage* page = pages.First(); page; page = page->pNextPage) ++count;
  const int cellHeight = kContactSheetCaption + kVisiblePageHeight;
  // The row count rounds up, so a part-filled last row still gets its height: 87 pages in 8
  // columns need 94 / 8 = 11 rows.
  Sheet sheet{kContactSheetColumns * kVisiblePageWidth,
              (count + kContactSheetColumns - 1) / kContactSheetColumns * cellHeight, {}};
  sheet.pixels.assign(size_t(sheet.width) * sheet.height, 0);
  int n = 0;
  for (const CMenuPage* page = pages.First(); page; page = page->pNextPage, ++n) {
    const int left = n % kContactSheetColumns * kVisiblePageWidth;
    const int top = n / kContactSheetColumns * cellHeight;
    DrawCaption(sheet, *page, left, top);
    const PagePicture picture = ComposePage(*page, art);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) sheet.Set(left + x, top + kContactSheetCaption + y, picture.At(x, y));
    }
    // Outlines come after the page's pixels, which would otherwise cover them.
    OutlineSpots(sheet, *page, left, top + kContactSheetCaption);
  }
  if (!platform::WritePng565(file.string(), platform::PackedPixels16(sheet.pixels.data(), sheet.width, sheet.height))) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace writers
