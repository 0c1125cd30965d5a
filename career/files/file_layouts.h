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

// The lamp panel of a cabinet, a lead file or a personnel file: its five
// lamps' names in their panel order (the base, the second room, the
// briefing, the barracks, the flight line) and the page each spot names.
// The layouts build the lamps from it and the handlers find them by it.
inline constexpr int32_t kFileLamps = 5;
inline constexpr int32_t kFileFlightLineLamp = 4;
struct FileLampPanel {
  const char* Names[kFileLamps];
  PageId Pages[kFileLamps];
};
// The panel of that page id; null for a page without one.
const FileLampPanel* FileLampsOf(PageId pageId);
// The lamp of that page's panel a spot is, or -1.
int32_t FileLampAt(PageId pageId, const char* spotName);

inline constexpr PageId kFilePageIds[] = {AF_FILE_CAB_PAGE_ID,        RUS_FILE_CAB_PAGE_ID,       AF_LEAD_FILE_PAGE_ID,
                                           RUS_LEAD_FILE_PAGE_ID,      USAF_YOURFILE_PAGE_ID,      RUS_YOURFILE_PAGE_ID,
                                           US_RETIREMENT_FILE_PAGE_ID, RUS_RETIREMENT_FILE_PAGE_ID};
