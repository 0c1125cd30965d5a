/*
 * Translates an SDL key into a Windows virtual-key code and its extended flag. Letters, digits and
 * punctuation are looked up by symbol, which follows the keyboard layout; the remaining keys go by
 * scancode, their physical position. Each helper covers one group and returns code 0 for a key
 * outside it, which lets the main function try them in turn.
 */
#include "platform/input/virtual_keys.h"

#include <initializer_list>

#include "platform/input/window_messages.h"

namespace platform {
namespace {

// Keypad digits 0..9 with Num Lock off: the cursor-block codes, not extended.
constexpr int kKeypadCursorCodes[10] = {VK_INSERT, VK_END,  VK_DOWN, VK_NEXT, VK_LEFT,
                                        VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR};

// Spelled out case by case because SDL numbers keypad 0 after keypad 9, so subtracting the first
// scancode would not give the digit.
int KeypadDigit(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_KP_0: return 0;
    case SDL_SCANCODE_KP_1: return 1;
    case SDL_SCANCODE_KP_2: return 2;
    case SDL_SCANCODE_KP_3: return 3;
    case SDL_SCANCODE_KP_4: return 4;
    case SDL_SCANCODE_KP_5: return 5;
    case SDL_SCANCODE_KP_6: return 6;
    case SDL_SCANCODE_KP_7: return 7;
    case SDL_SCANCODE_KP_8: return 8;
    case SDL_SCANCODE_KP_9: return 9;
    default: return -1;
  }
}

VirtualKey Extended(int code) { return {code, true}; }
VirtualKey Plain(int code) { return {code, false}; }

VirtualKey KeypadKey(SDL_Scancode scancode, bool numLockOn) {
  int digit = KeypadDigit(scancode);
  // Keypad 7 gives 0x67 with Num Lock on and VK_HOME with it off. The table is indexed by the
  // digit, so its order must stay 0 to 9.
  if (digit >= 0) return Plain(numLockOn ? VK_NUMPAD0 + digit : kKeypadCursorCodes[digit]);
  switch (scancode) {
    case SDL_SCANCODE_KP_PERIOD: return Plain(numLockOn ? VK_DECIMAL : VK_DELETE);
    // The extended flag is all that separates this key from the main Return key, which has the
    // same code.
    case SDL_SCANCODE_KP_ENTER: return Extended(VK_RETURN);
    case SDL_SCANCODE_KP_DIVIDE: return Extended(VK_DIVIDE);
    case SDL_SCANCODE_KP_MULTIPLY: return Plain(VK_MULTIPLY);
    case SDL_SCANCODE_KP_MINUS: return Plain(VK_SUBTRACT);
    case SDL_SCANCODE_KP_PLUS: return Plain(VK_ADD);
    default: return {};
  }
}

// These share their codes with the keypad when Num Lock is off; the extended flag keeps the two
// apart.
VirtualKey CursorBlockKey(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_UP: return Extended(VK_UP);
    case SDL_SCANCODE_DOWN: return Extended(VK_DOWN);
    case SDL_SCANCODE_LEFT: return Extended(VK_LEFT);
    case SDL_SCANCODE_RIGHT: return Extended(VK_RIGHT);
    case SDL_SCANCODE_HOME: return Extended(VK_HOME);
    case SDL_SCANCODE_END: return Extended(VK_END);
    case SDL_SCANCODE_PAGEUP: return Extended(VK_PRIOR);
    case SDL_SCANCODE_PAGEDOWN: return Extended(VK_NEXT);
    case SDL_SCANCODE_INSERT: return Extended(VK_INSERT);
    case SDL_SCANCODE_DELETE: return Extended(VK_DELETE);
    default: return {};
  }
}

VirtualKey ControlKey(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE: return Plain(VK_ESCAPE);
    case SDL_SCANCODE_RETURN: return Plain(VK_RETURN);
    case SDL_SCANCODE_BACKSPACE: return Plain(VK_BACK);
    case SDL_SCANCODE_TAB: return Plain(VK_TAB);
    case SDL_SCANCODE_SPACE: return Plain(VK_SPACE);
    case SDL_SCANCODE_LSHIFT: return Plain(VK_SHIFT);
    // Both Shift keys give the same result, whereas the right Ctrl and Alt differ from the left by
    // the extended flag.
    case SDL_SCANCODE_RSHIFT: return Plain(VK_SHIFT);
    case SDL_SCANCODE_LCTRL: return Plain(VK_CONTROL);
    case SDL_SCANCODE_RCTRL: return Extended(VK_CONTROL);
    case SDL_SCANCODE_LALT: return Plain(VK_MENU);
    case SDL_SCANCODE_RALT: return Extended(VK_MENU);
    case SDL_SCANCODE_CAPSLOCK: return Plain(VK_CAPITAL);
    case SDL_SCANCODE_NUMLOCKCLEAR: return Extended(VK_NUMLOCK);
    case SDL_SCANCODE_SCROLLLOCK: return Plain(VK_SCROLL);
    case SDL_SCANCODE_PAUSE: return Plain(VK_PAUSE);
    case SDL_SCANCODE_PRINTSCREEN: return Extended(VK_SNAPSHOT);
    default: return {};
  }
}

// Takes the symbol rather than the scancode, so a key gives the code of the character its layout
// puts there.
VirtualKey PunctuationKey(SDL_Keycode symbol) {
  switch (symbol) {
    case SDLK_SEMICOLON: return Plain(VK_OEM_1);
    case SDLK_EQUALS: return Plain(VK_OEM_PLUS);
    case SDLK_COMMA: return Plain(VK_OEM_COMMA);
    case SDLK_MINUS: return Plain(VK_OEM_MINUS);
    case SDLK_PERIOD: return Plain(VK_OEM_PERIOD);
    case SDLK_SLASH: return Plain(VK_OEM_2);
    case SDLK_BACKQUOTE: return Plain(VK_OEM_3);
    case SDLK_LEFTBRACKET: return Plain(VK_OEM_4);
    case SDLK_BACKSLASH: return Plain(VK_OEM_5);
    case SDLK_RIGHTBRACKET: return Plain(VK_OEM_6);
    case SDLK_QUOTE: return Plain(VK_OEM_7);
    default: return {};
  }
}

}  // namespace

VirtualKey VirtualKeyFromSdl(const SDL_Keysym& key, bool numLockOn) {
  // Letters and digits follow the keyboard layout, as virtual keys do.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return Plain('A' + (key.sym - SDLK_a));
  // Keypad digits have symbols of their own in SDL, so they do not match here and still reach the
  // Num Lock choice below.
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return Plain('0' + (key.sym - SDLK_0));
  if (key.scancode >= SDL_SCANCODE_F1 && key.scancode <= SDL_SCANCODE_F12) {
    // Relies on SDL numbering F1 to F12 in a row: F3 gives 0x70 + 2 = 0x72.
    return Plain(VK_F1 + (key.scancode - SDL_SCANCODE_F1));
  }
  // All four lookups run before the loop starts, and the first non-zero code wins. A key added to
  // two groups would take its result from the earlier one.
  for (VirtualKey found : {KeypadKey(key.scancode, numLockOn), CursorBlockKey(key.scancode),
                           ControlKey(key.scancode), PunctuationKey(key.sym)}) {
    if (found.code != 0) return found;
  }
  return {};
}

}  // namespace platform
