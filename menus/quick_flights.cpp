#include "menus/quick_flights.h"

#include "career/af_player_data.h"
#include "core/game.h"

namespace {

// Entries of the game's custom-combat block.
constexpr int kNumAllies = 0;
constexpr int kNumEnemies = 1;
constexpr int kAllyType = 2;        // 4 of them
constexpr int kEnemyType = 7;       // 4 of them
constexpr int kPlayerLimited = 12;  // 4 of them
constexpr int kSpareFlag = 16;
constexpr int kPlayerExtFuel = 17;
constexpr int kAllyLimited = 18;  // 4 of them
constexpr int kAllySkill = 22;
constexpr int kEnemyLimited = 23;  // 4 of them
constexpr int kEnemySkill = 27;
constexpr int kPlayerPos = 28;
constexpr int kStartZ = 31;
constexpr int32_t kQuickCustomCombat = 11;
constexpr int32_t kDay = 1;

struct QuickFlight {
  int32_t Aircraft;  // the pilot's aircraft code
  int32_t AllyTypes[4];
  int32_t EnemyTypes[4];
  int32_t SpareFlag;
  int32_t Skill;  // 1-based; 0 keeps the mission's own
};

void Fill(int32_t* entries, int32_t value) {
  for (int i = 0; i < 4; ++i) entries[i] = value;
}

void SetQuickFlight(CGame* game, const QuickFlight& flight) {
  game->Service = 1;
  if (game->pAFPilot) {
    game->pAFPilot->SetNextAircraft(flight.Aircraft);
    game->pAFPilot->AdvanceAircraft();
  }
  int32_t* c = game->CCombatSettings.data();
  c[kNumAllies] = 4;
  c[kNumEnemies] = 4;
  game->GameMode = kQuickCustomCombat;
  for (int i = 0; i < 4; ++i) {
    c[kAllyType + i] = flight.AllyTypes[i];
    c[kEnemyType + i] = flight.EnemyTypes[i];
  }
  c[kPlayerExtFuel] = 0;
  Fill(c + kPlayerLimited, 0);
  c[kSpareFlag] = flight.SpareFlag;
  Fill(c + kAllyLimited, 1);
  c[kAllySkill] = flight.Skill;
  Fill(c + kEnemyLimited, 1);
  c[kEnemySkill] = flight.Skill;
  c[kPlayerPos] = 1;
  c[CGame::kMsnTimeOfDay] = kDay;
  c[CGame::kVisibility] = 0;
  c[kStartZ] = -20000;
}

}  // namespace

void SetFlyNowFlight(CGame* game) { SetQuickFlight(game, {2, {14, 14, 14, 14}, {23, 23, 18, 18}, 0, 0}); }

void SetGoFlyFlight(CGame* game) { SetQuickFlight(game, {0, {9, 9, 9, 9}, {17, 17, 17, 17}, 1, 1}); }
