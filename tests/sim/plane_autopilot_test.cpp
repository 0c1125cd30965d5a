// The autopilot's regimes: the far law at full throttle, the transition law
// at 20000 ft, the pursuit and station variants, the controls and force of
// each law without a lead time, the stick limit, the engagement scaling,
// the pilot's override and the AI's lead-only call.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/units.h"
#include "sim/plane/plane_math.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::PlaneFixture;

// A plane in level flight north at 300 ft/s, 10000 ft up (z points down), with the autopilot fully
// engaged and the controls centred. The target has the same velocity, so unless a test changes it
// there is no closing speed. The tests call Autopilot directly and not Execute, so the plane stays
// where it is and only the controls, the force and the autopilot's own state change from call to
// call.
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
  // The point lies on the plane's own track and height, so the error is one of distance alone.
  void TargetAhead(float feet) { plane->vTargetPoint = {feet, 0, -10000}; }
  // A zero here also selects the laws that depend on distance; with the gain left as it was made,
  // the station variant runs instead.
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

// The 20000 ft limit itself still belongs to the transition law, and 19999 ft is already pursuit.
// The bound on the force is half of 8 g on the base mass, with 1.0001 as room for rounding. The
// second call starts from the controls the first one left, which does not matter to the force.
TEST_F(AutopilotTest, At20000FeetTheTransitionLawAndJustInsideThePursuit) {
  WithoutLeadTime();
  TargetAhead(20000);
  plane->Autopilot();
  EXPECT_EQ(Vec3Length(plane->vForce), 0.0f) << "transition: no assist force";
  TargetAhead(19999);
  plane->Autopilot();
  EXPECT_GT(plane->vForce.x, 0.0f) << "pursuit: pushed toward the target";
  EXPECT_LE(Vec3Length(plane->vForce), 0.5f * plane->fBaseMass * kGravity * 8 * 1.0001f);
}

// One call at full engagement from centred sticks and half throttle, level
// at 300 ft/s heading north, the reference attitude level north: the
// controls move by each law's rates and half of its force is added. The
// figures are worked from the laws by hand.
TEST_F(AutopilotTest, WithoutLeadTimeEachRegimeSteersByItsLaw) {
  // The offsets are picked by their length: 18000 and 24000 make 30000 ft, while 11999.7 and
  // 15999.6 make 19999.5 ft, just inside the transition law. Of the two targets behind, both to
  // the left, the one almost dead astern sends the stick to the opposite limit. The force of the
  // first pursuit case is about 12870 long, which is the cap of half of 8 g for a mass of 100 with
  // g at 32.174.
  const struct {
    const char* what;
    Vec3 offset, targetVelocity;
    float roll;
    float stickX, stickY, throttle;
    Vec3 force;
  } cases[] = {
      {"far, ahead and right, banked", {18000, 24000, 0}, {300, 0, 0}, 0.2f, 0.724053f, 0.238403f, 1, {0, 0, 0}},
      {"far, behind and left", {-10000, -28000, 0}, {300, 0, 0}, 0, -0.89f, 0, 1, {0, 0, 0}},
      {"far, dead behind a little left", {-29000, -3000, 0}, {300, 0, 0}, 0, 0.89f, 0, 1, {0, 0, 0}},
      {"transition, ahead and right", {11999.7f, 15999.6f, 0}, {300, 0, 0}, 0, 0.8f, 0, 1, {0, 0, 0}},
      {"transition, closing from the right", {0, 19999.5f, 0}, {0, -300, 0}, 0, -0.037326f, 0, 0.5f, {0, 0, 0}},
      {"pursuit, ahead, right and above", {6000, 8000, -3000}, {300, 0, 0}, 0, 0, 0.014367f, 0.744527f,
       {11626.339f, 5167.262f, -1937.723f}},
      {"pursuit, close ahead, banked", {150, 0, -20}, {320, 0, 0}, 0.1f, -0.024958f, 0.006575f, 0.671214f,
       {8445.688f, -16.060f, -160.067f}},
  };
  WithoutLeadTime();
  plane->fBaseMass = 100;
  plane->SetOrientation(0, 0, 0);
  // Copies the nine floats of the matrix while the plane is still level; the loop banks the plane
  // afterwards, and the reference must not follow.
  std::copy(&plane->mOrient[0][0], &plane->mOrient[0][0] + 9, &plane->mLeaderOrient[0][0]);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plane->SetOrientation(c.roll, 0, 0);
    plane->vTargetPoint = plane_math::Plus(plane->vPosition, c.offset);
    plane->vTargetVelocity = c.targetVelocity;
    // Autopilot moves the controls from where they stand and adds to vForce, so without these
    // resets a case would carry the result of the one before. A throttle of 0.744527, for
    // instance, is the 0.5 set here plus one call's rise.
    plane->fStickX = plane->fStickY = plane->fRudder = 0;
    plane->fThrottle = 0.5f;
    plane->vForce = {0, 0, 0};
    plane->Autopilot();
    EXPECT_NEAR(plane->fStickX, c.stickX, 1e-4f);
    EXPECT_NEAR(plane->fStickY, c.stickY, 1e-4f);
    EXPECT_NEAR(plane->fThrottle, c.throttle, 1e-4f);
    EXPECT_NEAR(plane->fRudder, 0, 1e-6f);
    EXPECT_NEAR(plane->vForce.x, c.force.x, 0.05f);
    EXPECT_NEAR(plane->vForce.y, c.force.y, 0.05f);
    EXPECT_NEAR(plane->vForce.z, c.force.z, 0.05f);
  }
}

TEST_F(AutopilotTest, TheStationVariantRunsAtAnyDistanceAndBeyond21120FeetDemandsFullThrottle) {
  // Seeded with a value other than zero so that the clearing can be seen. The lead time stays as
  // MakePlane left it, which is why the same 30000 ft that gave no force under the far law gives
  // one here.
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
  // Zero runs the pursuit law, as the target is about 12400 ft away, and 6 runs the station
  // variant. Neither plane nor target moves, so the demand persists for 200 calls and drives the
  // controls against their limits. The second run starts from the controls the first one left.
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
  // The integrator keeps what the first call added, so it is cleared along with the throttle and
  // force to make both calls start alike.
  plane->ApGains[17] = 0;
  plane->vForce = {0, 0, 0};
  plane->fAutopilot = 0.25f;
  plane->Autopilot();
  // The rate goes with the cube of the engagement: 0.25 * 0.25 * 0.25 = 0.015625.
  EXPECT_NEAR(plane->fThrottle - 0.5f, full * 0.015625f, 1e-4f);
  EXPECT_EQ(Vec3Length(plane->vForce), 0.0f);
}

TEST_F(AutopilotTest, APilotPushingAgainstTheLeadersBankTakesItOff) {
  TargetAhead(500);
  CPlaneObject* leader = MakePlane();
  leader->SetOrientation(0.3f, 0, 0);
  std::copy(&leader->mOrient[0][0], &leader->mOrient[0][0] + 9, &plane->mLeaderOrient[0][0]);
  // Beyond the 0.89 that the law itself can command, so this deflection can only come from the
  // pilot. The stick is set again before the second call because Autopilot may have moved it.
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
