#pragma once
// The retired awards (87 US Air Force, 88 Soviet): a click on the rank, the
// wings or a medal opens its zoom (a medal earned or ghosted, with the
// devices of a US medal), which stays while the cursor stays on the spot; a
// "return" button leads back to the retired menu (84).

#include <cstdint>

class CMenuPage;
struct HotSpotHit;

void def_USAF_RetAwards(CMenuPage* page);
void def_RUS_RetAwards(CMenuPage* page);
int sel_USAF_RetAwards(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_RetAwards(int32_t event, HotSpotHit* spot, CMenuPage* page);
