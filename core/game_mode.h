#pragma once
// The game modes: what the flight the menus build is for. CGame::GameMode
// holds one; the menus set it and the flight reads it. The training modes run
// together, one per lesson and aircraft.

#include <cstdint>

enum class GameModeId : int32_t {
  kCareerMode = 0,
  kCustomCombatMode = 1,
  kTestFlightMode = 2,
  kNavigationYak18 = 3,
  kNavigationT6 = 4,
  kTakeoffYak18 = 5,
  kTakeoffMig15Uti = 6,
  kTakeoffT6 = 7,
  kTakeoffT33 = 8,
  kGroundAttackYak9 = 9,
  kGroundAttackF51 = 10,
  kQuickCustomCombatMode = 11,  // the front end's quick flights: "fly now" and "go fly"
  kModemMode = 12,
  kNetworkMode = 13,
};
using enum GameModeId;

// A game mode as the number a trace prints or a table counts, and back: the
// only ways between a game mode and a plain number.
constexpr int32_t GameModeNumber(GameModeId mode) { return static_cast<int32_t>(mode); }
constexpr GameModeId GameModeOfNumber(int32_t number) { return static_cast<GameModeId>(number); }

inline constexpr GameModeId kFirstTrainingMode = kNavigationYak18;
inline constexpr GameModeId kLastTrainingMode = kGroundAttackF51;

constexpr bool IsTrainingMode(GameModeId mode) { return mode >= kFirstTrainingMode && mode <= kLastTrainingMode; }
// The training mode's place among the training modes, 0 for the first.
constexpr int32_t TrainingModeIndex(GameModeId mode) {
  return GameModeNumber(mode) - GameModeNumber(kFirstTrainingMode);
}
inline constexpr int32_t kTrainingModeCount = TrainingModeIndex(kLastTrainingMode) + 1;
// The training mode at a place among the training modes.
constexpr GameModeId TrainingModeAt(int32_t index) {
  return GameModeOfNumber(GameModeNumber(kFirstTrainingMode) + index);
}
constexpr bool IsCustomCombatMode(GameModeId mode) {
  return mode == kCustomCombatMode || mode == kQuickCustomCombatMode;
}
// A flight against other players, over a modem or a network.
constexpr bool IsLinkedMode(GameModeId mode) { return mode == kModemMode || mode == kNetworkMode; }
