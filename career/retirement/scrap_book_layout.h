#pragma once
// The scrap book's pages: two covers (91 US Air Force, 92 Soviet, one art)
// and the ring of ten picture pages 94 to 103, each with an "exit" and a
// "next" corner whose targets the ring table gives. The page definitions,
// the handlers and the art writer read it.

#include <cstdint>

#include "career/grid_layout.h"
#include "core/page_ids.h"

inline constexpr PageId kScrapBookCovers[2] = {US_SCRAP_BOOK_PAGE_ID, RUS_SCRAP_BOOK_PAGE_ID};
inline constexpr int32_t kBookPages = 2 * SCRAP_BOOK_PAGES_PER_SERVICE;

// Where each page's two buttons lead, and the page's previous and next ids
// at build (replaced before they are used).
struct ScrapBookRing {
  ::PageId PageId, Exit, Next;
  ::PageId PrevAtBuild, NextAtBuild;
};
const ScrapBookRing* FindScrapBookRing(PageId pageId);

// The layout of a cover or a book page; null for another id.
const GridPageLayout* ScrapBookLayout(PageId pageId);
