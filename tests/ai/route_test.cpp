// Route and formation flying: a route is flown as a loop whose points post
// their messages once per arrival, only in the classes a mission may post;
// the route cleans the plane up; a formation station turns with the own
// heading; the unusable cases (no route, no reference plane) fly level.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ai/route/route_geometry.h"
#include "tests/ai/tactic_fixture.h"

namespace {

using kelvo_test::TacticFixture;

class RouteTest : public TacticFixture {
 protected:
  // A point 'north' ft ahead, posting class:id on arrival.
  void AddPoint(float north, int32_t msgClass, int32_t id) {
    const int32_t i = pilot->nRouteCount++;
    pilot->vRoutePoint[i] = {north, 0, -5000};
    pilot->fRouteSpeed[i] = 300;
    pilot->nRouteMsgClass[i] = msgClass;
    pilot->nRouteMsgId[i] = id;
  }
  // Flies the route `calls` times from each position in turn.
  void FlyFrom(const std::vector<float>& norths, int calls = 3) {
    for (float north : norths) {
      PlaceAt({north, 0, -5000});
      for (int c = 0; c < calls; ++c) pilot->FlyRoute(*plane);
    }
  }
};

TEST_F(RouteTest, ALoopingRoutePostsEachMessageOncePerLap) {
  AddPoint(10000, 0x200, 1);
  AddPoint(30000, 0x10, 2);
  AddPoint(50000, 0x4, 3);
  // Two laps, three calls at each point, arriving within 1,999 ft.
  FlyFrom({8001, 28001, 48001, 8001, 28001, 48001});
  const std::vector<std::string> lap{"512:1", "16:2", "4:3"};
  std::vector<std::string> twoLaps = lap;
  twoLaps.insert(twoLaps.end(), lap.begin(), lap.end());
  EXPECT_EQ(heard.Ids(), twoLaps);
  EXPECT_EQ(pilot->nRouteIndex, 0);
  FlyFrom({7999}, 1);
  EXPECT_TRUE(heard.Ids().empty()) << "2,001 ft from point 0 is not an arrival";
}

TEST_F(RouteTest, OnlyTheClassesAMissionMayPostArePosted) {
  AddPoint(10000, -1, 1);    // no message
  AddPoint(30000, 0x1, 2);   // a system request
  AddPoint(50000, 0x21, 3);  // a set-up request with a postable bit
  AddPoint(70000, 0x2, 4);
  FlyFrom({9000, 29000, 49000, 69000}, 1);
  EXPECT_EQ(heard.Ids(), std::vector<std::string>{"2:4"});
  EXPECT_EQ(pilot->nRouteIndex, 0) << "every arrival moves on, posted or not";
}

TEST_F(RouteTest, ASinglePointRoutePostsAtEveryCallWithinRange) {
  AddPoint(10000, 0x200, 7);
  FlyFrom({9000}, 4);
  EXPECT_EQ(heard.Ids().size(), 4u);
}

TEST_F(RouteTest, VectorModeStillArrivesButOnlyDemandsAMotion) {
  AddPoint(10000, 0x200, 1);
  AddPoint(30000, 0x200, 2);
  plane->bVectorMode = 1;
  plane->fStickX = 0.3f;
  plane->fStickY = -0.2f;
  plane->fThrottle = 0.6f;
  FlyFrom({9000}, 1);
  EXPECT_EQ(heard.Ids(), std::vector<std::string>{"512:1"});
  EXPECT_EQ(pilot->nRouteIndex, 1);
  // Point 1 lies 21,000 ft straight ahead: (d + 2 v) / 3 is the nose, at
  // 300 mph x 1.468.
  EXPECT_NEAR(plane->vDemandVector.x, 300 * 1.468f, 0.01f);
  EXPECT_NEAR(plane->vDemandVector.y, 0, 1e-4f);
  EXPECT_NEAR(plane->vDemandVector.z, 0, 1e-4f);
  EXPECT_EQ(plane->fStickX, 0.3f);
  EXPECT_EQ(plane->fStickY, -0.2f);
  EXPECT_EQ(plane->fThrottle, 0.6f);
}

TEST_F(RouteTest, TheRouteRaisesTheGearAndBleedsTheFlaps) {
  AddPoint(50000, -1, 0);
  plane->fGear = 1;
  plane->fFlaps = 0.0015f;
  FlyFrom({0}, 1);
  EXPECT_EQ(plane->bGearRequest, 0);
  EXPECT_EQ(plane->fGearDirection, -1.0f);
  EXPECT_EQ(plane->bGearMoving, 1);
  EXPECT_NEAR(plane->fFlaps, 0.0005f, 1e-6f);
  FlyFrom({0}, 1);
  EXPECT_EQ(plane->fFlaps, 0) << "the flaps stop at 0";
}

TEST_F(RouteTest, RoutesWithoutUsablePointsStayInTheirTables) {
  for (int32_t count : {0, -5}) {
    pilot->nRouteCount = count;
    pilot->nRouteIndex = 7;
    FlyFrom({0}, 1);
    EXPECT_EQ(pilot->nRouteIndex, 0) << count;
    EXPECT_TRUE(std::isfinite(plane->fStickX) && std::isfinite(plane->fStickY)) << count;
  }
  // A count beyond the table flies the 100 points it has.
  pilot->nRouteCount = 0;
  for (int i = 0; i < CAIPilot::kNumRoutePoints; ++i) AddPoint(1000.0f * float(i + 1), -1, 0);
  pilot->nRouteCount = 250;
  pilot->nRouteIndex = 99;
  FlyFrom({100000}, 1);
  EXPECT_EQ(pilot->nRouteIndex, 0) << "point 99 reached, the loop wraps at the table's end";
  EXPECT_TRUE(heard.Ids().empty());
}

TEST(RouteGeometryTest, ClimbsAndDivesAreHeldToHalfTheirRun) {
  const struct {
    Vec3 direction;
    Vec3 limited;
  } cases[] = {
      {{0.7809f, 0, -0.6247f}, {0.8944f, 0, -0.4472f}},  // 10,000 ft away, 8,000 ft higher
      {{0, 0.7809f, 0.6247f}, {0, 0.8944f, 0.4472f}},    // as far below
      {{0.8944f, 0, -0.4472f}, {0.8944f, 0, -0.4472f}},  // already within
  };
  for (const auto& c : cases) {
    const Vec3 r = LimitedRouteSlope(c.direction);
    EXPECT_NEAR(r.x, c.limited.x, 1e-3f);
    EXPECT_NEAR(r.y, c.limited.y, 1e-3f);
    EXPECT_NEAR(r.z, c.limited.z, 1e-3f);
  }
}

TEST(RouteGeometryTest, TheFormationStationTurnsWithTheOwnHeading) {
  float east[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};  // heading east
  const Vec3 s = FormationStation(east, {1000, 2000, -5000}, {-300, 200, 50});
  EXPECT_NEAR(s.x, 1000 - 200, 1e-3f) << "right of an eastward heading is south";
  EXPECT_NEAR(s.y, 2000 - 300, 1e-3f) << "behind is west";
  EXPECT_NEAR(s.z, -4950, 1e-3f);
}

TEST_F(RouteTest, AFormationWithoutAReferencePlaneLevelsOff) {
  for (int32_t slot : {-1, 16, 5, 3}) {  // outside the table, an empty slot, itself
    pilot->nFormationSlot = slot;
    plane->fStickX = 0.7f;
    pilot->FlyFormation(*plane);
    EXPECT_TRUE(std::isfinite(plane->fStickX)) << slot;
    EXPECT_LE(std::fabs(plane->fStickX), 1.0f) << slot;
  }
}

}  // namespace
