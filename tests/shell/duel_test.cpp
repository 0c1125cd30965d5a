// A headless duel in a built flight: the player's guns hit the MiG flying
// ahead, which smokes and then burns, while the MiG's own rounds and the
// player's rockets fly off. Frames of the duel are captured into the
// capture folder (KELVO_CAPTURE, else the test's own folder).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "ai/pilot/ai_pilot.h"
#include "platform/clock.h"
#include "platform/window/frame_capture.h"
#include "render/world/world.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"
#include "sim/smoke/smoke_obj.h"
#include "tests/shell/test_flight_fixture.h"
#include "tools/writers/flight_fixture.h"

namespace {

using kelvo_test::TestFlightShell;

constexpr int32_t kPlayerSlot = 0, kMigSlot = 4;

// The sea test flight with the MiG 400 ft ahead of the player.
CMissionFile DuelMission() {
  CMissionFile mission = writers::SeaTestMission();
  MsnSlot& player = mission.Slots[kPlayerSlot];
  MsnSlot& mig = mission.Slots[kMigSlot];
  mig.X = player.X;
  mig.Y = player.Y + 400.0;
  mig.Z = player.Z;
  mig.Heading = player.Heading;
  mig.Pitch = player.Pitch;
  mig.Speed = player.Speed;
  for (MsnNavPoint& nav : mig.NavPoint) nav = {float(mig.X), float(mig.Y + 50000), float(mig.Z), 90.0f};
  return mission;
}

class DuelTest : public TestFlightShell {
 protected:
  void SetUp() override {
    StartTestFlight(DuelMission(), "# captures are taken by the test\n");
    if (HasFatalFailure()) return;
    world_ = static_cast<CWorld*>(GetGame()->FindProcess(WORLD_PROCESS_ID));
    ASSERT_NE(world_, nullptr);
    for (auto* node = world_->Objects.pHead; node; node = node->pNext) {
      if (node->pItem->nKind == kKindAircraft) {
        auto* plane = static_cast<CPlaneObject*>(node->pItem);
        planes_[plane->nPlaneId] = plane;
      }
    }
    ASSERT_TRUE(planes_.count(kPlayerSlot) && planes_.count(kMigSlot));
  }

  // Counts the world objects of a kind that pass the test.
  template <class T, class Test>
  int Count(int32_t kind, Test test) const {
    int count = 0;
    for (auto* node = world_->Objects.pHead; node; node = node->pNext) {
      if (node->pItem->nKind == kind && test(*static_cast<T*>(node->pItem))) ++count;
    }
    return count;
  }

  // Captures the frame shown after the duel's pass `pass`.
  void Capture(int pass, const char* what) { EXPECT_TRUE(platform::CaptureShownFrame(uint64_t(pass))) << what; }

  // The player's guns laid on the target, as a perfect aim would.
  static void LayGunsOn(CPlaneObject& shooter, const CPlaneObject& target) {
    for (int32_t g = 0; g < shooter.NumGuns; ++g) {
      const Vec3 muzzle = plane_math::Plus(shooter.vPosition, plane_math::ToWorld(shooter.mOrient, shooter.vGunPos[g]));
      Vec3 aim;
      Vec3Normalize(aim, plane_math::Minus(target.vPosition, muzzle));
      shooter.vGunDir[g] = plane_math::ToBody(shooter.mOrient, aim);
    }
  }

  CWorld* world_ = nullptr;
  std::map<int32_t, CPlaneObject*> planes_;
};

TEST_F(DuelTest, ThePlayersRoundsHitTheMigWhichSmokesAndBurns) {
  CPlaneObject& player = *planes_[kPlayerSlot];
  CPlaneObject& mig = *planes_[kMigSlot];
  player.nAmmo = 2000;
  player.nRockets = 4;
  mig.nAmmo = 200;
  // The MiG holds its course in level flight: it does not re-plan, so it
  // neither turns to attack nor breaks away from the player's fire.
  mig.pAIPilot->nReplanPeriod = 1 << 30;
  bool roundsSeen = false, smokeSeen = false, burningSeen = false, aiRoundsSeen = false, rocketsSeen = false;
  for (int pass = 1; pass <= 400; ++pass) {
    // The trigger held, as the key commands pass it on every frame.
    if (pass == 40) player.FireRockets(0);
    if (pass > 40) {
      LayGunsOn(player, mig);
      player.FireGuns(GetGame(), 1);
    }
    mig.AIFireGuns();
    RunPasses(1);
    const int rounds = Count<COrdnanceObj>(kKindOrdnance, [](const COrdnanceObj& o) {
      return o.Kind == kOrdnanceBullet && !o.bKeyframed;
    });
    if (rounds > 0 && !roundsSeen) Capture(pass, "rounds in flight");
    roundsSeen = roundsSeen || rounds > 0;
    aiRoundsSeen = aiRoundsSeen || Count<COrdnanceObj>(kKindOrdnance, [](const COrdnanceObj& o) {
                     return o.Kind == kOrdnanceAIBullet || o.Kind == kOrdnanceAIShell;
                   }) > 0;
    rocketsSeen = rocketsSeen || Count<COrdnanceObj>(kKindOrdnance, [](const COrdnanceObj& o) {
                    return o.Kind == kOrdnanceRocket;
                  }) > 0;
    const int smoke = Count<CSmokeObj>(kKindSmoke, [](const CSmokeObj& s) { return s.Type < kSmokeBurningTrail; });
    if (smoke > 0 && !smokeSeen) Capture(pass, "the MiG smokes");
    smokeSeen = smokeSeen || smoke > 0;
    const int burning = Count<CSmokeObj>(kKindSmoke, [](const CSmokeObj& s) { return s.Type == kSmokeBurningTrail; });
    if (burning > 2 && !burningSeen) Capture(pass, "the MiG burns");
    burningSeen = burningSeen || burning > 2;
    if (burningSeen && rocketsSeen && pass > 60) break;
  }
  EXPECT_TRUE(roundsSeen);
  EXPECT_TRUE(aiRoundsSeen);
  EXPECT_TRUE(rocketsSeen);
  EXPECT_EQ(mig.LastHitBy, kPlayerSlot);
  EXPECT_GE(mig.fDamage, mig.fStrength);
  EXPECT_TRUE(smokeSeen) << "the hit MiG trails smoke";
  EXPECT_TRUE(burningSeen) << "and then burns";
  EXPECT_LT(player.nAmmo, 2000);
  EXPECT_EQ(player.nRockets, 2);
}

}  // namespace
