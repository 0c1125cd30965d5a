// The approach a player flies after the jump to the final-approach point:
// the jump leaves him level at 250 knots, 4 miles out at 1,500 ft and lined
// up with the runway. He throttles back, lowers the gear, opens the speed
// brakes (jets) and lowers the flaps a notch, the second notch once below
// 200 knots, and works the stick at a person's pace to follow the glide
// path from there to the runway's end, by holding an arrow key or letting
// go. The F-86 and the F-51 follow it within a few hundred feet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/aircraft_type_table.h"
#include "core/units.h"
#include "platform/input/window_messages.h"
#include "sim/plane/control_input.h"
#include "tests/ai/ai_flight_fixture.h"

namespace {

using kelvo_test::AIFlightFixture;

constexpr float kFinalDistance = 4 * kFeetPerMile;  // ft to the runway's end at (0, 0)
constexpr float kFinalHeight = 1500;
constexpr float kPathSlope = kFinalHeight / kFinalDistance;
constexpr float kTwoHundredKnots = 200 * kFeetPerSecondPerKnot;
// A person looks four times a second and holds an arrow key or lets go.
constexpr double kLookEvery = 0.25;
constexpr float kNearEnough = 5;  // ft/s of climb

class FinalApproachTest : public AIFlightFixture {
 protected:
  CPlaneObject* JumpToFinal(AircraftTypeCode type) {
    CPlaneObject* plane = AddPlane(0, type, 0, {-60000, 0, -6000}, 0, 420);
    plane->fControlMode = 3;
    plane->bHuman = 1;
    plane->fAutopilot = 0;
    plane->fThrottle = 0.8f;
    plane->fStrength = 100;
    plane->fCruiseSpeed = 420;
    plane->fCruiseFuelFlow = 0.1f;
    plane->WarpX[0] = -kFinalDistance;
    plane->WarpY[0] = 0;
    plane->WarpZ[0] = -kFinalHeight;
    plane->WarpHeading[0] = 0;
    world->pCameraObject = plane;
    Fly(2);
    plane->WarpToNavPoint(0);
    return plane;
  }
};

// One notch of flaps at once and the second below 200 knots: both
// aircraft stay near the path. Both notches at once at 250 knots: the
// F-51's flaps lose most of their lift at that speed and it stays near the
// path too, while the F-86's lift it more than a full push on the stick
// holds, as the README warns.
TEST_F(FinalApproachTest, APersonFollowsTheGlidePathWithFlapsDown) {
  const struct {
    AircraftTypeCode type;
    int notchesAtOnce;
    bool held;
  } cases[] = {{kF86TypeCode, 1, true}, {kF51TypeCode, 1, true}, {kF51TypeCode, 2, true}, {kF86TypeCode, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(TypeCodeNumber(c.type)) + ", notches at once " + std::to_string(c.notchesAtOnce));
    CPlaneObject* plane = JumpToFinal(c.type);
    plane->fThrottle = 0.1f;
    GearDown(*plane);
    if (c.type == kF86TypeCode) ToggleBrakes(*plane);
    for (int notch = 0; notch < c.notchesAtOnce; ++notch) FlapsDown(*plane);
    float worst = 0, nextLook = 0, time = 0;
    Fly(80, [&] {
      time += float(kFrame);
      const float distance = -plane->vPosition.x;
      const float pathHeight = distance * kPathSlope;
      const float height = -plane->vPosition.z;
      if (plane->fFlaps < 1 && plane->fSpeed < kTwoHundredKnots) FlapsDown(*plane);
      if (time >= nextLook) {
        // Down the path, and back onto it within ten seconds: Down held
        // to climb more, Up to sink more, neither when near enough.
        const float climbShort = -plane->fSpeed * kPathSlope + (pathHeight - height) / 10 + plane->vVelocity.z;
        ReleaseStickKey(*plane, platform::VK_UP);
        ReleaseStickKey(*plane, platform::VK_DOWN);
        if (std::fabs(climbShort) > kNearEnough) PressStickKey(*plane, climbShort > 0 ? platform::VK_DOWN : platform::VK_UP);
        nextLook += float(kLookEvery);
      }
      worst = std::max(worst, std::fabs(height - pathHeight));
      return height > 200 && distance > 0;
    });
    EXPECT_EQ(plane->fFlaps, 1.0f) << "the second notch, below 200 knots";
    EXPECT_LT(-plane->vPosition.z, 250.0f) << "down to the runway's end";
    EXPECT_EQ(worst < 300.0f, c.held) << "farthest from the glide path: " << worst << " ft";
    planes[0] = nullptr;
  }
}

}  // namespace

