/*
 * Translates window messages into raw input posts on the bus. A character first has Caps Lock
 * undone and then goes through HandleGameKeys, which may swallow it. Key presses and releases
 * share the keyCodes memory, which pairs their codes, while mouse messages are posted as they
 * come.
 */
#include "shell/input_callbacks.h"

#include "core/globals.h"
#include "core/process_ids.h"
#include "core/raw_input_messages.h"
#include "shell/game_keys.h"
#include "shell/keypad_translation.h"
#include "platform/input/event_source.h"

namespace {

using namespace platform;

KeyCodeMemory keyCodes;

// GetKeyState sets the top bit while a key is down, which makes its signed result negative.
bool ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }
// Caps Lock toggled on and the key itself not held.
bool CapsLockOn() { return GetKeyState(VK_CAPITAL) == 1; }
bool NumLockOn() { return (GetKeyState(VK_NUMLOCK) & 1) != 0; }
bool IsExtended(LPARAM lParam) { return (lParam & kKeyExtended) != 0; }
MessageValue ShiftValue() { return MessageValue::FromFloat(ShiftDown() ? 1.0f : 0.0f); }

// The code as a bus value: virtual-key codes and characters fit in 32 bits.
int32_t AsValue(WPARAM value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

}  // namespace

int KeyboardCallback(uint32_t message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR: {
      // Done before the game keys see it: with Caps Lock on, the P key alone arrives as 'P' and
      // must become 'p' to pause.
      const uint32_t character = UndoCapsLock(static_cast<uint32_t>(wParam), ShiftDown(), CapsLockOn());
      if (HandleGameKeys(WM_CHAR, character)) {
        PostGlobal(RAW_INPUT_MESSAGE_CLASS, kRawChar, MessageValue::FromInt(AsValue(character)), ShiftValue());
      }
      return 1;
    }
    case WM_KEYDOWN: {
      const uint32_t code = keyCodes.Press(static_cast<uint32_t>(wParam), IsExtended(lParam), NumLockOn());
      PostGlobal(RAW_INPUT_MESSAGE_CLASS, kRawKeyDown, MessageValue::FromInt(AsValue(code)));
      return 1;
    }
    case WM_KEYUP: {
      const uint32_t code = keyCodes.Release(static_cast<uint32_t>(wParam), IsExtended(lParam), NumLockOn());
      PostGlobal(RAW_INPUT_MESSAGE_CLASS, kRawKeyUp, MessageValue::FromInt(AsValue(code)), ShiftValue());
      return 1;
    }
    // The result is dropped, since a command has no character to post.
    case kCommandMessage: HandleGameKeys(kCommandMessage, static_cast<uint32_t>(wParam)); return 0;
    default: return 0;
  }
}

int MouseCallback(uint32_t message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      // The window message number doubles as the bus message, and lParam keeps its packing of x in
      // the low word and y in the high word.
      PostGlobal(RAW_INPUT_MESSAGE_CLASS, static_cast<int32_t>(message),
                 MessageValue::FromInt(static_cast<int32_t>(lParam)));
      return 1;
    default: return 0;
  }
}
