#pragma once
// The accelerator table "AppAccel": key combinations that become commands and
// never reach the window procedure as keys.
//
//   Esc 2 (exit prompt), Alt+Enter 7 (window toggle), Alt+PgDn 8, Alt+PgUp 9,
//   Tab 10, Ctrl+O 17, Ctrl+L 18, Ctrl+P 20, Ctrl+W 21, Ctrl+S 22, Ctrl+D 24,
//   Ctrl+F 25, Ctrl+A 26.

#include "platform/input/window_messages.h"

// When the key-down message matches an entry (its modifiers exactly), fills
// command with the WM_COMMAND message and returns true.
bool TranslateAccelerator(const platform::WindowMessage& message, platform::WindowMessage& command);
