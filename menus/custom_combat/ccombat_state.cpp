/*
 * Copies the custom-combat page's choices into the game's settings block and readies the player's
 * aircraft. WriteCustomCombat limits the side sizes first, because the type lists are cut to those
 * counts, and then moves the player's type to his place in the formation. The player's fuel and
 * career aircraft are taken from the page state, not from the rearranged block.
 */
#include "menus/custom_combat/ccombat_state.h"

#include <algorithm>

#include "core/game_mode.h"
#include "core/aircraft_type_table.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/career_aircraft.h"
#include "core/game.h"
#include "core/service_id.h"

CCombatState CCombatWork{};

namespace {

constexpr int32_t kSlots = 4;

// A personal choice: the career aircraft the pilot flies and its drop tanks'
// fuel; the page offers it by its type's picture.
struct PlayerAircraft {
  CareerAircraftCode Aircraft;
  int32_t DropTankFuel;
};
constexpr PlayerAircraft kPlayerAircraft[] = {
    {kCareerF51, 1320}, {kCareerF80, 0}, {kCareerF86, 2400}, {kCareerMig15, 1896}, {kCareerYak9, 900}};

// The table names career aircraft, so each is matched through its type's picture. Null means the
// choice is not one the player can fly.
const PlayerAircraft* FindPlayerAircraft(int32_t choice) {
  for (const PlayerAircraft& aircraft : kPlayerAircraft) {
    if (AircraftTypeEntry(CareerAircraftEntry(aircraft.Aircraft).Type).Picture == choice) return &aircraft;
  }
  return nullptr;
}

// Five entries: the first `count` slots' choices, -1 for the rest.
void WriteTypes(int32_t* entries, const int32_t* choices, int32_t count) {
  // Choices count from 1 and entries from 0: a count of 2 writes choices[1], choices[2] and then
  // three times -1.
  for (int32_t i = 0; i < kSlots + 1; ++i) entries[i] = i < count ? choices[i + 1] : -1;
}

void WriteFlags(int32_t* entries, const int32_t* flags) { std::copy(flags, flags + kSlots, entries); }

void SetPlayerAircraft(CGame* game, const CCombatState& state, int32_t* block) {
  // Cleared first, so no fuel from an earlier setup remains when the choice is unknown or drop
  // tanks are off.
  block[CGame::kPlayerExtFuel] = 0;
  const PlayerAircraft* aircraft = FindPlayerAircraft(state.AllyChoice[1]);
  if (!aircraft) return;
  if (state.bDropTanks) block[CGame::kPlayerExtFuel] = aircraft->DropTankFuel;
  // Without a pilot record only the fuel is set. The next aircraft has to be named before the
  // pilot is advanced to it.
  if (game->pAFPilot) {
    game->pAFPilot->SetNextAircraft(aircraft->Aircraft);
    game->pAFPilot->AdvanceAircraft();
  }
}

}  // namespace

void SetCCombatMode(CGame* game) {
  game->GameMode = kCustomCombatMode;
  game->Service = kAirForceService;
}

void WriteCustomCombat(CGame* game, const CCombatState& state) {
  int32_t* block = game->CCombatSettings.data();
  // Each side has at least one aircraft and at most four, so 0 becomes 1 and 7 becomes 4.
  const int32_t allies = std::clamp(state.NumAllies, 1, kSlots);
  const int32_t enemies = std::clamp(state.NumEnemies, 1, kSlots);
  block[CGame::kNumAllies] = allies;
  block[CGame::kNumEnemies] = enemies;
  SetCCombatMode(game);
  WriteTypes(block + CGame::kAllyType, state.AllyChoice, allies);
  WriteTypes(block + CGame::kEnemyType, state.EnemyChoice, enemies);
  const int32_t position = state.PlayerPos;
  // The player's own type was written to the first ally entry. Position 3 swaps entries 0 and 2;
  // position 1, or one beyond the number of allies, leaves the order alone.
  if (position > 1 && position <= allies) {
    std::swap(block[CGame::kAllyType], block[CGame::kAllyType + position - 1]);
  }
  // This reads AllyChoice[1] from the state, so the swap above does not change which aircraft the
  // player gets.
  SetPlayerAircraft(game, state, block);
  WriteFlags(block + CGame::kPlayerLimited, state.bPlayerLimited);
  block[CGame::kSpareFlag] = state.SpareFlag;
  WriteFlags(block + CGame::kAllyLimited, state.bAllyLimited);
  block[CGame::kAllySkill] = state.AllySkill;
  WriteFlags(block + CGame::kEnemyLimited, state.bEnemyLimited);
  block[CGame::kEnemySkill] = state.EnemySkill;
  block[CGame::kPlayerPos] = position;
  block[CGame::kMsnTimeOfDay] = state.MsnTimeOfDay;
  block[CGame::kVisibility] = state.Visibility;
  block[CGame::kStartZ] = state.StartZ;
}
