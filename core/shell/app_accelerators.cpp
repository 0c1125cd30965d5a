/*
 * Looks a key press up in a fixed table by key code and exact modifier set.
 */
#include "core/shell/app_accelerators.h"

#include "core/shell/keypad_translation.h"

namespace {

struct Accelerator {
  uint32_t code;
  uint32_t modifiers;
  uint32_t command;
};

constexpr Accelerator kAppAccel[] = {
    {vk::kEscape, 0, kCommandExitGame},
    {vk::kReturn, kAccelAlt, kCommandToggleWindow},
    {vk::kNext, kAccelAlt, 8},
    {vk::kPrior, kAccelAlt, 9},
    {vk::kTab, 0, 10},
    {'O', kAccelControl, 17},
    {'L', kAccelControl, 18},
    {'P', kAccelControl, 20},
    {'W', kAccelControl, 21},
    {'S', kAccelControl, 22},
    {'D', kAccelControl, 24},
    {'F', kAccelControl, 25},
    {'A', kAccelControl, 26},
};

}  // namespace

uint32_t TranslateAppAccelerator(uint32_t code, uint32_t modifiers) {
  // Bits other than Shift, Control and Alt are dropped before the comparison. Alt+Enter gives 7,
  // while Ctrl+Alt+Enter equals no entry and gives 0.
  const uint32_t held = modifiers & (kAccelShift | kAccelControl | kAccelAlt);
  for (const Accelerator& entry : kAppAccel) {
    if (entry.code == code && entry.modifiers == held) return entry.command;
  }
  return 0;
}
