#pragma once
// The custom-combat page's working state: the choices as the page shows
// them, kept for the whole run (leaving the page keeps them, also across
// flights; "confirm" makes the next visit start from the defaults), and its
// writer into the game's custom-combat block.

#include <cstdint>

class CGame;

// Slots count from 1; entry 0 of the choice arrays flags the side whose
// list page is open. Limit flags by kind (0 never asked, 1 fuel,
// 2 ammunition, 3 damage): 1 limited, 0 unlimited.
struct CCombatState {
  int32_t bInitDone = 0;
  int32_t AllyChoice[5] = {0, 9, 9, 9, 9};
  int32_t EnemyChoice[5] = {0, 17, 17, 17, 17};
  int32_t MsnTimeOfDay = 1;  // 0 dawn, 1 day, 2 dusk, 3 night
  int32_t Visibility = 0;    // 0 clear, or the cloud base in feet
  int32_t AllySlot = 1;
  int32_t EnemySlot = 1;
  int32_t NumAllies = 4;
  int32_t NumEnemies = 4;
  int32_t bPlayerLimited[4] = {0, 0, 0, 0};
  int32_t SpareFlag = 1;
  int32_t bAllyLimited[4] = {1, 1, 1, 1};
  int32_t AllySkill = 4;
  int32_t bEnemyLimited[4] = {1, 1, 1, 1};
  int32_t EnemySkill = 4;
  int32_t PlayerPos = 1;
  int32_t StartZ = -20000;
  int32_t bAllyChosen[4] = {0, 0, 0, 0};  // by slot - 1
  int32_t ShownAllySlot = 1;
  int32_t bDropTanks = 0;
  int32_t bEnemySame = 1;
  int32_t bAllySame = 1;
};

extern CCombatState CCombatWork;

// Game mode 1 (custom combat) for the US Air Force.
void SetCCombatMode(CGame* game);
// The block from the state: the counts, the allied and enemy choices of the
// used slots (-1 for the others) with the player's aircraft moved to his
// position, the external fuel of the player's aircraft when it carries drop
// tanks, the flags, skills, position, time, clouds and altitude; the game
// mode; and the player's aircraft made the US Air Force pilot's current one,
// the career aircraft kept as the previous one for the menus to restore.
void WriteCustomCombat(CGame* game, const CCombatState& state);
