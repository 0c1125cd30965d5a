#pragma once
// The black-out level (BLACKOUT_MESSAGE_CLASS) that the wound effect posts
// every frame of a spell and the black-out overlay draws.

#include <cstdint>

#include "core/process_ids.h"

inline constexpr int32_t kBlackOutLevel = 1;  // value 1: the level
