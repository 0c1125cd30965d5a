// A flight on the autopilot without a lead time (the far, transition and
// pursuit laws, which no aircraft type's own gains select): far out the far
// law turns the plane toward its station on the leader at full throttle,
// close in the pursuit law brings it onto the station and holds it there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/ai/ai_flight_fixture.h"

namespace {

using kelvo_test::AIFlightFixture;
using namespace plane_math;

class AutopilotFlightTest : public AIFlightFixture {};

TEST_F(AutopilotFlightTest, WithoutLeadTimeThePlaneTurnsToThePointAndClosesOnIt) {
  // A human-flown F-86 heading north at 500 ft/s on the autopilot; its
  // leader, whose station sets the point, 30,000 ft abeam to the right,
  // flying north at 450 ft/s. The leader is moved by the test alone.
  CPlaneObject* plane = AddPlane(0, kF86TypeCode, 0, {0, 0, -15000}, 0, 500);
  plane->fControlMode = 3;
  plane->fAutopilot = 1;
  plane->ApGains[0] = 0;
  CPlaneObject* leader = MakePlane();
  leader->SetOrientation(0, 0, 0);
  leader->vVelocity = {450, 0, 0};
  MoveTo(*leader, 0, 30000, -15000);
  plane->pLeader = leader;

  double seconds = 0;
  float lowestFarThrottle = 1, lastHeading = 0, aimErrorAtTransition = -1;
  float farthestLate = 0, speedErrorLate = 0, headingErrorLate = 0;
  Fly(150, [&] {
    seconds += kFrame;
    const Vec3 ahead = Plus(leader->vPosition, Times(leader->vVelocity, float(kFrame)));
    MoveTo(*leader, ahead.x, ahead.y, ahead.z);
    const Vec3 D = Minus(plane->vTargetPoint, plane->vPosition);
    const float d = Vec3Length(D);
    float roll = 0, pitch = 0, heading = 0;
    plane->GetAttitude(roll, pitch, heading);
    if (heading > 3.15f) heading -= 6.2831853f;
    if (d > 20000) {
      if (seconds > 1) lowestFarThrottle = std::min(lowestFarThrottle, plane->fThrottle);
      EXPECT_GE(heading, lastHeading - 0.01f) << "the far law turns right, toward the point, at " << seconds;
      lastHeading = heading;
    } else if (aimErrorAtTransition < 0) {
      aimErrorAtTransition = std::acos(Vec3Dot(Row(plane->mOrient, 0), Unit(D)));
    }
    if (seconds >= 100) {
      farthestLate = std::max(farthestLate, d);
      speedErrorLate = std::max(speedErrorLate, std::fabs(plane->fSpeed - 450));
      headingErrorLate = std::max(headingErrorLate, std::fabs(heading));
    }
    return true;
  });
  EXPECT_EQ(lowestFarThrottle, 1.0f) << "far out at full throttle";
  EXPECT_GT(lastHeading, 1.0f) << "turned most of the way round to the point";
  EXPECT_GE(aimErrorAtTransition, 0.0f);
  EXPECT_LT(aimErrorAtTransition, 0.3f) << "nose near the point when the pursuit takes over";
  EXPECT_LT(farthestLate, 160) << "held on the point";
  EXPECT_LT(speedErrorLate, 20) << "at the point's speed";
  EXPECT_LT(headingErrorLate, 0.05f) << "along the point's track";
}

}  // namespace
