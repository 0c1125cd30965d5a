#pragma once
// The operations room pages: page 22 (US Air Force, one picture per tour
// aircraft) and page 52 (Soviet, with the squadron's name plate). The
// mailbox shows whether mail waits and opens the read-mail page only then;
// the file cabinet leads to the files; the lamps lead to the other rooms.

#include <cstdint>

#include "career/grid_layout.h"

struct HotSpotHit;

const GridPageLayout& UsafOpsLayout();
const GridPageLayout& RusOpsLayout();

void def_USAF_Ops(CMenuPage* page);
void def_RUS_Ops(CMenuPage* page);
int sel_USAF_Ops(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_Ops(int32_t event, HotSpotHit* spot, CMenuPage* page);
