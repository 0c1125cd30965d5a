#pragma once
// The accelerator table "AppAccel": key combinations that become window
// commands instead of key messages, so they never reach the bus. Only Esc
// (command 2, the exit-game prompt) and Alt+Enter (command 7, the window
// toggle in programmer mode) act; the others only keep their keys off the bus.

#include <cstdint>

// Modifier bits of an accelerator entry and of the keyboard state.
constexpr uint32_t kAccelShift = 0x04;
constexpr uint32_t kAccelControl = 0x08;
constexpr uint32_t kAccelAlt = 0x10;

constexpr uint32_t kCommandExitGame = 2;
constexpr uint32_t kCommandToggleWindow = 7;

// The command of a key press with the given modifier bits, or 0 when the
// table does not take it. Modifiers must match the entry exactly.
uint32_t TranslateAppAccelerator(uint32_t code, uint32_t modifiers);
