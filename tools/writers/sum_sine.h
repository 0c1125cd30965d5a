#pragma once
// The sine of a sum from the sines and cosines of its two parts,
// sin(a + b) = sin a cos b + cos a sin b: a sweep over a grid whose sines mix
// a row's coordinate with a column's works out each part once per row or
// column, and each point's sine in two products.
//
// The library's sine of the same sum, worked out as written in one
// expression, takes the sine of the sum as rounded there; the parts are
// rounded apart. With the parts, their sum and the expression's steps all
// within kSumSineRange, each rounding moves a value by at most 2^-46; a sum
// written as a - q + r and parted as a and r - q rounds three times, so the
// two arguments lie within 3 x 2^-46 (4.3e-14), and the library's sines and
// cosines and the products add a few 1e-16: the two sines lie within
// kSumSineError.

#include <cmath>

namespace writers {

inline constexpr double kSumSineRange = 256.0;
inline constexpr double kSumSineError = 1e-13;

// A sum of a part within kFarSumRange and one within 1, written as a + b and
// rounded once: the rounding moves the argument by at most
// 2^-53 (kFarSumRange + 1), 4.6e-13, so the sine from the parts lies within
// kFarSumSineError of the library's sine of the sum.
inline constexpr double kFarSumRange = 4096.0;
inline constexpr double kFarSumSineError = 1e-12;

struct SineParts {
  double sine, cosine;
};

inline SineParts PartsOf(double x) { return {std::sin(x), std::cos(x)}; }

inline double SineOfSum(const SineParts& a, const SineParts& b) { return a.sine * b.cosine + a.cosine * b.sine; }

}  // namespace writers
