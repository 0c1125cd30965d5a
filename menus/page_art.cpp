/*
 * Loads a page's surfaces from the menu art archive, queues its background and items on the screen
 * layer, and writes text or blits directly on surfaces. The device, the screen layer and the
 * archive are file-wide pointers, so dd_setpgtarget and SetMenuArtArchive have to come before
 * loading and drawing. dd_loadpage puts the background in slot 0 and the flagged associated
 * surfaces in the slots above it; up_pg then queues the background and the items, and dd_up_pgblt
 * loads a slot that is still empty. Page drawing only queues blits, while dd_draw_text and
 * dd_bltfast_retry act on their surface at once.
 */
#include "menus/page_art.h"

#include <cstring>
#include <memory>

#include "core/error_report.h"
#include "menus/menu_page.h"
#include "platform/surface/surface.h"
#include "platform/text/gdi_context.h"
#include "platform/text/gdi_font.h"
#include "render/art/art_surface_loader.h"
#include "render/art/color_key.h"
#include "render/screen/blit_retry.h"
#include "render/screen/screen_obj.h"

namespace {

// Borrowed pointers: nothing here deletes them, so whoever sets them must replace or clear them
// before the objects go away.
platform::DisplayDevice* targetDevice = nullptr;
CScreenObj* targetScreen = nullptr;
TamrelFile* menuArt = nullptr;

// Each part keeps only its low 8 bits: 256 becomes 0 and -1 becomes 255.
platform::ColorRef KeyColor(int32_t red, int32_t green, int32_t blue) {
  return platform::Rgb(static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue));
}

platform::Surface* LoadArt(const char* name) {
  return dd_load_archive_surface(targetDevice, name, 0, 0, menuArt);
}

// Gives false when no screen layer is set, which the callers turn into 0.
bool Queue(platform::Surface* surface, const platform::Rect& source, int32_t x, int32_t y, bool keyed) {
  return targetScreen &&
         targetScreen->AddBlt(x, y, surface, source, keyed ? platform::BltFastSourceColorKey : platform::BltFastNoColorKey);
}

// Queues the visible items of one layer in index order and stops at the first refused blit; the
// items queued before it stay queued.
int DrawLayer(CMenuPage* page, int32_t layer) {
  for (int32_t i = 0; i < page->NumItems && i < kMaxItems; ++i) {
    if (page->ItemLayer[i] != layer || !page->bVisible[i]) continue;
    // Cleared before the frame check, so an item with nothing to draw does not stay dirty. Hidden
    // items were skipped above and keep their flag.
    page->bItemDirty[i] = 0;
    if (!page->HasDrawableFrame(i)) continue;
    const int32_t f = page->CurFrame[i];
    const int32_t p = page->PosIndex[i];
    const PageColorKey& key = page->ItemColorKey[i];
    const int32_t keyValues[4] = {key.bOn, key.Red, key.Green, key.Blue};
    // The first index of FrameRect runs left, top, right, bottom, and that of ItemPos x, y. Frame
    // and position have separate indexes, so an item can move without changing its picture.
    if (!dd_up_pgblt(page, page->FrameSurf[i][f], page->FrameRect[0][i][f], page->FrameRect[1][i][f],
                     page->FrameRect[2][i][f], page->FrameRect[3][i][f], page->ItemPos[0][i][p], page->ItemPos[1][i][p],
                     keyValues)) {
      ReportError("280-up_pg: fail of page blit %d", i);
      return 0;
    }
  }
  return 1;
}

}  // namespace

void dd_setpgtarget(platform::DisplayDevice* directDraw, CScreenObj* screen) {
  targetDevice = directDraw;
  targetScreen = screen;
}

void SetMenuArtArchive(TamrelFile* archive) { menuArt = archive; }

TamrelFile* GetMenuArtArchive() { return menuArt; }

// Stops at the first surface that fails and returns 0; the background and the slots loaded before
// it stay in the page.
int dd_loadpage(CMenuPage* page) {
  // Points to the same surface as slot 0, so it is cleared before that surface is released.
  page->pBackground = nullptr;
  platform::ReleaseAndClear(page->pSurface[0]);
  const int32_t variant = page->BackgroundVariant;
  const char* name = variant >= 0 && variant < kMaxBackgrounds ? page->szBackground[variant] : "";
  platform::Surface* background = LoadArt(name);
  if (!background) {
    ReportError("274-dd_loadpage Err: Failed loading page: %s", name);
    return 0;
  }
  page->pBackground = background;
  page->pSurface[0] = background;
  if (page->ColorKey.bOn) dd_set_color_key(background, KeyColor(page->ColorKey.Red, page->ColorKey.Green, page->ColorKey.Blue));
  for (int32_t i = 1; i < kMaxSurfaces; ++i) {
    // An unflagged slot is passed over before the release, so it keeps what it holds;
    // dd_freepgsurf is what empties every slot above 0.
    if (!page->bAsscInUse[i]) continue;
    platform::ReleaseAndClear(page->pSurface[i]);
    page->pSurface[i] = LoadArt(page->szAsscSurf[i]);
    if (!page->pSurface[i]) {
      ReportError("275-dd_loadpage Err: Failed loading associated surface: %s", page->szAsscSurf[i]);
      return 0;
    }
  }
  return 1;
}

// Refuses slot 0, which belongs to the background and is filled by dd_loadpage. The in-use flag is
// not checked, so an item can bring in an unflagged surface. After a failed load the slot is null,
// and the next blit from it tries again.
int dd_load_assc_surf(CMenuPage* page, int32_t index) {
  if (index < 1 || index >= kMaxSurfaces) return 0;
  platform::ReleaseAndClear(page->pSurface[index]);
  page->pSurface[index] = LoadArt(page->szAsscSurf[index]);
  if (!page->pSurface[index]) {
    ReportError("276-dd_load_assc_surf: Fail to find associated surface %s", page->szAsscSurf[index]);
    return 0;
  }
  return 1;
}

int dd_freepgsurf(CMenuPage* page) {
  for (int32_t i = 1; i < kMaxSurfaces; ++i) platform::ReleaseAndClear(page->pSurface[i]);
  return 1;
}

int dd_uppgsurf(CMenuPage* page, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y) {
  if (!page->pBackground) {
    ReportError("dd_uppgsurf: page %d has no background", PageNumber(page->PageId));
    return -1;
  }
  return Queue(page->pBackground, {left, top, right, bottom}, x, y, page->ColorKey.bOn != 0) ? 1 : 0;
}

int dd_up_pgblt(CMenuPage* page, int32_t index, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x,
                int32_t y, const int32_t* key) {
  if (index < 0 || index >= kMaxSurfaces) return 0;
  // Only slots above 0 load on demand; a missing background in slot 0 ends at the null check
  // below, without a report.
  if (index > 0 && !page->pSurface[index] && !dd_load_assc_surf(page, index)) {
    ReportError("277-dd_up_pgblt: Fail to load associated surface index:%d", index);
    return 0;
  }
  platform::Surface* surface = page->pSurface[index];
  if (!surface) return 0;
  const bool keyed = key[0] != 0;
  if (keyed) dd_set_color_key(surface, KeyColor(key[1], key[2], key[3]));
  return Queue(surface, {left, top, right, bottom}, x, y, keyed) ? 1 : 0;
}

int up_pg(CMenuPage* page) {
  // Only 0 stops the page. The -1 for a missing background has been reported already, and the
  // items are still queued.
  if (dd_uppgsurf(page, 0, 0, kVisiblePageWidth, kVisiblePageHeight, 0, 0) == 0) {
    ReportError("279-up_pg: Fail to load page requested..page id:%d", PageNumber(page->PageId));
    return 0;
  }
  // Layer 1 is not queued when layer 0 fails.
  return DrawLayer(page, 0) && DrawLayer(page, 1);
}

int dd_draw_text(platform::Surface* surface, int32_t left, int32_t top, int32_t right, int32_t bottom,
                 const char* text, int32_t height, int32_t width, int32_t weight, int32_t red, int32_t green,
                 int32_t blue, int32_t leftAligned) {
  std::unique_ptr<platform::Font> font(platform::Font::Create(height, width, weight, "Courier New"));
  platform::DeviceContext* dc = nullptr;
  if (!surface || platform::Failed(surface->GetDC(dc))) return 0;
  const int length = static_cast<int>(std::strlen(text));
  // Selected before measuring, because the text extent depends on the font in the context.
  dc->SelectFont(font.get());
  dc->SetTextColor(KeyColor(red, green, blue));
  dc->SetBkMode(platform::BackgroundTransparent);
  platform::TextSize size{};
  dc->GetTextExtentPoint(text, length, size);
  // Centring takes the middle of the rectangle less half the text width: from 100 to 300 with text
  // 80 wide, x is 100 + 100 - 40 = 160. Text 240 wide starts at 80, and the clip cuts off both
  // ends.
  const int32_t x = leftAligned ? left : left + (right - left) / 2 - size.width / 2;
  const platform::Rect clip{left, top, right, bottom};
  dc->ExtTextOut(x, top, platform::TextOutClipped, &clip, text, length);
  // Deselected while the font still exists; the unique_ptr deletes it when the function returns.
  dc->SelectFont(nullptr);
  surface->ReleaseDC(dc);
  return 1;
}

platform::SurfaceResult dd_bltfast_retry(platform::Surface* source, platform::Surface* target, int32_t left,
                                         int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y) {
  if (!source || !target) return platform::SurfaceInvalidParams;
  const platform::Rect area{left, top, right, bottom};
  // Starting as still drawing lets the loop run its first try. Any other result, success or error,
  // ends it; after kMaxBlitTries busy tries the caller gets still drawing back.
  platform::SurfaceResult result = platform::SurfaceStillDrawing;
  for (int tries = 0; tries < kMaxBlitTries && result == platform::SurfaceStillDrawing; ++tries) {
    result = target->BltFast(x, y, source, &area, platform::BltFastNoColorKey);
  }
  return result;
}
