// Network dead reckoning: when a local aircraft sends its state, what the
// state packet holds, how a remote aircraft moves between states, and the
// parking of a silent one.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/net_transport.h"
#include "platform/byte_order.h"
#include "render/model/model_instance.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::HoverModel;
using kelvo_test::PlaneFixture;

// Runs single frames of one hovering aircraft and checks what it transmits and where it ends up.
// In the dead reckoning tests the fixture's game session points at a recording transport, so
// Execute leads to Send, and Send leaves a byte copy that the packet readers pick apart. Clocks,
// positions and the stored Net values are written by hand before a frame, which makes the
// difference between two frames the thing under test. The second fixture works without the
// recorder and checks the rules that depend on the kind of network game.
struct RecordingTransport : CNetTransport {
  // The bytes are copied into a vector of their own, so a packet stays readable after the sender
  // reuses its buffer. Returning true makes each send look successful.
  bool Send(int32_t fromPlayer, int32_t toPlayer, const uint8_t* data, size_t size) override {
    packets.emplace_back(data, data + size);
    return true;
  }
  std::vector<std::vector<uint8_t>> packets;
};

int32_t Int32At(const std::vector<uint8_t>& p, size_t at) { return int32_t(platform::LoadLE32(p.data() + at)); }
// Copying through memcpy lets a value start at any byte offset without an unaligned or aliased
// read. The offset is not checked against the packet, so the caller must check the size first.
float FloatAt(const std::vector<uint8_t>& p, size_t at) {
  float value;
  std::memcpy(&value, p.data() + at, 4);
  return value;
}
double DoubleAt(const std::vector<uint8_t>& p, size_t at) {
  double value;
  std::memcpy(&value, p.data() + at, 8);
  return value;
}

class DeadReckoningTest : public PlaneFixture {
 protected:
  DeadReckoningTest() {
    game.bFlight = 1;
    game.Session.pDirectPlay = &transport;
    game.Session.OwnPlayerId = 0x55;
    plane = MakePlane();
    // The plane owns the model from here on and deletes it in its own destructor.
    plane->pFlightModel = new HoverModel;
    plane->bLocal = 1;
    plane->nPlaneId = 4;
    plane->nAircraftType = kMig15TypeCode;
    // A new plane starts with both bOnGround and fAutopilot at 1, so they are cleared for a plane
    // that flies by hand.
    plane->bOnGround = 0;
    plane->fAutopilot = 0;
    Place({1000, 2000, -20000});
    plane->vVelocity = plane->vBodyVelocity = {400, 0, 0};
  }
  // The transport is a member of this class and is destroyed before the PlaneFixture base, so the
  // session must let go of it before the base is torn down.
  ~DeadReckoningTest() override { game.Session.pDirectPlay = nullptr; }

  void Place(const Vec3& p) { MoveTo(*plane, p.x, p.y, p.z); }
  // One frame at the game clock `clock` (also the frame time); the number
  // of state packets it sent.
  int Frame(float clock) {
    // The old clock has to be saved before it is overwritten, and the frame time below follows the
    // same order. The step is therefore the gap to the previous call, and a test sets both clocks
    // before its first frame.
    game.PrevNetClock = game.NetClock.Clock;
    game.NetClock.Clock = clock;
    plane->fLastFrameTime = float(executeList.FrameTime);
    executeList.FrameTime = clock;
    const size_t before = transport.packets.size();
    EXPECT_EQ(plane->Execute(), 1);
    return int(transport.packets.size() - before);
  }

  RecordingTransport transport;
  CPlaneObject* plane = nullptr;
};

TEST_F(DeadReckoningTest, AStateGoesOutWhenThePeersPictureDrifts) {
  // Starting 0.05 s early gives the first frame a short, known step.
  game.NetClock.Clock = 99.95f;
  executeList.FrameTime = 99.95;
  EXPECT_EQ(Frame(100.0f), 1) << "the first state: nothing sent before";
  EXPECT_EQ(Frame(100.1f), 0) << "straight and level: the peers predict it";

  plane->vPositionD[0] += 0.9;
  EXPECT_EQ(Frame(100.2f), 0) << "0.9 ft off";
  // Nothing was sent at 0.9 ft, so this adds up to 1.1 ft from the predicted path. The two frames
  // bracket the limit.
  plane->vPositionD[0] += 0.2;
  EXPECT_EQ(Frame(100.3f), 1) << "1.1 ft off";

  plane->SetOrientation(0, 0, 1.9f * 0.0174533f);
  // With no velocity left, later turns cannot shift the position, so the sends that follow come
  // from the axes alone.
  plane->vVelocity = plane->vBodyVelocity = {0, 0, 0};
  EXPECT_EQ(Frame(100.4f), 1) << "the velocity changed: the position drifts";
  EXPECT_EQ(Frame(100.5f), 0);
  // This is 1.9 degrees past the orientation sent at 100.4, which stays within the limit.
  plane->SetOrientation(0, 0, 3.8f * 0.0174533f);
  EXPECT_EQ(Frame(100.6f), 0) << "turned 1.9 degrees";
  plane->SetOrientation(0, 0, 6.0f * 0.0174533f);
  EXPECT_EQ(Frame(100.7f), 1) << "turned 2.2 degrees more";
  // 0.04 rad is about 2.3 degrees. A pure roll leaves the nose axis where it was, so a comparison
  // of the x axis alone would miss it.
  plane->SetOrientation(0.04f, 0, 6.0f * 0.0174533f);
  EXPECT_EQ(Frame(100.8f), 1) << "rolled 2.3 degrees: the y axis moved";

  float clock = 100.8f;
  int sent = 0;
  // The plane now matches its prediction, so only the passing of time can cause a send. If none
  // came, the loop would stop near 102.5, about 1.7 s on, and the upper bound below would fail.
  while (sent == 0 && clock < 102.5f) {
    clock += 0.1f;
    sent = Frame(clock);
  }
  EXPECT_GT(clock - 100.8f, 1.0f - 1e-3f) << "a silent second";
  EXPECT_LT(clock - 100.8f, 1.15f);
}

TEST_F(DeadReckoningTest, SendsAreSpacedAndSinkingNearTheGroundIsSent) {
  game.NetClock.Clock = 49.95f;
  executeList.FrameTime = 49.95;
  EXPECT_EQ(Frame(50.0f), 1);
  // 5 ft is far over the drift limit, yet the packet waits: 0.05 s after the last send is too
  // soon, 0.1 s is enough.
  plane->vPositionD[1] += 5;
  EXPECT_EQ(Frame(50.05f), 0) << "within 0.0833 s of the last send";
  EXPECT_EQ(Frame(50.1f), 1);

  Place({1000, 2000, -50});
  plane->vVelocity = plane->vBodyVelocity = {400, 0, 0};
  EXPECT_EQ(Frame(50.3f), 1) << "moved";
  EXPECT_EQ(Frame(50.4f), 0);
  plane->vVelocity.z = plane->vBodyVelocity.z = 55;  // sinking faster than the 50 ft of height
  // Without this the unpredicted sink would add about 5.5 ft of drift in 0.1 s and cause a send by
  // itself, hiding the rule for sinking near the ground.
  plane->NetBodyVelocity.z = 55;                      // and the peers know it
  EXPECT_EQ(Frame(50.5f), 1);
}

TEST_F(DeadReckoningTest, TheStatePacketCarriesThePlanesState) {
  game.NetClock.Clock = 9.95f;
  executeList.FrameTime = 9.95;
  plane->fDamage = 3.5f;
  game.bLanGame = 1;  // the modem damage rules would clear the damage
  game.NetValues[0] = 6;
  ASSERT_EQ(Frame(10.0f), 1);
  const std::vector<uint8_t>& p = transport.packets.back();
  // A fatal check, because the reads below do not test their offsets.
  ASSERT_EQ(p.size(), 112u);
  EXPECT_EQ(Int32At(p, 0), 2);
  EXPECT_EQ(Int32At(p, 8), 0x55);
  EXPECT_EQ(Int32At(p, 12), 4);
  // x is compared with the plane itself because 400 ft/s moves it about 20 ft in this frame, while
  // y keeps its starting value.
  EXPECT_NEAR(DoubleAt(p, 16), plane->vPositionD[0], 1e-9);
  EXPECT_NEAR(DoubleAt(p, 24), 2000, 1e-6);
  EXPECT_FLOAT_EQ(FloatAt(p, 32), plane->vPosition.z);
  EXPECT_FLOAT_EQ(FloatAt(p, 36), 400);
  EXPECT_FLOAT_EQ(FloatAt(p, 60), 1);  // the nose points north
  // The second axis starts at byte 72, after three floats from byte 60, so its y component is at
  // 76.
  EXPECT_FLOAT_EQ(FloatAt(p, 76), 1);  // the right wing east
  EXPECT_FLOAT_EQ(FloatAt(p, 96), 3.5f);
  EXPECT_FLOAT_EQ(FloatAt(p, 100), 10.0f);
  EXPECT_EQ(Int32At(p, 104), 6);
  EXPECT_EQ(Int32At(p, 108), 0);
}

TEST_F(DeadReckoningTest, ARemoteAircraftMovesOnItsLastStateAndIsParkedWhenSilent) {
  plane->bLocal = 0;
  plane->NetLastPosX = 5000;
  plane->NetLastPosY = 6000;
  plane->NetLastPosZ = -7000;
  plane->NetBodyVelocity = {200, 0, 0};
  plane->NetBodyAccel = {0, 0, 0};
  // Body x is forward, so 200 ft/s along this axis becomes motion in world y, and the right wing
  // points south.
  plane->NetXAxis = {0, 1, 0};  // heading east
  plane->NetYAxis = {-1, 0, 0};
  plane->NetRates = {0, 0, 0};
  plane->NetStateTime = 20.0f;
  plane->NetExtrapolatedTo = 20.0f;
  game.NetClock.Clock = 20.5f;
  executeList.FrameTime = 20.45;
  EXPECT_EQ(Frame(20.55f), 0) << "a remote aircraft sends nothing";
  // Caught up to the previous clock (0.5 s), then the frame's 0.1 s.
  EXPECT_NEAR(plane->vPositionD[1], 6000 + 200 * 0.6, 0.05);
  EXPECT_NEAR(plane->vPositionD[0], 5000, 0.05);
  EXPECT_NEAR(plane->vVelocity.y, 200, 1e-3);
  EXPECT_NEAR(plane->mOrient[0][1], 1, 1e-6);
  EXPECT_NEAR(plane->NetExtrapolatedTo, 20.6f, 1e-4);
  EXPECT_EQ(plane->bRemoved, 0);

  // The last state is from 20.0, so the silence is 6.7 s.
  Frame(26.7f);
  EXPECT_EQ(plane->bRemoved, 1) << "silent for more than 6 s";
  EXPECT_EQ(plane->vPosition.x, -1000000.0f);
  EXPECT_EQ(plane->vPosition.z, -20000.0f);
}

}  // namespace

namespace {

class NetworkGameTest : public PlaneFixture {
 protected:
  NetworkGameTest() {
    game.bFlight = 1;
    game.NetValues[5] = 1;  // a network game
    plane = MakePlane();
    plane->pFlightModel = new HoverModel;
    plane->bLocal = 1;
    plane->bOnGround = 0;
    MoveTo(*plane, 1000, 2000, -20000);
  }
  void Frame(double t) {
    executeList.FrameTime = t;
    // The step is fixed at 0.05 s whatever time the test jumps to.
    plane->fLastFrameTime = float(t - 0.05);
    plane->Execute();
  }
  CPlaneObject* plane = nullptr;
};

TEST_F(NetworkGameTest, ANewAircraftTakesNoDamageForTwentySeconds) {
  plane->fSpawnTime = 100;
  plane->fDamage = 5;
  Frame(119.9);
  EXPECT_EQ(plane->fDamage, 0.0f);
  // The first frame cleared the damage, so it is set again. The two frames lie 19.9 s and 20.1 s
  // after the spawn, on either side of the limit.
  plane->fDamage = 5;
  Frame(120.1);
  EXPECT_EQ(plane->fDamage, 5.0f);
}

TEST_F(NetworkGameTest, ALanGameShowsTheModelOfTheTypeAndParksAircraftOffTheMap) {
  game.bLanGame = 1;
  // The model must be in the world before the frame that switches the plane to it.
  AddModel(6);
  plane->nAircraftType = kF80TypeCode;
  Frame(10);
  EXPECT_EQ(plane->nModelIndex, 6);
  // The drawn object must be the new model itself, and the check below shows that it is also in
  // the list of moving objects.
  EXPECT_EQ(plane->pVisual, static_cast<CVisualInstance*>(plane->pModel));
  EXPECT_TRUE(world->MovingList.Find(plane->pVisual));

  MoveTo(*plane, -995000, -995000, -20000);
  Frame(11);
  EXPECT_EQ(plane->bRemoved, 1);
}

}  // namespace
