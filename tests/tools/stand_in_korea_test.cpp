#include "tools/writers/stand_in_korea.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The relief remembers work of the point and the row asked last; what it
// answers must not depend on what was asked before. Points along a row (one
// north), along a column (one east) and across the west coast, asked forwards
// and then backwards, give the same heights and water both times.
TEST(StandInKorea, TheReliefAnswersAlikeInAnyOrderOfQuestions) {
  std::vector<std::pair<double, double>> points;  // north, east (feet)
  for (int i = 0; i < 40; ++i) points.emplace_back(-158400.0, -105600.0 + i * 2640.0);
  for (int i = 0; i < 40; ++i) points.emplace_back(-264000.0 + i * 2640.0, 26400.0);
  const writers::Relief& relief = writers::KoreaRelief();
  std::vector<float> heights;
  std::vector<bool> water;
  for (const auto& [north, east] : points) {
    water.push_back(relief.water(north, east));
    heights.push_back(relief.height(north, east));
  }
  int seaPoints = 0;
  for (size_t i = points.size(); i-- > 0;) {
    const auto& [north, east] = points[i];
    EXPECT_EQ(relief.height(north, east), heights[i]) << "point " << i;
    EXPECT_EQ(relief.water(north, east), water[i]) << "point " << i;
    seaPoints += water[i] ? 1 : 0;
  }
  EXPECT_GT(seaPoints, 0) << "the row should reach the sea";
  EXPECT_LT(seaPoints, int(points.size()) - 10) << "and mostly cross land";
}

}  // namespace
