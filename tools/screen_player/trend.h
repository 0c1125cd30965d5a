#pragma once
// How fast something a pilot reads from the frames changes: the change a
// second over the readings of about the last `seconds`, which smooths out
// the pixel or two a single frame's reading is off by.
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "tools/screen_player/person_pace.h"

namespace screen_player {

class Trend {
 public:
  Trend(const PersonPace& pace, double seconds);

  void Add(uint32_t pass, double value);
  // Nothing until readings that far apart have been added.
  std::optional<double> PerSecond() const;

 private:
  double passMs_;
  uint32_t span_;  // passes
  std::deque<std::pair<uint32_t, double>> readings_;
};

}  // namespace screen_player
