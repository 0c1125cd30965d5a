#pragma once
// The two main menus. Page 104: a knob of three lines (stand alone,
// multiplayer, an immediate quick flight), the "confirm" lever, set-up and
// credits. Page 109, the demo main menu after the start-up movies: four lit
// buttons to the US Air Force briefing, multiplayer, set-up and the credits.
// Entering either empties the page request queue, ends an aircraft viewer
// and switches the screen layer on.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

void def_MainMenu(CMenuPage* page);
int sel_MainMenu(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);
void def_DemoMainMenu(CMenuPage* page);
int sel_DemoMainMenu(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);
