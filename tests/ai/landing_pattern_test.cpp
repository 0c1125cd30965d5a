// The landing pattern's sub-states and their hand-overs, on a runway that
// runs north from the landing point at the origin: the echelon lines and
// stopping points of a flight of four, the break one plane after another,
// the circuit, the roll-out, turn-off and parking, the carrier stop, vector
// mode, and sub-states that are far from the field or outside the range.

#include <gtest/gtest.h>

#include <cmath>

#include "ai/landing/landing_frame.h"
#include "core/units.h"
#include "tests/ai/tactic_fixture.h"

namespace {

using kelvo_test::TacticFixture;

// Checks the landing pattern one call at a time: a test places the plane in a sub-state, makes a
// single FlyLandingPattern call, and reads the sub-state, pattern points and controls that call
// leaves. The constructor fixes the field, the turn radius and the break timing, and the expected
// numbers below are worked out from them. FlyAt rewrites the sub-state and the motion but leaves
// other fields alone, so break times, roll-out points and parking flags carry over between calls,
// and the tests either rely on that or clear them.
class LandingPatternTest : public TacticFixture {
 protected:
  LandingPatternTest() {
    pilot->vLandingPoint = {0, 0, 0};
    pilot->vRunwayDir = {1, 0, 0};
    pilot->fPatternRadius = 4000;
    pilot->fPatternHeight = 800;
    pilot->fBreakDelay = 5;
    pilot->fBreakInterval = 3;
    pilot->fRunInSpeed = 365;
    pilot->fPatternSpeed = 250;
    pilot->fFinalSpeed = 180;
    pilot->fDriftLead = 4;
    pilot->fTurnInset = 1;
  }
  // One call from a position and heading (radians), in sub-state `step`.
  void FlyAt(int32_t step, const Vec3& position, float heading = 0) {
    // Written afresh for every call, so a hand-over made by one call does not feed the next; a
    // test that wants to go on must name the new sub-state itself.
    pilot->nLandingStep = step;
    plane->vPosition = position;
    plane->SetOrientation(0, 0, heading);
    // The velocity follows the heading, level at 300 ft/s, so that nose and flight path agree.
    plane->vVelocity = {300 * std::cos(heading), 300 * std::sin(heading), 0};
    pilot->FlyLandingPattern(*plane);
  }
};

TEST(LandingFrameTest, AFlightOfFourHasItsEchelonLinesAndStoppingPoints) {
  const float lines[] = {300, 360, 420, 480};
  const float stops[] = {1600, 1525, 1450, 1375};
  // The lines step outwards by 60 and the stopping points back by 75. Position 3 gets 300 + 2 * 60
  // = 420 and 1675 - 3 * 75 = 1450.
  for (int32_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(EchelonOffset(n), lines[n - 1]) << n;
    EXPECT_EQ(RollOutDistance(n), stops[n - 1]) << n;
  }
}

TEST_F(LandingPatternTest, TheWayInGoesFromNavigationToTheRunInToTheBreakPoint) {
  // The y of 300 used in most rows is the echelon line of position 1. The row 100,000 ft up has
  // the plane right above the landing point, so the distance limit must count height as well as
  // ground distance.
  const struct {
    int32_t from;
    Vec3 position;
    float heading;
    int32_t to;
    const char* what;
  } cases[] = {
      {-1, {-6 * kFeetPerMile, 300, -800}, 0, 0, "lined up with the echelon line, 6 miles out"},
      {-1, {-13 * kFeetPerMile, 300, -800}, 0, -1, "lined up but beyond 12 miles"},
      {-1, {6 * kFeetPerMile, 0, -800}, 3.14159f, -1, "on the far side of the field"},
      {0, {-3 * kFeetPerMile, 300, -800}, 0, 0, "running in"},
      {0, {-1000, 6000, -800}, 0, -1, "not lined up: navigate again"},
      {0, {500, 300, -800}, 0, 1, "past the break point"},
      {3, {0, 0, -100000}, 0, -1, "more than 15 miles from the field"},
      {7, {-6 * kFeetPerMile, 300, -800}, 0, 0, "a sub-state above 5 starts over at -1"},
      {-4, {-6 * kFeetPerMile, 300, -800}, 0, 0, "and so does one below -1"},
  };
  for (const auto& c : cases) {
    plane->FrameTime = 50;
    FlyAt(c.from, c.position, c.heading);
    EXPECT_EQ(pilot->nLandingStep, c.to) << c.what;
    EXPECT_TRUE(std::isfinite(plane->fStickX) && std::isfinite(plane->fThrottle)) << c.what;
  }
  // The frame time is 50 in all the rows, so this check after the loop does not depend on which
  // row stored the break time last.
  EXPECT_EQ(pilot->fBreakTime, 50) << "the break point was passed at frame time 50";
}

TEST_F(LandingPatternTest, EachPlaneBreaksItsIntervalAfterTheOneBefore) {
  for (int32_t n = 1; n <= 4; ++n) {
    pilot->nFlightPos = n;
    pilot->fBreakTime = 100;
    // The delay of 5 is common to the flight and the interval of 3 is added per place: position 3
    // waits 5 + 3 * 2 = 11, so it is still in sub-state 1 at frame time 110.99 and breaks at
    // 111.01.
    const float wait = 5 + 3 * float(n - 1);
    plane->FrameTime = 100 + wait - 0.01;
    FlyAt(1, {600, 300, -800});
    EXPECT_EQ(pilot->nLandingStep, 1) << n;
    plane->FrameTime = 100 + wait + 0.01;
    FlyAt(1, {600, 300, -800});
    ASSERT_EQ(pilot->nLandingStep, 2) << n;
    // The break turn's centre lies R to the left, 100 ft below pattern height.
    EXPECT_NEAR(pilot->vBreakCentre.x, 600, 1e-3f);
    // Flying north, left is towards negative y, which puts the centre at 300 - 4000 = -3700. The
    // circuit test starts from this same centre.
    EXPECT_NEAR(pilot->vBreakCentre.y, 300 - 4000, 1e-3f);
    EXPECT_NEAR(pilot->vBreakCentre.z, -700, 1e-3f);
  }
}

TEST_F(LandingPatternTest, TheCircuitTurnsDownwindThenOntoFinal) {
  pilot->vBreakCentre = {600, -3700, -700};
  FlyAt(2, {600, -7700, -800}, 1.6f);  // half round, not yet on the reverse heading
  EXPECT_EQ(pilot->nLandingStep, 2);
  // The position is the same as in the call before, 8,000 ft across the circle from the start at y
  // = 300. The heading, now close to pi, is what ends the turn.
  FlyAt(2, {600, -7700, -800}, 3.1f);
  EXPECT_EQ(pilot->nLandingStep, 3);

  plane->fGear = 0;
  plane->fFlaps = 0;
  FlyAt(3, {-1000, -8000, -600}, 3.1416f);
  EXPECT_EQ(pilot->nLandingStep, 3) << "not yet abeam the base-turn centre";
  EXPECT_EQ(plane->bGearRequest, 1);
  EXPECT_EQ(plane->fGearDirection, 1.0f);
  // One call moves the flaps by a single step of 0.001 and not to their end position.
  EXPECT_NEAR(plane->fFlaps, 0.001f, 1e-6f);
  FlyAt(3, {-kFeetPerMile - 10, -8000, -600}, 3.1416f);
  EXPECT_EQ(pilot->nLandingStep, 4);

  FlyAt(4, {-kFeetPerMile - 4000, -4000, -600}, 1.57f);
  EXPECT_EQ(pilot->nLandingStep, 4);
  // Across the ground this is about 224 ft from the centreline point a mile out (100 ft along, 200
  // ft aside); the call before was more than 5,000 ft from it.
  FlyAt(4, {-kFeetPerMile + 100, 200, 0}, 0);
  EXPECT_EQ(pilot->nLandingStep, 5) << "within 500 ft of the final fix";
}

TEST_F(LandingPatternTest, AFlightOfFourStopsShortOfOneAnother) {
  for (int32_t n = 1; n <= 4; ++n) {
    pilot->nFlightPos = n;
    // These flags outlive a call. If they stayed set from the position before, the checks on them
    // would pass without this plane having done anything.
    pilot->bRollOutSet = pilot->bTaxiing = pilot->bParked = 0;
    plane->bOnGround = 1;
    FlyAt(5, {1000, 0, 0});
    ASSERT_EQ(pilot->bRollOutSet, 1) << n;
    // Position 2 stops at 1675 - 150 = 1525, the value RollOutDistance gives, and parks 300 ft
    // further on and 100 ft to the right, at (1825, 100).
    EXPECT_NEAR(pilot->vRollOutPoint.x, 1675 - 75 * n, 1e-2f) << n;
    EXPECT_NEAR(pilot->vRollOutPoint.y, 0, 1e-2f) << n;
    EXPECT_NEAR(pilot->vParkPoint.x, 1975 - 75 * n, 1e-2f) << n;
    EXPECT_NEAR(pilot->vParkPoint.y, 100, 1e-2f) << n;
    // Taxiing must begin between 60 ft and 40 ft short of the roll-out point, so these two calls
    // bracket the capture distance.
    FlyAt(5, {1675.0f - 75 * n - 60, 0, 0});
    EXPECT_EQ(pilot->bTaxiing, 0) << n;
    FlyAt(5, {1675.0f - 75 * n - 40, 0, 0});
    EXPECT_EQ(pilot->bTaxiing, 1) << n;
    EXPECT_EQ(pilot->bParked, 0) << n;
    // 30 ft to the side of the parking point is near enough to count as parked.
    FlyAt(5, {1975.0f - 75 * n, 70, 0});
    EXPECT_EQ(pilot->bParked, 1) << n;
    EXPECT_EQ(plane->fBrakes, 1.0f);
    EXPECT_EQ(plane->fThrottle, 0);
    EXPECT_EQ(plane->fRudder, 0);
    // A marker value: a parked plane's call must leave it as it is while the brakes stay on.
    plane->fStickX = 0.4f;
    FlyAt(5, {1975.0f - 75 * n, 70, 0});
    EXPECT_EQ(plane->fStickX, 0.4f) << "a parked plane is not steered";
    EXPECT_EQ(plane->fBrakes, 1.0f);
  }
}

TEST_F(LandingPatternTest, TheCarrierDeckStopsThePlaneAtOnce) {
  plane->bOverCarrier = 1;
  plane->fThrottle = 0.8f;
  // The plane is 300 ft short of the landing point and has had no roll-out or taxi, yet one call
  // over the deck sets both end flags.
  FlyAt(5, {-300, 0, -20});
  EXPECT_EQ(pilot->bParked, 1);
  EXPECT_EQ(pilot->bTaxiing, 1);
  EXPECT_EQ(plane->fBrakes, 1.0f);
  EXPECT_EQ(plane->fThrottle, 0);
}

TEST_F(LandingPatternTest, VectorModeDemandsAMotionAndLeavesTheControls) {
  plane->bVectorMode = 1;
  plane->fStickX = 0.3f;
  plane->fThrottle = 0.6f;
  plane->vDemandVector = {0, 0, 0};
  FlyAt(0, {-3 * kFeetPerMile, 300, -800});
  EXPECT_EQ(plane->fStickX, 0.3f);
  EXPECT_EQ(plane->fThrottle, 0.6f);
  EXPECT_GT(plane->vDemandVector.x, 0) << "ahead, along the run-in";
  pilot->bParked = 1;
  // The first call left a forward demand here, which has to be cleared before the parked call can
  // be judged.
  plane->vDemandVector = {0, 0, 0};
  FlyAt(5, {1800, 0, 0});
  EXPECT_EQ(plane->vDemandVector.x, 0) << "a parked plane demands nothing";
}

}  // namespace
