#pragma once
// The briefing room pages: page 23 (US Air Force, one picture per tour
// aircraft) and page 60 (Soviet). The mission map, the mission text, the
// aircraft information and, when the current mission has them, the recon
// photos; pointing at one shows its close-up, clicking it opens its page.
// The recon photos refuse the click, silently, when the mission has none.

#include <cstdint>

#include "career/grid_layout.h"

struct HotSpotHit;

const GridPageLayout& UsafBriefLayout();
const GridPageLayout& RusBriefLayout();

void def_USAF_Brief(CMenuPage* page);
void def_RUS_Brief(CMenuPage* page);
int sel_USAF_Brief(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_Brief(int32_t event, HotSpotHit* spot, CMenuPage* page);
