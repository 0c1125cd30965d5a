// A test-track aircraft (type code 21) in a built flight flies the route of
// its slot: the program hands the test-track model its AI pilot's route, so
// the block's route speed and route-point offset place and move it.

#include <gtest/gtest.h>

#include "ai/pilot/ai_pilot.h"
#include "core/units.h"
#include "sim/plane/plane_object.h"
#include "tests/shell/test_flight_fixture.h"
#include "tools/writers/flight_fixture.h"

namespace {

using kelvo_test::TestFlightShell;

constexpr int32_t kTrackSlot = 1;
constexpr AircraftTypeCode kTestTrackType = kTestTrackTypeCode;

// The wingman's slot as a test-track aircraft in block 1, section 2 (up by
// the block's offset), with a route of four blocks at 200, 350, 450 and
// 500 mph and offsets 600, 1200, 1800 and 2400 ft.
CMissionFile TrackMission() {
  CMissionFile mission = writers::SeaTestMission();
  MsnSlot& s = mission.Slots[kTrackSlot];
  s.TypeCode = kTestTrackType;
  s.X = 261000;
  s.Y = 0;
  s.Z = -10000;
  s.Heading = 0;
  s.Pitch = 0;
  s.Route.NumPoints = 4;
  const float speeds[4] = {200, 350, 450, 500};
  for (int32_t k = 0; k < 4; ++k) {
    MsnRoutePoint& point = s.Route.Points[k];
    point.Speed = speeds[k];
    point.X = 600.0 * (k + 1);
    point.Y = 0;
    point.Z = -10000;
    point.MsgClass = -1;
  }
  return mission;
}

class TestTrackFlightTest : public TestFlightShell {};

TEST_F(TestTrackFlightTest, TheTrackAircraftFliesItsSlotsRoute) {
  StartTestFlight(TrackMission(), "# no input\n");
  if (HasFatalFailure()) return;
  CPlaneObject* track = PlaneInSlot(kTrackSlot);
  ASSERT_NE(track, nullptr);
  ASSERT_EQ(track->nAircraftType, kTestTrackType);
  ASSERT_NE(track->pAIPilot, nullptr);
  EXPECT_EQ(track->pAIPilot->fRouteSpeed[1], 350.0f);
  RunPasses(10);
  // Block 1 (x from 250000), section 2 (x from 260000): up by 1200 ft.
  ASSERT_GT(track->vPosition.x, 260000);
  ASSERT_LT(track->vPosition.x, 265000);
  EXPECT_NEAR(track->vVelocity.x, 350 * kMissionFeetPerSecondPerMph<float>, 1.0f) << "block 1's route speed";
  EXPECT_NEAR(track->vPosition.z, -11200, 1.0f) << "block 1's route-point offset, upwards";
  EXPECT_NEAR(track->vPosition.y, 0, 1.0f);
}

}  // namespace
