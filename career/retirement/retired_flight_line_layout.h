#pragma once
// The retired flight lines (89 US Air Force F-86, 90 Soviet MiG-15): the
// aircraft with its mission marks and victory stars, the counter of
// victories and successful missions behind a click on the marks, on page 89
// the nose art with its zoom and the way to the retired nose-art album, and
// a "return" button to the retired menu (84).

#include <cstdint>

#include "career/grid_layout.h"
#include "core/page_ids.h"

// The layout of page 89 or 90; null for another id.
const GridPageLayout* RetiredFlightLineLayout(PageId pageId);
