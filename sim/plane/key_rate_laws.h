#pragma once
// What a held arrow key asks of the aircraft in the air, about the roll and
// the pitch axis, and how the keyboard stick (keyboard_stick.cpp) answers;
// the screen player times its roll keys by the same law.

#include <algorithm>

#include "core/units.h"

// What a held key asks of the aircraft about one axis, in rad/s, and how
// the stick answers a difference between the rate asked for and the rate
// flown: at once by `proportional` times the stick that gives the
// difference, and over time by `integral` of those a second. The nose
// answers the elevator with a lag of its own and, at some speeds, bobs for
// a second or two after the stick moves; a pitch stick that answered each
// bob at once swung to and fro with it, three or four times a second, so
// the pitch stick answers only over time, and slowly.
struct RateLaw {
  float atPress;   // rate asked for as the key goes down...
  float held;      // ...growing to this...
  float rampTime;  // ...over this many seconds of the hold
  float stopTime;  // s after the key is let go during which the stick stops the turn
  float proportional, integral;
};
inline constexpr RateLaw kRollLaw{11 * kDegreesToRadians, 40 * kDegreesToRadians, 0.8f, 0.5f, 1.0f, 6.0f};
inline constexpr RateLaw kPitchLaw{3.3f * kDegreesToRadians, 5 * kDegreesToRadians, 0.3f, 0, 0.0f, 2.5f};

// The rate a hold of the key asks for once held this long, rad/s.
constexpr float HeldRate(const RateLaw& law, float heldTime) {
  const float ramp = std::min(heldTime / law.rampTime, 1.0f);
  return law.atPress + (law.held - law.atPress) * ramp;
}
