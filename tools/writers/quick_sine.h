#pragma once
// A sine for the writers' sweeps over the relief: about twice as quick as the
// library's, and within kQuickSineError of it. A value worked out with it is
// known only to within a bound, so a writer that must write the library
// sine's bytes checks that the bound settles what it writes (Settled), and
// works out again with the library's sine the few values it leaves in doubt.

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace writers {

inline constexpr double kQuickSineError = 1e-14;
// Beyond this the library's sine is used as it is.
inline constexpr double kQuickSineRange = 1e5;

// The Taylor series' coefficients of r^3, r^5, ... in the sine and of r^2,
// r^4, ... in the cosine, as far as the first terms left out are below 1e-16
// for |r| <= pi/4.
inline constexpr double kSineTerms[] = {-1.0 / 6,        1.0 / 120,        -1.0 / 5040,         1.0 / 362880,
                                        -1.0 / 39916800, 1.0 / 6227020800, -1.0 / 1307674368000};
inline constexpr double kCosineTerms[] = {-1.0 / 2,       1.0 / 24,        -1.0 / 720,         1.0 / 40320,
                                          -1.0 / 3628800, 1.0 / 479001600, -1.0 / 87178291200, 1.0 / 20922789888000};

// The sum of terms[i] z^i for i from First on, by Horner's rule.
template <size_t First = 0, size_t N>
constexpr double Polynomial(const double (&terms)[N], double z) {
  if constexpr (First + 1 == N) {
    return terms[First];
  } else {
    return terms[First] + z * Polynomial<First + 1>(terms, z);
  }
}

// x less the nearest multiple k of pi/2: the rest r, and k's quarter of a
// turn (k modulo 4). pi/2 is taken in three parts of at most 33 bits, so each
// part times k is exact for |k| < 2^20.
struct QuarterTurns {
  double rest;
  int64_t quarter;
};

inline QuarterTurns ReducedByHalfPi(double x) {
  constexpr double kTwoOverPi = 0.63661977236758134308;
  constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
  constexpr double kHalfPiMiddle = 6.07710050630396597660e-11;
  constexpr double kHalfPiLow = 2.02226624871116645580e-21;
  // Adding and taking away 1.5 * 2^52 rounds to the nearest whole number.
  constexpr double kRounder = 6755399441055744.0;
  const double k = (x * kTwoOverPi + kRounder) - kRounder;
  return {((x - k * kHalfPiHigh) - k * kHalfPiMiddle) - k * kHalfPiLow, int64_t(k) & 3};
}

// The series of the sine and of the cosine of a rest within pi/4.
inline double SineSeries(double r) {
  const double z = r * r;
  return r + r * z * Polynomial(kSineTerms, z);
}
inline double CosineSeries(double r) {
  const double z = r * r;
  return 1.0 + z * Polynomial(kCosineTerms, z);
}

// The series of the rest's sine or cosine, its sign by the quarter.
struct QuickSine {
  double operator()(double x) const {
    if (!(std::fabs(x) < kQuickSineRange)) return std::sin(x);
    const auto [r, quarter] = ReducedByHalfPi(x);
    const double value = quarter & 1 ? CosineSeries(r) : SineSeries(r);
    return quarter & 2 ? -value : value;
  }
};

struct SineCosine {
  double sine, cosine;
};

// The sine and the cosine of x from one reduction, each within
// kQuickSineError of the library's.
inline SineCosine QuickSineCosine(double x) {
  if (!(std::fabs(x) < kQuickSineRange)) return {std::sin(x), std::cos(x)};
  const auto [r, quarter] = ReducedByHalfPi(x);
  const double s = SineSeries(r), c = CosineSeries(r);
  switch (quarter) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
  }
}

struct LibrarySine {
  double operator()(double x) const { return std::sin(x); }
};

// What `round` (never decreasing as its value grows) makes of a value worked
// out with the library's sine, given the same value worked out with the quick
// sine and a bound on how far apart the two lie: the quick value settles it
// when every value within the doubt rounds alike; else `exact` works out the
// library sine's value.
template <class Round, class Exact>
auto Settled(double quick, double doubt, Round round, Exact exact) {
  const auto low = round(quick - doubt), high = round(quick + doubt);
  return low == high ? low : round(exact());
}

}  // namespace writers
