#pragma once
// What the two lobby pages of a two-player game share: the host page (36)
// and the join page (4) are twins that differ in whose choices they offer.
// Each page keeps its state for the whole run (the sub-page shown, the last
// row of the personal aircraft list, the chat input) and owns a settings
// object while the player is in the lobby. Every change goes to the other
// machine as a settings message; when both players are ready the page that
// sees the pair completed applies the settings to the game and starts the
// flight (game mode 12) after the confirm animation.

#include <cstdint>

#include "net/lobby/lobby_attachment.h"

class CGame;
class CMenuPage;
struct HotSpotHit;

inline constexpr int32_t kChatInputSize = 46;  // "> ", 43 typed characters, the terminator

struct LobbyPageState {
  int32_t LobbySubPage = 1;  // 1 the battle set-up, 2 the flights
  int32_t PersonalListIndex = 0;
  int32_t bChatIdle = 1;
  int32_t bChatTyping = 0;
  int32_t ChatLength = 0;
  char ChatInput[kChatInputSize] = {};
};

// What the page's handler marks while it answers one event.
struct LobbyEvent {
  bool bSend = false;
  bool bLeaving = false;
};

// How one of the twin pages differs from the other.
struct LobbyRole {
  bool bHost;
  const char* SetUpItem;    // the sub-page 1 picture
  const char* ReadyItem;    // the ready switch
  int32_t ReadyLastFrame;   // where its press animation stops
  const char* LimitItems[3][3];  // own, other player's, computer pilots' lamps or toggles: fuel, ammo, damage
  const char* ListRowError;      // an all-aircraft list row outside the list
  LobbyPageState* State;
  // The battle set-up spots of sub-page 1; true when the spot was one.
  bool (*ClickSetUp)(const HotSpotHit& spot, CMenuPage* page, CMultiplayerSettings& s, LobbyEvent& event);
};

// On sub-page 1 the items whose first frame lies in surface 1 or 2 and
// "main" are visible, on sub-page 2 those from surfaces 0, 2 and 4.
void ShowSubPageItems(CMenuPage* page, int32_t subPage);
// Every settings item from the settings, seen from the role's side.
void ShowLobbySettings(CMenuPage* page, const CMultiplayerSettings& s, const LobbyRole& role);
// The sky picture: the cloud button's frame plus 5 at dusk or dawn, 10 at
// night.
void ShowSky(CMenuPage* page);
// A spot's place in a group of `count` spots that starts with the spot named
// `first`: 1..count, or 0 outside the group.
int32_t PlaceInGroup(const CMenuPage* page, const HotSpotHit& spot, const char* first, int32_t count);
// The handler of either page: events 1, 2, 3, 4 and 6; 0 when a chat surface
// cannot be loaded, else 1.
int RunLobbyEvent(const LobbyRole& role, int32_t event, HotSpotHit* spot, CMenuPage* page, char character,
                  CGame* game);
// Event 6 once the chat surfaces are there: the other player's part.
void UpdateLobbyFromPeer(const LobbyRole& role, CMenuPage* page, LobbyEvent& event);
// Sends, starts and leaves as the event was marked.
void FinishLobbyEvent(const LobbyRole& role, CMenuPage* page, CGame* game, const LobbyEvent& event);
// The settings object of the page, or null.
CLobbyAttachment* LobbySettingsOf(CMenuPage* page);
