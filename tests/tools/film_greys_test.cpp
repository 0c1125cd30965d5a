// A photo pixel's packed greys give, under each of the eight grains, the
// grey worked out from its lit ground: across the whole range of light, past
// both ends of the palette, and at the points where a grey steps to the next.

#include "tools/writers/film_greys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using writers::FilmGreys;
using writers::kFilmGrains;
using writers::kPhotoGreys;
using writers::PhotoGrey;

// Light from below black to beyond white in small steps, and the lights
// just below, at and just above each point where some grain's grey steps.
std::vector<double> Lights() {
  std::vector<double> lights;
  for (double lit = -8.0; lit <= 264.0; lit += 1.0 / 64) lights.push_back(lit);
  for (int grey = 0; grey <= kPhotoGreys; ++grey) {
    for (int grain = 0; grain < kFilmGrains; ++grain) {
      const double step = grey * 255.0 / (kPhotoGreys - 1) + 3.5 - grain;
      lights.insert(lights.end(), {std::nextafter(step, -1e9), step, std::nextafter(step, 1e9)});
    }
  }
  return lights;
}

TEST(FilmGreys, GiveTheGreyOfEachGrainAcrossTheLight) {
  int steps = 0;
  for (const double lit : Lights()) {
    const FilmGreys greys = FilmGreys::Of(lit);
    for (int grain = 0; grain < kFilmGrains; ++grain) {
      ASSERT_EQ(greys.At(grain), PhotoGrey(lit, grain)) << "light " << lit << " grain " << grain;
    }
    steps += greys.At(kFilmGrains - 1) - greys.At(0);
  }
  EXPECT_GT(steps, 0) << "the grains should move the grey";
}

}  // namespace
