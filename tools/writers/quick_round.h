#pragma once
// std::lround's value worked out inline: the writers' sound sweeps round
// every sample, and the library's call costs more than the rest of a
// sample's sum.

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

// What QuickRound makes of a value known only to within `doubt` (less than
// a quarter) of `quick`, rounded once: when the rest of `quick` past its whole
// part lies further than the doubt from a half, every value within the doubt
// rounds as `quick` does (one left of a whole number, as one right of it,
// rounds to that number); else `exact` works out the value, rounded in turn.
// The rest's distance from a half is exact where it is within a quarter.
template <class Exact>
long SettledRound(double quick, double doubt, Exact exact) {
  if (std::fabs(quick) < 0x1p52) {
    const auto whole = static_cast<long>(quick);
    const double rest = quick - static_cast<double>(whole);
    if (std::fabs(std::fabs(rest) - 0.5) > doubt) return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
  }
  return QuickRound(exact());
}

}  // namespace writers
