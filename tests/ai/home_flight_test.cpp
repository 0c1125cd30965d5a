// A wingman sent home by the order of the wingman keys flies the landing
// pattern's way in, whose heights are measured from the field, over hills
// that rise above those heights.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/ai_commands.h"
#include "core/units.h"
#include "tests/ai/flight_harness.h"
#include "tests/ai/pilot_routines.h"

namespace {

using kelvo_test::FlightHarness;

constexpr AircraftTypeCode kF86 = kF86TypeCode;

// Sea level round the field at the origin and north of it; south of it the
// ground rises from 3 miles out to a plateau 1,600 ft high from 6 miles out,
// above the pattern's target heights of 1,410 ft at 8 miles and 1,510 ft at
// 9 miles.
writers::Relief SouthernHills() {
  return {[](double north, double) { return float(std::clamp((-north - 3 * kFeetPerMile) * 0.1, 0.0, 1600.0)); },
          [](double, double) { return false; }};
}

class HomeFlightTest : public FlightHarness {
 protected:
  HomeFlightTest() : FlightHarness(SouthernHills()) {}

  float HeightAboveGround(const CPlaneObject& plane) const {
    float height = 0;
    Vec3 normal;
    world->GetGroundHeight(plane.vPosition, height, normal);
    return height;
  }
};

// The wingman flies west at 1,500 ft, 12 miles east of its field; the last
// waypoint of its flight plan lands it on the runway that runs north from
// the field's landing point. Sent home, it swings round the field at 8 to 9
// miles, over the plateau, to come in from the south, and stays at least
// 200 ft above the hills until it breaks into the circuit.
TEST_F(HomeFlightTest, AWingmanSentHomeKeepsClearOfTheHillsOnTheWayIn) {
  CPlaneObject* wingman = AddPlane(kF86, {0, 12 * kFeetPerMile, -1500}, -1.5708f, 550, 2);
  CAIPilotTactics& pilot = kelvo_test::PilotRoutines(*wingman);
  Fly(wingman, CAIPilot::kLevelOff);
  AIWaypoint& home = pilot.aWaypoints[CAIPilot::kNumWaypoints - 1];
  home.nTactic = CAIPilot::kLanding;
  home.nKind = 2;  // never reached
  const double landing[7] = {0, 0, 0, 0.99863, 0, 0.05234, -1};
  std::copy(std::begin(landing), std::end(landing), home.dParam);
  pilot.nReplanPeriod = 60;
  postOffice.Post(ProcessMsg{int32_t(AI_COMMAND_MESSAGE_CLASS), kGoHome, wingman->nPlaneId, 0});
  const double sentAt = t;

  float lowest = 1e9f;
  double lowestAt = 0, secondsOverTheHills = 0;
  RunFor(600, [&] {
    const float height = HeightAboveGround(*wingman);
    if (-wingman->vPosition.z - height > 100) {
      secondsOverTheHills += kFrame;
      if (height < lowest) lowest = height, lowestAt = t;
    }
    return pilot.nLandingStep >= 2 || wingman->bRemoved;
  });
  EXPECT_GT(secondsOverTheHills, 60);
  EXPECT_EQ(pilot.nTactic, CAIPilot::kLanding);
  EXPECT_GE(pilot.nLandingStep, 2) << "in the circuit";
  EXPECT_EQ(wingman->bRemoved, 0);
  EXPECT_GT(lowest, 200) << "above the hills at " << lowestAt - sentAt << " s";
}

}  // namespace
