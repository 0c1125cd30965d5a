#pragma once
// The recon photo pages: page 33 (US Air Force) and page 65 (Soviet) show
// the recon photo of the pilot's current career mission from their photo
// tables, with a preview window and the ways to the mission map and back to
// the briefing room after the pressed button's short wait.

#include <cstdint>

#include "career/grid_layout.h"

struct HotSpotHit;

const GridPageLayout& UsafReconLayout();
const GridPageLayout& RusReconLayout();

void def_USAF_ReconMap(CMenuPage* page);
void def_RUS_ReconMap(CMenuPage* page);
int sel_USAF_ReconMap(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_ReconMap(int32_t event, HotSpotHit* spot, CMenuPage* page);
