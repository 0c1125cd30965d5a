#pragma once
// Page 36, "Modem Host1": the lobby of the player who hosts a two-player
// serial or modem game. On sub-page 1 the host sets up the battle (limits,
// computer skill, area, time of day, clouds, start altitude, separation); on
// sub-page 2 he chooses his flight and sees the joiner's; the chat window
// and "main" belong to both. His ready switch locks his choices; once both
// players are ready both machines fly (game mode 12).

#include <cstdint>

class CGame;
class CMenuPage;
class CMultiplayerSettings;
struct HotSpotHit;
struct LobbyRole;

void def_ModemHost(CMenuPage* page);
// Events 1, 2, 3, 4 and 6; 0 when a chat surface cannot be loaded, else 1.
int sel_Modem_HOST_MsgScr(int32_t event, HotSpotHit* spot, CMenuPage* page, char character, CGame* game);
// The page's state for the run: sub-page 1, the first personal aircraft, no
// chat input (for a fresh menu run in the tests).
void ResetModemHostState();
// How the page differs from its twin.
const LobbyRole& HostLobbyRole();
