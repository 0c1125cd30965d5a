#pragma once
// Page 9, "Custom Combat": up to four allied and four enemy aircraft of the
// 25 choices, the player's place in the allied flight, skills, limits per
// side, drop tanks, time of day, clouds and start altitude. The lists of
// pages 15 and 16 answer through the page request queue, read when the page
// is entered again. "confirm" writes the game's custom-combat block and
// leaves the menus to fly. Every item shows the working state on entry.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

void def_CustomCombat(CMenuPage* page);
// Events 1 (click), 2 (hover) and 3 (entered); returns 1.
int sel_CustomCombat(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);

// Sets the item's frame and marks it dirty.
void SetItemFrameByName(CMenuPage* page, int32_t frame, const char* name);
void SetFormationItems(CMenuPage* page, int32_t pictureFrame, int32_t buttonFrame);
