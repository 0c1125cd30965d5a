// The steering laws: flying to a moving point and matching its attitude in
// the harness, the damage and skill limits, the throttle and its trim, the
// level-off, climb-out and pull-off laws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/ai/ai_flight_fixture.h"
#include "tests/ai/pilot_routines.h"

namespace {

using kelvo_test::AIFlightFixture;
using namespace plane_math;

// A pilot that steers toward a point moving at a constant velocity, with the
// reference attitude given.
struct ChasePilot : CAIPilotTactics {
  void Think(CPlaneObject* plane) override {
    const SteerResult s = SteerToward(*plane, point, velocity, forward, right);
    plane->fStickX = s.stickX;
    plane->fStickY = s.stickY;
    plane->fThrottle = s.throttle;
  }
  Vec3 point{0, 0, 0}, velocity{0, 0, 0}, forward{1, 0, 0}, right{0, 1, 0};
};

class SteeringTest : public AIFlightFixture {};

TEST_F(SteeringTest, FliesToAMovingPointAndMatchesItsAttitude) {
  // The point starts ahead and to the right and runs 35 degrees off the
  // plane's heading; the reference attitude is level along its track.
  // The F-51 looks ahead only 5 s, which its deceleration at idle (about
  // 5 ft/s^2 from 590 ft/s) cannot follow: it passes the point by up to
  // 1400 ft and swings down to 360 ft/s before it settles, later than the
  // others.
  const float track = 0.61f;
  const Vec3 forward{std::cos(track), std::sin(track), 0}, right{-std::sin(track), std::cos(track), 0};
  const struct {
    AircraftTypeCode type;
    double seconds;
    float miss, speedError;
    bool overshoots;
  } cases[] = {
      {kF86TypeCode, 90, 250, 20, false},
      {kMig15TypeCode, 90, 250, 20, false},
      {kB29TypeCode, 90, 250, 20, false},
      {kF51TypeCode, 150, 60, 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(AircraftTypeEntry(c.type).Name);
    CPlaneObject* plane = AddPlane(TypeCodeNumber(c.type) + 1, c.type, 0, {0, 0, -10000}, 0, 500);
    auto* chase = new ChasePilot;
    delete plane->pAIPilot;
    plane->pAIPilot = chase;
    chase->point = {3000, 2000, -10500};
    chase->velocity = Times(forward, 450);
    chase->forward = forward;
    chase->right = right;
    float farthestBehind = 0;
    Fly(c.seconds, [&] {
      chase->point = Plus(chase->point, Times(chase->velocity, float(kFrame)));
      farthestBehind = std::max(farthestBehind, -Vec3Dot(Minus(chase->point, plane->vPosition), forward));
      return true;
    });
    EXPECT_LT(Vec3Length(Minus(chase->point, plane->vPosition)), c.miss) << "kept up with the point";
    EXPECT_GT(Vec3Dot(Row(plane->mOrient, 0), forward), 0.99f) << "nose along the reference";
    EXPECT_GT(Vec3Dot(Row(plane->mOrient, 1), right), 0.99f) << "wings level with the reference";
    EXPECT_NEAR(plane->fSpeed, 450, c.speedError);
    if (c.overshoots) {
      EXPECT_GT(farthestBehind, 500) << "passes the point once";
    }
    planes[TypeCodeNumber(c.type) + 1] = nullptr;
    delete plane;
  }
}

class SteerLimitsTest : public AIFlightFixture {
 protected:
  // A pull hard up and right, far beyond the near range, for which the
  // unlimited law asks full stick both ways and full throttle.
  SteerResult SteerHard() {
    plane->vRates = {0, 0, 0};
    plane->fThrottleTrim = 0;
    const Vec3 p = plane->vPosition;
    return pilot().SteerToward(*plane, {p.x + 20000, p.y + 60000, p.z - 40000}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  }
  CAIPilotTactics& pilot() { return kelvo_test::PilotRoutines(*plane); }
  CPlaneObject* plane = AddPlane(0, kF86TypeCode, 0, {0, 0, -10000}, 0, 500);
};

TEST_F(SteerLimitsTest, DamageAndSkillLimitOnlyAnAIFlownPlanesCommands) {
  const struct {
    float controlMode, skill, damageShare;
    int32_t tactic;
    float stickLimit, throttleLimit;
  } cases[] = {
      {0, 0, 0, 1, 0.25f, 1},           // skill limit while attacking
      {0, 0, 0, 5, 1, 1},               // none on a route
      {0, 3, 0, 3, 1, 1},               // a skill-3 pilot is not limited (1.00015)
      {0, 1, 0.5f, 5, 0.325f, 0.325f},  // half damage: health 0.225
      {0, 1, 0.5f, 2, 0.325f, 0.325f},  // the lower of the two limits
      {0, 1, 1, 5, 0.1f, 0.1f},         // at the limit: no health
      {0, 1, 3, 5, 0.1f, 0.1f},         // past the limit health does not rise again
      {3, 0, 0.9f, 1, 1, 1},            // human-flown: unlimited
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.controlMode << " " << c.skill << " " << c.damageShare << " " << c.tactic);
    plane->fControlMode = c.controlMode;
    plane->fSkill = c.skill;
    plane->fDamage = c.damageShare * plane->fStrength;
    plane->fSteerNearFloor = 1;
    pilot().nTactic = c.tactic;
    const SteerResult s = SteerHard();
    EXPECT_NEAR(std::fabs(s.stickX), c.stickLimit, 1e-4f);
    EXPECT_NEAR(std::fabs(s.stickY), c.stickLimit, 1e-4f);
    EXPECT_NEAR(s.throttle, c.throttleLimit, 1e-4f);
  }
  plane->fStrength = 0.5f;
  plane->fDamage = 0;
  SteerHard();
  EXPECT_EQ(plane->fStrength, 1.0f) << "a damage limit below 1 is raised to 1";
}

TEST_F(SteerLimitsTest, ANegativeThrottleBrakesAndTheTrimStaysSmall) {
  plane->fControlMode = 3;
  const Vec3 p = plane->vPosition;
  auto steer = [&](float ahead) {
    return pilot().SteerToward(*plane, {p.x + ahead, p.y, p.z}, plane->vVelocity, {1, 0, 0}, {0, 1, 0});
  };
  plane->vBodyAccel = {0, 0, 0};
  const SteerResult behind = steer(-5000);
  EXPECT_EQ(behind.throttle, 0);
  EXPECT_EQ(plane->fBrakes, 1);
  const SteerResult ahead = steer(5000);
  EXPECT_GT(ahead.throttle, 0);
  EXPECT_EQ(plane->fBrakes, 0) << "the next positive demand lets go of the brakes";
  for (int i = 0; i < 20000; ++i) steer(5000);
  EXPECT_NEAR(plane->fThrottleTrim, 0.1f, 1e-6f);
  for (int i = 0; i < 40000; ++i) steer(-5000);
  EXPECT_NEAR(plane->fThrottleTrim, -0.1f, 1e-6f);
}

TEST_F(SteerLimitsTest, NearnessStartsInsideTheNearRange) {
  // At or beyond the near range there is no attitude matching: a reference
  // banked 90 degrees changes nothing there, and does inside it.
  plane->fControlMode = 3;
  const Vec3 p = plane->vPosition;
  auto roll = [&](float ahead, const Vec3& right) {
    plane->fThrottleTrim = 0;
    return pilot().SteerToward(*plane, {p.x + ahead, p.y, p.z}, plane->vVelocity, {1, 0, 0}, right).stickX;
  };
  const float range = plane->fSteerNearRange;
  EXPECT_EQ(roll(range, {0, 1, 0}), roll(range, {0, 0, 1}));
  EXPECT_NE(roll(range / 2, {0, 1, 0}), roll(range / 2, {0, 0, 1}));
}

TEST_F(SteerLimitsTest, LevelOffClimbOutAndPullOffWriteTheirControls) {
  plane->SetOrientation(0, 0.4f, 0);
  plane->vRates = {0, 0, 0};
  pilot().fTimeToGround = 10;
  pilot().ClimbOut(*plane);
  EXPECT_EQ(plane->fStickY, 1.0f) << "ten seconds from the ground at 0.4 rad: full pull";
  pilot().fTimeToGround = 100;
  pilot().ClimbOut(*plane);
  EXPECT_NEAR(plane->fStickY, 0, 1e-5f) << "nose held at 0.4 rad";

  plane->SetOrientation(0.3f, -0.2f, 0);
  plane->vRates = {0.1f, 0.05f, 0};
  pilot().LevelOff(*plane);
  EXPECT_NEAR(plane->fStickX, -0.4f, 1e-5f);
  EXPECT_NEAR(plane->fStickY, 0.15f, 1e-5f);
  EXPECT_EQ(plane->fRudder, 0);

  plane->vVelocity = {400, 0, 50};  // descending
  plane->vRates = {0, 0.2f, 0};
  pilot().PullOffTarget(*plane);
  EXPECT_NEAR(plane->fStickY, 1 - 0.2f, 1e-5f) << "full pull less the pitch rate while descending";

  plane->bVectorMode = 1;
  plane->vBodyVelocity = {400, 3, 4};
  pilot().LevelOff(*plane);
  EXPECT_EQ(plane->vDemandVector.y, 3) << "vector mode: the present motion is the demand";
  pilot().ClimbOut(*plane);
  EXPECT_NEAR(Vec3Length(plane->vDemandVector), 450, 0.01f);
  EXPECT_LT(plane->vDemandVector.z, 0) << "upward";
}

}  // namespace
