#pragma once
// The mission text pages: page 45 (US Air Force) and page 61 (Soviet) show
// the written briefing of the pilot's current career mission as a picture,
// with a return button to the briefing room.

#include <cstdint>

#include "career/grid_layout.h"

struct HotSpotHit;

const GridPageLayout& UsafTextLayout();
const GridPageLayout& RusTextLayout();

void def_USAF_MsnText(CMenuPage* page);
void def_RUS_MsnText(CMenuPage* page);
int sel_USAF_MsnText(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_MsnText(int32_t event, HotSpotHit* spot, CMenuPage* page);
