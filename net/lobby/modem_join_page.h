#pragma once
// Page 4, "Modem JOIN1": the lobby of the player who joined a two-player
// serial or modem game, the host page's twin. The battle set-up is shown
// only, as lamps and pictures that follow the host's settings messages; the
// joiner chooses his flight's start altitude and his own flight, and
// presses "confirm" when he is ready.

#include <cstdint>

class CGame;
class CMenuPage;
class CMultiplayerSettings;
struct HotSpotHit;
struct LobbyRole;

void def_ModemJoin(CMenuPage* page);
// Events 1, 2, 3, 4 and 6; 0 when a chat surface cannot be loaded, else 1.
int MO_Join(int32_t event, HotSpotHit* spot, CMenuPage* page, char character, CGame* game);
void ResetModemJoinState();
// How the page differs from its twin.
const LobbyRole& JoinLobbyRole();
