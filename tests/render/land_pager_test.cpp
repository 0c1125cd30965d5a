/*
 * Tests the process that keeps blocks of land in the world around the camera. The fixture gives
 * the world a map and a camera, and each call to Execute stands for one turn of the pager. Half of
 * the tests are about lifetime: the pager holds pointers to a world and a map that others may
 * delete first, both before its next turn and before its own destruction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "render/land/land_instance.h"
#include "render/land/land_pager.h"
#include "render/land/map_model.h"
#include "tests/render/terrain_fixtures.h"
#include "tests/render/world_fixture.h"

namespace {

using kelvo_test::TerrainFolder;

class LandPagerTest : public kelvo_test::WorldFixture {
 protected:
  LandPagerTest() {
    previous_ = pRenderContext;
    context_.Detail[0] = 66000;
    context_.Detail[1] = 92400;
    pRenderContext = &context_;
    writers::MapModelFile sea = kelvo_test::TestMapFile();
    // One value in the whole grid makes every block the same, so the counts depend on the camera
    // alone.
    std::fill(sea.grid.begin(), sea.grid.end(), 1);
    // The fixture gives up ownership and the world takes the map over; the raw pointer here is for
    // comparison and is stale once the world or the pager has deleted it.
    map = folder.LoadMap(sea).release();
    world->AddModel(map);
    // The camera stands over the centre of the block whose corner is (0, 0).
    world->SetCamera({13200, 13200, -1000}, {1, 0, 0}, {0, 1, 0});
  }
  ~LandPagerTest() override { pRenderContext = previous_; }

  int LandCount() const {
    int count = 0;
    for (auto* node = world->LandList.pHead; node; node = node->pNext) ++count;
    return count;
  }
  int FarCount() const {
    int count = 0;
    for (auto* node = world->LandList.pHead; node; node = node->pNext) count += node->pItem->bFar;
    return count;
  }

  TerrainFolder folder;
  CMapModel* map = nullptr;
  RenderContext context_;

 private:
  RenderContext* previous_ = nullptr;
};

TEST_F(LandPagerTest, WaitsForTheBuiltFlightThenKeepsTheWindowAroundTheCamera) {
  auto pager = std::make_unique<CLandPagerObj>(&game, &executeList, &postOffice, &gameHandle);
  EXPECT_EQ(pager->Execute(), 1);
  EXPECT_EQ(LandCount(), 0) << "the flight is not built yet";

  game.bFlightBuilt = 1;
  EXPECT_EQ(pager->Execute(), 1);
  EXPECT_EQ(pager->pWorld, world.get());
  EXPECT_EQ(pager->pMap, map);
  // 9 x 9 blocks, four to each side of the camera's own. The 44 far ones leave 37, which is the
  // number of block centres within 3.5 blocks, or 92,400 ft, of the camera.
  EXPECT_EQ(LandCount(), 81);
  EXPECT_EQ(FarCount(), 44);

  // One block further east the window spans columns -3 to 5, so a column leaves in the west,
  // another enters in the east, and both counts stay the same.
  world->SetCamera({13200, 13200 + 26400, -1000}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(pager->Execute(), 1);
  EXPECT_EQ(LandCount(), 81);
  EXPECT_EQ(FarCount(), 44);
  for (auto* node = world->LandList.pHead; node; node = node->pNext) {
    float corner[3];
    node->pItem->GetBlockCorner(corner);
    EXPECT_GE(corner[1], -26400.0f * 3) << "the west column left";
    EXPECT_LT(corner[1], 26400.0f * 6);
  }

  // Destroying the pager takes the land and the map out of the world, which itself lives on.
  pager.reset();
  EXPECT_EQ(LandCount(), 0);
  EXPECT_EQ(world->pLandMap, nullptr);
  EXPECT_EQ(world->FindModel(101), nullptr);
}

TEST_F(LandPagerTest, WithoutAWorldNothingHappensAndNothingIsTouched) {
  world->SetCamera({0, 0, -1000}, {1, 0, 0}, {0, 1, 0});
  game.bFlightBuilt = 1;
  auto pager = std::make_unique<CLandPagerObj>(&game, &executeList, &postOffice, &gameHandle);
  // The world is destroyed before the pager's first turn, so Execute has to find that there is
  // none.
  std::unique_ptr<CWorld> gone = std::move(world);
  gone.reset();
  EXPECT_EQ(pager->Execute(), 1);
  EXPECT_EQ(pager->pWorld, nullptr);
  // A new world is made so that the fixture has one again when it is taken down.
  world = std::make_unique<CWorld>(&game, &executeList, &postOffice, &gameHandle, &view);
}

TEST_F(LandPagerTest, DestructionLeavesAMapTheWorldHasDeletedAlone) {
  game.bFlightBuilt = 1;
  auto pager = std::make_unique<CLandPagerObj>(&game, &executeList, &postOffice, &gameHandle);
  EXPECT_EQ(pager->Execute(), 1);
  EXPECT_EQ(LandCount(), 81);
  // The map goes with the models, so the pager must notice on its next turn that the one it
  // remembers no longer exists.
  world->Clear();  // the return to the menus deletes land and models first
  EXPECT_EQ(pager->Execute(), 1);
  EXPECT_EQ(LandCount(), 0) << "no map: nothing to page";
  pager.reset();
  EXPECT_EQ(world->pLandMap, nullptr);
}

TEST_F(LandPagerTest, DestructionAfterTheWorldWentTouchesNothing) {
  game.bFlightBuilt = 1;
  auto pager = std::make_unique<CLandPagerObj>(&game, &executeList, &postOffice, &gameHandle);
  // This turn lets the pager take hold of the world and map, so its destructor has pointers it
  // must not follow. There is nothing to compare afterwards; the test passes by getting through.
  EXPECT_EQ(pager->Execute(), 1);
  world.reset();
  pager.reset();
  world = std::make_unique<CWorld>(&game, &executeList, &postOffice, &gameHandle, &view);
}

}  // namespace
