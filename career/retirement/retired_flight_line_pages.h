#pragma once
// The retired flight lines (89 US Air Force, 90 Soviet): the aircraft's
// mission marks and victory stars, a click on the marks shows the counts of
// victories and successful missions, page 89 shows the nose art (from rank
// 2), zooms it and leads to the retired album (93); "return" leads back to
// the retired menu (84). The lamps of the rooms do nothing here.

#include <cstdint>

class CMenuPage;
struct HotSpotHit;

void def_USAF_RetFltLine(CMenuPage* page);
void def_RUS_RetFltLine(CMenuPage* page);
int sel_USAF_RetFltLine(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_RetFltLine(int32_t event, HotSpotHit* spot, CMenuPage* page);
