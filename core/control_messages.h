#pragma once
// The control-input messages (CONTROL_MESSAGE_CLASS): the input poller posts
// the stick, the buttons and the keys, the menu cursor its moves and clicks,
// the plane its nav-point jumps. Planes, the bail-out pilot, the menu process,
// the training director and the sound manager read them.

#include <cstdint>

#include "core/process_ids.h"

inline constexpr int32_t kControlX = 0;         // value 1: stick X, 0..65535
inline constexpr int32_t kControlY = 1;         // value 1: stick Y
inline constexpr int32_t kControlZ = 2;         // value 1: throttle
inline constexpr int32_t kControlR = 3;         // value 1: rudder
inline constexpr int32_t kControlButtons = 4;   // value 1: buttons, the hat in the high word
inline constexpr int32_t kCursorMoved = 5;      // value 1: the cursor position
inline constexpr int32_t kLeftClick = 6;        // value 1: the cursor position
inline constexpr int32_t kRightClick = 7;       // value 1: the cursor position
inline constexpr int32_t kJumpToNavPoint = 8;   // value 1: the nav point 0-4
inline constexpr int32_t kControlChar = 9;      // value 1: the character, value 2: Shift as a float
inline constexpr int32_t kControlKeyDown = 10;  // value 1: the key code
inline constexpr int32_t kControlKeyUp = 11;    // value 1: the key code, value 2: Shift as a float
