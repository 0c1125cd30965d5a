#pragma once
// The flight lines of the active careers: the pilot's tour aircraft with one
// mission mark per successful mission and its victory stars; a click on the
// marks opens a counter of victories and successful missions; on the F-80
// and F-86 the pilot's nose art, zoomed at a click, and a way to the album.
// US Air Force 21 (F-51), 27 (F-80), 28 (F-86); Soviet 62 (Yak-9), 63
// (MiG-15). The lamps lead to the other rooms of the base.

#include <cstdint>

#include "career/grid_layout.h"
#include "core/page_ids.h"

class CMenuPage;
struct HotSpotHit;

// The layout of page 21, 27, 28, 62 or 63; null for another id.
const GridPageLayout* FlightLineLayout(PageId pageId);

void def_F51_FltLine(CMenuPage* page);
void def_F80_FltLine(CMenuPage* page);
void def_F86_FltLine(CMenuPage* page);
void def_YAK_FltLine(CMenuPage* page);
void def_MIG_FltLine(CMenuPage* page);
// Events 1 click, 2 hover, 3 entered; 1 always.
int sel_F51_FltLine(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_F80_FltLine(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_F86_FltLine(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_YAK_FltLine(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_MIG_FltLine(int32_t event, HotSpotHit* spot, CMenuPage* page);
