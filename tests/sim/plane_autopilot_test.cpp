// The autopilot's regimes: the far law at full throttle, the transition law
// at 20000 ft, the pursuit and station variants, the stick limit, the
// engagement scaling, the pilot's override and the AI's lead-only call.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::PlaneFixture;

class AutopilotTest : public PlaneFixture {
 protected:
  AutopilotTest() {
    plane = MakePlane();
    plane->SetOrientation(0, 0, 0);
    MoveTo(*plane, 0, 0, -10000);
    plane->vVelocity = plane->vTargetVelocity = {300, 0, 0};
    plane->vBodyVelocity = {300, 0, 0};
    plane->vRates = {0, 0, 0};
    plane->fStickX = plane->fStickY = plane->fRudder = 0;
    plane->fThrottle = 0.5f;
    plane->fAutopilot = 1;
    plane->fControlMode = 3;
    plane->vForce = {0, 0, 0};
  }
  void TargetAhead(float feet) { plane->vTargetPoint = {feet, 0, -10000}; }
  void WithoutLeadTime() { plane->ApGains[0] = 0; }

  CPlaneObject* plane = nullptr;
};

TEST_F(AutopilotTest, FarAwayTheThrottleGoesFullWithoutAssist) {
  WithoutLeadTime();
  TargetAhead(30000);
  plane->Autopilot();
  EXPECT_EQ(plane->fThrottle, 1.0f);
  EXPECT_EQ(Vec3Length(plane->vForce), 0.0f);
}

TEST_F(AutopilotTest, At20000FeetTheTransitionLawAndJustInsideThePursuit) {
  WithoutLeadTime();
  TargetAhead(20000);
  plane->Autopilot();
  EXPECT_EQ(Vec3Length(plane->vForce), 0.0f) << "transition: no assist force";
  TargetAhead(19999);
  plane->Autopilot();
  EXPECT_GT(plane->vForce.x, 0.0f) << "pursuit: pushed toward the target";
  EXPECT_LE(Vec3Length(plane->vForce), 0.5f * plane->fBaseMass * 32.17405f * 8 * 1.0001f);
}

TEST_F(AutopilotTest, TheStationVariantRunsAtAnyDistanceAndBeyond21120FeetDemandsFullThrottle) {
  plane->ApGains[17] = 0.5f;
  TargetAhead(30000);
  plane->Autopilot();
  EXPECT_EQ(plane->ApGains[17], 0.0f) << "the integrator is cleared";
  EXPECT_EQ(plane->fThrottle, 1.0f);
  EXPECT_GT(Vec3Length(plane->vForce), 0.0f) << "the station variant's assist";
}

TEST_F(AutopilotTest, TheLawNeverPushesTheSticksBeyond089NorTheThrottleBelowIdle) {
  plane->vTargetPoint = {-5000, 8000, -2000};  // behind, right and below
  plane->vTargetVelocity = {0, 0, 0};
  for (float lead : {0.0f, 6.0f}) {
    plane->ApGains[0] = lead;
    for (int frame = 0; frame < 200; ++frame) {
      plane->Autopilot();
      ASSERT_LE(std::fabs(plane->fStickX), 0.89f);
      ASSERT_LE(std::fabs(plane->fStickY), 0.89f);
      ASSERT_GE(plane->fThrottle, 0.0f);
      ASSERT_LE(std::fabs(plane->fRudder), 1.0f);
    }
  }
}

TEST_F(AutopilotTest, AQuarterEngagementScalesTheStationRatesAndAddsNoForce) {
  TargetAhead(50);  // a small throttle rate, far from its limits
  plane->fAutopilot = 1.0f;
  plane->Autopilot();
  const float full = plane->fThrottle - 0.5f;
  EXPECT_GT(Vec3Length(plane->vForce), 0.0f);
  plane->fThrottle = 0.5f;
  plane->ApGains[17] = 0;
  plane->vForce = {0, 0, 0};
  plane->fAutopilot = 0.25f;
  plane->Autopilot();
  EXPECT_NEAR(plane->fThrottle - 0.5f, full * 0.015625f, 1e-4f);
  EXPECT_EQ(Vec3Length(plane->vForce), 0.0f);
}

TEST_F(AutopilotTest, APilotPushingAgainstTheLeadersBankTakesItOff) {
  TargetAhead(500);
  CPlaneObject* leader = MakePlane();
  leader->SetOrientation(0.3f, 0, 0);
  std::copy(&leader->mOrient[0][0], &leader->mOrient[0][0] + 9, &plane->mLeaderOrient[0][0]);
  plane->fStickX = 0.95f;
  plane->Autopilot();
  EXPECT_EQ(plane->fAutopilot, 1.0f) << "stick toward the bank";
  plane->fStickX = -0.95f;
  plane->Autopilot();
  EXPECT_EQ(plane->fAutopilot, 0.0f);
}

TEST_F(AutopilotTest, WithAIOutputOnlyTheLeadChanges) {
  TargetAhead(5000);
  plane->AIOutput = 1;
  plane->Autopilot();
  EXPECT_EQ(plane->fThrottle, 0.5f);
  EXPECT_EQ(plane->fStickX, 0.0f);
  EXPECT_EQ(Vec3Length(plane->vForce), 0.0f);
  EXPECT_GT(plane->vApLead.x, 0.0f);
}

}  // namespace
