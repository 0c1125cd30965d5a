/*
 * Sets the game up for one of two fixed flights of four allies against four enemies. Both go
 * through SetQuickFlight, which picks the pilot's aircraft and overwrites entries of the
 * custom-combat settings; leaving the menus is up to the caller.
 */
#include "menus/quick_flights.h"

#include "core/aircraft_type_table.h"
#include "core/game_mode.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/career_aircraft.h"
#include "core/game.h"
#include "core/service_id.h"

namespace {

constexpr int32_t kDay = 1;

struct QuickFlight {
  CareerAircraftCode Aircraft;  // the pilot's
  AircraftTypeCode AllyTypes[4];
  AircraftTypeCode EnemyTypes[4];
  int32_t SpareFlag;
  int32_t Skill;  // 1-based; 0 keeps the mission's own
};

// Writes four entries in a row, so the pointer must have that many behind it.
void Fill(int32_t* entries, int32_t value) {
  for (int i = 0; i < 4; ++i) entries[i] = value;
}

void SetQuickFlight(CGame* game, const QuickFlight& flight) {
  game->Service = kAirForceService;
  // Without an Air Force pilot the combat settings are still written.
  if (game->pAFPilot) {
    game->pAFPilot->SetNextAircraft(flight.Aircraft);
    game->pAFPilot->AdvanceAircraft();
  }
  int32_t* c = game->CCombatSettings.data();
  c[CGame::kNumAllies] = 4;
  c[CGame::kNumEnemies] = 4;
  game->GameMode = kQuickCustomCombatMode;
  for (int i = 0; i < 4; ++i) {
    // Each side's types fill four consecutive entries: in the F-86 flight, i = 2 puts the La-7's
    // picture at kEnemyType + 2.
    c[CGame::kAllyType + i] = AircraftTypeEntry(flight.AllyTypes[i]).Picture;
    c[CGame::kEnemyType + i] = AircraftTypeEntry(flight.EnemyTypes[i]).Picture;
  }
  c[CGame::kPlayerExtFuel] = 0;
  Fill(c + CGame::kPlayerLimited, 0);
  c[CGame::kSpareFlag] = flight.SpareFlag;
  Fill(c + CGame::kAllyLimited, 1);
  c[CGame::kAllySkill] = flight.Skill;
  Fill(c + CGame::kEnemyLimited, 1);
  c[CGame::kEnemySkill] = flight.Skill;
  c[CGame::kPlayerPos] = 1;
  c[CGame::kMsnTimeOfDay] = kDay;
  c[CGame::kVisibility] = 0;
  c[CGame::kStartZ] = -20000;
}

}  // namespace

// The custom-combat block names each flight's aircraft by their pictures.
void SetFlyNowFlight(CGame* game) {
  // Four F-86s meet two Yak-9s and two La-7s; the closing 0 keeps the mission's own skill.
  SetQuickFlight(game, {kCareerF86,
                        {kF86TypeCode, kF86TypeCode, kF86TypeCode, kF86TypeCode},
                        {kYak9TypeCode, kYak9TypeCode, kLa7TypeCode, kLa7TypeCode},
                        0,
                        0});
}

void SetGoFlyFlight(CGame* game) {
  // Here both sides get skill 1, the lowest explicit value, and the spare flag is set.
  SetQuickFlight(game, {kCareerF51,
                        {kF51TypeCode, kF51TypeCode, kF51TypeCode, kF51TypeCode},
                        {kIL10TypeCode, kIL10TypeCode, kIL10TypeCode, kIL10TypeCode},
                        1,
                        1});
}
