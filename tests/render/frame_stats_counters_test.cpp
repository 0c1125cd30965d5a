// Frame statistics: measurement every 100 frames and the two texts.

#include <gtest/gtest.h>

#include "render/view/frame_stats_counters.h"

namespace {

TEST(FrameStats, MeasuresEveryHundredFrames) {
  FrameStatsCounters stats;
  stats.Reset(1000);
  // Frames 1 to 99 must not measure; the hundredth, counted below, does. The triangle argument is
  // a running total, not a count per frame.
  for (int frame = 1; frame < 100; ++frame) EXPECT_FALSE(stats.Count(1000 + frame * 25, frame * 500));
  EXPECT_EQ(stats.FramesPerSecond, 0);
  // 100 frames in 3500 - 1000 = 2500 ms give 40 frames per second, and 50000 triangles in 2.5 s
  // give 20000.
  ASSERT_TRUE(stats.Count(3500, 50000));
  EXPECT_FLOAT_EQ(stats.FramesPerSecond, 40.0f);
  EXPECT_EQ(stats.TrianglesPerSecond, 20000);
  EXPECT_EQ(FrameRateText(stats.FramesPerSecond, stats.TrianglesPerSecond), "40.00 fps   20000 tps   ");
  EXPECT_EQ(stats.FrameCounter, 0);
  EXPECT_EQ(stats.FramesMeasured, 0);
  EXPECT_EQ(stats.LastTriangles, 50000u);
  EXPECT_EQ(stats.LastClock, 3500);

  // The next measurement counts only the triangles since the last one.
  for (int frame = 1; frame < 100; ++frame) stats.Count(3500 + frame * 10, 50000);
  // 100 frames in 1000 ms, and 60000 - 50000 = 10000 triangles in that second.
  ASSERT_TRUE(stats.Count(4500, 60000));
  EXPECT_FLOAT_EQ(stats.FramesPerSecond, 100.0f);
  EXPECT_EQ(stats.TrianglesPerSecond, 10000);
}

// The clock stays at 500, so the measured time is 0 ms and cannot serve as a divisor as it stands.
TEST(FrameStats, HundredFramesWithinOneMillisecondStayFinite) {
  FrameStatsCounters stats;
  stats.Reset(500);
  for (int frame = 0; frame < 100; ++frame) stats.Count(500, 0);
  EXPECT_GT(stats.FramesPerSecond, 0);
  EXPECT_EQ(stats.TrianglesPerSecond, 0);
}

TEST(FrameStats, Texts) {
  EXPECT_EQ(FrameRateText(0, 0), "");
  // The rate is cut to two decimals, not rounded: 59.987 gives 59.98. A rate of zero drops its
  // part of the text.
  EXPECT_EQ(FrameRateText(59.987f, 0), "59.98 fps   ");
  EXPECT_EQ(FrameRateText(0, 12), "12 tps   ");
  EXPECT_EQ(ModeInfoText(true, 640, 400, 16, false), "640x400x16 (RGB)");
  // With the first argument false the colour depth is left out.
  EXPECT_EQ(ModeInfoText(false, 600, 300, 16, true), "600x300 (MONO)");
}

}  // namespace
