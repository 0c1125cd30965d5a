/*
 * Checks how a 9 x 9 window of land blocks is laid around the camera and how land instances page
 * in and out of it. Lay sets out the 81 wanted blocks, Keep tells whether an existing instance
 * still has a place, and Fill makes instances for the places left over, so a frame calls them in
 * that order. A step north adds 9 to the block index and a step east adds 1, which puts the
 * camera's own block at index 40. Instances returned by Fill belong to the caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/units.h"
#include "render/land/land_instance.h"
#include "render/land/land_window.h"
#include "tests/render/render_fixture.h"
#include "tests/render/terrain_fixtures.h"

namespace {

using kelvo_test::TerrainFolder;

class LandWindowTest : public kelvo_test::RenderTest {};

TEST(LandBlockCorner, IsTheMultipleOf26400AtOrBelow) {
  struct Case {
    int32_t raw, corner;
  };
  // The corner rounds down, not towards zero: -1 belongs to the block that starts at -26400, while
  // -26400 is its own corner. For 100000 the third multiple, 79200, is the last one that still
  // fits below it.
  const Case cases[] = {{0, 0},          {1, 0},           {26399, 0},           {26400, 26400},
                        {-1, -26400},    {-26400, -26400}, {-26401, -52800},     {100000, 79200}};
  for (const Case& c : cases) EXPECT_EQ(LandBlockCorner(c.raw), c.corner) << c.raw;
}

TEST(LandWindow, ThirtySevenNearBlocksAroundTheCentreOfABlock) {
  CLandWindow window;
  window.Lay(13200.0f + 26400.0f * 3, 13200.0f - 26400.0f * 2);
  int near = 0;
  for (int32_t i = 0; i < CLandWindow::kBlocks; ++i) {
    const LandBlock& block = window.Blocks[i];
    const int32_t k = i / 9 - 4, m = i % 9 - 4;
    EXPECT_EQ(block.CornerNorth, 26400 * (3 + k)) << i;
    EXPECT_EQ(block.CornerEast, 26400 * (m - 2)) << i;
    // Distance is measured in whole blocks between corners. The sums of two squares around the
    // limit are 10 and 13, so (3, 1) is near and (3, 2) is far; counting the pairs with a sum up
    // to 10 gives 37.
    EXPECT_EQ(block.bFar, k * k + m * m > 11 ? 1 : 0) << k << "," << m;
    EXPECT_EQ(block.bPresent, 0);
    near += block.bFar ? 0 : 1;
  }
  EXPECT_EQ(near, 37);
  EXPECT_EQ(window.Blocks[9 * (4 + 3) + 4 + 1].bFar, 0) << "3 and 1 blocks away: 83,484 ft";
  EXPECT_EQ(window.Blocks[9 * (4 + 3) + 4 + 2].bFar, 1) << "3 and 2 blocks away: 95,187 ft";
}

TEST(LandWindow, ACameraJustSouthOfZeroStandsInTheBlockBelow) {
  CLandWindow window;
  window.Lay(-1.0f, 5.0f);
  // Cutting -1.0 to a whole block towards zero would give block 0 here, one block too far north.
  EXPECT_EQ(window.Blocks[40].CornerNorth, -26400);
  EXPECT_EQ(window.Blocks[40].CornerEast, 0);
}

// A camera far off every map, or at no number at all, still gets a window of
// adjacent blocks around it rather than corners that wrapped around.
TEST(LandWindow, ACameraFarOffTheMapsStillLaysAdjacentBlocks) {
  const float cameras[][2] = {{1e20f, -1e20f}, {2.1e9f, -2.1e9f}, {std::nanf(""), std::nanf("")}};
  for (const auto& camera : cameras) {
    SCOPED_TRACE(testing::Message() << camera[0] << ", " << camera[1]);
    CLandWindow window;
    window.Lay(camera[0], camera[1]);
    const LandBlock& centre = window.Blocks[40];
    for (int32_t i = 0; i < CLandWindow::kBlocks; ++i) {
      // The expected corners are worked out in 64 bits, so a 32-bit corner that wrapped around
      // shows up as a mismatch instead of wrapping the same way on both sides.
      const int64_t k = i / 9 - 4, m = i % 9 - 4;
      EXPECT_EQ(window.Blocks[i].CornerNorth, int64_t(centre.CornerNorth) + 26400 * k) << i;
      EXPECT_EQ(window.Blocks[i].CornerEast, int64_t(centre.CornerEast) + 26400 * m) << i;
    }
  }
  CLandWindow origin, nowhere;
  origin.Lay(0.0f, 0.0f);
  // Not-a-number coordinates lay the same window as a camera at the origin.
  nowhere.Lay(std::nanf(""), std::nanf(""));
  EXPECT_EQ(nowhere.Blocks[40].CornerNorth, origin.Blocks[40].CornerNorth);
  EXPECT_EQ(nowhere.Blocks[40].CornerEast, origin.Blocks[40].CornerEast);
}

TEST_F(LandWindowTest, BlocksPageInAndOutAsTheCameraMovesEast) {
  TerrainFolder folder;
  writers::MapModelFile sea = kelvo_test::TestMapFile();
  // With all squares naming cell 1, the sea cell, the 81 blocks can be made without any land file
  // in the folder.
  std::fill(sea.grid.begin(), sea.grid.end(), 1);
  auto map = folder.LoadMap(sea);
  ASSERT_NE(map, nullptr);

  CLandWindow window;
  std::vector<std::unique_ptr<CLandInstance>> land;
  // One frame of paging; the east corners of the blocks dropped and made.
  std::vector<float> dropped, made;
  auto frame = [&](float north, float east) {
    dropped.clear();
    made.clear();
    window.Lay(north, east);
    std::erase_if(land, [&](const auto& instance) {
      if (window.Keep(*instance)) return false;
      // The corner is noted before returning true, because erase_if then destroys the instance.
      dropped.push_back(instance->position[1]);
      return true;
    });
    for (CLandInstance* instance : window.Fill(*map)) {
      made.push_back(instance->position[1]);
      land.emplace_back(instance);
    }
  };
  frame(13200, 13200);
  EXPECT_EQ(made.size(), 81u);
  EXPECT_EQ(dropped.size(), 0u);

  frame(13200, 13200 + 26400);
  // The camera's block moves from column 0 to column 1, so the window goes from columns -4..4 to
  // -3..5. One column of nine leaves, one of nine enters and the other 72 instances are kept.
  EXPECT_EQ(dropped, std::vector<float>(9, -26400.0f * 4)) << "the west column";
  EXPECT_EQ(made, std::vector<float>(9, 26400.0f * 5)) << "the new east column";
  EXPECT_EQ(land.size(), 81u);
  int far = 0;
  for (const auto& instance : land) {
    float corner[3];
    instance->GetBlockCorner(corner);
    EXPECT_GE(corner[1], -26400.0f * 3);
    EXPECT_LT(corner[1], 26400.0f * 6);
    far += instance->bFar;
  }
  // 81 blocks less the 37 near ones.
  EXPECT_EQ(far, 44);

  frame(13200, 13200 + 26400);
  EXPECT_TRUE(dropped.empty() && made.empty()) << "a camera that stays keeps every block";
}

TEST_F(LandWindowTest, BlocksBeyondTheEdgeOfALandCellStayEmptyAndAreReportedOnce) {
  TerrainFolder folder;
  folder.WriteLandCell(kelvo_test::PlaneRelief(0, 0, 0));
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  CLandWindow window;
  // At the map's south-west corner half the window lies beyond the map.
  window.Lay(-20 * kFeetPerMile + 13200, -20 * kFeetPerMile + 13200);
  // Lay is not called again between the two passes, so both fill the same 25 blocks and leave the
  // other 56 empty. Only the first pass may print the message.
  for (int frame = 0; frame < 2; ++frame) {
    testing::internal::CaptureStderr();
    std::vector<CLandInstance*> fresh = window.Fill(*map);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fresh.size(), 25u) << "the 5 x 5 blocks on the land cell";
    for (CLandInstance* instance : fresh) delete instance;
    if (frame == 0) {
      EXPECT_NE(shown.find("GridID < 0"), std::string::npos);
    } else {
      EXPECT_EQ(shown, "");
    }
  }
}

TEST_F(LandWindowTest, ABlockWhoseLandCannotBeBuiltStaysEmpty) {
  TerrainFolder folder;
  auto map = folder.LoadMap(kelvo_test::TestMapFile("Missing"));
  ASSERT_NE(map, nullptr);
  CLandWindow window;
  window.Lay(13200, 13200);
  testing::internal::CaptureStderr();
  std::vector<CLandInstance*> fresh = window.Fill(*map);
  std::string shown = testing::internal::GetCapturedStderr();
  // Only the two columns of sea east of 20 miles get blocks.
  EXPECT_EQ(fresh.size(), 9u);
  for (CLandInstance* instance : fresh) {
    EXPECT_EQ(instance->bFlat, 1);
    EXPECT_GE(instance->position[1], 20 * kFeetPerMile);
    delete instance;
  }
  EXPECT_NE(shown.find("Could Not load Land file..."), std::string::npos);
}

}  // namespace
