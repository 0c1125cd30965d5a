#pragma once
// The keys a pilot decides, pressed on the X display's keyboard as a person's
// fingers would: one xdotool, reading its commands as they come, sends them
// to the window that has the focus (a new xdotool for every press would take
// a tenth of a second to start on a busy machine).
#include <cstdio>
#include <string>
#include <vector>

#include "tools/screen_player/gun_pilot.h"

namespace screen_player {

// The X key name of an input script's key name: the arrows and Space by
// their X names, a letter in lower case (the key itself, not shifted).
std::string XKeyName(const std::string& scriptKey);

class XKeyboard {
 public:
  XKeyboard();
  ~XKeyboard();
  XKeyboard(const XKeyboard&) = delete;
  XKeyboard& operator=(const XKeyboard&) = delete;

  // Presses and lets go of the keys in their order, all at once; false when
  // xdotool is not running or a key has no name it takes.
  bool Send(const std::vector<KeyEvent>& keys);

 private:
  std::FILE* xdotool_ = nullptr;
};

}  // namespace screen_player
