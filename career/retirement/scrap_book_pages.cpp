/*
 * Connects the scrap book pages to their layouts and to the ring that decides where a click leads.
 * The covers and the book pages share the same handlers; the bool passed with each event only
 * chooses which buttons light under the pointer. Clicks look up the ring by the page's own id, so
 * PageId must be right before events arrive.
 */
#include "career/retirement/scrap_book_pages.h"

#include "career/retirement/scrap_book_layout.h"
#include "core/page_ids.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"

namespace {

void Define(CMenuPage* page, PageId pageId) {
  // An id without a layout leaves the page as it was.
  if (const GridPageLayout* layout = ScrapBookLayout(pageId)) DefineGridPage(page, *layout);
}

// Every page leaves by its ring, whatever it lights.
void Click(const HotSpotHit& spot, CMenuPage* page, bool) {
  const ScrapBookRing* ring = FindScrapBookRing(page->PageId);
  // A page outside the ring ignores its clicks.
  if (!ring) return;
  if (SpotIs(spot, "exit")) LeaveTo(page, ring->Exit);
  else if (SpotIs(spot, "next")) LeaveTo(page, ring->Next);
}

// The covers light their exit button only; the book pages both corners.
void Hover(const HotSpotHit& spot, CMenuPage* page, bool lightsNext) {
  if (lightsNext) LightNamedItem(page, spot, {"exit", "next"});
  else LightNamedItem(page, spot, {"exit"});
}

// The enter slot is null because these pages have nothing to set up when they open.
constexpr PageEvents<bool> kEvents = {nullptr, Click, Hover};

}  // namespace

void def_USAF_ScrapBook(CMenuPage* page) { Define(page, US_SCRAP_BOOK_PAGE_ID); }

void def_RUS_ScrapBook(CMenuPage* page) { Define(page, RUS_SCRAP_BOOK_PAGE_ID); }

void def_ScrapBookPage(CMenuPage* page) { Define(page, page->PageId); }

int sel_USAF_ScrapBook(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, false, event, spot, page);
}

int sel_RUS_ScrapBook(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, false, event, spot, page);
}

int sel_ScrapBookPage(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, true, event, spot, page);
}
