// Store releases: bombs, napalm, drop tanks and rockets leave in pairs from
// their points, each taking its model part with it, and nothing leaves too
// soon, under time acceleration or from an empty rack.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/sound_ids.h"
#include "tests/sim/ordnance_fixture.h"

namespace {

using kelvo_test::ClassId;
using kelvo_test::Listener;
using kelvo_test::OrdnanceFixture;

class StoresTest : public OrdnanceFixture {
 protected:
  // Each point has its own y offset, so a store's position tells which point it left: k + 1 for
  // bombs and rockets, -(k + 1) for napalm and tanks. The part keys of the racks overlap: tanks
  // use 30 to 33, napalm 32 to 35 and bombs 34 to 43. A test that looks for parts of several racks
  // must stay on points whose keys don't collide.
  StoresTest() {
    plane = MakePlane();
    plane->nPlaneId = 5;
    plane->vPosition = {100, 200, -3000};
    plane->vVelocity = {300, 40, 0};
    for (int32_t k = 0; k < 10; ++k) {
      plane->vBombPoints[k] = plane->vRocketRails[k] = {0, float(k + 1), 2};
      plane->pModel->AddPart(20 + k);
      plane->pModel->AddPart(34 + k);
    }
    for (int32_t k = 0; k < 4; ++k) {
      plane->vNapalmPoints[k] = plane->vTankPoints[k] = {0, float(-k - 1), 2};
      plane->pModel->AddPart(30 + k);
      plane->pModel->AddPart(32 + k);
    }
    // Time 10 is long enough after a last release at 0 for the next one to be allowed.
    executeList.FrameTime = 10;
  }

  // Keeps the order of the world's list. The tests rely on new objects standing at its end: they
  // index from the old count or take back() as the newest store. The world keeps the objects; the
  // vector only points to them.
  std::vector<COrdnanceObj*> Stores() const {
    std::vector<COrdnanceObj*> stores;
    for (auto* node = world->Objects.pHead; node; node = node->pNext) {
      if (node->pItem->nKind == kKindOrdnance) stores.push_back(static_cast<COrdnanceObj*>(node->pItem));
    }
    return stores;
  }

  bool HasPart(int32_t key) const {
    for (const ModelPart& part : plane->pModel->parts) {
      if (part.key == key) return true;
    }
    return false;
  }

  CPlaneObject* plane = nullptr;
};

// The member pointer and the plain function let one loop test all four racks through the same
// steps. The model part of point k has the key firstPart + k.
struct Rack {
  const char* what;
  int32_t CPlaneObject::*count;
  void (*release)(CPlaneObject&);
  int32_t kind;
  int32_t firstPart;
};

const Rack kRacks[] = {
    {"bombs", &CPlaneObject::nBombs, [](CPlaneObject& p) { p.ReleaseBombs(); }, kOrdnanceBomb, 34},
    {"napalm", &CPlaneObject::nNapalm, [](CPlaneObject& p) { p.ReleaseNapalm(); }, kOrdnanceNapalm, 32},
    {"drop tanks", &CPlaneObject::nDropTanks, [](CPlaneObject& p) { p.DropTanks(); }, kOrdnanceDropTank, 30},
    {"rockets", &CPlaneObject::nRockets, [](CPlaneObject& p) { p.FireRockets(0); }, kOrdnanceRocket, 20},
};

// With two stores, points 1 and 0 are emptied. That takes parts 35 and 34, 33 and 32, 31 and 30,
// then 21 and 20, so no rack takes a part that another one needs.
TEST_F(StoresTest, EachReleaseTakesAPairFromTheLastPointsAndTheirModelParts) {
  for (const Rack& rack : kRacks) {
    plane->*rack.count = 2;
    // The racks share one release time. The rack before has just set it to 10, the current time,
    // and without the reset this release would come too soon.
    plane->fLastFireTime = 0;
    // Stores of the earlier racks stay in the world, so the old count is also the index of the
    // first new store.
    const size_t before = Stores().size();
    const size_t parts = plane->pModel->parts.size();
    rack.release(*plane);
    EXPECT_EQ(plane->pModel->parts.size(), parts - 2) << rack.what;
    EXPECT_EQ(plane->*rack.count, 0) << rack.what;
    ASSERT_EQ(Stores().size(), before + 2) << rack.what;
    EXPECT_EQ(Stores()[before]->Kind, rack.kind) << rack.what;
    EXPECT_EQ(Stores()[before]->Owner, 5) << rack.what;
    EXPECT_FALSE(HasPart(rack.firstPart + 1)) << rack.what << ": the point of the second store goes first";
    EXPECT_FALSE(HasPart(rack.firstPart)) << rack.what;
    EXPECT_FLOAT_EQ(plane->fLastFireTime, 10.0f) << rack.what;
  }
}

TEST_F(StoresTest, NothingLeavesTooSoonUnderTimeAccelerationOrFromAnEmptyRack) {
  // Each case breaks one condition and meets the others, so a refusal has a single cause: 10 - 9.5
  // leaves half a second, which is too short, while a last release at 0 is long enough ago. A
  // refused release must also leave the time untouched, or repeated attempts would keep pushing
  // the next release back.
  const struct {
    const char* what;
    int32_t count;
    float lastFire;
    int32_t timeAccel;
  } cases[] = {
      {"half a second after the last release", 4, 9.5f, 0},
      {"under time acceleration", 4, 0, 1},
      {"an empty rack", 0, 0, 0},
  };
  for (const Rack& rack : kRacks) {
    for (const auto& c : cases) {
      plane->*rack.count = c.count;
      plane->fLastFireTime = c.lastFire;
      plane->bTimeAccel = c.timeAccel;
      rack.release(*plane);
      EXPECT_EQ(plane->*rack.count, c.count) << rack.what << ": " << c.what;
      EXPECT_TRUE(Stores().empty()) << rack.what << ": " << c.what;
      EXPECT_FLOAT_EQ(plane->fLastFireTime, c.lastFire) << rack.what << ": " << c.what;
    }
  }
}

TEST_F(StoresTest, TheLastSingleStoreLeavesAloneAndCountsNeverPassThePoints) {
  for (const Rack& rack : kRacks) {
    // Half a pair is left: the count must stop at 0 rather than go to -1, and one store appears
    // instead of two.
    plane->*rack.count = 1;
    plane->fLastFireTime = 0;
    const size_t before = Stores().size();
    rack.release(*plane);
    EXPECT_EQ(plane->*rack.count, 0) << rack.what;
    EXPECT_EQ(Stores().size(), before + 1) << rack.what;
  }
  // More stores than points: they leave from the last point there is.
  plane->nBombs = 25;
  // Both counts exceed their points, ten for bombs and four for napalm. The point index has to be
  // held to the last point, 9 or 3, or it would run past the arrays. The count still falls by the
  // pair: 25 to 23 and 9 to 7.
  plane->nNapalm = 9;
  plane->fLastFireTime = 0;
  plane->ReleaseBombs();
  EXPECT_EQ(plane->nBombs, 23);
  EXPECT_FALSE(HasPart(34 + 9));
  ASSERT_GE(Stores().size(), 2u);
  EXPECT_FLOAT_EQ(Stores().back()->vPosition.y, 200 + 10) << "point 9";
  // The bombs left at 10 and the release time is shared, so the napalm needs a later time.
  executeList.FrameTime = 20;
  plane->ReleaseNapalm();
  EXPECT_EQ(plane->nNapalm, 7);
  EXPECT_FLOAT_EQ(Stores().back()->vPosition.y, 200 - 4) << "napalm point 3";
}

TEST_F(StoresTest, StoresFallWithTheAircraftsVelocityAndAxes) {
  // The aircraft is turned away from its flight path, so a velocity wrongly rotated into its axes
  // would no longer read 300 and 40.
  plane->SetOrientation(0.2f, 0.1f, 0.3f);
  plane->nBombs = 2;
  plane->ReleaseBombs();
  const COrdnanceObj& bomb = *Stores()[0];
  EXPECT_FLOAT_EQ(bomb.vFlightVel.x, 300);
  EXPECT_FLOAT_EQ(bomb.vFlightVel.y, 40);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(bomb.mOrient[i][j], plane->mOrient[i][j]);
  }
}

TEST_F(StoresTest, AnF80CannotDropItsTanks) {
  // Stock, time and time acceleration would all allow the drop, which leaves the type as the only
  // reason for the refusal.
  plane->nAircraftType = kF80TypeCode;
  plane->nDropTanks = 2;
  plane->DropTanks();
  EXPECT_EQ(plane->nDropTanks, 2);
  EXPECT_TRUE(Stores().empty());
}

TEST_F(StoresTest, RocketsLeaveAlongTheLaunchAngleAndOldOnesWithoutThrust) {
  // The listener has to exist before the launch to hear its sound. The exact list also shows that
  // a pair of rockets makes one launch sound, not two.
  Listener sounds(*this, SOUND_CUE_MESSAGE_CLASS);
  plane->vVelocity = {400, 0, 0};
  plane->fRocketLaunchAngle = 0.05f;
  plane->nRockets = 4;
  plane->FireRockets(0);
  EXPECT_EQ(sounds.Ids(), (std::vector<std::string>{ClassId(SOUND_CUE_MESSAGE_CLASS, kRocketLaunchSound)}));
  const COrdnanceObj& rocket = *Stores()[0];
  // The angle acts as a slope: the nose points along (1, 0, 0.05) divided by its length, about
  // 1.00125. That gives 0.99875 forward and 0.04994 in z, which grows downwards. The speed along
  // the nose is then about 399.5, and its mean with the aircraft's 400 is 399.75.
  const float norm = std::sqrt(1 + 0.05f * 0.05f);
  EXPECT_NEAR(rocket.mOrient[0][0], 1 / norm, 1e-6);
  EXPECT_NEAR(rocket.mOrient[0][2], 0.05f / norm, 1e-6) << "the launch angle tips the nose down";
  EXPECT_NEAR(rocket.vFlightVel.x, (400 + 400 / norm) / 2, 1e-3) << "the mean of the two velocities";
  EXPECT_EQ(rocket.fAge, 0.0f);

  // One second after the launch at 10 is enough for the next pair, which takes the count from 2 to
  // 0.
  executeList.FrameTime = 11;
  plane->FireRockets(1);
  EXPECT_EQ(plane->nRockets, 0);
  EXPECT_EQ(Stores().back()->fAge, 10.0f) << "jettisoned rockets start old";
}

}  // namespace
