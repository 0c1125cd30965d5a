// The arrow keys steering on the runway without a joystick, as a person
// presses them, in every type a career, a training lesson or custom combat
// gives a player: on the US home runway at 30 ft/s (taxiing), 100 and
// 200 ft/s (the roll-out), the throttle at 20 % and the brakes off, Left held
// 1.5 s turns the nose to the left noticeably within 3 s of the press and
// not into a ground loop, and Right held 0.5 s turns it a little to the
// right. Each case prints its figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>

#include "core/aircraft_type_table.h"
#include "core/units.h"
#include "sim/plane/plane_object.h"
#include "tests/shell/keyboard_stick_keys.h"
#include "tests/shell/test_flight_fixture.h"
#include "tools/writers/flight_fixture.h"
#include "tools/writers/stand_in_korea.h"

namespace {

using namespace kelvo_test;

constexpr int kSpeeds[] = {30, 100, 200};  // ft/s
constexpr int kTaxiSpeed = 30;

// The US home runway (landing zone 3): 2,900 ft east to west, 527 ft up,
// in the land cell of the fifth block from the west and the ninth from the
// south. The aircraft starts 1,300 ft from its west end, heading east.
constexpr double kRunwayNorth = 16762, kRunwayEast = -36085, kRunwayElevation = 527;
constexpr double kFromRunwayCentre = 1300;
constexpr int32_t kRunwayBlockNorth = 8;

constexpr double kPress = 1.0;    // s after the flight stands: the aircraft rolls steadily
constexpr double kWatched = 3.0;  // s from the press

class KeyboardStickGround : public TestFlightShell, public testing::WithParamInterface<TypeAndSpeed> {
 protected:
  const PlayersType& Type() const { return std::get<0>(GetParam()); }
  int Speed() const { return std::get<1>(GetParam()); }

  // The player's aircraft alone, rolling east along the runway.
  CMissionFile OnTheRunway() const {
    CMissionFile mission = writers::SeaTestMission();
    for (int32_t slot = 1; slot < kNumMissionSlots; ++slot) mission.Slots[slot].Controller = -1;
    MsnSlot& player = mission.Slots[0];
    player.TypeCode = Type().typeCode;
    player.bStartOnGround = 1;
    player.X = kRunwayNorth;
    player.Y = kRunwayEast - kFromRunwayCentre;
    player.Z = -(kRunwayElevation + 6);
    player.Heading = 90;
    player.Pitch = 0;
    player.Speed = float(Speed()) / kMissionFeetPerSecondPerMph<float>;
    for (MsnNavPoint& nav : player.NavPoint) nav = {float(player.X), float(player.Y), float(player.Z), 90.0f};
    return mission;
  }

  // Rolls with the brakes off (B) and the throttle at 20 % (2), holds the
  // key `held` seconds from kPress and returns the furthest the nose turned
  // from its heading at the press within kWatched, in degrees, right
  // positive.
  float FurthestTurn(const char* key, double held) {
    std::string error;
    EXPECT_TRUE(writers::WriteStandInKoreaCells(".", kRunwayBlockNorth, error)) << error;
    auto pass = [](double t) { return kPassesToBuild + int(std::lround(t * 1000.0 / kFrameMs)); };
    const std::string script = "6 key B press\n7 key 2 press\n" + std::to_string(pass(kPress)) + " key " + key +
                               " down\n" + std::to_string(pass(kPress + held)) + " key " + key + " up\n";
    StartTestFlight(OnTheRunway(), script.c_str());
    if (HasFatalFailure()) return 0;
    CPlaneObject* plane = PlaneInSlot(0);
    EXPECT_NE(plane, nullptr);
    if (!plane) return 0;
    EXPECT_EQ(plane->nAircraftType, Type().typeCode);
    const double dt = kFrameMs / 1000.0;
    float roll, pitch, heading, atPress = 0, furthest = 0;
    for (int n = 1; n * dt <= kPress + kWatched; ++n) {
      RunPasses(1);
      plane->GetAttitude(roll, pitch, heading);
      if (n * dt <= kPress) {
        atPress = heading;
        continue;
      }
      const float turn = std::remainder(heading - atPress, 6.2831853f) * kRadiansToDegrees;
      if (std::fabs(turn) > std::fabs(furthest)) furthest = turn;
    }
    TearDown();
    return furthest;
  }

  void Report(const char* what, double figure) const {
    std::printf("GROUND KEYS %-8s %3d ft/s %-30s %6.2f\n", Type().name, Speed(), what, figure);
  }
};

TEST_P(KeyboardStickGround, AHeldArrowKeySteersTheAircraftOnTheRunwayWithoutAGroundLoop) {
  // At taxiing speed the jets' wheels steer by the engine's thrust, which at
  // 20 % is little; from the roll-out's speeds the rudder helps.
  const float least = Speed() == kTaxiSpeed ? 0.5f : 1.4f;
  const float most = Speed() == kTaxiSpeed ? 30.0f : 15.0f;

  const float left = FurthestTurn("LEFT", 1.5);
  Report("degrees left, Left held 1.5 s", -left);
  EXPECT_LE(left, -least) << "Left held 1.5 s turns the nose to the left";
  EXPECT_GE(left, -most) << "and not into a ground loop";

  const float right = FurthestTurn("RIGHT", 0.5);
  Report("degrees right, Right held 0.5 s", right);
  EXPECT_GE(right, 0.15f) << "Right held 0.5 s turns it to the right";
  EXPECT_LE(right, std::min(most, -left)) << "and less than the longer hold";
}

INSTANTIATE_TEST_SUITE_P(PlayersTypes, KeyboardStickGround, testing::Combine(testing::ValuesIn(kPlayersTypes), testing::ValuesIn(kSpeeds)),
                         TypeAndSpeedName);

}  // namespace
