/*
 * Turns a key-down message into a WM_COMMAND message by looking up its key and the current
 * modifier keys in a fixed table. Without a match the output message is left untouched.
 */
#include "shell/accelerators.h"

#include <array>

#include "platform/input/event_source.h"

namespace {

using namespace platform;

struct Accelerator {
  int virtualKey;
  bool control;
  bool alt;
  uint16_t command;
};

constexpr std::array<Accelerator, 13> kAppAccel = {{
    {VK_ESCAPE, false, false, 2},
    {VK_RETURN, false, true, 7},
    {VK_NEXT, false, true, 8},
    {VK_PRIOR, false, true, 9},
    {VK_TAB, false, false, 10},
    {'O', true, false, 17},
    {'L', true, false, 18},
    {'P', true, false, 20},
    {'W', true, false, 21},
    {'S', true, false, 22},
    {'D', true, false, 24},
    {'F', true, false, 25},
    {'A', true, false, 26},
}};

// Accelerator commands carry 1 in the high word of wParam.
constexpr WPARAM kFromAccelerator = WPARAM(1) << 16;

// The high bit of GetKeyState marks a key that is down, which makes the result negative.
bool KeyDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace

bool TranslateAccelerator(const WindowMessage& message, WindowMessage& command) {
  // Windows reports keys pressed together with Alt as WM_SYSKEYDOWN, so the Alt entries depend on
  // the second message.
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  bool shift = KeyDown(VK_SHIFT);
  bool control = KeyDown(VK_CONTROL);
  bool alt = KeyDown(VK_MENU);
  for (const Accelerator& entry : kAppAccel) {
    if (message.wParam != static_cast<WPARAM>(entry.virtualKey)) continue;
    if (shift || control != entry.control || alt != entry.alt) continue;
    // Alt+Enter, command 7, gives a wParam of 0x10007.
    command = {WM_COMMAND, kFromAccelerator | entry.command, 0};
    return true;
  }
  return false;
}
