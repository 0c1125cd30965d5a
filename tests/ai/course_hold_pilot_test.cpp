// The course-holding pilot: it keeps the heading and the height of its first
// step, and FlyLevel levels the wings and stops a climb or sink.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ai/ai_pilot_table.h"
#include "ai/course_hold_pilot.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::PlaneFixture;

class CourseHoldPilotTest : public PlaneFixture {
 protected:
  void Fly(float roll, float heading, float z, float zVelocity) {
    plane->SetOrientation(roll, 0, heading);
    plane->vPosition.z = z;
    plane->vVelocity = {300, 0, zVelocity};
    plane->vRates = {0, 0, 0};
    pilot->Think(plane);
  }
  CPlaneObject* plane = MakePlane();
  std::unique_ptr<CCourseHoldPilot> pilot = std::make_unique<CCourseHoldPilot>();
};

TEST_F(CourseHoldPilotTest, SteersBackToTheHeadingAndHeightOfItsFirstStep) {
  Fly(0, 1.0f, -5000, 0);
  EXPECT_EQ(pilot->bCourseSet, 1);
  EXPECT_NEAR(plane->fStickX, 0, 1e-6) << "on course, wings level";
  EXPECT_NEAR(plane->fStickY, 0.1f, 1e-6) << "level-flight stick";
  const struct {
    float roll, heading, z, zVelocity;
    int stickXSign, stickYSign;  // against the level values
  } cases[] = {
      {0, 0.8f, -5000, 0, 1, 0},    // left of the heading: bank right
      {0, 1.2f, -5000, 0, -1, 0},   // right of it: bank left
      {0.6f, 1.0f, -5000, 0, -1, 0},  // banked right on course: roll back
      {0, 1.0f, -4800, 0, 0, 1},    // below the height: pull up
      {0, 1.0f, -5200, 0, 0, -1},   // above it: push down
      {0, 1.0f, -5000, 20, 0, 1},   // sinking: pull up
  };
  for (const auto& c : cases) {
    Fly(c.roll, c.heading, c.z, c.zVelocity);
    const float dx = plane->fStickX, dy = plane->fStickY - 0.1f;
    EXPECT_EQ((dx > 1e-4f) - (dx < -1e-4f), c.stickXSign) << c.roll << " " << c.heading << " " << c.z;
    EXPECT_EQ((dy > 1e-4f) - (dy < -1e-4f), c.stickYSign) << c.roll << " " << c.heading << " " << c.z;
    EXPECT_LE(std::fabs(plane->fStickX), 1.0f);
    EXPECT_LE(std::fabs(plane->fStickY), 1.0f);
  }
  Fly(0, 6.2f, -5000, 0);
  EXPECT_GT(plane->fStickX, 0) << "the short way round from 355 to 57 degrees is to the right";
}

TEST_F(CourseHoldPilotTest, FlyLevelLevelsTheWingsAndStopsTheSink) {
  plane->SetOrientation(-0.5f, 0, 3.0f);
  plane->vVelocity = {300, 0, 15};
  pilot->FlyLevel(plane);
  EXPECT_GT(plane->fStickX, 0);
  EXPECT_GT(plane->fStickY, 0.1f);
  EXPECT_EQ(plane->fRudder, 0);
}

TEST_F(CourseHoldPilotTest, EveryTypeCodeGetsAPilot) {
  for (int32_t type : {0, 15, 30, 31, 99}) {
    plane->nAircraftType = type;
    std::unique_ptr<CAIPilot> made(MakeAIPilot(plane));
    EXPECT_NE(made, nullptr) << type;
  }
}

}  // namespace
