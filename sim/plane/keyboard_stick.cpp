// The stick of the arrow keys. A press moves the stick a step its way (from
// the centre when it leaned the other way), so that a tap gives a small
// deflection whatever its length and quick taps build on each other. While
// the key is held the stick moves on toward full deflection, slowly at
// first and faster the longer the key is held, so a short hold makes a fine
// correction and a long one a full roll or pull: full deflection after
// 1.2 s. With neither key of an axis held the stick returns to the centre,
// a full deflection in about half a second. Each motion is solved over the
// frame time rather than stepped, so the keys fly alike at any pass rate.
// Without a joystick the keys' roll stick also steers the wheels on the
// ground.

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "sim/plane/control_input.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
constexpr int32_t kAutopilotOffMessage = 3;

constexpr float kPressStep = 0.3f;  // stick moved by a press
constexpr float kFullAfter = 1.2f;  // s a key is held from the centre to full deflection
// Stick per second per second while held: the stick is kPressStep plus
// half this times the square of the time held.
constexpr float kHeldAcceleration = 2 * (1 - kPressStep) / (kFullAfter * kFullAfter);
constexpr float kCentringTime = 0.15f;  // s: the return to the centre slows as the stick nears it...
constexpr float kCentringRate = 0.3f;   // ...and this rate (stick per second) ends it at the centre

bool IsStickKey(int32_t key) { return key >= kKeyLeft && key <= kKeyDown; }

bool IsRollKey(int32_t key) { return key == kKeyLeft || key == kKeyRight; }

int32_t HeldBit(int32_t key) { return 1 << (key - kKeyLeft); }

bool IsHeld(const CPlaneObject& plane, int32_t key) { return (plane.HeldStickKeys & HeldBit(key)) != 0; }

// -1, 0 or +1: the way the held keys of an axis push its stick.
float HeldDirection(const CPlaneObject& plane, int32_t minusKey, int32_t plusKey) {
  return float(int32_t(IsHeld(plane, plusKey)) - int32_t(IsHeld(plane, minusKey)));
}

// The stick's distance from the centre falls at 1/kCentringTime of itself
// plus kCentringRate a second; this is that fall over dt, solved exactly.
float Centred(float stick, float dt) {
  const float tail = kCentringRate * kCentringTime;
  const float distance = (std::fabs(stick) + tail) * std::exp(-dt / kCentringTime) - tail;
  return distance > 0 ? std::copysign(distance, stick) : 0.0f;
}

// The travel of a held key's stick from heldTime to heldTime + dt.
float HeldTravel(float heldTime, float dt) {
  const float end = heldTime + dt;
  return 0.5f * kHeldAcceleration * (end * end - heldTime * heldTime);
}

void MoveAxis(float& stick, float& heldTime, float direction, float dt, bool centre) {
  if (direction != 0) {
    stick = std::clamp(stick + direction * HeldTravel(heldTime, dt), -1.0f, 1.0f);
    heldTime += dt;
  } else if (centre) {
    stick = Centred(stick, dt);
  }
}

void StepStick(float& stick, float& heldTime, float direction) {
  const float leaning = std::max(stick * direction, 0.0f);
  stick = direction * std::min(leaning + kPressStep, 1.0f);
  heldTime = 0;
}

// The wheels steer by the rudder alone. Without a joystick, and with the
// rudder set to follow the roll stick (no rudder axis), the rudder takes
// half the keys' roll stick on the ground, as a joystick's rudder message
// gives it, so that the arrow keys steer there; in the air the keys keep
// flying by the ailerons alone.
void SteerWheelsByRollStick(CPlaneObject& plane) {
  const CGame& game = *plane.pGame;
  if (game.bJoystickPresent || game.bRudderAxis || !plane.bOnGround) return;
  plane.fRudder = 0.5f * plane.fStickX;
}

}  // namespace

void PressStickKey(CPlaneObject& plane, int32_t key) {
  if (!IsStickKey(key) || IsHeld(plane, key)) return;
  plane.HeldStickKeys |= HeldBit(key);
  if (IsRollKey(key)) StepStick(plane.fStickX, plane.fRollKeyHeldTime, key == kKeyRight ? 1.0f : -1.0f);
  else StepStick(plane.fStickY, plane.fPitchKeyHeldTime, key == kKeyDown ? 1.0f : -1.0f);
  if (plane.fAutopilot > 0) {
    plane.fAutopilot = 0;
    QueueMessage(plane, kAutopilotOffMessage);
  }
}

void ReleaseStickKey(CPlaneObject& plane, int32_t key) {
  if (IsStickKey(key)) plane.HeldStickKeys &= ~HeldBit(key);
}

void MoveKeyboardStick(CPlaneObject& plane, float dt) {
  const bool centre = !plane.bAltitudeHold;
  MoveAxis(plane.fStickX, plane.fRollKeyHeldTime, HeldDirection(plane, kKeyLeft, kKeyRight), dt, centre);
  MoveAxis(plane.fStickY, plane.fPitchKeyHeldTime, HeldDirection(plane, kKeyUp, kKeyDown), dt, centre);
  SteerWheelsByRollStick(plane);
}
