// The AI's ground attacks as store releases: the wait before the dive,
// rockets before bombs before napalm, a pair at a time and no faster than
// the run's interval, only below 2500 ft above the ground, never from a
// point the aircraft does not have; and the level bomber's run, which
// drops only near the point above the target.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/model/model_instance.h"
#include "tests/ai/tactic_fixture.h"

namespace {

using kelvo_test::TacticFixture;

class StoreReleaseTest : public TacticFixture {
 protected:
  StoreReleaseTest() {
    PlaceAt({0, 0, -2000});
    plane->fHeightAboveGround = 2000;
    for (int32_t k = 0; k < 10; ++k) {
      plane->vRocketRails[k] = {0, float(k + 1), 2};
      plane->vBombPoints[k] = {0, float(-k - 1), 3};
      plane->pModel->AddPart(20 + k);
      plane->pModel->AddPart(34 + k);
    }
    for (int32_t k = 0; k < 4; ++k) {
      plane->vNapalmPoints[k] = {1, float(k + 1), 4};
      plane->pModel->AddPart(32 + k);
    }
    pilot->nTacticTimer = 0;
    pilot->nWeaponKind = 1;
  }

  // One call of the dive at frame time t, on a target 4,000 ft ahead.
  void Dive(double t) {
    executeList.FrameTime = t;
    pilot->ReleaseStores({4000, 0, 0}, {0, 0, 0}, *plane, pilot->nWeaponKind);
  }

  std::vector<COrdnanceObj*> Stores() const {
    std::vector<COrdnanceObj*> stores;
    for (auto* node = world->Objects.pHead; node; node = node->pNext) {
      if (node->pItem->nKind == kKindOrdnance) stores.push_back(static_cast<COrdnanceObj*>(node->pItem));
    }
    return stores;
  }
  // The model parts the plane still shows among `keys`.
  std::vector<int32_t> Parts(int32_t first, int32_t end) const {
    std::vector<int32_t> keys;
    for (const ModelPart& part : plane->pModel->parts) {
      if (part.key >= first && part.key < end) keys.push_back(part.key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
  }
};

TEST_F(StoreReleaseTest, RocketsThenBombsGoInPairsFromTheLastLoaded) {
  plane->nRockets = 4;
  plane->nBombs = 2;
  plane->fLastFireTime = 0;
  Dive(10);
  EXPECT_EQ(plane->nRockets, 2);
  EXPECT_EQ(Parts(20, 30), (std::vector<int32_t>{20, 21, 24, 25, 26, 27, 28, 29}));
  Dive(10.1);
  EXPECT_EQ(plane->nRockets, 2) << "0.1 s is too soon for the next pair";
  Dive(10.13);
  EXPECT_EQ(plane->nRockets, 0);
  EXPECT_EQ(plane->nBombs, 2) << "one pair per call";
  Dive(10.26);
  EXPECT_EQ(plane->nBombs, 0);
  EXPECT_EQ(Parts(34, 44), (std::vector<int32_t>{36, 37, 38, 39, 40, 41, 42, 43}));
  EXPECT_EQ(plane->fLastFireTime, 10.26f);

  const std::vector<COrdnanceObj*> stores = Stores();
  ASSERT_EQ(stores.size(), 6u);
  int rockets = 0;
  for (const COrdnanceObj* store : stores) {
    EXPECT_EQ(store->Owner, 3);
    if (store->Kind != kOrdnanceRocket) continue;
    ++rockets;
    EXPECT_NEAR(store->vFlightVel.x, 400, 1e-3f) << "(nose x speed + velocity) / 2";
  }
  EXPECT_EQ(rockets, 4);
}

TEST_F(StoreReleaseTest, TheLastStoreGoesAloneAndCountsBeyondThePointsUseTheLastPoint) {
  plane->nBombs = 1;
  Dive(10);
  EXPECT_EQ(plane->nBombs, 0);
  EXPECT_EQ(Stores().size(), 1u) << "one bomb left makes one bomb";
  EXPECT_EQ(Parts(34, 36), (std::vector<int32_t>{35}));

  plane->nRockets = 14;  // more than the ten rails
  Dive(11);
  EXPECT_EQ(plane->nRockets, 12);
  ASSERT_EQ(Stores().size(), 3u);
  for (const COrdnanceObj* store : Stores()) {
    if (store->Kind == kOrdnanceRocket) { EXPECT_NEAR(store->vPosition.y, 10, 1e-3f) << "from rail 9"; }
  }
}

TEST_F(StoreReleaseTest, NapalmLeavesAsOrdnanceAndTakesItsParts) {
  pilot->nWeaponKind = 2;
  plane->nNapalm = 3;
  Dive(10);
  EXPECT_EQ(plane->nNapalm, 1);
  EXPECT_EQ(Parts(32, 36), (std::vector<int32_t>{32, 35}));
  Dive(10.05);
  EXPECT_EQ(plane->nNapalm, 1) << "paced like the other stores";
  Dive(10.2);
  EXPECT_EQ(plane->nNapalm, 0);
  const std::vector<COrdnanceObj*> stores = Stores();
  ASSERT_EQ(stores.size(), 3u);
  for (const COrdnanceObj* store : stores) EXPECT_EQ(store->Kind, kOrdnanceNapalm);
}

TEST_F(StoreReleaseTest, NothingGoesHighOrWhileTheDiveWaits) {
  plane->nRockets = 2;
  plane->fHeightAboveGround = 2500;
  Dive(10);
  EXPECT_EQ(plane->nRockets, 2) << "2500 ft above the ground is too high";
  plane->fHeightAboveGround = 2000;
  pilot->nTacticTimer = 360;  // flight position 3
  for (int call = 0; call < 360; ++call) Dive(20 + call);
  EXPECT_EQ(pilot->nTacticTimer, 0);
  EXPECT_EQ(plane->nRockets, 2) << "360 calls of waiting";
  Dive(400);
  EXPECT_EQ(plane->nRockets, 0);
}

TEST_F(StoreReleaseTest, TheBomberDropsPairsOnlyNearThePointAboveTheTarget) {
  plane->nBombs = 6;
  const Vec3 target{30000, 0, 0};
  const struct {
    Vec3 position;
    double t;
    int32_t bombsLeft;
  } cases[] = {
      {{0, 0, -5000}, 10, 6},          // 30,000 ft out
      {{25000, 100, -5000}, 11, 4},    // inside 5025 ft of the point 5000 ft above
      {{25100, 100, -5000}, 11.2, 4},  // 0.2 s later: too soon
      {{25200, 100, -5000}, 11.3, 2},
      {{35100, 0, -5000}, 12, 2},      // past it, 5100 ft on
  };
  for (const auto& c : cases) {
    PlaceAt(c.position);
    executeList.FrameTime = c.t;
    pilot->AttackRun(target, {1, 0, 0}, *plane, 0);
    EXPECT_EQ(plane->nBombs, c.bombsLeft) << c.position.x;
    EXPECT_GE(plane->fThrottle, 0);
  }
}

}  // namespace
