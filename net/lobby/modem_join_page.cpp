/*
 * Defines the joiner's lobby page as a variation on shared lobby code: the role record holds the
 * item names, the state pointer and the click handler, and MO_Join passes it to RunLobbyEvent with
 * each event. The state is at file scope, so it lasts from one event to the next, and
 * ResetModemJoinState puts it back to its defaults.
 */
#include "net/lobby/modem_join_page.h"

#include <cstdio>

#include "core/page_ids.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_switch.h"
#include "net/lobby/lobby_layouts.h"
#include "net/lobby/lobby_page.h"

namespace {

LobbyPageState joinState;

// Only the start altitude of the joiner's flight is his to choose here.
bool ClickJoinSetUp(const HotSpotHit& spot, CMenuPage* page, CMultiplayerSettings& s, LobbyEvent& event) {
  // The place counts from 1 and the picture's frame from 0: a hit on the third box gives n = 3,
  // shows frame 2 and stores altitude 3. Zero means the click was elsewhere, and nothing changes.
  const int32_t n = PlaceInGroup(page, spot, "start alt 10k box", 4);
  if (!n) return false;
  PlayClickSound(0);
  SetFrameAndPosition(page, "ur start alt", n - 1);
  s.JoinerStartAltitude = n;
  event.bSend = true;
  return true;
}

const LobbyRole kJoinRole = {false,
                             "join 1",
                             "confirm",
                             5,
                             {{"ur_fuel_lite", "ur_ammo_lite", "ur_damage_lite"},
                              {"enemy_fuel_lite", "enemy_ammo_lite", "enemy_damage_lite"},
                              {"cmp_fuel_lite", "cmp_ammo_lite", "cmp_damage_lite"}},
                             "MO_Join: a/c selected  %d not in list",
                             &joinState,
                             ClickJoinSetUp};

}  // namespace

void def_ModemJoin(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "Modem JOIN1");
  page->PageId = MODEM_JOIN_PAGE_ID;
  page->NextPageId = MODEM_JOIN_PAGE_ID;
  page->PrevPageId = MULTIPLAYER_PAGE_ID;
  DefineLobbyPage(page, MODEM_JOIN_PAGE_ID);
  // Must follow DefineLobbyPage, because the item is looked up by name.
  page->LastFrame[CMenuPage::FindItem(page, "confirm")] = 5;
}

int MO_Join(int32_t event, HotSpotHit* spot, CMenuPage* page, char character, CGame* game) {
  return RunLobbyEvent(kJoinRole, event, spot, page, character, game);
}

void ResetModemJoinState() { joinState = LobbyPageState{}; }

const LobbyRole& JoinLobbyRole() { return kJoinRole; }
