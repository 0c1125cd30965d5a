/*
 * Collects pointers to the page layouts that other modules provide into one list, and searches
 * that list by page id. The layouts themselves are not copied.
 */
#include "career/grid_layouts.h"

#include "career/files/file_layouts.h"
#include "career/flight_result/debrief_layout.h"
#include "career/pages/barracks_pages.h"
#include "career/pages/flight_line_pages.h"
#include "career/pages/room_layouts.h"
#include "career/retirement/retired_awards_layout.h"
#include "career/retirement/retired_flight_line_layout.h"
#include "career/retirement/scrap_book_layout.h"
#include "core/page_ids.h"

// The list is built anew on each call, starting with the rooms. A page missing here cannot be
// found by FindGridLayout, so a new kind of grid page needs its own line.
std::vector<const GridPageLayout*> GridPageLayouts() {
  const std::span<const GridPageLayout* const> rooms = RoomPageLayouts();
  std::vector<const GridPageLayout*> layouts(rooms.begin(), rooms.end());
  layouts.push_back(&DebriefLayout());
  for (PageId cover : kScrapBookCovers) layouts.push_back(ScrapBookLayout(cover));
  for (int32_t n = 0; n < kBookPages; ++n) layouts.push_back(ScrapBookLayout(PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, n)));
  for (PageId pageId : kFilePageIds) layouts.push_back(FileLayout(pageId));
  for (PageId pageId : {US_VIEW_AWARDS_PAGE_ID, RUS_VIEW_AWARDS_PAGE_ID})
    layouts.push_back(RetiredAwardsLayout(pageId));
  for (PageId pageId : {US_RETIRED_FLTLINE_PAGE_ID, RUS_RETIRED_FLTLINE_PAGE_ID})
    layouts.push_back(RetiredFlightLineLayout(pageId));
  for (PageId pageId : {USAF_BARRACKS_PAGE_ID, RUS_BARRACKS_PAGE_ID}) layouts.push_back(BarracksLayout(pageId));
  for (PageId pageId :
       {F51_FLTLINE_PAGE_ID, F80_FLTLINE_PAGE_ID, F86_FLTLINE_PAGE_ID, YAK_FLTLINE_PAGE_ID, MIG_FLTLINE_PAGE_ID})
    layouts.push_back(FlightLineLayout(pageId));
  return layouts;
}

// The first match wins, so the list's order would matter if two layouts had one id. The pointer
// returned leads to the layout and not into the temporary list, which ends with the loop.
const GridPageLayout* FindGridLayout(PageId pageId) {
  for (const GridPageLayout* layout : GridPageLayouts()) {
    if (layout->PageId == pageId) return layout;
  }
  return nullptr;
}
