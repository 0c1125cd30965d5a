// A wingman following its leader when the leader slows down hard, as a
// player does on the final approach: throttle back, speed brakes, gear and
// full flaps. The wingman cannot slow as fast and overruns its station; it
// must not cross its leader's path while beside or ahead of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "sim/plane/plane_math.h"
#include "tests/ai/flight_harness.h"
#include "tests/ai/pilot_routines.h"

namespace {

using kelvo_test::FlightHarness;
using namespace plane_math;

constexpr AircraftTypeCode kF86 = kF86TypeCode;
constexpr int32_t kLeaderSlot = 0;
// Stations 160 ft behind and 20 ft down, 60 ft to the right or the left.
constexpr int32_t kRightWingSlot = 0, kLeftWingSlot = 1;

// Which side the wingman starts on, and its station on the other side.
struct FarSide {
  const char* what;
  float side;  // +1 the wingman starts on the right, -1 on the left
  int32_t station;
};
void PrintTo(const FarSide& farSide, std::ostream* out) { *out << farSide.what; }

class FormationFlightTest : public FlightHarness, public testing::WithParamInterface<FarSide> {};

// How far right of the leader's nose line the wingman lies, and how far
// ahead of the leader.
struct Place {
  float ahead, right;
};

Place PlaceOf(const CPlaneObject& wingman, const CPlaneObject& leader) {
  const Vec3 d = Minus(wingman.vPosition, leader.vPosition);
  return {Vec3Dot(d, Row(leader.mOrient, 0)), Vec3Dot(d, Row(leader.mOrient, 1))};
}

// The leader flies level north at 3,000 ft and 420 ft/s; its wingman flies
// 320 ft behind and 120 ft to one side of it, though its station lies on
// the other side, so that it closes on its station from the far side. At
// once the leader pulls the throttle to 10 %, opens the speed brakes and
// lowers gear and full flaps. While the wingman is beside or ahead of the
// leader it stays on its own side of the leader's line by more than its
// own half span.
TEST_P(FormationFlightTest, AWingmanOverrunningASlowingLeaderDoesNotCrossItsPath) {
  const FarSide& c = GetParam();
  CPlaneObject* leader = AddPlane(kF86, {0, 0, -3000}, 0, 420, 1);
  CPlaneObject* wingman = AddPlane(kF86, {-320, 120 * c.side, -2980}, 0, 420, 2);
  Fly(leader, CAIPilot::kLevelOff);
  Fly(wingman, CAIPilot::kFollowLeader, {kLeaderSlot, double(c.station)});

  float closest = 1e9f, farthestAhead = -1e9f;
  RunFor(60, [&] {
    leader->fThrottle = 0.1f;
    leader->fBrakes = 1;
    leader->fFlaps = 1;
    leader->fGear = 1;
    leader->bGearRequest = 1;
    const Place place = PlaceOf(*wingman, *leader);
    farthestAhead = std::max(farthestAhead, place.ahead);
    if (place.ahead > -wingman->vHalfSize.x) closest = std::min(closest, place.right * c.side);
    return false;
  });
  EXPECT_GT(farthestAhead, 0) << "the slowing leader is overrun";
  EXPECT_GT(closest, wingman->vHalfSize.y) << "beside or ahead of the leader, the wingman crossed its line";
}

INSTANTIATE_TEST_SUITE_P(EitherSide, FormationFlightTest,
                         testing::Values(FarSide{"from the right, its station on the left", 1, kLeftWingSlot},
                                         FarSide{"from the left, its station on the right", -1, kRightWingSlot}),
                         [](const testing::TestParamInfo<FarSide>& info) {
                           return info.param.side > 0 ? std::string("FromTheRight") : std::string("FromTheLeft");
                         });

}  // namespace
