#pragma once
// The air base pages, the hub of a career: page 19 (US Air Force, one
// picture per tour aircraft) and page 46 (Soviet, one picture with the
// "yak blt" strip laid over it on the Yak-9 tour). Pointing at a building
// shows its close-up in the zoom window and lights its lamp; clicking it or
// the lamp enters the room; "confirm" flies the current career mission.

#include <cstdint>

#include "career/grid_layout.h"

struct HotSpotHit;

const GridPageLayout& UsafBaseLayout();
const GridPageLayout& RusBaseLayout();

void def_USAF_Base(CMenuPage* page);
void def_RUS_Base(CMenuPage* page);
// Events 1 click, 2 hover, 3 entered; 1 always.
int sel_USAF_Base(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_Base(int32_t event, HotSpotHit* spot, CMenuPage* page);
