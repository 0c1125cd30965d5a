#pragma once
// The AI commands (AI_COMMAND_MESSAGE_CLASS) that AI-flown planes read:
// posted by the plane (nav-point jumps, the wingman keys), the training
// scripts and mission data. Value 1 names the addressed plane's slot unless a
// command says otherwise.

#include <cstdint>

#include "core/process_ids.h"

inline constexpr int32_t kJumpCommand = 1;  // value 1: the nav point, value 2: the jump code
inline constexpr int32_t kStartAttack = 3;
inline constexpr int32_t kAttackOrder = 4;
inline constexpr int32_t kTrail = 6;
inline constexpr int32_t kRejoinOrder = 7;
inline constexpr int32_t kEchelonRight = 8;
inline constexpr int32_t kEchelonLeft = 9;
inline constexpr int32_t kAddDamage = 10;
inline constexpr int32_t kScriptedBailOut = 11;
inline constexpr int32_t kGoHome = 12;
