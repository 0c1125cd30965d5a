#pragma once
// Joystick 0 as the multimedia joystick calls report it: axes 0..65535, the
// point-of-view hat in hundredths of a degree (65535 when centred), buttons as
// a bit mask. The stick is SDL's joystick 0. A run with an input script
// never reads a real stick, so it stays reproducible: its joystick 0 is a
// two-axis stick with a hat and 32 buttons, centred until the script's "joy"
// lines move it. A run with KELVO_NO_JOYSTICK=1 has no joystick at all, so a
// script flies by the keyboard as a player without a stick does.

#include <cstdint>

namespace platform {

// Capability bits of JoystickCaps::wCaps.
constexpr uint32_t kJoyCapsHasZ = 0x1;
constexpr uint32_t kJoyCapsHasR = 0x2;
constexpr uint32_t kJoyCapsHasPov = 0x10;

constexpr uint32_t kJoyPovCentred = 65535;
constexpr uint32_t kJoyAxisCentre = 32767;

struct JoystickCaps {
  uint32_t wCaps = 0;
  uint32_t wNumAxes = 0;
  uint32_t wNumButtons = 0;
};

struct JoystickPosition {
  uint32_t dwXpos = kJoyAxisCentre;
  uint32_t dwYpos = kJoyAxisCentre;
  uint32_t dwZpos = kJoyAxisCentre;
  uint32_t dwRpos = kJoyAxisCentre;
  uint32_t dwButtons = 0;
  uint32_t dwPOV = kJoyPovCentred;
};

// The capabilities of joystick 0 (opening it); false when there is none.
bool GetJoystickCaps(JoystickCaps& caps);

// The current state of joystick 0; false when it cannot be read.
bool GetJoystickPosition(JoystickPosition& position);

// Closes joystick 0 (a later call opens it again, e.g. after a stick was
// plugged in or a test attached a virtual one).
void CloseJoystick();

// The SDL axis value (-32768..32767) on the multimedia range 0..65535.
uint32_t ScaleJoystickAxis(int16_t value);

// An SDL hat value (SDL_HAT_* bits) in hundredths of a degree, 65535 centred.
uint32_t HatToPov(uint8_t hat);

}  // namespace platform
