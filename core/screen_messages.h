#pragma once
// The screen layer's messages (SCREEN_MESSAGE_CLASS), posted by the menus,
// the set-up process, the paused step and the black-out overlay.

#include <cstdint>

#include "core/process_ids.h"

inline constexpr int32_t SCREEN_CURSOR_OFF = 0;  // hides the mouse-cursor layer
inline constexpr int32_t SCREEN_CURSOR_ON = 1;   // shows it
inline constexpr int32_t SCREEN_OVERLAY = 2;     // value 1: panel clip mode, data: the overlay surface
