// An AI plane on an orbit holds the orbit's height through its end turns,
// not only on its straight legs: a bomber neither sinks through each turn
// and pulls up again on the next leg, nor, circling on an orbit too short
// for legs, sinks for as long as it circles.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "ai/orbit/orbit_track.h"
#include "core/aircraft_type_table.h"
#include "tests/ai/ai_flight_fixture.h"

namespace {

using kelvo_test::AIFlightFixture;

struct OrbitFlight : AIFlightFixture {
  void TestBody() override {}
};

// The orbit custom combat gives its leaders: 300 mph in 1.2 g turns, here
// centred on the origin with its long axis north. A period of 300 s leaves
// straight legs 37,000 ft long; one below the time of a full turn leaves
// none, and the plane circles.
constexpr float kOrbitMph = 300, kOrbitLoad = 1.2f;
constexpr float kRacetrackPeriod = 300, kCirclePeriod = 0;
constexpr float kHeightBand = 50;  // ft either side of the orbit's height
// A whole circuit of the racetrack, both end turns; two and a half turns of
// the circle.
constexpr double kFlown = kRacetrackPeriod + 20;

TEST(AIOrbitHeightTest, ABomberHoldsTheOrbitHeightThroughItsTurns) {
  const struct {
    const char* what;
    int32_t type;
    float height, period;
  } cases[] = {
      {"IL-10 on a racetrack at 20,000 ft", kIL10TypeCode, 20000, kRacetrackPeriod},
      {"Tu-2 on a racetrack at 10,000 ft", kTu2TypeCode, 10000, kRacetrackPeriod},
      {"IL-10 circling at 20,000 ft", kIL10TypeCode, 20000, kCirclePeriod},
      {"B-29 circling at 10,000 ft", kB29TypeCode, 10000, kCirclePeriod},
  };
  for (const auto& c : cases) {
    const OrbitTrack track = MakeOrbitTrack(kOrbitMph, kOrbitLoad, c.period);
    // On its track at the orbit's speed: 1,000 ft up the right-hand leg
    // (x north, y east), or on the circle going round it to the left.
    const float north = track.halfLeg > 0 ? 1000 - track.halfLeg : 0;
    OrbitFlight flight;
    CPlaneObject* plane =
        flight.AddPlane(4, c.type, 1, {north, track.radius, -c.height}, 0, kOrbitMph * 1.4667f);
    CAIPilot& pilot = *plane->pAIPilot;
    pilot.nReplanPeriod = INT_MAX;  // it flies the tactic it is given
    pilot.nTactic = CAIPilot::kOrbit;
    pilot.vOrbitCentre = {0, 0, -c.height};
    pilot.fOrbitDirX = 1;
    pilot.fOrbitDirY = 0;
    pilot.fOrbitSpeed = kOrbitMph;
    pilot.fOrbitLoad = kOrbitLoad;
    pilot.fOrbitPeriod = c.period;
    // Its field lies far away: near it the orbit would hand it over to the
    // landing pattern.
    pilot.vLandingPoint = {300000, 300000, 0};
    float lowest = c.height, highest = c.height;
    flight.Fly(kFlown, [&] {
      lowest = std::min(lowest, -plane->vPosition.z);
      highest = std::max(highest, -plane->vPosition.z);
      return true;
    });
    EXPECT_GT(lowest, c.height - kHeightBand) << c.what;
    EXPECT_LT(highest, c.height + kHeightBand) << c.what;
    EXPECT_EQ(pilot.nTactic, CAIPilot::kOrbit) << c.what;
  }
}

}  // namespace
