// The player leads his flight over the sea with nobody to follow; V engages
// his autopilot, which turns him toward his next nav point, four miles off
// his right wing, and flies him there: the nav point is passed close by, and
// the autopilot holds him level on toward the point after it. With no nav
// point left to go to, the autopilot holds the heading it was engaged on.

#include <gtest/gtest.h>

#include <cmath>

#include "core/units.h"
#include "sim/plane/plane_object.h"
#include "tests/shell/test_flight_fixture.h"
#include "tools/writers/flight_fixture.h"

namespace {

using kelvo_test::TestFlightShell;

constexpr int32_t kPlayer = 0, kWingman = 1, kEnemy = 4, kEmptySlot = -1;
// Passes count from the start of the program; the flight stands at pass 5.
constexpr int kEngage = 20;
constexpr const char* kScript = "20 key V press\n";
constexpr int kPassesPerSecond = 1000 / 16 + 1;

// Heading of a direction, degrees from north, 0..360.
float HeadingOf(float north, float east) {
  const float degrees = std::atan2(east, north) * 57.29578f;
  return degrees < 0 ? degrees + 360 : degrees;
}

// How far the plane must still turn right to head for the point, degrees
// -180..180.
float TurnToward(const CPlaneObject& plane, const Vec3& point) {
  const float nose = HeadingOf(plane.mOrient[0][0], plane.mOrient[0][1]);
  float turn = HeadingOf(point.x - plane.vPosition.x, point.y - plane.vPosition.y) - nose;
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return turn;
}

float HorizontalDistance(const CPlaneObject& plane, const Vec3& point) {
  return std::hypot(point.x - plane.vPosition.x, point.y - plane.vPosition.y);
}

class AutopilotFlightTest : public TestFlightShell {
 protected:
  // The player alone with his wingman, heading east at 3,000 ft; nav point 0
  // is where he starts, as the missions give it, nav point 1 four miles south
  // and a mile east of it, and the others beyond that, eight miles on south.
  void SetUp() override {
    CMissionFile mission = writers::SeaTestMission();
    mission.Slots[kEnemy].Controller = kEmptySlot;
    MsnSlot& player = mission.Slots[kPlayer];
    start_ = {float(player.X), float(player.Y), float(player.Z)};
    next_ = {start_.x - 4 * kFeetPerMile, start_.y + kFeetPerMile, start_.z};
    after_ = {start_.x - 12 * kFeetPerMile, start_.y + kFeetPerMile, start_.z};
    player.NavPoint[1] = {next_.x, next_.y, next_.z, 0};
    for (int32_t i = 2; i < CPlaneObject::kNumWarpPoints; ++i) player.NavPoint[i] = {after_.x, after_.y, after_.z, 0};
    StartTestFlight(mission, kScript);
    if (HasFatalFailure()) return;
    plane_ = PlaneInSlot(kPlayer);
    ASSERT_NE(plane_, nullptr);
    ASSERT_EQ(PlaneInSlot(kWingman)->pLeader, plane_);
    ASSERT_EQ(plane_->pLeader, nullptr) << "the player leads";
  }

  Vec3 start_{}, next_{}, after_{};
  CPlaneObject* plane_ = nullptr;
};

TEST_F(AutopilotFlightTest, TheAutopilotTurnsTowardTheNextNavPointAndReachesIt) {
  RunPasses(kEngage - 6);
  EXPECT_EQ(plane_->fAutopilot, 0.0f) << "no autopilot before V";
  ASSERT_GT(TurnToward(*plane_, next_), 60) << "the nav point lies off the right wing";
  RunPasses(2);
  ASSERT_EQ(plane_->fAutopilot, 1.0f) << "V engages the autopilot";

  // It turns right until it heads for the point, and flies over it: the
  // passing test counts it (and nav point 0, where the flight started, with
  // it) within half a mile, never losing or gaining much height on the way.
  float lowest = -plane_->vPosition.z, highest = lowest, closest = HorizontalDistance(*plane_, next_);
  float leastTurn = 180;
  int pass = 0;
  auto fly = [&](int passes) {
    for (int end = pass + passes; pass < end; ++pass) {
      RunPasses(1);
      lowest = std::min(lowest, -plane_->vPosition.z);
      highest = std::max(highest, -plane_->vPosition.z);
      if (plane_->WarpIndex < 2) {
        closest = std::min(closest, HorizontalDistance(*plane_, next_));
        leastTurn = std::min(leastTurn, std::fabs(TurnToward(*plane_, next_)));
      }
    }
  };
  fly(30 * kPassesPerSecond);
  EXPECT_LT(leastTurn, 5) << "headed for nav point 1";
  EXPECT_EQ(plane_->WarpIndex, 0);
  while (pass < 90 * kPassesPerSecond && plane_->WarpIndex < 2) fly(1);
  EXPECT_EQ(plane_->WarpIndex, 2) << "nav point 1 passed";
  EXPECT_LT(closest, kFeetPerMile / 2) << "passed close by";

  // Then on to the next one, eight miles on.
  fly(20 * kPassesPerSecond);
  EXPECT_EQ(plane_->fAutopilot, 1.0f);
  EXPECT_LT(std::fabs(TurnToward(*plane_, after_)), 15) << "heading for nav point 2";
  EXPECT_GT(lowest, -start_.z - 1000);
  EXPECT_LT(highest, -start_.z + 4000);
}

// The player in a bank (the case's, degrees right), all his nav points
// where he starts, so none is left to go to: V engages the autopilot, which
// rolls him out and holds the heading he had, rather than the turn he was in.
class AutopilotWithNoNavPointLeftTest : public TestFlightShell, public ::testing::WithParamInterface<float> {
 protected:
  void SetUp() override {
    CMissionFile mission = writers::SeaTestMission();
    mission.Slots[kEnemy].Controller = kEmptySlot;
    mission.Slots[kPlayer].Roll = GetParam();
    StartTestFlight(mission, kScript);
    if (HasFatalFailure()) return;
    plane_ = PlaneInSlot(kPlayer);
    ASSERT_NE(plane_, nullptr);
  }

  float Heading() const { return HeadingOf(plane_->mOrient[0][0], plane_->mOrient[0][1]); }
  float Roll() const {
    float roll, pitch, heading;
    plane_->GetAttitude(roll, pitch, heading);
    return roll * 57.29578f;
  }

  CPlaneObject* plane_ = nullptr;
};

TEST_P(AutopilotWithNoNavPointLeftTest, RollsOutOntoTheHeadingItWasEngagedOn) {
  RunPasses(kEngage - 4);
  ASSERT_EQ(plane_->fAutopilot, 1.0f) << "V engages the autopilot";
  ASSERT_GT(std::fabs(Roll()), std::fabs(GetParam()) - 5) << "still banked";
  const float engaged = Heading();
  RunPasses(60 * kPassesPerSecond);
  // Over the next half minute: level, on that heading (within a little).
  float worstRoll = 0, worstOff = 0;
  for (int second = 0; second < 30; ++second) {
    RunPasses(kPassesPerSecond);
    float off = Heading() - engaged;
    if (off > 180) off -= 360;
    if (off < -180) off += 360;
    worstRoll = std::max(worstRoll, std::fabs(Roll()));
    worstOff = std::max(worstOff, std::fabs(off));
  }
  EXPECT_LT(worstRoll, 10) << "rolled out";
  EXPECT_LT(worstOff, 12) << "on the heading it was engaged on";
  EXPECT_EQ(plane_->fAutopilot, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Banks, AutopilotWithNoNavPointLeftTest, ::testing::Values(20.0f, -40.0f));

}  // namespace
