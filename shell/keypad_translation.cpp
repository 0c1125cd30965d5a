#include "shell/keypad_translation.h"

namespace {

struct KeypadKey {
  uint32_t numLockOffCode;
  uint32_t digit;
};

constexpr KeypadKey kKeypadKeys[] = {
    {vk::kClear, 5}, {vk::kPrior, 9}, {vk::kNext, 3},  {vk::kEnd, 1},  {vk::kHome, 7},
    {vk::kLeft, 4},  {vk::kUp, 8},    {vk::kRight, 6}, {vk::kDown, 2}, {vk::kInsert, 0},
};

bool IsAsciiLetter(uint32_t character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

}  // namespace

uint32_t TranslateKeypadKey(uint32_t code, bool bExtended, bool bNumLockOn) {
  if (bNumLockOn || bExtended) return code;
  for (const KeypadKey& key : kKeypadKeys) {
    if (key.numLockOffCode == code) return vk::kNumpad0 + key.digit;
  }
  return code;
}

uint32_t UndoCapsLock(uint32_t character, bool bShiftDown, bool bCapsLockOn) {
  if (!bCapsLockOn || !IsAsciiLetter(character)) return character;
  const uint32_t caseBit = 0x20;
  return bShiftDown ? (character & ~caseBit) : (character | caseBit);
}

uint32_t KeyCodeMemory::Press(uint32_t code, bool bExtended, bool bNumLockOn) {
  uint32_t posted = TranslateKeypadKey(code, bExtended, bNumLockOn);
  if (code < kKeyCount) postedCodes_[code + (bExtended ? kKeyCount : 0)] = posted;
  return posted;
}

uint32_t KeyCodeMemory::Release(uint32_t code, bool bExtended, bool bNumLockOn) {
  if (code >= kKeyCount) return code;
  uint32_t& remembered = postedCodes_[code + (bExtended ? kKeyCount : 0)];
  uint32_t posted = remembered ? remembered : TranslateKeypadKey(code, bExtended, bNumLockOn);
  remembered = 0;
  return posted;
}
