#pragma once
// Key codes as they go on the bus. With Num Lock off the keypad keys arrive
// with the codes of the cursor keys they double as; the game wants them apart
// from the dedicated cursor block, so they are posted with their Num Lock-on
// codes (VK_NUMPAD0..9). A key's release carries the code its press carried,
// so no key stays down for the readers of the bus.

#include <array>
#include <cstdint>

#include "platform/input/window_messages.h"

// The code a key press is posted with: keypad keys (never extended keys) with
// Num Lock off become VK_NUMPAD0..9; every other key keeps its code.
uint32_t TranslateKeypadKey(uint32_t code, bool bExtended, bool bNumLockOn);

// The character with Caps Lock undone: while Caps Lock is on, an ASCII
// letter's case follows Shift alone. Other characters, ASCII or not, pass
// unchanged.
uint32_t UndoCapsLock(uint32_t character, bool bShiftDown, bool bCapsLockOn);

// Remembers the code each held key was posted with.
class KeyCodeMemory {
 public:
  // The code for a key press, remembered until the key's release.
  uint32_t Press(uint32_t code, bool bExtended, bool bNumLockOn);
  // The code for a key release: the one its press was posted with.
  uint32_t Release(uint32_t code, bool bExtended, bool bNumLockOn);

 private:
  static constexpr uint32_t kKeyCount = 256;
  std::array<uint32_t, 2 * kKeyCount> postedCodes_{};
};
