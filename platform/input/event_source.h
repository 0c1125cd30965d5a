#pragma once
// The event source of the main loop: SDL events and the input script turned
// into the window messages the shell's window procedure handles. The loop
// takes one message per pass; an SDL event that stands for several messages
// (typed text, a scripted click) is queued and handed out over the next
// passes, in order.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/input/input_script.h"
#include "platform/input/window_messages.h"

namespace platform {

// Start and end of each main-loop pass: the pass counter (the first pass is 1),
// the fixed-step clock, the script events due at this pass; at the end the
// pass's picture is shown and captured.
uint64_t BeginMainLoopPass();
void EndMainLoopPass();
uint64_t CurrentPass();

// After a pass: when the pass took no message and presented no picture, and
// the run rests on idle passes (platform/window/idle_rest.h), waits up to one
// display refresh for the next event. True when it waited.
bool RestAfterIdlePass();

// Takes the next message. Without a queued message it polls one SDL event; with
// waitMs > 0 it waits up to that long for one (never headless). After
// KELVO_MAX_FRAMES passes it answers WM_QUIT.
bool PeekWindowMessage(WindowMessage& message, uint32_t waitMs = 0);

// Queues a message behind those already waiting.
void PostWindowMessage(const WindowMessage& message);

// Key state as of the messages taken so far: bit 15 set (negative) while the
// key is down; bit 0 the toggle state of Caps Lock and Num Lock.
int16_t GetKeyState(int virtualKey);

// The mouse position in the window's client area as of the messages taken so
// far (0, 0 before the first).
void GetCursorPosition(int& x, int& y);

// Loads KELVO_INPUT_SCRIPT when set; false with a message for a bad script.
bool LoadInputScriptFromSettings(std::string& error);
void SetInputScript(InputScript script);
bool HasInputScript();

// The joystick state a script's joy lines have set, from their pass on.
struct ScriptedJoystick {
  uint32_t x = 32767, y = 32767, buttons = 0, pov = 65535;
};
std::optional<ScriptedJoystick> GetScriptedJoystick();

// Test control: forget queued messages, script, key state and the pass count;
// set the pass limit (nullopt: none).
void ResetEventSource();
void SetMaxPasses(std::optional<uint64_t> maxPasses);

}  // namespace platform
