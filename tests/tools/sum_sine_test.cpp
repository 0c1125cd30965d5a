// The sine of a sum from its parts' sines and cosines stays within its
// stated error of the library's sine of the same sum written out in one
// expression, for the shapes of sum the relief parts: two parts added, and a
// column's part less a row's plus a row's constant, parted as the column's
// part and the row's two together.

#include "tools/writers/sum_sine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace {

struct SumShape {
  const char* name;
  // From three numbers within a third of the range each: the library's sine
  // of the whole expression, and the sine from its parts.
  std::function<double(double, double, double)> library, fromParts;
};

const SumShape kShapes[] = {
    {"a + b", [](double a, double b, double) { return std::sin(a + b); },
     [](double a, double b, double) { return writers::SineOfSum(writers::PartsOf(a), writers::PartsOf(b)); }},
    {"a - q + r", [](double a, double q, double r) { return std::sin(a - q + r); },
     [](double a, double q, double r) { return writers::SineOfSum(writers::PartsOf(a), writers::PartsOf(r - q)); }},
};

TEST(SumSine, StaysWithinItsErrorOfTheLibrarySineOfTheWholeSum) {
  constexpr double kThird = writers::kSumSineRange / 3;
  std::mt19937_64 random(61);
  for (const SumShape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    double worst = 0;
    for (const double range : {1.0, 10.0, kThird}) {
      std::uniform_real_distribution<double> within(-range, range);
      for (int i = 0; i < 200000; ++i) {
        const double a = within(random), b = within(random), c = within(random);
        const double error = std::fabs(shape.fromParts(a, b, c) - shape.library(a, b, c));
        ASSERT_LE(error, writers::kSumSineError) << a << ", " << b << ", " << c;
        worst = std::max(worst, error);
      }
    }
    // Where the whole sum lies next to a multiple of pi the sine is smallest
    // and the argument's rounding counts the most.
    for (int k = -80; k <= 80; ++k) {
      const double a = k * M_PI * 0.75, b = k * M_PI * 0.25 + 1e-9, c = 0.0;
      ASSERT_LE(std::fabs(shape.fromParts(a, b, c) - shape.library(a, b, c)), writers::kSumSineError) << "k " << k;
    }
    EXPECT_GT(worst, 0.0) << "the parts should round apart from the whole somewhere";
  }
}

// A far part and a near one (a row's term of the ground's patches and a
// column's bend): the one rounding of their sum is the error.
TEST(SumSine, AFarPartAndANearOneStayWithinTheirErrorOfTheLibrarySine) {
  std::mt19937_64 random(61);
  std::uniform_real_distribution<double> far(-writers::kFarSumRange, writers::kFarSumRange), near(-1.0, 1.0);
  double worst = 0;
  for (int i = 0; i < 400000; ++i) {
    const double a = far(random), b = near(random);
    const double error = std::fabs(writers::SineOfSum(writers::PartsOf(a), writers::PartsOf(b)) - std::sin(a + b));
    ASSERT_LE(error, writers::kFarSumSineError) << a << ", " << b;
    worst = std::max(worst, error);
  }
  EXPECT_GT(worst, writers::kSumSineError) << "far sums should round by more than near ones";
}

}  // namespace
