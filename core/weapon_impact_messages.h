#pragma once
// The weapon impact (WEAPON_IMPACT_MESSAGE_CLASS) that rockets, bombs and
// napalm post where they strike; the training director reads it.

#include <cstdint>

#include "core/process_ids.h"

inline constexpr int32_t kWeaponImpact = -1;  // value 1: the shooter, data: the ordnance
