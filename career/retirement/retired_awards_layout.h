#pragma once
// The retired awards pages (87 US Air Force, 88 Soviet): rank insignia,
// wings and a small medal for every award, a caption strip, and the zoom
// window with the zoomed rank, wings or medal (earned or ghosted, from the
// page's associated surfaces) and the award devices of US medals. The
// medal spots are named by the services' medal tables, in medal index order.

#include <cstdint>

#include "career/grid_layout.h"
#include "career/medal_zooms.h"
#include "core/page_ids.h"

// The layout of page 87 or 88; null for another id.
const GridPageLayout* RetiredAwardsLayout(PageId pageId);
