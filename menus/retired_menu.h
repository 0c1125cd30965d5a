#pragma once
// Page 84, the retired pilot's menu: a dial of four keepsakes of his service
// (scrap book, flight line, awards, personnel file) with a light per position
// and three pictures that light with the dial; "confirm" opens the keepsake.
// The pages serve both careers: the current service 1 is the US Air Force,
// any other the Soviet air force.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

void def_RetiredMenu(CMenuPage* page);
int sel_RetiredMenu(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);
