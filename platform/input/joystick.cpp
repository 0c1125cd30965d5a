/*
 * Answers capability and position queries for one joystick, either from the input script or from a
 * real SDL stick. Both queries check first for the no-joystick setting, then for a script, and
 * only then open the hardware. The opened stick is kept in shared state between calls, so either
 * query may come first.
 */
#include "platform/input/joystick.h"

#include <SDL.h>

#include "platform/input/event_source.h"
#include "platform/window/run_settings.h"

namespace platform {
namespace {

struct JoystickState {
  bool bSubsystemUp = false;
  SDL_Joystick* pStick = nullptr;
};

JoystickState& State() {
  static JoystickState state;
  return state;
}

// Reuses the stick while it is attached. After an unplug the old handle is closed and device 0 is
// opened afresh; a failed attempt leaves null, so the next query tries again.
SDL_Joystick* OpenStick() {
  JoystickState& state = State();
  if (state.pStick && SDL_JoystickGetAttached(state.pStick)) return state.pStick;
  CloseJoystick();
  if (!state.bSubsystemUp) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return nullptr;
    state.bSubsystemUp = true;
  }
  if (SDL_NumJoysticks() < 1) return nullptr;
  state.pStick = SDL_JoystickOpen(0);
  return state.pStick;
}

JoystickPosition ScriptedPosition() {
  JoystickPosition position;
  // Until the script has given a joystick state, the defaults stand: centred, no buttons.
  if (std::optional<ScriptedJoystick> scripted = GetScriptedJoystick()) {
    position.dwXpos = scripted->x;
    position.dwYpos = scripted->y;
    position.dwButtons = scripted->buttons;
    position.dwPOV = scripted->pov;
  }
  return position;
}

JoystickCaps ScriptedCaps() {
  JoystickCaps caps;
  caps.wCaps = kJoyCapsHasPov;
  caps.wNumAxes = 2;
  caps.wNumButtons = 32;
  return caps;
}

}  // namespace

// Shifts the signed range up: -32768 becomes 0, 0 becomes 32768 and 32767 becomes 65535.
uint32_t ScaleJoystickAxis(int16_t value) { return static_cast<uint32_t>(int32_t{value} + 32768); }

// Clockwise from up in steps of 4500. Centred and impossible combinations, such as up with down,
// both give the centred value.
uint32_t HatToPov(uint8_t hat) {
  switch (hat) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return kJoyPovCentred;
  }
}

bool GetJoystickCaps(JoystickCaps& caps) {
  if (GetRunSettings().noJoystick) return false;
  if (HasInputScript()) {
    caps = ScriptedCaps();
    return true;
  }
  SDL_Joystick* stick = OpenStick();
  if (!stick) return false;
  int axes = SDL_JoystickNumAxes(stick);
  int buttons = SDL_JoystickNumButtons(stick);
  caps = JoystickCaps{};
  // SDL reports an error as a negative count, which must not turn into a huge unsigned one.
  caps.wNumAxes = axes > 0 ? static_cast<uint32_t>(axes) : 0;
  caps.wNumButtons = buttons > 0 ? static_cast<uint32_t>(buttons) : 0;
  if (axes >= 3) caps.wCaps |= kJoyCapsHasZ;
  if (axes >= 4) caps.wCaps |= kJoyCapsHasR;
  if (SDL_JoystickNumHats(stick) > 0) caps.wCaps |= kJoyCapsHasPov;
  return true;
}

bool GetJoystickPosition(JoystickPosition& position) {
  if (GetRunSettings().noJoystick) return false;
  if (HasInputScript()) {
    position = ScriptedPosition();
    return true;
  }
  SDL_Joystick* stick = OpenStick();
  if (!stick) return false;
  // SDL's getters return stored state, so it is refreshed before they are read.
  SDL_JoystickUpdate();
  int axes = SDL_JoystickNumAxes(stick);
  auto axis = [&](int index) {
    // An axis the stick lacks reads as centred.
    return index < axes ? ScaleJoystickAxis(SDL_JoystickGetAxis(stick, index)) : kJoyAxisCentre;
  };
  position.dwXpos = axis(0);
  position.dwYpos = axis(1);
  position.dwZpos = axis(2);
  position.dwRpos = axis(3);
  position.dwButtons = 0;
  int buttons = SDL_JoystickNumButtons(stick);
  // The mask has 32 bits; shifting by more would be undefined, so further buttons are ignored.
  for (int button = 0; button < buttons && button < 32; ++button) {
    if (SDL_JoystickGetButton(stick, button)) position.dwButtons |= 1u << button;
  }
  position.dwPOV = SDL_JoystickNumHats(stick) > 0 ? HatToPov(SDL_JoystickGetHat(stick, 0)) : kJoyPovCentred;
  return true;
}

void CloseJoystick() {
  JoystickState& state = State();
  if (state.pStick) SDL_JoystickClose(state.pStick);
  // Cleared so that a second close does nothing. The SDL subsystem stays up for the next opening.
  state.pStick = nullptr;
}

}  // namespace platform
