/*
 * Fills the roster page's record from the logon layout tables, in three stages: page ids and art
 * names, then the items, then the hot spots. NumItems and the item names must be in place before
 * the color key and press animation steps, because FindItem searches only the first NumItems
 * entries and returns 0 for a name it misses, so a write made too early would land on item 0.
 */
#include "menus/logon_page_record.h"

#include <cstdio>
#include <cstring>

#include "core/page_ids.h"
#include "menus/front_end_layout.h"
#include "menus/logon_layout.h"
#include "menus/menu_page.h"

namespace {

// The index i serves both the record and LogonItemFrame, so items keep the layout table's order.
// Each has a single screen position, stored in slot 0.
void DefineItem(CMenuPage* page, int32_t i, const LogonItem& item) {
  std::snprintf(page->szItemName[i], kArtNameSize, "%s", item.Name);
  page->NumFrames[i] = item.NumFrames;
  for (int32_t f = 0; f < item.NumFrames; ++f) {
    const LogonFrame frame = LogonItemFrame(i, f);
    page->FrameSurf[i][f] = frame.Surface;
    page->SetFrameRect(i, f, frame.Rect);
  }
  page->NumPositions[i] = 1;
  page->ItemPos[0][i][0] = item.x;
  page->ItemPos[1][i][0] = item.y;
  page->bHoverEnabled[i] = item.bHoverEnabled;
  page->FrameDelay[i] = item.FrameDelay;
}

// The remove buttons play their pressed frame once and rest lit.
void MakePressAnimation(CMenuPage* page, const char* name) {
  const int32_t i = CMenuPage::FindItem(page, name);
  page->LastFrame[i] = 2;
  page->RestartFrame[i] = 1;
}

}  // namespace

void def_LOGON(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "KR LOGON");
  page->PageId = LOGON_PAGE_ID;
  page->PageHeight = kLogonArtHeight;
  std::snprintf(page->szBackground[0], kArtNameSize, "relartwork\\%s", kLogonArt);
  std::snprintf(page->szAsscSurf[kLogonWorkSurface], kArtNameSize, "relartwork\\%s", kLogonWorkArt);
  std::snprintf(page->szAsscSurf[kLogonBlankSurface], kArtNameSize, "relartwork\\%s", kLogonBlankArt);
  for (int32_t s = 0; s < 3; ++s) {
    // The hands take surfaces 3, 4 and 5, behind the work art in 1 and the blanks in 2.
    std::snprintf(page->szAsscSurf[kLogonFirstHandSurface + s], kArtNameSize, "relartwork\\%s", kLogonHandArt[s]);
  }
  page->NextPageId = USAF_BASE_PAGE_ID;
  page->PrevPageId = START_CAREER_PAGE_ID;
  page->TimedDelay = 900;
  const std::span<const LogonItem> items = LogonItems();
  page->NumItems = static_cast<int32_t>(items.size());
  for (int32_t i = 0; i < page->NumItems; ++i) {
    DefineItem(page, i, items[i]);
    // Only the first nine characters count, so the items sharing this prefix start hidden whatever
    // number follows; the constructor had made them visible.
    if (std::strncmp(items[i].Name, "blank pos", 9) == 0) page->bVisible[i] = 0;
  }
  // The hands are drawn on black, which the page keys out.
  page->ItemColorKey[CMenuPage::FindItem(page, "hand pos1")].bOn = 1;
  page->ItemColorKey[CMenuPage::FindItem(page, "hand pos2")].bOn = 1;
  MakePressAnimation(page, "remove btn");
  MakePressAnimation(page, "confirm remove btn");
  const std::span<const LogonSpot> spots = LogonSpots();
  page->HotSpots.NumSpots = static_cast<int32_t>(spots.size());
  for (int32_t s = 0; s < page->HotSpots.NumSpots; ++s) {
    AddRectSpot(page, s, spots[s].Name, spots[s].LinkedItem, spots[s].Rect, spots[s].Value);
  }
}
