// The orbit's racetrack: the time of a full turn at the orbit's speed and
// load factor, the turn radius, and straight legs that take up the rest of
// the circuit time.

#include <gtest/gtest.h>

#include <cmath>

#include "ai/orbit/orbit_track.h"

namespace {

TEST(OrbitTrackTest, TurnTimeRadiusAndLegsFollowTheFormulas) {
  const struct {
    float mph, load, period;
    float turnTime, radius, leg;  // leg = both halves of a straight leg
  } cases[] = {
      {300, 1.2f, 480, 129.6f, 9072, 77100},  // a racetrack
      {300, 1.2f, 100, 129.6f, 9072, 0},      // a period shorter than a turn: a circle
      {300, 1.2f, 129.6f, 129.6f, 9072, 0},
      {300, 1.0f, 480, 268.43f, 18796, 46547},  // a load below 1.05 counts as 1.05
  };
  for (const auto& c : cases) {
    const OrbitTrack track = MakeOrbitTrack(c.mph, c.load, c.period);
    EXPECT_NEAR(track.turnTime, c.turnTime, 0.1f) << c.load << " " << c.period;
    EXPECT_NEAR(track.radius, c.radius, 2) << c.load << " " << c.period;
    EXPECT_NEAR(2 * track.halfLeg, c.leg, 20) << c.load << " " << c.period;
    EXPECT_GE(track.period, track.turnTime);
  }
}

TEST(OrbitTrackTest, AZeroSpeedGivesAPointTrack) {
  const OrbitTrack track = MakeOrbitTrack(0, 1.2f, 480);
  EXPECT_EQ(track.turnTime, 0);
  EXPECT_EQ(track.radius, 0);
  EXPECT_EQ(track.halfLeg, 0);
  EXPECT_EQ(track.period, 480);
}

}  // namespace
