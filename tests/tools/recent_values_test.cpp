// The memo of recent points answers every point with the function's own
// value, also when more points are asked than it has slots, and computes a
// point asked again while it still holds it only once.

#include "tools/writers/recent_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(RecentValues, AnswersEveryPointWithItsOwnValueAndKeepsTheRecentOnes) {
  writers::RecentValues<4, 2> memo;  // 16 slots
  int computed = 0;
  const auto function = [&computed](const std::array<double, 2>& point) {
    ++computed;
    return std::sin(point[0]) * 1000.0 + point[1];
  };
  std::vector<std::array<double, 2>> points;
  for (int i = 0; i < 200; ++i) points.push_back({412.5 + 825.0 * (i % 20), 3300.0 * (i / 20)});
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t k = 0; k < points.size(); ++k) {
      const auto& point = points[pass == 0 ? k : points.size() - 1 - k];
      EXPECT_EQ(memo.Get(point, function), std::sin(point[0]) * 1000.0 + point[1]) << point[0] << ", " << point[1];
    }
  }
  computed = 0;
  const std::array<double, 2> point{-0.0, 7.0};
  memo.Get(point, function);
  memo.Get(point, function);
  EXPECT_EQ(computed, 1);
}

}  // namespace
