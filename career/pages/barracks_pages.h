#pragma once
// The barracks of the active careers (20 US Air Force, 38 Soviet): the
// pilot's rank insignia, wings and a small medal for every award earned.
// Pointing at the rank, the wings or a medal place shows its caption;
// clicking it opens the zoom window (the zoomed rank or wings, the earned
// or the ghosted medal, with a US medal's devices), which stays until the
// cursor enters another spot. The lamps lead to the other rooms, the flight
// line lamp to the flight line of the pilot's tour.

#include <cstdint>

#include "career/grid_layout.h"
#include "core/page_ids.h"

class CMenuPage;
struct HotSpotHit;

// The layout of page 20 or 38; null for another id.
const GridPageLayout* BarracksLayout(PageId pageId);

void def_USAF_Barracks(CMenuPage* page);
void def_RUS_Barracks(CMenuPage* page);
// Events 1 click, 2 hover, 3 entered; 1 always.
int sel_USAF_Barracks(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_Barracks(int32_t event, HotSpotHit* spot, CMenuPage* page);
