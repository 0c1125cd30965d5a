// The player's F-86 flown through the game on its full component model by
// the scripted stick over the sea: a pull raises the nose from its shallow
// dive into a climb, and a roll to the right banks it into a right turn,
// which it holds with the stick centred. Frames of the climb and the turn
// are captured into the capture folder (KELVO_CAPTURE, else the test's own
// folder).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "flight/aircraft/flight_models.h"
#include "platform/input/joystick.h"
#include "sim/plane/plane_object.h"
#include "tests/shell/test_flight_fixture.h"
#include "tools/writers/flight_fixture.h"

namespace {

using kelvo_test::TestFlightShell;

// Passes count from the start of the program; the flight stands at pass 5.
constexpr int kPullEnd = 120, kRollStart = 200, kRollEnd = 230, kTurnSeen = 330;
constexpr const char* kScript =
    "20 joy 32767 49151 0\n"  // stick half back
    "120 joy 32767 32767 0\n"
    "120 capture\n"
    "200 joy 49151 32767 0\n"  // stick half right
    "230 joy 32767 32767 0\n"
    "330 capture\n";

struct Attitude {
  float altitude, climbRate, noseUp, rightWingDown, heading;
};

Attitude AttitudeOf(const CPlaneObject& p) {
  return {-p.vPosition.z, -p.vVelocity.z, -p.mOrient[0][2], p.mOrient[1][2],
          std::atan2(p.mOrient[0][1], p.mOrient[0][0])};
}

class FullModelFlightTest : public TestFlightShell {
 protected:
  void SetUp() override {
    StartTestFlight(writers::SeaTestMission(), kScript);
    if (HasFatalFailure()) return;
    // The script's stick, read as the game reads a stick at start-up and
    // enabled as the joystick page leaves it.
    CGame& game = *GetGame();
    game.bJoystickPresent = platform::GetJoystickCaps(game.JoystickCaps) ? 1 : 0;
    ASSERT_EQ(game.bJoystickPresent, 1);
    game.bJoystickEnabled = 1;
    player_ = PlaneInSlot(0);
    ASSERT_NE(player_, nullptr);
  }

  // Runs the flight on to the pass (counted from the start of the program).
  void RunTo(int pass) {
    RunPasses(pass - pass_);
    pass_ = pass;
  }

  CPlaneObject* player_ = nullptr;
  int pass_ = kPassesToBuild;
};

TEST_F(FullModelFlightTest, ThePlayersF86ClimbsOnAPullAndTurnsOnARoll) {
  CPlaneObject& p = *player_;
  ASSERT_NE(dynamic_cast<CF86FlightModel*>(p.pFlightModel), nullptr);
  ASSERT_GE(p.fControlMode, 1.0f) << "human-flown: the full model flies it";
  const Attitude start = AttitudeOf(p);
  EXPECT_LT(start.noseUp, -0.05f) << "the mission starts it 4 degrees nose down";

  RunTo(kPullEnd);
  const Attitude pulled = AttitudeOf(p);
  EXPECT_NE(p.fPitchLoopElevator, 0.0f) << "the tailplane's pitch loop flies the elevator";
  EXPECT_GT(pulled.noseUp, 0.05f) << "the pull raised the nose above the horizon";
  EXPECT_GT(pulled.climbRate, 0.0f);

  RunTo(kRollStart);
  const Attitude climbing = AttitudeOf(p);
  EXPECT_GT(climbing.climbRate, 10.0f) << "climbing with the stick centred";
  EXPECT_GT(climbing.altitude, pulled.altitude);
  EXPECT_NEAR(climbing.rightWingDown, 0.0f, 0.01f) << "wings level before the roll";
  EXPECT_NEAR(climbing.heading, start.heading, 0.01f);

  RunTo(kTurnSeen);
  const Attitude turning = AttitudeOf(p);
  EXPECT_GT(turning.rightWingDown, 0.1f) << "the roll banked it to the right, and the bank holds";
  EXPECT_GT(turning.heading - climbing.heading, 0.02f) << "the bank turns it to the right";
  EXPECT_GT(p.fSpeed, 400.0f);

  for (int pass : {kPullEnd, kTurnSeen}) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", pass);
    EXPECT_TRUE(std::filesystem::exists(captures_ / name)) << name;
  }
}

}  // namespace
