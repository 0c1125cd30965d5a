#pragma once
// The layouts of the file pages: the file cabinets (42 US Air Force, 53
// Soviet), the flight leaders' files (41, 54), the personnel files (40, 44)
// and the retirement files (85, 86). The page definitions, the handlers and
// the art writer read them.

#include <cstdint>

#include "career/grid_layout.h"
#include "core/page_ids.h"

// The layout of that page id; null for a page that is none of these.
const GridPageLayout* FileLayout(PageId pageId);

inline constexpr PageId kFilePageIds[] = {AF_FILE_CAB_PAGE_ID,        RUS_FILE_CAB_PAGE_ID,       AF_LEAD_FILE_PAGE_ID,
                                           RUS_LEAD_FILE_PAGE_ID,      USAF_YOURFILE_PAGE_ID,      RUS_YOURFILE_PAGE_ID,
                                           US_RETIREMENT_FILE_PAGE_ID, RUS_RETIREMENT_FILE_PAGE_ID};
