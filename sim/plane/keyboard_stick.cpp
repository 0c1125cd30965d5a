// The stick of the arrow keys. A stick deflection turns an aircraft at a
// rate that differs by type and grows with speed (a full roll stick rolls
// the same fighter about four times as fast at 900 ft/s as at 250), so in
// the air a held key asks for a rate of turn rather than a deflection: Left
// or Right for a roll rate that grows from 11 to 40 degrees a second over
// the first 0.8 s of the hold, Up or Down for the nose to move faster than
// it moved as the key went down, by 3.3 degrees a second at first and 5
// after 0.3 s (so a tap moves the nose by a little); but the rate built on
// is for a pull at least and for a push at most that of a steady level turn
// at the aircraft's bank, so a pull in a turn tightens it and raises the
// nose however slowly it turned before, while a push lowers a nose that
// flaps going down lift. Each frame the stick is
// set from the rate asked for, the rate the aircraft turns at and a rough
// figure for how fast it answers the stick at its speed; the difference
// between those last two is made up over time. A held key never moves the
// stick past the centre against itself. So the keys fly alike in
// every type, at every speed and at any pass rate. Presses that follow each
// other within a quarter of a second count as one hold with gaps, so quick
// taps build on each other as a hold does. When a roll key is let go the
// stick stops the roll (for half a second it asks for none) and then
// returns to the centre; the pitch stick returns at once, the aircraft's
// own stability stopping the nose. On the ground and under the altitude
// hold, where the aircraft does not answer the stick by turning, a press
// moves the stick a step its way (from the centre when it leaned the other
// way) and a held key moves it on toward full deflection, faster the longer
// it is held, full after 1.2 s. With neither key of an axis held the stick
// returns to the centre, a full deflection in about half a second (under the
// altitude hold it stays). Without a joystick the keys' roll stick also
// steers the wheels on the ground, by the rudder. While the instructor holds the controls
// (the input locked, as for the joystick) the keys move nothing.

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/units.h"
#include "platform/input/window_messages.h"
#include "sim/plane/control_input.h"
#include "sim/plane/key_rate_laws.h"
#include "sim/plane/overlay_map.h"
#include "sim/plane/plane_object.h"

namespace {

using platform::VK_LEFT, platform::VK_UP, platform::VK_RIGHT, platform::VK_DOWN;
// The arrow keys' codes stand in a row, Left, Up, Right, Down; each has its
// bit of the held keys.
static_assert(VK_UP == VK_LEFT + 1 && VK_RIGHT == VK_LEFT + 2 && VK_DOWN == VK_LEFT + 3);

using KeyAxis = CPlaneObject::KeyStickAxis;

constexpr float kTapGap = 0.25f;  // s: a press this soon after the last one's release goes on with its hold
constexpr float kRateSmoothing = 0.3f;  // s: the time constant that smooths an axis's rate
constexpr float kKeyShareTime = 0.08f;  // s: the time constant of a key's share of being held
constexpr float kLeastTurnCosine = 0.25f;  // banks past about 75 degrees count as 75 for the turn's pitch rate

// Roll rate (rad/s) for a full roll command at a speed (ft/s): about 0.3
// degrees a second per ft/s, within 60 and 200 degrees a second.
float RollPerCommand(float speed) {
  return std::clamp(0.3f * speed, 60.0f, 200.0f) * kDegreesToRadians;
}

// Pitch rate (rad/s) for a full pitch command.
float PitchPerCommand(float speed) {
  (void)speed;
  return 20 * kDegreesToRadians;
}

// The nose's pitch rate (rad/s) in a steady level turn at the aircraft's
// bank and speed: the turn's rate g tan(bank) / speed seen about the wings'
// axis, g sin(bank) tan(bank) / speed. None wings level or past the
// vertical, where no level turn exists.
float SteadyTurnPitchRate(const CPlaneObject& plane) {
  float roll, pitch, heading;
  plane.GetAttitude(roll, pitch, heading);
  const float cosine = std::cos(roll);
  if (cosine <= 0 || plane.fSpeed <= 0) return 0;
  const float sine = std::sin(roll);
  return kGravity * sine * sine / (std::max(cosine, kLeastTurnCosine) * plane.fSpeed);
}

// The stick of the arrow keys on the ground and under the altitude hold.
constexpr float kPressStep = 0.3f;  // stick moved by a press
constexpr float kFullAfter = 1.2f;  // s a key is held from the centre to full deflection
// Stick per second per second while held: the stick is kPressStep plus
// half this times the square of the time held.
constexpr float kHeldAcceleration = 2 * (1 - kPressStep) / (kFullAfter * kFullAfter);
constexpr float kCentringTime = 0.15f;  // s: the return to the centre slows as the stick nears it...
constexpr float kCentringRate = 0.3f;   // ...and this rate (stick per second) ends it at the centre
constexpr float kCentredWithin = 0.6f;  // s: a full deflection is back at the centre by then

bool IsStickKey(int32_t key) { return key >= VK_LEFT && key <= VK_DOWN; }

bool IsRollKey(int32_t key) { return key == VK_LEFT || key == VK_RIGHT; }

int32_t HeldBit(int32_t key) { return 1 << (key - VK_LEFT); }

bool IsHeld(const CPlaneObject& plane, int32_t key) { return (plane.HeldStickKeys & HeldBit(key)) != 0; }

// -1, 0 or +1: the way the held keys of an axis push its stick.
float HeldDirection(const CPlaneObject& plane, int32_t minusKey, int32_t plusKey) {
  return float(int32_t(IsHeld(plane, plusKey)) - int32_t(IsHeld(plane, minusKey)));
}

// Where the aircraft does not turn by the stick, the keys move the stick
// itself.
bool KeysMoveStick(const CPlaneObject& plane) { return plane.bOnGround || plane.bAltitudeHold; }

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

void MoveStick(float& stick, const KeyAxis& axis, float direction, float dt, bool centre) {
  if (direction != 0) {
    stick = std::clamp(stick + direction * HeldTravel(axis.fHeldTime, dt), -1.0f, 1.0f);
  } else if (centre) {
    stick = Centred(stick, dt);
  }
}

void StepStick(float& stick, float direction) {
  const float leaning = std::max(stick * direction, 0.0f);
  stick = direction * std::min(leaning + kPressStep, 1.0f);
}

// The aircraft's controls take the stick's deflection times its size.
float CommandOf(float stick) { return stick * std::fabs(stick); }

float StickFor(float command) {
  const float c = std::clamp(command, -1.0f, 1.0f);
  return std::copysign(std::sqrt(std::fabs(c)), c);
}

// What the keys ask of an axis over one pass, as the mean over the pass of
// the key's share of being held and the time it has been held at the
// pass's middle: a long pass asks for what the short passes covering the
// same time would ask for together, not for what the key asks at its end.
struct PassAsk {
  float share, heldTime;
};

// The key's share of being held follows it with a time constant, solved
// exactly over the pass; returns the pass's ask.
PassAsk AdvanceKeyShare(KeyAxis& axis, float direction, float dt) {
  const float held = std::fabs(direction);
  const float start = axis.fKeyShare;
  const float decay = std::exp(-dt / kKeyShareTime);
  axis.fKeyShare = held + (start - held) * decay;
  const float meanShare = dt > 0 ? held + (start - held) * (1 - decay) * kKeyShareTime / dt : start;
  return {meanShare, axis.fHeldTime + 0.5f * dt * held};
}

// The rate asked for follows the share of the last moments the key was
// held, so that quick taps ask for about that share of a hold's rate and a
// let-go key stops asking within a tenth of a second.
float AskedRate(const KeyAxis& axis, const RateLaw& law, const PassAsk& ask) {
  return axis.fBaseRate + axis.fDirection * ask.share * HeldRate(law, ask.heldTime);
}

// The proportional answer to a difference, for a pass of dt. The stick is
// set once a pass from the rate at the pass's start; an aircraft that
// answers its stick within a few hundredths of a second (a swept-wing jet
// fast) has settled to it long before a pass of a tenth of a second ends,
// and a whole correction each such pass swings the roll to and fro. So
// passes longer than kLongestFullAnswer answer in proportion shorter.
constexpr float kLongestFullAnswer = 0.06f;  // s

float Proportional(const RateLaw& law, float dt) {
  return dt > kLongestFullAnswer ? law.proportional * kLongestFullAnswer / dt : law.proportional;
}

// Sets the stick for the rate asked for: what the aircraft's answer to the
// stick at its speed (perCommand, rad/s for a full command) says it takes,
// and the integral that makes up for where that figure is wrong.
void FlyAxis(float& stick, KeyAxis& axis, const RateLaw& law, float direction, const PassAsk& ask, float rate,
             float perCommand, float dt) {
  if (direction == 0 && axis.fReleasedTime >= law.stopTime) {
    axis.bFlying = 0;
    stick = Centred(stick, dt);
    return;
  }
  const float asked = AskedRate(axis, law, ask);
  const float proportional = Proportional(law, dt);
  const float error = asked - rate;
  const float lead = (asked - axis.fBaseRate + proportional * error) / perCommand;
  // The integral takes over the stick as it stands, less the part of the
  // lead that the key does not ask for, so that the key's own command is
  // added to the stick whole. (Taking over the whole stick cancelled that
  // command as the key went down, the more the longer the pass.)
  if (!axis.bFlying) {
    axis.fIntegral = CommandOf(stick) - proportional * (axis.fBaseRate - rate) / perCommand;
    axis.bFlying = 1;
  }
  axis.fIntegral = std::clamp(axis.fIntegral + law.integral * error / perCommand * dt, -1.0f, 1.0f);
  // A held key never moves the stick against itself; the integral stops
  // where the stick would cross the centre.
  if (direction != 0 && (lead + axis.fIntegral) * direction < 0) axis.fIntegral = -lead;
  stick = StickFor(lead + axis.fIntegral);
}

void MoveAxis(CPlaneObject& plane, float& stick, KeyAxis& axis, const RateLaw& law, float direction, float rate,
              float perCommand, float dt) {
  axis.fSmoothedRate += (rate - axis.fSmoothedRate) * (1 - std::exp(-dt / kRateSmoothing));
  const PassAsk ask = AdvanceKeyShare(axis, direction, dt);
  if (KeysMoveStick(plane)) {
    axis.bFlying = 0;
    MoveStick(stick, axis, direction, dt, !plane.bAltitudeHold);
  } else {
    FlyAxis(stick, axis, law, direction, ask, rate, perCommand, dt);
  }
  if (direction != 0) {
    axis.fHeldTime += dt;
    axis.fReleasedTime = 0;
  } else {
    axis.fReleasedTime += dt;
  }
}

// A press: on the ground and under the hold a step of the stick; in the air
// the start of a hold, or, soon after a press the same way, its going on.
void PressAxis(CPlaneObject& plane, float& stick, KeyAxis& axis, float direction, float rate) {
  const bool goesOn = axis.fReleasedTime < kTapGap && direction == axis.fDirection && !KeysMoveStick(plane);
  // A press the other way starts the axis afresh: it takes over neither the
  // other key's share of being held nor what the stick had built up to stop
  // the other key's roll, either of which made the second tap of a quick
  // Left-Right pair bank further than the first.
  if (direction != axis.fDirection) {
    axis.fKeyShare = 0;
    axis.bFlying = 0;
  }
  axis.fDirection = direction;
  if (KeysMoveStick(plane)) StepStick(stick, direction);
  if (goesOn) return;
  axis.fHeldTime = 0;
  axis.fBaseRate = rate;
}

// The pitch rate a hold the way `direction` builds on: the nose's rate as
// the key goes down, but never short of a steady level turn at the present
// bank for a pull, nor past it for a push. A pull in a steep bank so raises
// the nose however little it was turning as the key went down, and a push on
// a rising nose counts it only as far as the turn raises it.
float PitchBaseRate(const CPlaneObject& plane, float direction) {
  const float rate = plane.PitchKeys.fSmoothedRate;
  const float turn = SteadyTurnPitchRate(plane);
  return direction > 0 ? std::max(rate, turn) : std::min(rate, turn);
}

// The wheels steer by the rudder alone. Without a joystick, and with the
// rudder set to follow the roll stick (no rudder axis), the keys' roll stick
// also sets the rudder on the ground, so that the arrow keys steer there; in
// the air the keys keep flying by the ailerons alone. A joystick's rudder
// message gives the rudder half the stick, which the yaw command then takes
// squared: from the keys' stick, three tenths at a press, that is a few
// hundredths, too little for a held key to turn the aircraft on the
// runway. So the keys' rudder takes twice the stick, as the deflection whose
// squared command that is: a press gives 0.77 of full rudder, and a key held
// about two thirds of a second all of it.
constexpr float kKeysRudderPerStick = 2.0f;

void SteerWheelsByRollStick(CPlaneObject& plane) {
  const CGame& game = *plane.pGame;
  if (game.bJoystickPresent || game.bRudderAxis || !plane.bOnGround) return;
  plane.fRudder = StickFor(kKeysRudderPerStick * plane.fStickX);
}

}  // namespace

void PressStickKey(CPlaneObject& plane, int32_t key) {
  if (!IsStickKey(key) || IsHeld(plane, key)) return;
  plane.HeldStickKeys |= HeldBit(key);
  if (plane.bInputLocked) return;
  if (IsRollKey(key)) {
    PressAxis(plane, plane.fStickX, plane.RollKeys, key == VK_RIGHT ? 1.0f : -1.0f, 0);
  } else {
    const float direction = key == VK_DOWN ? 1.0f : -1.0f;
    PressAxis(plane, plane.fStickY, plane.PitchKeys, direction, PitchBaseRate(plane, direction));
  }
  if (plane.fAutopilot > 0) {
    plane.fAutopilot = 0;
    QueueMessage(plane, kMsgAutopilotOff);
  }
}

void ReleaseStickKey(CPlaneObject& plane, int32_t key) {
  if (IsStickKey(key)) plane.HeldStickKeys &= ~HeldBit(key);
}

bool KeysMovePitchStick(const CPlaneObject& plane) {
  return IsHeld(plane, VK_UP) || IsHeld(plane, VK_DOWN) || plane.PitchKeys.fReleasedTime < kCentredWithin;
}

void MoveKeyboardStick(CPlaneObject& plane, float dt) {
  if (plane.bInputLocked) {
    plane.RollKeys.bFlying = plane.PitchKeys.bFlying = 0;
    return;
  }
  MoveAxis(plane, plane.fStickX, plane.RollKeys, kRollLaw, HeldDirection(plane, VK_LEFT, VK_RIGHT), plane.vRates.x,
           RollPerCommand(plane.fSpeed), dt);
  MoveAxis(plane, plane.fStickY, plane.PitchKeys, kPitchLaw, HeldDirection(plane, VK_UP, VK_DOWN), plane.vRates.y,
           PitchPerCommand(plane.fSpeed), dt);
  SteerWheelsByRollStick(plane);
}
