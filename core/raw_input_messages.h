#pragma once
// The raw window input (RAW_INPUT_MESSAGE_CLASS): the window's key and mouse
// callbacks post the window messages by their numbers; the input poller and
// the menu cursor read them.

#include <cstdint>

#include "core/process_ids.h"

inline constexpr int32_t kRawKeyDown = 256;    // value 1: the key code
inline constexpr int32_t kRawKeyUp = 257;      // value 1: the key code, value 2: Shift as a float
inline constexpr int32_t kRawChar = 258;       // value 1: the character, value 2: Shift as a float
inline constexpr int32_t kRawMouseMove = 512;  // value 1: x in the low word, y in the high word
inline constexpr int32_t kRawLeftDown = 513;   // value 1: as for a move
inline constexpr int32_t kRawRightDown = 516;  // value 1: as for a move
