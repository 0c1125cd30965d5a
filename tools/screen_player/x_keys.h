#pragma once
// The keys a pilot decides, pressed on the X display's keyboard as a person's
// fingers would: xdotool sends them to the window that has the focus.
#include <string>
#include <vector>

#include "tools/screen_player/gun_pilot.h"

namespace screen_player {

// The X key name of an input script's key name: the arrows and Space by
// their X names, a letter in lower case (the key itself, not shifted).
std::string XKeyName(const std::string& scriptKey);

// Presses and lets go of the keys in their order, all at once; false when
// xdotool could not be run or failed.
bool SendKeys(const std::vector<KeyEvent>& keys);

}  // namespace screen_player
