/*
 * Drives the flak sites one frame at a time against planes placed by hand and judges them by the
 * bursts they leave in the world. A test puts planes and the camera in place, then BurstsAt sets
 * the frame time, executes the sites once and collects that frame's ordnance. The sites keep their
 * target lists and last shot times between calls, so tests with several calls move the frame time
 * forward when they expect another shot. Heights are negative z throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/random.h"
#include "sim/flak/flak_sites_obj.h"
#include "sim/ordnance/ordnance_obj.h"
#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"

namespace {

// Site 0 spares side 1; its box runs north 574733..625469, east
// 139433..180301, from 2000 to 30000 ft over the ground (sea level here).
constexpr Vec3 kInSiteZero{600000, 160000, -10000};

struct FlakTest : kelvo_test::PlaneFixture {
  FlakTest() {
    // A fixed seed makes the random scatter of the bursts repeat from run to run.
    platform::SeedRand(1);
    flak = std::make_unique<CFlakSitesObj>(&game, &executeList, &postOffice, &gameHandle, world.get());
  }
  ~FlakTest() override { flak.reset(); }

  // The defaults make a plane site 0 fires on: side 0, flying north at 500 ft/s. Planes that share
  // a test need different ids, since the target list tells them apart by PlaneId.
  CPlaneObject* Intruder(const Vec3& at, int32_t side = 0, int32_t id = 4) {
    CPlaneObject* plane = MakePlane();
    plane->vPosition = at;
    plane->vVelocity = {500, 0, 0};
    plane->nSide = side;
    plane->nPlaneId = id;
    return plane;
  }
  // Runs the sites at frame time t; where the bursts of that frame are.
  std::vector<Vec3> BurstsAt(double t) {
    executeList.FrameTime = t;
    EXPECT_EQ(flak->Execute(), 1);
    std::vector<Vec3> at;
    ObjectListNode* list = world->GetObjectsOfKind(kKindOrdnance);
    for (ObjectListNode* node = list; node; node = node->pNext) {
      auto* burst = static_cast<COrdnanceObj*>(node->pObject);
      EXPECT_EQ(burst->Kind, 200);
      EXPECT_EQ(burst->Owner, 99);
      at.push_back(burst->vPosition);
      // Deleting each burst here keeps it out of the next call's count. The list node outlives it,
      // so pNext can still be read.
      delete burst;
    }
    CWorld::FreeObjectList(&list);
    return at;
  }
  FlakSite& Site(int i) { return flak->pSites[size_t(i)]; }

  std::unique_ptr<CFlakSitesObj> flak;
};

TEST_F(FlakTest, SitesStandOverTheGroundWithTheirSides) {
  ASSERT_EQ(flak->NumSites, 33);
  EXPECT_EQ(flak->ProcessId, 21);
  EXPECT_EQ(Site(0).Floor.z, -2000.0f);
  EXPECT_EQ(Site(0).Top.z, -30000.0f);
  EXPECT_EQ(Site(13).Top.z, -10000.0f);
  EXPECT_EQ(Site(0).Side, 1);
  EXPECT_EQ(Site(3).Side, 0);
  flak->SetSiteSide(0, 0);
  // With 33 sites the valid indexes are 0 to 32, so this call and the next probe just past both
  // ends.
  flak->SetSiteSide(33, 1);
  flak->SetSiteSide(-1, 1);
  EXPECT_EQ(Site(0).Side, 0);
}

TEST_F(FlakTest, TracksAPlaneAndItsBurstsCloseInWhileItFliesStraight) {
  CPlaneObject* plane = Intruder(kInSiteZero);
  world->vCamPos = kInSiteZero;
  std::vector<Vec3> bursts;
  // About 400 frames of 0.1 s. The loop never moves the plane, so its later bursts are measured
  // against its starting place.
  for (double t = 1.0; t < 41.0; t += 0.1) {
    std::vector<Vec3> at = BurstsAt(t);
    ASSERT_LE(at.size(), 1u) << "one burst per interval at most";
    if (bursts.empty() && !at.empty()) {
      // The first burst: 15 s ahead, with the largest spread (45, clamped
      // to 15): up to 2,500 ft off north and east and 1,250 ft in height.
      EXPECT_LE(std::fabs(at[0].x - (kInSiteZero.x + 7500)), 2500.0f);
      EXPECT_LE(std::fabs(at[0].y - kInSiteZero.y), 2500.0f);
      EXPECT_LE(std::fabs(at[0].z - kInSiteZero.z), 1250.0f);
      EXPECT_EQ(Site(0).Targets.front().LeadTime, 15);
    }
    bursts.insert(bursts.end(), at.begin(), at.end());
  }
  ASSERT_GT(bursts.size(), 40u);
  // Once the smoothed velocity has caught up, the lead is gone and the
  // bursts land within the smallest spread around the plane.
  EXPECT_EQ(Site(0).Targets.front().LeadTime, 0);
  const Vec3& last = bursts.back();
  EXPECT_LE(std::fabs(last.x - plane->vPosition.x), 84.0f);
  EXPECT_LE(std::fabs(last.y - plane->vPosition.y), 84.0f);
  EXPECT_LE(std::fabs(last.z - plane->vPosition.z), 42.0f);
}

TEST_F(FlakTest, SparesItsOwnSideAndWhatIsOutsideItsBox) {
  world->vCamPos = kInSiteZero;
  Intruder(kInSiteZero, 1, 1);                                 // the site's own side
  // Lying exactly on a face counts as outside, as it does on the floor below.
  Intruder({574733, 160000, -10000}, 0, 2);                     // on the south face
  Intruder({600000, 160000, -2000}, 0, 3);                      // on the floor
  Intruder({600000, 160000, -30001}, 0, 5);                     // above the top
  EXPECT_TRUE(BurstsAt(1.0).empty());
  EXPECT_TRUE(Site(0).Targets.empty());
}

TEST_F(FlakTest, ServesItsAircraftInTurn) {
  world->vCamPos = kInSiteZero;
  Intruder(kInSiteZero, 0, 4);
  // Still inside the box: 603000 is short of the north face at 625469.
  Intruder({kInSiteZero.x + 3000, kInSiteZero.y, kInSiteZero.z}, 0, 6);
  ASSERT_EQ(BurstsAt(1.0).size(), 1u);
  ASSERT_EQ(Site(0).Targets.size(), 2u);
  EXPECT_EQ(Site(0).Targets.front().PlaneId, 6) << "the served plane went to the end";
  EXPECT_EQ(Site(0).Targets.back().bSeen, 0);
  ASSERT_EQ(BurstsAt(3.0).size(), 1u);
  // The turn has come round: plane 4 was served at 1.0 and plane 6 at 3.0, which puts 4 in front
  // again.
  EXPECT_EQ(Site(0).Targets.front().PlaneId, 4);
}

TEST_F(FlakTest, IsSilentInCustomCombatModemAndNetworkGames) {
  world->vCamPos = kInSiteZero;
  Intruder(kInSiteZero);
  for (GameModeId mode : {kCustomCombatMode, kModemMode, kNetworkMode}) {
    game.GameMode = mode;
    EXPECT_TRUE(BurstsAt(1.0).empty()) << mode;
    EXPECT_TRUE(Site(0).Targets.empty()) << mode;
  }
  game.GameMode = kTestFlightMode;
  // Same frame time as the silent calls, so a burst now shows that they did not use up the site's
  // turn.
  EXPECT_EQ(BurstsAt(1.0).size(), 1u);
}

TEST_F(FlakTest, TakesItsTurnWithoutABurstFarFromTheCamera) {
  // The camera is some 621,000 ft from the plane. The shot time and the cleared bSeen show that
  // the turn was spent although nothing burst.
  world->vCamPos = {0, 0, 0};
  Intruder(kInSiteZero);
  EXPECT_TRUE(BurstsAt(1.0).empty());
  EXPECT_EQ(Site(0).LastShot, 1.0f);
  EXPECT_EQ(Site(0).Targets.front().bSeen, 0);
}

TEST_F(FlakTest, ForgetsAnAircraftThatLeftTheWorld) {
  world->vCamPos = kInSiteZero;
  CPlaneObject* plane = Intruder(kInSiteZero);
  BurstsAt(1.0);
  ASSERT_EQ(Site(0).Targets.size(), 1u);
  // The plane goes while the site still lists it; the next frame must drop the entry and not fire
  // at it.
  delete plane;
  EXPECT_TRUE(BurstsAt(3.0).empty());
  EXPECT_TRUE(Site(0).Targets.empty());
}

}  // namespace
