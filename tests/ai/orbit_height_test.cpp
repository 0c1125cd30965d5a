// An AI plane on an orbit holds the orbit's height through its end turns,
// not only on its straight legs: it neither sinks through each turn and
// pulls up again on the next leg, nor, circling on an orbit too short for
// legs, sinks for as long as it circles.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "ai/orbit/orbit_track.h"
#include "core/aircraft_type_table.h"
#include "core/units.h"
#include "tests/ai/ai_flight_fixture.h"

namespace {

using kelvo_test::AIFlightFixture;

struct OrbitFlight : AIFlightFixture {
  void TestBody() override {}
};

// The orbits of the stand-in missions, centred on the origin with their
// long axis north: custom combat's racetrack, 300 mph in 1.2 g turns with a
// period of 300 s, which leaves straight legs 37,000 ft long; and a career
// leader's patrol, a circle in 2 g turns at its start speed (a period below
// the time of a full turn leaves no legs).
constexpr float kRacetrackPeriod = 300, kCirclePeriod = 0;
// The height the pitch law gives up in a steady turn: a few tens of feet
// at 1.2 g; at 2 g, where the pitch rate stops the automatic trim, more.
constexpr float kGentleBand = 50, kSteepBand = 100;
// A whole circuit of the racetrack, both end turns; two turns or more of
// each circle.
constexpr double kFlown = kRacetrackPeriod + 20;

TEST(AIOrbitHeightTest, AnAIPlaneHoldsTheOrbitHeightThroughItsTurns) {
  const struct {
    const char* what;
    AircraftTypeCode type;
    float height, mph, load, period, band;
  } cases[] = {
      {"IL-10 on a racetrack at 20,000 ft", kIL10TypeCode, 20000, 300, 1.2f, kRacetrackPeriod, kGentleBand},
      {"Tu-2 on a racetrack at 10,000 ft", kTu2TypeCode, 10000, 300, 1.2f, kRacetrackPeriod, kGentleBand},
      {"IL-10 circling at 20,000 ft", kIL10TypeCode, 20000, 300, 1.2f, kCirclePeriod, kGentleBand},
      {"B-29 circling at 10,000 ft", kB29TypeCode, 10000, 300, 1.2f, kCirclePeriod, kGentleBand},
      {"MiG-15 on its patrol at 20,000 ft", kMig15TypeCode, 20000, 450, 2, kCirclePeriod, kSteepBand},
  };
  for (const auto& c : cases) {
    const OrbitTrack track = MakeOrbitTrack(c.mph, c.load, c.period);
    // On its track at the orbit's speed: 1,000 ft up the right-hand leg
    // (x north, y east), or on the circle going round it to the left.
    const float north = track.halfLeg > 0 ? 1000 - track.halfLeg : 0;
    OrbitFlight flight;
    CPlaneObject* plane =
        flight.AddPlane(4, c.type, 1, {north, track.radius, -c.height}, 0, c.mph * kMissionFeetPerSecondPerMph<float>);
    CAIPilot& pilot = *plane->pAIPilot;
    pilot.nReplanPeriod = INT_MAX;  // it flies the tactic it is given
    pilot.nTactic = CAIPilot::kOrbit;
    pilot.vOrbitCentre = {0, 0, -c.height};
    pilot.fOrbitDirX = 1;
    pilot.fOrbitDirY = 0;
    pilot.fOrbitSpeed = c.mph;
    pilot.fOrbitLoad = c.load;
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
    EXPECT_GT(lowest, c.height - c.band) << c.what;
    EXPECT_LT(highest, c.height + c.band) << c.what;
    EXPECT_EQ(pilot.nTactic, CAIPilot::kOrbit) << c.what;
  }
}

}  // namespace
