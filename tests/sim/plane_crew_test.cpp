// The crew: bail-outs of a destroyed aircraft and of the human pilot, the
// modem game's reset at the human crash, and the cockpit lamps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/pilot/ai_pilot.h"
#include "core/net_kinds.h"
#include "core/net_transport.h"
#include "core/sound_ids.h"
#include "render/model/visual_instance.h"
#include "sim/bailout/bail_out_obj.h"
#include "sim/plane/ai_pilot.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::ClassId;
using kelvo_test::HoverModel;
using kelvo_test::Listener;
using kelvo_test::PlaneFixture;

constexpr float kH = 1.0f / 60.0f;

class CrewTest : public PlaneFixture {
 protected:
  CrewTest() { game.bFlight = 1; }
  // An airborne local plane whose HoverModel cancels gravity, so it keeps its speed and height
  // over many frames and nothing but the tested event disturbs it.
  CPlaneObject* Flying(float z = -5000) {
    CPlaneObject* plane = MakePlane();
    plane->pFlightModel = new HoverModel;
    plane->bLocal = 1;
    plane->bOnGround = 0;
    plane->fAutopilot = 0;
    MoveTo(*plane, 100, 200, z);
    plane->vVelocity = plane->vBodyVelocity = {300, 0, 0};
    plane->fSpeed = 300;
    return plane;
  }
  // Drives two clocks apart from each other. The plane sees a step of 0.05 s whatever the gap
  // between the values of t, so tests can jump ahead in frame time, while the game clock advances
  // by gameStep only.
  void Frame(CPlaneObject* plane, double t, float gameStep = 0.1f) {
    executeList.FrameTime = t;
    plane->fLastFrameTime = float(t - 0.05);
    game.PrevNetClock = game.NetClock.Clock;
    game.NetClock.Clock += gameStep;
    plane->Execute();
  }
  int BailOuts() const {
    int count = 0;
    for (auto* node = world->Objects.pHead; node; node = node->pNext) count += node->pItem->nKind == kKindBailOut;
    return count;
  }
};

TEST_F(CrewTest, TheCrewOfADestroyedAircraftJumpsOneByOne) {
  CPlaneObject* bomber = Flying();
  bomber->nAircraftType = kC54TypeCode;  // a crew of three
  bomber->fControlMode = 0;
  bomber->fDamage = 25;
  Frame(bomber, 10);
  EXPECT_EQ(bomber->bDestroyed, 1);
  EXPECT_EQ(bomber->BailOutsLeft, 3);
  EXPECT_EQ(BailOuts(), 0);
  Frame(bomber, 11);
  EXPECT_EQ(BailOuts(), 1) << "the first jumps at once";
  EXPECT_EQ(bomber->BailOutsLeft, 2);
  // 29 steps of 0.1 s are 2.9 s of game clock, just short of the 3 s between jumps, though frame
  // time runs from 12 to 40. The two frames after the loop pass the limit even if the float sum
  // falls slightly short.
  for (int frame = 0; frame < 29; ++frame) Frame(bomber, 12 + frame);
  EXPECT_EQ(BailOuts(), 1) << "the next after 3 s of game clock";
  Frame(bomber, 50);
  Frame(bomber, 51);
  EXPECT_EQ(BailOuts(), 2);
  for (int frame = 0; frame < 31; ++frame) Frame(bomber, 60 + frame);
  EXPECT_EQ(BailOuts(), 3);
  EXPECT_EQ(bomber->BailOutsLeft, 0);
  EXPECT_EQ(bomber->bPilotAboard, 0);
}

TEST_F(CrewTest, TypeCodesWithoutATableEntryHaveACrewOfOne) {
  CPlaneObject* plane = Flying();
  plane->nAircraftType = kDefaultTypeCode;
  plane->fControlMode = 0;
  plane->fDamage = 25;
  Frame(plane, 10);
  EXPECT_EQ(plane->BailOutsLeft, 1);
}

TEST_F(CrewTest, TheHumanPilotBailsOutOnRequest) {
  CPlaneObject* human = Flying();
  human->bHuman = 1;
  human->nPlaneId = 0;
  // The request is a global that holds a plane's id; the plane with that id takes it and sets it
  // back to -1, so it is served once.
  BailOutPlaneId = 0;
  Frame(human, 10);
  EXPECT_EQ(human->bBailedOut, 1);
  EXPECT_EQ(human->bPilotAboard, 0);
  EXPECT_EQ(BailOutPlaneId, -1);
  ASSERT_EQ(BailOuts(), 1);
  // The bail-out has just been appended, so it is the last object of the world; the cast holds
  // only because of that.
  auto* pilot = static_cast<CBailOutObj*>(world->Objects.pTail->pItem);
  EXPECT_EQ(pilot->pPlane, human);
  EXPECT_EQ(human->pViewTarget, human);
}

// Gives no commands, so the crash runs undisturbed; the test needs it only for its apSlotPlane
// table.
struct QuietPilot : CAIPilot {
  void Think(CPlaneObject*) override {}
  void LevelOff(CPlaneObject&) override {}
  void ClimbOut(CPlaneObject&) override {}
};

// Notes the kind of each message from its first byte and reports success, so that the test can
// count the resets sent.
struct CountingTransport : CNetTransport {
  bool Send(int32_t, int32_t, const uint8_t* data, size_t size) override {
    kinds.push_back(NetKindOfId(data[0]));
    return true;
  }
  std::vector<NetMsgKind> kinds;
};

TEST_F(CrewTest, TheModemResetRestartsOnlySlotsThatHoldAnAircraft) {
  CountingTransport transport;
  game.Session.pDirectPlay = &transport;
  game.GameMode = kModemMode;
  game.bLanGame = 0;
  CPlaneObject* human = Flying(10);  // 10 ft below the sea: a crash
  human->bHuman = 1;
  human->nPlaneId = 0;
  human->vVelocity = human->vBodyVelocity = {150, 0, 5};
  human->pAIPilot = new QuietPilot;
  // Elements 0, 4 and 8 are the diagonal of the start orientation. For the wingman, element 9
  // comes back as the forward speed and 15 as the fuel, while the position comes from NetSlots.
  human->StartState[0] = human->StartState[4] = human->StartState[8] = 1;
  CPlaneObject* wingman = Flying();
  wingman->nPlaneId = 2;
  wingman->nAircraftType = kF86TypeCode;
  wingman->fDamage = 30;
  wingman->bDestroyed = 1;
  wingman->StartState[0] = 1;
  wingman->StartState[4] = 1;
  wingman->StartState[8] = 1;
  wingman->StartState[9] = 250;
  wingman->StartState[15] = 900;
  game.NetSlots.Position[0] = {100, 200, -5000};
  game.NetSlots.Position[2] = {5000, 6000, -7000};
  // Slots 0 and 2 are filled and slot 1 is left without a plane, so the reset has to skip gaps and
  // not stop at the first one.
  human->pAIPilot->apSlotPlane[0] = human;
  human->pAIPilot->apSlotPlane[2] = wingman;
  Listener heard(*this, 4);
  Frame(human, 100);
  EXPECT_EQ(human->bRemoved, 1);
  EXPECT_EQ(human->ViewCode, 19) << "the player sees his crash from outside first";
  Frame(human, 103.9);
  EXPECT_EQ(wingman->bDestroyed, 1) << "no reset before 4 s";
  EXPECT_EQ(std::count(transport.kinds.begin(), transport.kinds.end(), NETMSG_RESETPLANES), 0);
  // 4 s after the crash at 100. This wait follows frame time, unlike the one between jumps: the
  // game clock has moved only 0.3 s in the three frames.
  Frame(human, 104);
  // The transport is a local and dies before the fixture deletes the planes, so the session must
  // not keep pointing at it.
  game.Session.pDirectPlay = nullptr;

  EXPECT_EQ(wingman->fDamage, 0.0f);
  EXPECT_EQ(wingman->bDestroyed, 0);
  EXPECT_EQ(wingman->nAmmo, 1602);
  EXPECT_EQ(wingman->vPosition.y, 6000.0f);
  EXPECT_EQ(wingman->vVelocity.x, 250.0f);
  EXPECT_EQ(wingman->fFuel, 900.0f);
  EXPECT_EQ(human->bRemoved, 0) << "the human aircraft restarts too";
  EXPECT_EQ(human->pVisual->visible, 1);
  const std::vector<std::string> sounds = heard.Ids();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), ClassId(SOUND_CUE_MESSAGE_CLASS, kModemResetSound)), 1)
      << "one restart, however many aircraft it puts back";
  EXPECT_EQ(std::count(transport.kinds.begin(), transport.kinds.end(), NETMSG_RESETPLANES), 1)
      << "one restart for the other machine, which shows its notice once";
}

TEST_F(CrewTest, CockpitLampsFollowTheirSwitchesWithTheirDelays) {
  CPlaneObject* human = Flying();
  world->pCameraObject = human;
  human->bHuman = 1;
  human->fControlMode = 3;
  human->fFlaps = 0.5f;
  human->fBrakes = 1;
  human->fFuel = 200;
  human->bGearRequest = 1;
  human->fAutopilot = 0.5f;
  // Steps of a whole second of game clock: the gear lamp's 1.8 s have not passed after the first
  // frame and have after the second.
  Frame(human, 10, 1.0f);
  EXPECT_EQ(human->FlapLamp, 1);
  EXPECT_EQ(human->LowFuelLamp, 1);
  EXPECT_EQ(human->LowFuelLatch, 1);
  EXPECT_EQ(human->AutopilotLamp, 1);
  EXPECT_EQ(human->AutopilotLevelLamp, 1);
  EXPECT_EQ(human->GearLamp, 0) << "the gear lamp waits 1.8 s";
  Frame(human, 11, 1.0f);
  EXPECT_EQ(human->GearLamp, 1);
  human->fFuel = 500;
  human->fAutopilot = 0;  // the engaged autopilot works the brakes itself
  human->fBrakes = 1;
  Frame(human, 12, 1.0f);
  EXPECT_EQ(human->BrakeLamp, 1);
  EXPECT_EQ(human->LowFuelLamp, 0);
  // The lamp goes out with 500 of fuel, but the latch set at 200 stays.
  EXPECT_EQ(human->LowFuelLatch, 1) << "latched";
}

}  // namespace
