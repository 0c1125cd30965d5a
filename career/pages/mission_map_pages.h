#pragma once
// The mission map pages: page 32 (US Air Force) and page 66 (Soviet) show
// the map of the pilot's current career mission, with a preview window, the
// way to the recon photos (only when the mission has them) and back to the
// briefing room, both after the pressed button's short wait.

#include <cstdint>

#include "career/grid_layout.h"

struct HotSpotHit;

const GridPageLayout& UsafMapLayout();
const GridPageLayout& RusMapLayout();

void def_USAF_Map(CMenuPage* page);
void def_RUS_Map(CMenuPage* page);
int sel_USAF_Map(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_Map(int32_t event, HotSpotHit* spot, CMenuPage* page);
