/*
 * Defines the host's lobby page and turns clicks on its battle set-up into settings. The other
 * event work is shared: sel_Modem_HOST_MsgScr passes each event to RunLobbyEvent with kHostRole,
 * which names the host's items, points to hostState and supplies ClickHostSetUp for sub-page 1. A
 * click there runs through ChooseSetUp, which updates the item frames and the settings field
 * together, and then marks the event so that the shared code sends the change.
 */
#include "net/lobby/modem_host_page.h"

#include <cstdio>

#include "core/page_ids.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_switch.h"
#include "net/lobby/lobby_layouts.h"
#include "net/lobby/lobby_page.h"

namespace {

LobbyPageState hostState;

struct LimitSpot {
  const char* Spot;
  const char* Item;
  int32_t Who;  // 0 the host, 1 the joiner, 2 the computer pilots
  int32_t Kind;
};

// Kind counts from 1 because it indexes the flag arrays directly, in the same slots 1 to 3 that
// ShowLimits reads. The three enemy spots also serve as aircraft buttons on sub-page 2.
constexpr LimitSpot kLimitSpots[] = {
    {"your fuel box", "ur_fuel_tog", 0, 1},
    {"your ammo box", "ur_ammo_tog", 0, 2},
    {"your damage box", "ur_damage_tog", 0, 3},
    {"comp fuel box", "cmp_fuel_tog", 2, 1},
    {"comp ammo box", "cmp_ammo_tog", 2, 2},
    {"comp damage box", "cmp_damage_tog", 2, 3},
    {"enemy fuel/ur ac 2 box", "enemy_fuel_tog", 1, 1},
    {"enemy ammo/ur ac 3 box", "enemy_ammo_tog", 1, 2},
    {"enemy damage/ur ac 4 box", "enemy_damage_tog", 1, 3},
};

int32_t* LimitFlags(CMultiplayerSettings& s, int32_t who) {
  return who == 0 ? s.bHostUnlimited : who == 1 ? s.bJoinerUnlimited : s.bComputerUnlimited;
}

bool ToggleLimit(const HotSpotHit& spot, CMenuPage* page, CMultiplayerSettings& s) {
  for (const LimitSpot& limit : kLimitSpots) {
    if (!SpotIs(spot, limit.Spot)) continue;
    PlayClickSound(0);
    // The new value is the opposite of the frame on show, not of the stored flag, so the toggles
    // must have been drawn from the settings beforehand.
    const int32_t on = CMenuPage::GetItemState(page, limit.Item) == 0 ? 1 : 0;
    CMenuPage::SetItemState(page, limit.Item, on);
    LimitFlags(s, limit.Who)[limit.Kind] = on;
    return true;
  }
  return false;
}

// A chosen button of a group: the click, the lit button and the field.
void Choose(CMenuPage* page, const char* item, int32_t n, int32_t& field, bool moves) {
  PlayClickSound(0);
  if (moves) {
    SetFrameAndPosition(page, item, n - 1);
  } else {
    CMenuPage::SetItemState(page, item, n - 1);
  }
  field = n;
}

// A cloud deck is only offered by day: night clears the sky, a deck at
// dusk or dawn brings the day.
bool ChooseSky(const HotSpotHit& spot, CMenuPage* page, CMultiplayerSettings& s) {
  if (const int32_t n = PlaceInGroup(page, spot, "t-o-day day box", 4)) {
    Choose(page, "tod sw", n, s.TimeOfDay, false);
    // Night (n = 4) with Clouds at 3 sets Clouds to 1 and the button to frame 0; with Clouds
    // already 1 nothing more changes.
    if (n > 1 && s.Clouds > 1) {
      s.Clouds = 1;
      SetFrameAndPosition(page, "cloud elv", 0);
    }
    return true;
  }
  if (const int32_t n = PlaceInGroup(page, spot, "cloud clear but box", 5)) {
    Choose(page, "cloud elv", n, s.Clouds, true);
    // The reverse case: deck 2 chosen while TimeOfDay is 3 sets the time back to 1. A clear sky, n
    // = 1, leaves the time alone.
    if (n > 1 && s.TimeOfDay > 1) {
      s.TimeOfDay = 1;
      CMenuPage::SetItemState(page, "tod sw", 0);
    }
    return true;
  }
  return false;
}

// Tries the groups in turn and stops at the first that owns the spot, so one click changes one
// choice, apart from the sky, where time and clouds can move together.
bool ChooseSetUp(const HotSpotHit& spot, CMenuPage* page, CMultiplayerSettings& s) {
  if (ToggleLimit(spot, page, s) || ChooseSky(spot, page, s)) return true;
  if (const int32_t n = PlaceInGroup(page, spot, "comp skill pos1 box", 4)) {
    Choose(page, "cmp_skill", n, s.ComputerSkill, false);
  } else if (const int32_t n = PlaceInGroup(page, spot, "sep 1nm/form 2 box", 4)) {
    Choose(page, "start sep", n, s.StartSeparation, true);
  } else if (const int32_t n = PlaceInGroup(page, spot, "combat area land box", 3)) {
    Choose(page, "combat area but", n, s.CombatArea, true);
    CMenuPage::SetItemState(page, "combat area pics", n - 1);
  } else if (const int32_t n = PlaceInGroup(page, spot, "start alt 10k box", 4)) {
    Choose(page, "ur start alt", n, s.HostStartAltitude, true);
  } else {
    return false;
  }
  return true;
}

bool ClickHostSetUp(const HotSpotHit& spot, CMenuPage* page, CMultiplayerSettings& s, LobbyEvent& event) {
  const bool chosen = ChooseSetUp(spot, page, s);
  if (chosen) event.bSend = true;
  // Follows the choice because the sky picture is worked out from the time and cloud frames that
  // ChooseSky may just have changed.
  ShowSky(page);
  return chosen;
}

// Filled by position, so the order must match LobbyRole. The rows of limit items must stay own,
// other player's, computer pilots', as ShowLimits pairs them with the flags by index.
const LobbyRole kHostRole = {true,
                             "host 1",
                             "Im ready sw",
                             6,
                             {{"ur_fuel_tog", "ur_ammo_tog", "ur_damage_tog"},
                              {"enemy_fuel_tog", "enemy_ammo_tog", "enemy_damage_tog"},
                              {"cmp_fuel_tog", "cmp_ammo_tog", "cmp_damage_tog"}},
                             "MO_HOST: a/c selected  %d not in list",
                             &hostState,
                             ClickHostSetUp};

}  // namespace

void def_ModemHost(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "Modem Host1");
  page->PageId = MODEM_HOST_PAGE_ID;
  page->NextPageId = MODEM_HOST_PAGE_ID;
  page->PrevPageId = MULTIPLAYER_PAGE_ID;
  // The layout has to be in place before the items below can be found by name.
  DefineLobbyPage(page, MODEM_HOST_PAGE_ID);
  const int32_t ready = CMenuPage::FindItem(page, "Im ready sw");
  // The same stop frame as in kHostRole, which ClickFlights sets again when the switch is pressed.
  page->LastFrame[ready] = 6;
  const int32_t setUpSwitch = CMenuPage::FindItem(page, "pg 1 sw btn");
  page->LastFrame[setUpSwitch] = 1;
  page->RestartFrame[setUpSwitch] = 0;
}

int sel_Modem_HOST_MsgScr(int32_t event, HotSpotHit* spot, CMenuPage* page, char character, CGame* game) {
  return RunLobbyEvent(kHostRole, event, spot, page, character, game);
}

// Assigns into the existing object, so the pointer held by kHostRole stays good.
void ResetModemHostState() { hostState = LobbyPageState{}; }

const LobbyRole& HostLobbyRole() { return kHostRole; }
