#pragma once
// std::lround's value worked out inline: the writers' sound sweeps round
// every sample, some twice, and the library's call costs more than the rest
// of a sample's sum.

#include <cmath>

namespace writers {

// The nearest whole number, halves away from zero, as std::lround gives it.
// Below 2^52 the value less its whole part is exact; a larger value, or not
// a number, goes to the library.
inline long QuickRound(double value) {
  if (!(std::fabs(value) < 0x1p52)) return std::lround(value);
  const auto whole = static_cast<long>(value);
  const double rest = value - static_cast<double>(whole);
  return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

}  // namespace writers
