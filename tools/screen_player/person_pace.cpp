/*
 * Turns a person's timings in seconds into whole game passes.
 */
#include "tools/screen_player/person_pace.h"

#include <cmath>

namespace screen_player {

PersonPace::PersonPace(double passMs_)
    : lookEvery(0), reaction(0), pressSpacing(0), shortestTap(0), passMs(passMs_) {
  // Set in the body because PassesFor divides by passMs, initialised last.
  lookEvery = PassesFor(0.25);
  reaction = PassesFor(0.3);
  pressSpacing = PassesFor(0.125);
  shortestTap = PassesFor(0.08);
}

uint32_t PersonPace::PassesFor(double seconds) const {
  // Rounds up: 0.125 s at 10 ms a pass gives 13.
  return static_cast<uint32_t>(std::ceil(seconds * 1000.0 / passMs));
}

}  // namespace screen_player
