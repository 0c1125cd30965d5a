#pragma once
// Page 105, "Multiplayer": the kinds of multiplayer game and the player's
// name. "network" opens the name entry; Enter takes the name, and the confirm
// button then goes on to the connection behind page 108 in game mode 13. The
// modem choices go to page 108 at once. "main lite" leaves for the main menu
// and ends the network game mode.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

void def_Multiplayer(CMenuPage* page);
// Events 1, 2, 3 and 4; 0 when a work surface cannot be loaded, else 1.
int sel_MultiPlayer_Scr(int32_t event, HotSpotHit* spot, CMenuPage* page, char character, CGame* game);
