// Sines and cosines turned through a step stay within their stated error of
// the library's sine and cosine of each argument as a tone writes it, over
// sweeps long enough for the roundings of many turns to add up.

#include "tools/writers/turning_sines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Sweep {
  double hz;
  uint32_t rate;
  uint32_t frames;
};

constexpr Sweep kSweeps[] = {
    {220.0, 22050, 22050},   // the lowest tone, a second long
    {879.0, 22050, 22050},   // the highest
    {567.0, 11025, 11025},   // a voice's rate
    {1234.5, 8000, 400000},  // steps of near a fifth of a turn, far from the start
    {2.0, 44100, 2000000},   // small steps, many turns: their roundings must not add up
};

TEST(TurningSines, StayWithinTheirErrorOfTheLibrarySineAndCosineOfEachArgument) {
  for (const Sweep& sweep : kSweeps) {
    SCOPED_TRACE(sweep.hz);
    const auto argument = [&](uint32_t i) { return 2 * kPi * sweep.hz * (double(i) / sweep.rate); };
    writers::TurningSines sines(argument, 2 * kPi * sweep.hz / sweep.rate);
    const double bound = sines.Error(4.6e-16 * argument(sweep.frames));
    double worst = 0;
    for (uint32_t i = 0; i < sweep.frames; ++i) {
      const writers::SineCosine pair = sines.Next();
      const double error =
          std::max(std::fabs(pair.sine - std::sin(argument(i))), std::fabs(pair.cosine - std::cos(argument(i))));
      ASSERT_LE(error, bound) << "at " << i;
      worst = std::max(worst, error);
    }
    EXPECT_GT(worst, 0.0) << "turning should round apart from the library somewhere";
  }
}

}  // namespace
