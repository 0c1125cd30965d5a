/*
 * Translates key codes and letters, and keeps a table that ties a release to its press. Press
 * stores the code it returns and Release hands it back once, so a Num Lock change in between does
 * not alter it.
 */
#include "shell/keypad_translation.h"

namespace {

struct KeypadKey {
  uint32_t numLockOffCode;
  uint32_t digit;
};

constexpr KeypadKey kKeypadKeys[] = {
    {platform::VK_CLEAR, 5}, {platform::VK_PRIOR, 9}, {platform::VK_NEXT, 3},  {platform::VK_END, 1},
    {platform::VK_HOME, 7},  {platform::VK_LEFT, 4},  {platform::VK_UP, 8},    {platform::VK_RIGHT, 6},
    {platform::VK_DOWN, 2},  {platform::VK_INSERT, 0},
};

bool IsAsciiLetter(uint32_t character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

}  // namespace

uint32_t TranslateKeypadKey(uint32_t code, bool bExtended, bool bNumLockOn) {
  if (bNumLockOn || bExtended) return code;
  for (const KeypadKey& key : kKeypadKeys) {
    // VK_HOME, for example, gives VK_NUMPAD0 + 7, which is VK_NUMPAD7.
    if (key.numLockOffCode == code) return uint32_t(platform::VK_NUMPAD0) + key.digit;
  }
  return code;
}

uint32_t UndoCapsLock(uint32_t character, bool bShiftDown, bool bCapsLockOn) {
  if (!bCapsLockOn || !IsAsciiLetter(character)) return character;
  // The two cases of an ASCII letter differ in this one bit: 'A' is 0x41, and 0x41 | 0x20 = 0x61
  // is 'a'.
  const uint32_t caseBit = 0x20;
  return bShiftDown ? (character & ~caseBit) : (character | caseBit);
}

uint32_t KeyCodeMemory::Press(uint32_t code, bool bExtended, bool bNumLockOn) {
  uint32_t posted = TranslateKeypadKey(code, bExtended, bNumLockOn);
  // Extended keys use the upper half, so the keypad's Home and the cursor block's Home, which
  // share a code, are remembered apart.
  if (code < kKeyCount) postedCodes_[code + (bExtended ? kKeyCount : 0)] = posted;
  return posted;
}

uint32_t KeyCodeMemory::Release(uint32_t code, bool bExtended, bool bNumLockOn) {
  if (code >= kKeyCount) return code;
  uint32_t& remembered = postedCodes_[code + (bExtended ? kKeyCount : 0)];
  // Zero means no press is on record; the code is then translated by the present Num Lock state.
  uint32_t posted = remembered ? remembered : TranslateKeypadKey(code, bExtended, bNumLockOn);
  remembered = 0;
  return posted;
}
