// The test-track model: outside the track it adds nothing; inside it puts
// the plane level, heading north, at its block's speed and its section's
// offsets from the 10000 ft centre line, from the route its AI pilot keeps.

#include "flight/test_track_model.h"

#include <gtest/gtest.h>

#include "core/units.h"
#include "sim/plane/ai_pilot.h"
#include "tests/sim/plane_fixture.h"

namespace {

// A pilot that only keeps a route: block k at 100 (k + 1) mph, offset
// 500 (k + 1) ft.
class RoutePilot : public CAIPilot {
 public:
  RoutePilot() {
    for (int32_t k = 0; k < 4; ++k) {
      fRouteSpeed[k] = 100.0f * float(k + 1);
      // Only x is set, yet it serves both directions: block 2's 1500 ft shows up below as y = 1500
      // in section 4 and as z = -11500 in section 6.
      vRoutePoint[k].x = 500.0f * float(k + 1);
    }
  }
  void Think(CPlaneObject*) override {}
  void LevelOff(CPlaneObject&) override {}
  void ClimbOut(CPlaneObject&) override {}
};

class TestTrackModelTest : public kelvo_test::PlaneFixture {
 protected:
  CPlaneObject* MakeRoutedPlane() {
    CPlaneObject* p = MakePlane();
    p->pAIPilot = new RoutePilot;
    return p;
  }
};

TEST_F(TestTrackModelTest, PlacesThePlaneByBlockAndSection) {
  struct Case {
    const char* what;
    float x, y;
    bool inside;
    float speedMph, wantY, wantZ;
  };
  // The track starts at x = 200000, with blocks of 50000 ft and sections of 5000 ft. For x =
  // 332500, 132500 ft in, that gives block 2 with 32500 ft left over, so section 6. Up is negative
  // z, so climbing 1500 ft from -10000 gives -11500. The start and the side edge themselves count
  // as outside.
  const Case cases[] = {
      {"at the track's start", 200000, 0, false, 0, 0, 0},
      {"on its side edge", 250000, 10000, false, 0, 0, 0},
      {"block 0, section 0", 201000, 50, true, 100, 0, -10000},
      {"block 1, section 2: up", 262500, 0, true, 200, 0, -11000},
      {"block 1, section 3: down", 267500, 0, true, 200, 0, -9000},
      {"block 2, section 4: right", 322500, 0, true, 300, 1500, -10000},
      {"block 2, section 5: left", 327500, 0, true, 300, -1500, -10000},
      {"block 2, section 6: up and right", 332500, 0, true, 300, 1500, -11500},
      {"block 2, section 7: down and left", 337500, 0, true, 300, -1500, -8500},
      {"just short of the end", 399999, 30, true, 400, 0, -10000},
  };
  for (const Case& c : cases) {
    CPlaneObject* p = MakeRoutedPlane();
    CTestTrackModel model(p);
    // Starts tilted and turned, so the matrix checks below pass only if the model levels the
    // plane.
    p->SetOrientation(0.3f, 0.2f, 1.0f);
    MoveTo(*p, c.x, c.y, -5000);
    p->vForce = {1, 2, 3};
    p->vVelocity = {10, 20, 30};
    model.ComputeForces(p);
    if (!c.inside) {
      // Still the value set above, since outside the track the model must not touch force or
      // velocity.
      EXPECT_EQ(p->vForce.z, 3) << c.what;
      EXPECT_EQ(p->vVelocity.y, 20) << c.what;
      continue;
    }
    EXPECT_EQ(p->vVelocity.x, c.speedMph * kMissionFeetPerSecondPerMph<float>) << c.what;
    // Upward, and about 32.17 times the mass of 400 checked next.
    EXPECT_EQ(p->vForce.z, -12867.999f) << c.what;
    EXPECT_EQ(p->fMass, 400) << c.what;
    EXPECT_EQ(p->mOrient[0][0], 1) << c.what;
    EXPECT_EQ(p->mOrient[2][2], 1) << c.what;
    EXPECT_EQ(p->vPosition.y, c.wantY) << c.what;
    EXPECT_EQ(p->vPosition.z, c.wantZ) << c.what;
    // The position is held in float and in double, and both must move together.
    EXPECT_EQ(p->vPositionD[2], c.wantZ) << c.what;
    EXPECT_EQ(p->vPositionD[0], double(p->vPosition.x)) << c.what;
  }
}

TEST_F(TestTrackModelTest, WithoutAnAIPilotEveryBlockFliesTheUnsetRoute) {
  CPlaneObject* p = MakePlane();
  CTestTrackModel model(p);
  MoveTo(*p, 262500, 0, -5000);  // block 1, section 2
  model.ComputeForces(p);
  // With no pilot, block 1 gets 300 mph instead of RoutePilot's 200, and a 1000 ft offset.
  EXPECT_NEAR(p->vVelocity.x, 440.01f, 0.001f) << "300 mph";
  EXPECT_EQ(p->vPosition.z, -11000);
}

}  // namespace
