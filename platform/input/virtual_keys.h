#pragma once
// SDL keys to Windows virtual-key codes. The keypad is kept apart from the
// cursor block as the Windows keyboard driver keeps it: with Num Lock on the
// keypad digits are VK_NUMPAD0..9; with Num Lock off they are the cursor codes
// (VK_UP, VK_HOME, VK_CLEAR, ...) without the extended bit, while the
// dedicated cursor keys always carry the extended bit.

#include <SDL.h>

namespace platform {

struct VirtualKey {
  int code = 0;           // 0: no virtual key for this SDL key
  bool extended = false;  // lParam bit 24
};

VirtualKey VirtualKeyFromSdl(const SDL_Keysym& key, bool numLockOn);

}  // namespace platform
