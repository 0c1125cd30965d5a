#pragma once
// Page 106, "Network": the lobby of a local-network game. Box 1 shows the
// local player, boxes 2 to 8 the others as their player information
// arrives (aircraft, name, kills, ready lamp). "confirm" flies at once
// (game mode 13), "main" leaves the game and closes the connection.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

void def_Network(CMenuPage* page);
// Events 1, 2, 3 and 6; 0 when a work surface cannot be loaded, else 1.
int Sel_net(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);
