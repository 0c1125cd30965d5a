#pragma once
// Page 3, the hub of single-player play: a knob of four lines (career,
// training, custom combat, aircraft information) with its "confirm" lever,
// the "go fly" handle for an immediate quick flight, set-up, credits and
// main. Training goes on to the start-career page with a "Training
// Selection" request queued, which entering this page drops again.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

void def_Standalone(CMenuPage* page);
int sel_Standalone(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);
