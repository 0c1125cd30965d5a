// The stick of the arrow keys. A press moves the stick a step, and a step
// the same way grows a deflection by half; while the key is held the stick
// keeps moving toward full deflection, and with neither key of an axis held
// it returns to the centre. Holding and centring follow the frame time, so
// the keys fly alike at any pass rate: a held key gives full deflection in
// two thirds of a second, and a full deflection is back at the centre about
// half a second after the key is let go. Without a joystick the keys' roll
// stick also steers the wheels on the ground.

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "sim/plane/control_input.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
constexpr int32_t kAutopilotOffMessage = 3;

constexpr float kPressStep = 0.1f;      // stick moved by a press
constexpr float kPressGrowth = 1.5f;    // a deflection the same way grows by this before the step
constexpr float kHeldRate = 1.5f;      // stick per second toward full deflection while held
constexpr float kCentringTime = 0.15f;  // s: the return to the centre slows as the stick nears it...
constexpr float kCentringRate = 0.3f;   // ...and this rate (stick per second) ends it at the centre

bool IsStickKey(int32_t key) { return key >= kKeyLeft && key <= kKeyDown; }

int32_t HeldBit(int32_t key) { return 1 << (key - kKeyLeft); }

bool IsHeld(const CPlaneObject& plane, int32_t key) { return (plane.HeldStickKeys & HeldBit(key)) != 0; }

// -1, 0 or +1: the way the held keys of an axis push its stick.
float HeldDirection(const CPlaneObject& plane, int32_t minusKey, int32_t plusKey) {
  return float(int32_t(IsHeld(plane, plusKey)) - int32_t(IsHeld(plane, minusKey)));
}

float Centred(float stick, float dt) {
  const float decayed = stick * std::exp(-dt / kCentringTime);
  const float rest = kCentringRate * dt;
  if (decayed > rest) return decayed - rest;
  if (decayed < -rest) return decayed + rest;
  return 0.0f;
}

float Moved(float stick, float direction, float dt, bool centre) {
  if (direction != 0) return std::clamp(stick + direction * kHeldRate * dt, -1.0f, 1.0f);
  return centre ? Centred(stick, dt) : stick;
}

void StepStick(float& stick, float direction) {
  const float k = stick * direction > 0 ? kPressGrowth : 1.0f;
  stick = std::clamp(stick * k + kPressStep * direction, -1.0f, 1.0f);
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
  if (key == kKeyLeft || key == kKeyRight) StepStick(plane.fStickX, key == kKeyRight ? 1.0f : -1.0f);
  else StepStick(plane.fStickY, key == kKeyDown ? 1.0f : -1.0f);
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
  plane.fStickX = Moved(plane.fStickX, HeldDirection(plane, kKeyLeft, kKeyRight), dt, centre);
  plane.fStickY = Moved(plane.fStickY, HeldDirection(plane, kKeyUp, kKeyDown), dt, centre);
  SteerWheelsByRollStick(plane);
}
