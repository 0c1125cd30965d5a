// The orbit's hand-over to the landing pattern and its unusual parameters,
// and the take-off law: the countdown that holds and releases the brakes,
// the run-up limit on the brakes, flaps and gear by speed and climb, and the
// push away from related planes that are close.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/ai/tactic_fixture.h"

namespace {

using kelvo_test::TacticFixture;

// Calls the orbit and take-off laws directly on one plane and reads what they leave in the
// controls, the countdown and the stored orbit values. The orbit tests vary fuel, position and
// orbit parameters around a fixed landing point; the take-off tests begin at rest on the brakes
// and build up state over many calls. Throttle, flaps, brakes and timer carry over from call to
// call, so the order of the calls within a test matters.
class OrbitTest : public TacticFixture {
 protected:
  OrbitTest() {
    pilot->vOrbitCentre = {0, 0, -10000};
    pilot->fOrbitDirX = 1;
    pilot->fOrbitDirY = 0;
    pilot->fOrbitSpeed = 300;
    pilot->fOrbitLoad = 1.2f;
    pilot->fOrbitPeriod = 480;
    pilot->vLandingPoint = {45000, 0, 0};
    pilot->vRunwayDir = {1, 0, 0};
    pilot->fBingoFuel = 100;
    // Starting on the downwind leg lets a hand-over show within the same call, without flying the
    // way in first.
    pilot->nLandingStep = 3;
  }
};

TEST_F(OrbitTest, NearTheFieldWithFuelAboveBingoThePlaneHandsOverToLanding) {
  // The second and third rows each change one condition of the first, so a failure points to the
  // fuel test or to the distance test. The distance limit must lie between the two positions.
  const struct {
    float fuel;
    Vec3 position;
    bool lands;
  } cases[] = {
      {500, {0, 0, -10000}, true},      // 45,000 ft from the landing point
      {100, {0, 0, -10000}, false},     // fuel exactly at bingo
      {500, {-6000, 0, -10000}, false}, // 51,000 ft away
  };
  for (const auto& c : cases) {
    plane->fFuel = c.fuel;
    plane->fGear = 0;
    PlaceAt(c.position);
    pilot->Orbit(*plane);
    // Only the landing pattern's downwind leg lowers the gear.
    EXPECT_EQ(plane->bGearMoving == 1, c.lands) << c.fuel << " " << c.position.x;
    // The flag stays set once the gear moves, and would make the next row look like a landing.
    plane->bGearMoving = 0;
  }
}

TEST_F(OrbitTest, TheOrbitStoresItsRaisedLoadAndPeriodAndCopesWithZeroSpeed) {
  // With no fuel above bingo the plane stays on its orbit, although the position below is only
  // about 25,000 ft from the landing point.
  plane->fFuel = 0;
  pilot->fOrbitLoad = 0.5f;
  pilot->fOrbitPeriod = 10;
  PlaceAt({20000, 5000, -10000});
  pilot->Orbit(*plane);
  EXPECT_EQ(pilot->fOrbitLoad, 1.05f);
  // The period of 10 is shorter than a full turn, so it is raised to the turn time at 300 mph and
  // the raised load of 1.05. Both values are written back to the pilot.
  EXPECT_NEAR(pilot->fOrbitPeriod, 268.43f, 0.05f);
  pilot->fOrbitSpeed = 0;
  // Zero speed gives a track of zero radius. The first point is the orbit centre itself, where the
  // distance is zero too, so a division by either would show up as a value that is not finite.
  for (const Vec3& at : {Vec3{0, 0, -10000}, Vec3{100, 50, -10000}, Vec3{30000, 0, -9000}}) {
    PlaceAt(at);
    pilot->Orbit(*plane);
    EXPECT_TRUE(std::isfinite(plane->fStickX) && std::isfinite(plane->fStickY) && std::isfinite(plane->fThrottle));
  }
}

// Starts the plane at rest on the ground with full brakes, facing a take-off point 5,000 ft to the
// north. Negative z is up, so the take-off direction climbs.
class TakeOffTest : public TacticFixture {
 protected:
  TakeOffTest() {
    plane->bOnGround = 1;
    plane->vPosition = {0, 0, 0};
    plane->SetOrientation(0, 0, 0);
    plane->vVelocity = {0, 0, 0};
    plane->fBrakes = 1;
    plane->fThrottle = 0.1f;
    pilot->vTakeOffPoint = {5000, 0, 0};
    pilot->vTakeOffDir = {250, 0, -20};
  }
};

TEST_F(TakeOffTest, TheBrakesHoldUntilTheCountdownRunsOut) {
  pilot->nTacticTimer = -1;
  // A timer of -1 means that no countdown is running: it is not counted down, so the brakes hold
  // however many calls are made.
  for (int call = 0; call < 2000; ++call) pilot->TakeOff(*plane);
  EXPECT_EQ(plane->fBrakes, 1.0f) << "no countdown, no release";
  EXPECT_EQ(pilot->nTacticTimer, -1);
  EXPECT_LE(plane->fThrottle, 0.2511f) << "a plane on its brakes runs up to a quarter throttle (and one step)";
  EXPECT_GT(plane->fThrottle, 0.2f);

  pilot->nTacticTimer = 600;
  // 599 calls take the timer from 600 to 1. The next call brings it to 0 and releases the brakes
  // within that same call.
  for (int call = 0; call < 599; ++call) pilot->TakeOff(*plane);
  EXPECT_EQ(plane->fBrakes, 1.0f);
  pilot->TakeOff(*plane);
  EXPECT_EQ(pilot->nTacticTimer, 0);
  EXPECT_EQ(plane->fBrakes, 0) << "released at the 600th call";
  // The throttle was already at its run-up limit, so one call without brakes is enough to take it
  // past a quarter.
  pilot->TakeOff(*plane);
  EXPECT_EQ(plane->fBrakes, 0);
  EXPECT_GT(plane->fThrottle, 0.25f) << "free of the brakes it opens up";
}

TEST_F(TakeOffTest, FlapsFollowTheSpeedAndTheGearComesUpInTheClimb) {
  pilot->nTacticTimer = 0;
  plane->fFlaps = 0.5f;
  pilot->TakeOff(*plane);
  EXPECT_NEAR(plane->fFlaps, 0.501f, 1e-5f) << "on the ground below 100 ft/s";
  plane->bOnGround = 0;
  plane->fGear = 1;
  const struct {
    float speed, climb, flaps;
    int gearMoving;
  } cases[] = {{90, 0, 1, 0}, {150, -5, 0.5f, 0}, {250, -20, 0, 1}};
  // The climb column is the z velocity, so -20 means 20 ft/s upwards. At 150 ft/s with a climb of
  // 5 the gear stays down; at 250 ft/s with a climb of 20 it starts up. In the air the flaps reach
  // their new setting within one call.
  for (const auto& c : cases) {
    plane->bGearMoving = 0;
    plane->vVelocity = {c.speed, 0, c.climb};
    pilot->TakeOff(*plane);
    EXPECT_NEAR(plane->fFlaps, c.flaps, 0.01f) << c.speed;
    EXPECT_EQ(plane->bGearMoving, c.gearMoving) << c.speed;
  }
  EXPECT_EQ(plane->bGearRequest, 0);
}

TEST_F(TakeOffTest, ARelatedPlaneCloseBySteersThePlaneAway) {
  pilot->nTacticTimer = 0;
  plane->vVelocity = {100, 0, 0};
  pilot->TakeOff(*plane);
  // The stick without neighbours is the reference for both later checks, so this call must come
  // before the other plane is entered.
  const float alone = plane->fStickX;
  auto* other = MakePlane();
  other->vPosition = {0, 30, 0};  // 30 ft to the right
  pilot->apRolePlane[2] = other;
  pilot->TakeOff(*plane);
  EXPECT_LT(plane->fStickX, alone - 0.1f) << "pushed left, away from it";
  other->vPosition = {0, 80, 0};
  pilot->TakeOff(*plane);
  // The push leaves nothing behind: one call with the other plane at 80 ft brings the stick back
  // to the reference.
  EXPECT_NEAR(plane->fStickX, alone, 0.02f) << "80 ft away is clear";
}

TEST_F(TakeOffTest, VectorModeOnlyDemandsAGentleClimb) {
  pilot->nTacticTimer = 1;
  plane->bVectorMode = 1;
  plane->fThrottle = 0.4f;
  pilot->TakeOff(*plane);
  EXPECT_EQ(plane->fBrakes, 0) << "the countdown still runs out";
  EXPECT_EQ(plane->fThrottle, 0.4f);
  // The demand climbs 1 in 10, which is not the slope of the take-off direction (20 in 250).
  EXPECT_NEAR(plane->vDemandVector.x, 0.01f, 1e-7f);
  EXPECT_NEAR(plane->vDemandVector.z, -0.001f, 1e-7f);
}

}  // namespace
