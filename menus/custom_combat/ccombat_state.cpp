#include "menus/custom_combat/ccombat_state.h"

#include <algorithm>

#include "core/game_mode.h"
#include "core/pilots/af_player_data.h"
#include "core/game.h"
#include "core/service_id.h"

CCombatState CCombatWork{};

namespace {

constexpr int32_t kSlots = 4;

// A personal choice: the pilot's aircraft code and its drop tanks' fuel.
struct PlayerAircraft {
  int32_t Choice;
  int32_t Aircraft;
  int32_t DropTankFuel;
};
constexpr PlayerAircraft kPlayerAircraft[] = {{9, 0, 1320}, {11, 1, 0}, {14, 2, 2400}, {19, 7, 1896}, {23, 6, 900}};

const PlayerAircraft* FindPlayerAircraft(int32_t choice) {
  for (const PlayerAircraft& aircraft : kPlayerAircraft) {
    if (aircraft.Choice == choice) return &aircraft;
  }
  return nullptr;
}

// Five entries: the first `count` slots' choices, -1 for the rest.
void WriteTypes(int32_t* entries, const int32_t* choices, int32_t count) {
  for (int32_t i = 0; i < kSlots + 1; ++i) entries[i] = i < count ? choices[i + 1] : -1;
}

void WriteFlags(int32_t* entries, const int32_t* flags) { std::copy(flags, flags + kSlots, entries); }

void SetPlayerAircraft(CGame* game, const CCombatState& state, int32_t* block) {
  block[CGame::kPlayerExtFuel] = 0;
  const PlayerAircraft* aircraft = FindPlayerAircraft(state.AllyChoice[1]);
  if (!aircraft) return;
  if (state.bDropTanks) block[CGame::kPlayerExtFuel] = aircraft->DropTankFuel;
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
  const int32_t allies = std::clamp(state.NumAllies, 1, kSlots);
  const int32_t enemies = std::clamp(state.NumEnemies, 1, kSlots);
  block[CGame::kNumAllies] = allies;
  block[CGame::kNumEnemies] = enemies;
  SetCCombatMode(game);
  WriteTypes(block + CGame::kAllyType, state.AllyChoice, allies);
  WriteTypes(block + CGame::kEnemyType, state.EnemyChoice, enemies);
  const int32_t position = state.PlayerPos;
  if (position > 1 && position <= allies) {
    std::swap(block[CGame::kAllyType], block[CGame::kAllyType + position - 1]);
  }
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
