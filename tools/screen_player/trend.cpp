#include "tools/screen_player/trend.h"

namespace screen_player {

Trend::Trend(const PersonPace& pace, double seconds) : passMs_(pace.passMs), span_(pace.PassesFor(seconds)) {}

void Trend::Add(uint32_t pass, double value) {
  readings_.push_back({pass, value});
  // The oldest reading kept is the newest one at least the span old.
  while (readings_.size() > 2 && pass - readings_[1].first >= span_) readings_.pop_front();
}

std::optional<double> Trend::PerSecond() const {
  if (readings_.empty()) return std::nullopt;
  const auto& [firstPass, firstValue] = readings_.front();
  const auto& [lastPass, lastValue] = readings_.back();
  if (lastPass - firstPass < span_) return std::nullopt;
  return (lastValue - firstValue) * 1000.0 / ((lastPass - firstPass) * passMs_);
}

}  // namespace screen_player
