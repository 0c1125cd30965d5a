#pragma once
// The pace of a person at the keyboard, in the game's passes: a look at the
// screen at most four times a second, a key pressed at least 0.3 s after the
// look that decided it, and at most eight key presses a second.
#include <cstdint>

namespace screen_player {

struct PersonPace {
  explicit PersonPace(double passMs);

  uint32_t PassesFor(double seconds) const;

  uint32_t lookEvery;     // passes between looks (at most 4 a second)
  uint32_t reaction;      // passes from a look to the first key it decides
  uint32_t pressSpacing;  // passes between two presses (at most 8 a second)
  uint32_t shortestTap;   // a quick tap, about 80 ms
  double passMs;
};

}  // namespace screen_player
