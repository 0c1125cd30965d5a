// Nav points and gear: the passing test, the jump request's checks, the
// jump itself with its fuel and arrival, and the gear animation's travel
// and part motions.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ai_commands.h"
#include "core/control_messages.h"
#include "core/mission_events.h"
#include "core/units.h"
#include "sim/plane/moving_part.h"
#include "sim/plane/plane_frame.h"
#include "tests/sim/flight_fixture.h"

namespace {

using kelvo_test::FlightFixture;
using kelvo_test::Listener;

class NavigationTest : public FlightFixture {
 protected:
  NavigationTest() {
    for (int i = 0; i < CPlaneObject::kNumOverlayMsgs; ++i) {
      std::snprintf(human->OverlayMsgs[i], sizeof human->OverlayMsgs[i], "message %d", i);
    }
    const float points[5][4] = {{50000, 0, -8000, 90},   {100000, 20000, -9000, 180}, {0, 0, 0, 0},
                                {150000, 0, -7000, 270}, {200000, 0, -6000, 0}};
    for (int i = 0; i < 5; ++i) {
      human->WarpX[i] = points[i][0];
      human->WarpY[i] = points[i][1];
      human->WarpZ[i] = points[i][2];
      human->WarpHeading[i] = points[i][3];
    }
    human->fCruiseSpeed = 500;
    human->fCruiseFuelFlow = 1;
    human->fFuel = 1000;
    human->fExtFuel = 50;
    human->fStrength = 20;
    planes[2]->nSide = 0;  // no enemy near
    MoveTo(*human, 0, 0, -5000);
  }
};

TEST_F(NavigationTest, AJumpArrivesAtThePointWithItsHeadingAndPaysInFuel) {
  human->fGear = 1;
  human->fFlaps = 0.5f;
  human->WarpToNavPoint(1);
  EXPECT_EQ(human->vPositionD[0], 100000.0);
  EXPECT_EQ(human->vPositionD[1], 20000.0);
  EXPECT_EQ(human->vPosition.z, -9000.0f);
  float roll, pitch, heading;
  human->GetAttitude(roll, pitch, heading);
  EXPECT_NEAR(heading, 3.14159f, 1e-4f);
  EXPECT_NEAR(human->vVelocity.x, -421.676f, 0.01f);
  EXPECT_NEAR(human->vBodyVelocity.x, 421.676f, 0.01f);
  EXPECT_EQ(human->WarpIndex, 2);
  EXPECT_EQ(human->fGear, 0.0f);
  EXPECT_EQ(human->fFlaps, 0.0f);
  const float d = std::sqrt(100000.0f * 100000 + 20000.0f * 20000 + 5000.0f * 5000);
  EXPECT_EQ(human->fExtFuel, 0.0f);
  EXPECT_NEAR(human->fFuel, 1000 - (d / 500 - 50), 0.01f);
}

// A jump in the middle of a fight, turning with the trim wound up, leaves
// the aircraft level and untrimmed: it flies on level at 250 knots instead
// of pitching up after the jump. The stick stays where the pilot holds it.
TEST_F(NavigationTest, AJumpLeavesTheAircraftLevelAndUntrimmed) {
  human->fPitchTrim = 0.5f;
  human->fRollTrim = -0.3f;
  human->fYawTrim = 0.2f;
  human->fPitchKick = 1;
  human->fStickY = 0.8f;
  human->fTrimStickY = 0.2f;
  human->WarpToNavPoint(1);
  EXPECT_EQ(human->fPitchTrim, 0.0f);
  EXPECT_EQ(human->fRollTrim, 0.0f);
  EXPECT_EQ(human->fYawTrim, 0.0f);
  EXPECT_EQ(human->fPitchKick, 0.0f);
  EXPECT_EQ(human->fTrimStickY, 0.0f) << "a later T adds the stick from the centre";
  EXPECT_EQ(human->fStickY, 0.8f) << "the pilot's stick is his own";
}

TEST_F(NavigationTest, JumpIndicesStayWithinTheTable) {
  human->WarpToNavPoint(99);
  EXPECT_EQ(human->vPositionD[0], 200000.0) << "beyond the table: the last point";
  EXPECT_EQ(human->WarpIndex, 4);
  MoveTo(*human, 1, 2, -3);
  human->WarpToNavPoint(-1);
  human->WarpToNavPoint(INT32_MIN);
  EXPECT_EQ(human->vPositionD[0], 1.0) << "negative: no jump";
  human->WarpToNavPoint(2);
  EXPECT_EQ(human->vPositionD[0], 1.0) << "a point at (0, 0) does not exist";
}

TEST_F(NavigationTest, AJumpWithDamageAtStrengthBurnsFuelButStays) {
  human->fDamage = human->fStrength;
  human->WarpToNavPoint(0);
  EXPECT_EQ(human->vPositionD[0], 0.0);
  EXPECT_LT(human->fExtFuel, 50.0f);
}

TEST_F(NavigationTest, JumpMessagesWithANonFiniteNavCodeAreRefused) {
  Deliver(ProcessMsg{int32_t(CONTROL_MESSAGE_CLASS), kJumpToNavPoint, 0, FloatToValue(NAN)});
  Deliver(ProcessMsg{int32_t(AI_COMMAND_MESSAGE_CLASS), kJumpCommand, 0, FloatToValue(INFINITY)});
  EXPECT_EQ(human->vPositionD[0], 0.0);
  Deliver(ProcessMsg{int32_t(CONTROL_MESSAGE_CLASS), kJumpToNavPoint, 0, FloatToValue(3.0f)});
  EXPECT_EQ(human->vPositionD[0], 50000.0);
}

TEST_F(NavigationTest, ARequestPassingItsChecksMakesTheWholeFlightJump) {
  Listener posts(*this, AI_COMMAND_MESSAGE_CLASS | MISSION_EVENT_MESSAGE_CLASS);
  human->NavJumpValue = 7;
  human->bWarpRequest = 1;
  human->CheckNavProgress();
  EXPECT_EQ(human->bWarpRequest, 0);
  std::vector<ProcessMsg> sent = posts.Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].MsgId, kJumpCommand);
  EXPECT_EQ(ValueToFloat(sent[0].Value2), 7.0f);
  EXPECT_EQ(sent[1].MsgId, kEventTimedMsgsOff);
}

TEST_F(NavigationTest, RefusedRequestsSayWhy) {
  const struct {
    const char* name;
    void (*setup)(NavigationTest&);
    const char* message;
  } cases[] = {
      {"on the ground", [](NavigationTest& t) { t.human->bOnGround = 1; }, "message 15"},
      {"enemy near", [](NavigationTest& t) { t.planes[2]->nSide = 1; MoveTo(*t.planes[2], 100, 0, -5000); },
       "message 16"},
      {"no fuel", [](NavigationTest& t) { t.human->fFuel = 0; t.human->fExtFuel = 0; }, "message 17"},
      {"damaged", [](NavigationTest& t) { t.human->fDamage = 6; }, "message 18"},
  };
  Listener posts(*this, AI_COMMAND_MESSAGE_CLASS);
  for (const auto& c : cases) {
    human->bOnGround = 0;
    human->fFuel = 1000;
    human->fDamage = 0;
    planes[2]->nSide = 0;
    human->fMsgTime1 = human->fMsgTime2 = 0;
    c.setup(*this);
    human->bWarpRequest = 1;
    human->CheckNavProgress();
    EXPECT_EQ(human->bWarpRequest, 0) << c.name;
    EXPECT_TRUE(posts.Take().empty()) << c.name;
    EXPECT_STREQ(human->MsgLine1, c.message) << c.name;
  }
}

// Z, or the joystick's jump command, and the check of the next pass: the
// cockpit says a jump only when one is made; a refused request says why,
// and past the last nav point, where there is nowhere to go, it says nothing.
TEST_F(NavigationTest, AJumpIsAnnouncedOnlyWhenItIsMade) {
  const struct {
    const char* name;
    void (*setup)(NavigationTest&);
    const char* line1;
    const char* line2;
  } cases[] = {
      {"a nav point ahead", [](NavigationTest&) {}, "message 14", ""},
      {"all nav points passed", [](NavigationTest& t) { t.human->WarpIndex = 5; }, "", ""},
      {"on the last nav point after a jump", [](NavigationTest& t) { t.human->WarpToNavPoint(4); }, "", ""},
      {"refused on the ground", [](NavigationTest& t) { t.human->bOnGround = 1; }, "message 15", ""},
  };
  executeList.FrameTime = 10;  // a frame time of 0 marks an empty message line
  game.JoystickMap[11] = 11;
  for (const auto& c : cases) {
    for (const bool joystick : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (joystick ? ", joystick" : ", Z"));
      for (CPlaneObject* plane : planes) plane->ReadControlMsgs(&game);  // the last case's jump
      human->WarpIndex = 0;
      human->bOnGround = 0;
      human->fMsgTime1 = human->fMsgTime2 = 0;
      human->MsgLine1[0] = human->MsgLine2[0] = '\0';
      human->LastCommand = 0;
      c.setup(*this);
      if (joystick) {
        human->HandleKeyCommand(&game, 11);
        human->HandleKeyCommand(&game, 0);
      } else {
        Press('Z');
      }
      human->CheckNavProgress();
      EXPECT_STREQ(human->MsgLine1, c.line1);
      EXPECT_STREQ(human->MsgLine2, c.line2);
    }
  }
}

TEST_F(NavigationTest, PassingANavPointMovesOnFromTheStart) {
  MoveTo(*human, 10000, -20000, -5000);
  EXPECT_EQ(human->WarpFrom[0], 29.0f);
  human->CheckNavProgress();
  EXPECT_EQ(human->WarpFrom[0], 10000.0f) << "the first call takes the plane's position";
  EXPECT_EQ(human->WarpIndex, 0);
  MoveTo(*human, 60000, 10000, -5000);  // beyond the point at (50000, 0), seen from the origin
  human->CheckNavProgress();
  EXPECT_EQ(human->WarpIndex, 1);
  EXPECT_EQ(human->WarpFrom[0], 50000.0f);
  human->WarpIndex = 5;
  MoveTo(*human, 300000, 0, -5000);
  human->CheckNavProgress();
  EXPECT_EQ(human->WarpIndex, 5) << "all passed";
}

TEST_F(NavigationTest, ANavPointWhereTheFlightStartedIsPassedWithTheNextOne) {
  human->WarpX[0] = 10000;  // where the flight starts
  human->WarpY[0] = -20000;
  MoveTo(*human, 10000, -20000, -5000);
  human->CheckNavProgress();
  EXPECT_EQ(human->WarpIndex, 0) << "judged from where the plane started, nav point 0 is not passed";
  MoveTo(*human, 40000, 0, -5000);
  human->CheckNavProgress();
  EXPECT_EQ(human->WarpIndex, 0) << "short of nav point 1, seen from the origin";
  MoveTo(*human, 110000, 30000, -5000);
  human->CheckNavProgress();
  EXPECT_EQ(human->WarpIndex, 2) << "nav point 1 passed, and nav point 0 with it";
  EXPECT_EQ(human->WarpFrom[0], 100000.0f);
  EXPECT_EQ(human->WarpFrom[1], 20000.0f);
}

// Z after Z from where the flight started, on nav point 0: each jump lands
// on the next nav point ahead (a missing one is passed over), never back on
// the start, and after the last one there is nowhere left to jump.
TEST_F(NavigationTest, JumpsGoForwardToTheNextNavPointAndStopAfterTheLast) {
  human->WarpX[0] = 10000;  // where the flight starts
  human->WarpY[0] = -20000;
  MoveTo(*human, 10000, -20000, -5000);
  human->CheckNavProgress();
  const struct {
    double north;
    int32_t index;
  } arrivals[] = {{100000, 2}, {150000, 4}, {200000, 4}, {200000, 4}};
  for (const auto& arrival : arrivals) {
    human->bWarpRequest = 1;
    human->CheckNavProgress();
    for (CPlaneObject* plane : planes) plane->ReadControlMsgs(&game);
    EXPECT_EQ(human->vPositionD[0], arrival.north);
    EXPECT_EQ(human->WarpIndex, arrival.index);
    EXPECT_EQ(human->bWarpRequest, 0);
  }
}

// The human pilot's autopilot aims 3 miles out toward his next nav point,
// at its height, at most 60 degrees off his nose, as behind a leader that
// flies level that way at cruise speed.
TEST_F(NavigationTest, TheAutopilotAimsAtTheNextNavPointThatIsSomewhereToGo) {
  constexpr float kAim = 3 * kFeetPerMile;
  const float c60 = 0.5f, s60 = 0.8660254f;
  const struct {
    const char* name;
    float heading;     // radians from north
    int32_t index;     // the current nav point
    Vec3 direction;    // of the aim, level
    float z;           // of the aim
  } cases[] = {
      {"nav point 0 ahead, a little left", 0.0f, 0, {0.980581f, -0.196116f, 0}, -8000},
      {"nav point 0 behind on the left: 60 degrees left", 3.1415927f / 2, 0, {s60, c60, 0}, -8000},
      {"nav point 2 missing: nav point 3, dead astern: 60 degrees right", 3.1415927f, 2, {-c60, -s60, 0}, -7000},
      {"all passed: straight on at the present height", 3.1415927f / 2, 5, {0, 1, 0}, -5000},
  };
  human->fCruiseSpeed = 400;
  MoveTo(*human, 0, 10000, -5000);
  human->WarpFrom[0] = 0;
  human->WarpFrom[1] = 10000;
  human->WarpX[3] = 10000;
  human->WarpY[3] = 10000;
  for (const auto& c : cases) {
    human->SetOrientation(0, 0, c.heading);
    human->WarpIndex = c.index;
    AimAtNextNavPoint(*human);
    const Vec3 d = c.direction;
    EXPECT_NEAR(human->vTargetPoint.x, d.x * kAim, 1) << c.name;
    EXPECT_NEAR(human->vTargetPoint.y, 10000 + d.y * kAim, 1) << c.name;
    EXPECT_EQ(human->vTargetPoint.z, c.z) << c.name;
    EXPECT_NEAR(human->vTargetVelocity.x, d.x * 400, 0.01f) << c.name;
    EXPECT_NEAR(human->vTargetVelocity.y, d.y * 400, 0.01f) << c.name;
    EXPECT_EQ(human->vTargetVelocity.z, 0) << c.name;
    const float level[3][3] = {{d.x, d.y, 0}, {-d.y, d.x, 0}, {0, 0, 1}};
    for (int row = 0; row < 3; ++row) {
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(human->mLeaderOrient[row][k], level[row][k], 1e-5f) << c.name;
    }
  }
}

// With no nav point left, the autopilot holds the heading the nose had when
// it found none ahead: the nose turning away does not take the aim with it.
// Off, or after flying on a leader, it holds none and takes the nose anew.
TEST_F(NavigationTest, WithNoNavPointLeftTheAutopilotHoldsTheHeadingItFoundNoneOn) {
  constexpr float kAim = 3 * kFeetPerMile, kPi = 3.1415927f;
  human->WarpIndex = 5;
  human->fAutopilot = 1;
  auto aimAfterTurningTo = [&](float heading) {
    human->SetOrientation(0, 0, heading);
    AimAtNextNavPoint(*human);
    return std::atan2(human->vTargetPoint.y - human->vPosition.y, human->vTargetPoint.x - human->vPosition.x);
  };
  EXPECT_NEAR(aimAfterTurningTo(kPi / 2), kPi / 2, 1e-4f) << "east, as it found none ahead";
  EXPECT_NEAR(aimAfterTurningTo(kPi / 2 + 0.3f), kPi / 2, 1e-4f) << "turned right: still east";
  EXPECT_NEAR(aimAfterTurningTo(0), kPi / 3, 1e-4f) << "turned to north: east, at most 60 degrees off the nose";
  EXPECT_NEAR(std::hypot(human->vTargetPoint.x - human->vPosition.x, human->vTargetPoint.y - human->vPosition.y),
              kAim, 1);

  human->fAutopilot = 0;
  EXPECT_NEAR(aimAfterTurningTo(0.2f), 0.2f, 1e-4f) << "off: the nose";
  human->fAutopilot = 1;
  EXPECT_NEAR(aimAfterTurningTo(0.2f), 0.2f, 1e-4f) << "on again";
  EXPECT_NEAR(aimAfterTurningTo(0.5f), 0.2f, 1e-4f) << "the heading it was engaged on";

  human->bLocal = 1;
  human->pLeader = planes[1];
  human->Execute();
  human->pLeader = nullptr;
  EXPECT_NEAR(aimAfterTurningTo(-1.0f), -1.0f, 1e-4f) << "after a leader: the nose anew";
}

// Whom the plane's frame gives the nav point as the autopilot's target: the
// human pilot who leads, not a wingman of his (who keeps his station) nor a
// computer-flown plane (whose pilot sets its own).
TEST_F(NavigationTest, OnlyAHumanPilotWithoutALeaderFliesToHisNavPoint) {
  CPlaneObject* wingman = planes[1];
  CPlaneObject* computer = planes[2];
  wingman->bLocal = computer->bLocal = 1;
  wingman->fControlMode = 3;
  wingman->pLeader = human;
  wingman->nFormationSlot = 0;  // 160 ft behind, 60 ft right, 20 ft below
  computer->fControlMode = 0;
  computer->nSide = 0;
  for (CPlaneObject* plane : planes) {
    for (int i = 0; i < CPlaneObject::kNumWarpPoints; ++i) {
      plane->WarpX[i] = human->WarpX[i];
      plane->WarpY[i] = human->WarpY[i];
      plane->WarpZ[i] = human->WarpZ[i];
    }
    plane->vTargetPoint = {1, 2, 3};
    plane->Execute();
  }
  EXPECT_EQ(human->vTargetPoint.z, -8000) << "nav point 0's height";
  EXPECT_NEAR(wingman->vTargetPoint.x, human->vPosition.x - 160, 20) << "his station";
  EXPECT_NEAR(wingman->vTargetPoint.y, human->vPosition.y + 60, 20) << "his station";
  EXPECT_EQ(computer->vTargetPoint.z, 3.0f) << "left to its pilot";
}

class GearTest : public FlightFixture {
 protected:
  GearTest() {
    human->fGearTravelTime = 2;
    human->fFrameDt = 0.5f;
    part.nPart = 3;
    part.fStart = 0.25f;
    part.fEnd = 0.75f;
    part.nSteps = 2;
    part.anAxis[0] = 1;
    part.afRate[0] = 90;
    part.anAxis[1] = 1;
    part.afRate[1] = 90;
    for (int i = 0; i < 3; ++i) part.mNow[i][i] = part.mUp[i][i] = part.mDown[i][i] = 1;
    part.bHideUp = 1;
    human->pMovingParts = new MovingPart[1]{part};
    human->NumMovingParts = 1;
  }
  MovingPart part;
};

TEST_F(GearTest, WithoutPartsTheGearSwitchesAtOnce) {
  delete[] human->pMovingParts;
  human->pMovingParts = nullptr;
  human->NumMovingParts = 0;
  human->fGearDirection = 1;
  human->bGearMoving = 1;
  human->AnimateGear();
  EXPECT_EQ(human->fGear, 1.0f);
  EXPECT_EQ(human->bGearMoving, 0);
}

TEST_F(GearTest, TheGearTravelsAndStopsAtItsEnd) {
  human->fGearDirection = 1;
  human->bGearMoving = 1;
  std::vector<float> travel;
  for (int frame = 0; frame < 5; ++frame) {
    human->AnimateGear();
    travel.push_back(human->fGear);
  }
  EXPECT_EQ(travel, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
  EXPECT_EQ(human->bGearMoving, 0);
}

TEST_F(GearTest, APartTurnsBySummedStepRatesInItsStretch) {
  human->fGear = 0.25f;
  human->fGearDirection = 1;
  human->fFrameDt = 0.1f;  // 0.05 of travel, inside the stretch
  human->AnimateGear();
  const MovingPart& p = human->pMovingParts[0];
  EXPECT_EQ(p.bShown, 1);
  // Turned about y by 90 deg/s for 0.1 s, then by 180 deg/s for 0.1 s: 27 deg.
  EXPECT_NEAR(std::fabs(std::atan2(p.mNow[0][2], p.mNow[0][0])) * 57.29578f, 27.0f, 0.5f);
}

TEST_F(GearTest, BelowItsStretchAPartRestsHiddenInItsUpAttitude) {
  human->pMovingParts[0].bShown = 1;
  human->pMovingParts[0].mNow[0][0] = 0.5f;
  human->fGear = 0.2f;
  human->fGearDirection = -1;
  human->bGearMoving = 1;
  human->AnimateGear();
  EXPECT_EQ(human->pMovingParts[0].bShown, 0);
  EXPECT_EQ(human->pMovingParts[0].mNow[0][0], 1.0f);
}

}  // namespace

namespace {

using kelvo_test::FlightFixture;

TEST_F(NavigationTest, AJumpStartsThePilotOnTheNavPointsWaypoint) {
  CAIPilot& pilot = *human->pAIPilot;
  AIWaypoint& attack = pilot.aWaypoints[2];
  attack.nTactic = 12;
  for (int k = 0; k < 8; ++k) attack.dParam[k] = k + 1;
  human->WarpWaypoint[1] = 2;
  human->WarpRoutePoint[1] = 5;
  human->FlightPosition = 2;
  human->nRockets = 4;
  human->WarpToNavPoint(1);
  EXPECT_EQ(pilot.nWaypoint, 2);
  EXPECT_EQ(pilot.nWaypointTactic, 12);
  EXPECT_EQ(pilot.nRouteIndex, 5);
  EXPECT_EQ(pilot.vStrikeDir.z, 6.0f);
  EXPECT_EQ(pilot.nTacticTimer, 240);
  EXPECT_EQ(pilot.nWeaponKind, 1) << "rockets: no bombs on board";

  human->WarpWaypoint[3] = 10;  // beyond the waypoint table
  human->WarpRoutePoint[3] = -1;
  human->WarpToNavPoint(3);
  EXPECT_EQ(human->vPositionD[0], 150000.0);
  EXPECT_EQ(pilot.nWaypoint, 2) << "no waypoint started";
  EXPECT_EQ(pilot.nRouteIndex, 5);
}

class AICommandsTest : public FlightFixture {};

TEST_F(AICommandsTest, CommandsSetTheAddressedPilotsOrders) {
  CAIPilot& wingman = *planes[1]->pAIPilot;
  auto command = [&](int32_t id, int32_t value1, float value2 = 0) {
    Deliver(ProcessMsg{int32_t(AI_COMMAND_MESSAGE_CLASS), id, value1, FloatToValue(value2)});
  };
  command(kAttackOrder, 1);
  EXPECT_EQ(wingman.nOrderedTactic, 1);
  EXPECT_NE(planes[2]->pAIPilot->nOrderedTactic, 1) << "only the addressed plane";
  command(kRejoinOrder, 1);
  EXPECT_EQ(wingman.nOrderedTactic, 7);
  command(kGoHome, 1);
  EXPECT_EQ(wingman.nWaypoint, 9);
  planes[1]->FlightPosition = 4;
  planes[1]->NavJumpValue = 33;
  command(kStartAttack, 33);
  EXPECT_EQ(wingman.nTacticTimer, 600);
  wingman.nTactic = 3;
  wingman.pFormationRef = planes[2];
  command(kTrail, 2);
  EXPECT_EQ(planes[1]->pLeader, planes[2]) << "every plane with a partner in tactic 3 follows it";
  EXPECT_EQ(planes[2]->nFormationSlot, 2);
  command(kAddDamage, 1, 2.5f);
  command(kAddDamage, 1, NAN);
  EXPECT_EQ(planes[1]->fDamage, 2.5f);
  command(kScriptedBailOut, 1, 3);
  EXPECT_EQ(planes[1]->BailOutsLeft, 3);
  command(kScriptedBailOut, 1, 1e30f);
  EXPECT_EQ(planes[1]->BailOutsLeft, 3) << "a count beyond any crew is refused";
}

TEST_F(AICommandsTest, StationCommandsChooseTheFormationSlotByFlightPosition) {
  const struct {
    int32_t position, command, slot;
  } cases[] = {
      {2, kEchelonRight, 0}, {2, kEchelonLeft, 1}, {4, kEchelonRight, 0}, {4, kEchelonLeft, 1},
      {3, kEchelonRight, 5}, {3, kEchelonLeft, 6}, {3, kTrail, 2},        {2, kTrail, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " " + std::to_string(c.command));
    planes[1]->FlightPosition = c.position;
    planes[1]->nFormationSlot = 7;
    Deliver(ProcessMsg{int32_t(AI_COMMAND_MESSAGE_CLASS), c.command, 2, 0});
    EXPECT_EQ(planes[1]->nFormationSlot, 7) << "addressed to another plane";
    Deliver(ProcessMsg{int32_t(AI_COMMAND_MESSAGE_CLASS), c.command, 1, 0});
    EXPECT_EQ(planes[1]->nFormationSlot, c.slot);
  }
}

}  // namespace
