// The inline rounding gives std::lround's value: halves go away from zero,
// the doubles either side of a half go to their nearer whole number, and
// values near and past 2^52, where a double holds no fraction, come out
// whole as they are.

#include "tools/writers/quick_round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

std::vector<double> Values() {
  std::vector<double> values = {0.0, -0.0, 0.25, 0.49999999999999994, 0.5, 1.5, 2.5, 12000.5, 32767.5, 0x1p52 - 0.5,
                                0x1p52, 0x1p52 + 1, 0x1p60, 1e300};
  for (double half = 0.5; half < 70000.0; half += 1.0) {
    values.insert(values.end(), {std::nextafter(half, 0.0), half, std::nextafter(half, 1e9)});
  }
  std::mt19937_64 random(61);
  std::uniform_real_distribution<double> sample(-40000.0, 40000.0);
  for (int i = 0; i < 100000; ++i) values.push_back(sample(random));
  const size_t positives = values.size();
  for (size_t i = 0; i < positives; ++i) values.push_back(-values[i]);
  return values;
}

TEST(QuickRound, GivesTheLibrarysRounding) {
  for (const double value : Values()) ASSERT_EQ(writers::QuickRound(value), std::lround(value)) << value;
}

// A value known to within a doubt rounds as the exact value does, whether
// the quick one settles it or the exact one is worked out: values next to
// halves (the doubt reaching across one), next to whole numbers (the doubt
// reaching across them) and next to zero, either sign.
TEST(QuickRound, AValueKnownWithinADoubtRoundsAsTheExactOne) {
  std::mt19937_64 random(61);
  std::uniform_int_distribution<int> whole(-40000, 40000);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  int settled = 0, worked = 0;
  for (const double doubt : {1e-8, 1e-3, 0.2}) {
    for (const double near : {0.5, 0.0}) {
      for (int i = 0; i < 100000; ++i) {
        const double exact = whole(random) + near + 2 * doubt * unit(random);
        const double quick = exact + doubt * unit(random);
        bool asked = false;
        const long rounded = writers::SettledRound(quick, doubt, [&] {
          asked = true;
          return exact;
        });
        ASSERT_EQ(rounded, std::lround(exact)) << "quick " << quick << ", exact " << exact << ", doubt " << doubt;
        ++(asked ? worked : settled);
      }
    }
  }
  EXPECT_GT(settled, 0);
  EXPECT_GT(worked, 0);
}

}  // namespace
