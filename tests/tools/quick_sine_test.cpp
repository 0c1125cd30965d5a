// The quick sine stays within its stated error of the library's over its
// whole range, the points next to multiples of pi/2 included, and is the
// library's own beyond it; a value it leaves in doubt is worked out again.

#include "tools/writers/quick_sine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// The quick sine, and the sine and cosine from one reduction, against the
// library's.
struct QuickFunction {
  const char* name;
  double (*quick)(double);
  double (*library)(double);
};

const QuickFunction kQuickFunctions[] = {
    {"sine", [](double x) { return writers::QuickSine{}(x); }, [](double x) { return std::sin(x); }},
    {"sine of the pair", [](double x) { return writers::QuickSineCosine(x).sine; }, [](double x) { return std::sin(x); }},
    {"cosine of the pair", [](double x) { return writers::QuickSineCosine(x).cosine; },
     [](double x) { return std::cos(x); }},
};

TEST(QuickSine, StaysWithinItsErrorOfTheLibrarySineOverItsRange) {
  std::vector<double> points;
  std::mt19937_64 random(61);
  for (const double range : {1.0, 100.0, 2000.0, writers::kQuickSineRange}) {
    std::uniform_real_distribution<double> within(-range, range);
    for (int i = 0; i < 200000; ++i) points.push_back(within(random));
  }
  // The rest left after taking away a multiple of pi/2 is smallest, and its
  // error largest, next to the multiples.
  for (int k = -63000; k <= 63000; k += 7) {
    const double multiple = k * (M_PI / 2);
    for (const double step : {-1e-9, 0.0, 1e-9}) points.push_back(multiple + step);
    points.push_back(std::nextafter(multiple, 0.0));
  }
  for (const QuickFunction& function : kQuickFunctions) {
    SCOPED_TRACE(function.name);
    double worst = 0;
    for (const double x : points) {
      const double error = std::fabs(function.quick(x) - function.library(x));
      ASSERT_LE(error, writers::kQuickSineError) << "at " << x;
      worst = std::max(worst, error);
    }
    EXPECT_GT(worst, 0.0) << "the quick value should differ from the library's somewhere";
  }
}

TEST(QuickSine, IsTheLibrarySineBeyondItsRange) {
  for (const double x : {writers::kQuickSineRange, -writers::kQuickSineRange * 3, 1e22}) {
    EXPECT_EQ(writers::QuickSine{}(x), std::sin(x)) << "at " << x;
  }
  for (const QuickFunction& function : kQuickFunctions) {
    SCOPED_TRACE(function.name);
    for (const double x : {writers::kQuickSineRange, -writers::kQuickSineRange * 3, 1e22}) {
      EXPECT_EQ(function.quick(x), function.library(x)) << "at " << x;
    }
    EXPECT_TRUE(std::isnan(function.quick(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(function.quick(std::nan(""))));
  }
}

// A float rounding boundary: halfway between 1 and the next float up.
const double kHalfway = 1.0 + std::ldexp(1.0, -24);
const auto kToFloat = [](double value) { return float(value); };

TEST(QuickSine, AValueOutOfDoubtIsSettledByTheQuickOne) {
  int worked = 0;
  const float settled = writers::Settled(1.25, 1e-8, kToFloat, [&] {
    ++worked;
    return 7.0;
  });
  EXPECT_EQ(settled, 1.25f);
  EXPECT_EQ(worked, 0);
}

TEST(QuickSine, AValueInDoubtIsWorkedOutAgain) {
  int worked = 0;
  const float settled = writers::Settled(kHalfway - 1e-12, 1e-8, kToFloat, [&] {
    ++worked;
    return kHalfway + 1e-12;
  });
  EXPECT_EQ(settled, std::nextafter(1.0f, 2.0f)) << "the exact value's rounding, not the quick one's (1)";
  EXPECT_EQ(worked, 1);
}

}  // namespace
