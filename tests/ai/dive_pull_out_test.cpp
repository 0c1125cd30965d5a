// An AI fighter that has flown a long patrol pulls out of a steep, fast dive
// with the whole load its stick asks for: the nose-down pitch trim that the
// automatic trim wound from its gently pushed stick on the patrol does not
// take away part of its pull when the ground comes up.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/aircraft_type_table.h"
#include "core/units.h"
#include "tests/ai/ai_flight_fixture.h"

namespace {

using kelvo_test::AIFlightFixture;
using namespace plane_math;

struct CaseFlight : AIFlightFixture {
  void TestBody() override {}
};

// The load factor the aerodynamic and engine forces give the plane between
// two velocities one frame apart, in g.
float LoadFactor(const CPlaneObject& plane, const Vec3& velocityBefore, double frame) {
  const Vec3 accel = Times(Minus(plane.vVelocity, velocityBefore), float(1 / frame));
  return -Vec3Dot(Minus(accel, {0, 0, kGravity}), Row(plane.mOrient, 2)) / kGravity;
}

// The patrol: a minute of an orbit 10,000 ft above the plane's own field.
// Within 50,000 ft of its landing point the orbit hands the plane to the
// landing pattern, whose let-down toward the field is a gentle push that
// the automatic trim follows to about -0.07. Then the plane is put into a
// 60-degree dive at 900 ft/s, 6,000 ft above the sea, climbing out. Full
// stick on the simple model asks for 1 + 6.5 = 7.5 g; with that trim left
// in it would get 1 + 6.5 x 0.93^2 = 6.6 g, and with a trim wound to its
// limit of -0.5 only 1 + 6.5 x 0.5^2 = 2.6 g.
TEST(AIDivePullOutTest, AfterALongPatrolAnAIFighterPullsOutOfAFastDiveAtFullLoad) {
  constexpr float kDiveAngle = 60 * 3.14159265f / 180, kDiveSpeed = 900, kDiveStart = 6000;
  const struct {
    const char* what;
    AircraftTypeCode type;
  } cases[] = {{"MiG-15", kMig15TypeCode}, {"F-86", kF86TypeCode}};
  for (const auto& c : cases) {
    CaseFlight flight;
    CPlaneObject* plane = flight.AddPlane(4, c.type, 1, {0, 0, -10000}, 0, 600);
    plane->fSkill = 3;
    CAIPilot& pilot = *plane->pAIPilot;
    pilot.nReplanPeriod = INT_MAX;  // it flies the tactic it is given
    pilot.nTactic = CAIPilot::kOrbit;
    pilot.vOrbitCentre = {20000, -10000, -10000};
    pilot.fOrbitDirX = 1;
    pilot.fOrbitDirY = 0;
    pilot.vLandingPoint = {0, 0, 0};
    flight.Fly(60);
    EXPECT_LT(plane->fPitchTrim, -0.05f) << c.what << ": the patrol's nose-down trim";

    MoveTo(*plane, 0, 0, -kDiveStart);
    plane->SetOrientation(0, -kDiveAngle, 0);
    plane->vVelocity = {kDiveSpeed * std::cos(kDiveAngle), 0, kDiveSpeed * std::sin(kDiveAngle)};
    plane->vBodyVelocity = {kDiveSpeed, 0, 0};
    plane->fSpeed = kDiveSpeed;
    plane->vRates = {0, 0, 0};
    pilot.nTactic = CAIPilot::kClimbOut;
    float lowest = kDiveStart, load = 0;
    Vec3 before = plane->vVelocity;
    flight.Fly(15, [&] {
      lowest = std::min(lowest, -plane->vPosition.z);
      load = std::max(load, LoadFactor(*plane, before, CaseFlight::kFrame));
      before = plane->vVelocity;
      return plane->vVelocity.z > 0;  // until it climbs again
    });
    EXPECT_GT(load, 7.0f) << c.what << ": the pull-out's load";
    EXPECT_GT(lowest, 1500.0f) << c.what << ": the lowest height of the pull-out";
  }
}

}  // namespace
