/*
 * Checks the map model: which map files its reader refuses, and how it answers questions about
 * ground height, surface normal and terrain type under a point. Land cells are read on the first
 * query that needs them, so tests look at bLoaded and at the error output to see whether a file
 * was touched. Points are given as north, east, up, while normals come back as east, up, north.
 * Where there is no land to measure, the height returned is the height above sea level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/units.h"
#include "render/land/map_model.h"
#include "render/land/terrain_model.h"
#include "render/land/terrain_texel.h"
#include "render/model/texture.h"
#include "tests/render/model_fixtures.h"
#include "tests/render/render_fixture.h"
#include "tests/render/terrain_fixtures.h"

namespace {

using kelvo_test::ReadModelBytes;
using kelvo_test::RenderPoint;
using kelvo_test::TerrainFolder;
using kelvo_test::TestMapFile;
using writers::MapModelFile;

// Starts from a fresh copy of the good map each time, so a case differs from it only by its own
// change.
MapModelFile Changed(const std::function<void(MapModelFile&)>& change) {
  MapModelFile map = TestMapFile();
  change(map);
  return map;
}

class MapModelTest : public kelvo_test::RenderTest {};

TEST_F(MapModelTest, ReaderChecksCellNumbersCountsAndGridBytes) {
  // The last field tells whether the map still loads. A missing material is reported but the map
  // is kept, while bad cell numbers, grid bytes or counts refuse it. The good grid is 10 x 8 = 80
  // bytes, so index 79 is its last byte and a height of 9 asks for 90. The huge grid has 0x10000 x
  // 0x10000 squares, a product that would wrap to 0 in 32 bits.
  const std::vector<kelvo_test::ReaderCase> cases = {
      {"sea and one land cell", writers::WriteMapModel(TestMapFile()), nullptr, true},
      {"flat cell without its flat material",
       writers::WriteMapModel(Changed([](auto& m) { m.materials.pop_back(); })),
       "Could not find flat material needed to render generic terrain!", true},
      {"flat cell without its texture material",
       writers::WriteMapModel(Changed([](auto& m) { m.cells[0].name = "Lake.dat"; })),
       "Could not find texture material needed to render generic terrain !", true},
      {"cell number past the count", writers::WriteMapModel(Changed([](auto& m) { m.cells[0].number = 2; })),
       "Invalid Map index! Aborting Mission!", false},
      {"negative cell number", writers::WriteMapModel(Changed([](auto& m) { m.cells[1].number = -1; })),
       "Invalid Map index! Aborting Mission!", false},
      {"cell number given twice", writers::WriteMapModel(Changed([](auto& m) { m.cells[1].number = 1; })),
       "Invalid Map index! Aborting Mission!", false},
      {"grid byte naming no cell", writers::WriteMapModel(Changed([](auto& m) { m.grid[42] = 2; })),
       "Invalid Map index! Aborting Mission!", false},
      {"negative grid byte", writers::WriteMapModel(Changed([](auto& m) { m.grid[79] = -3; })),
       "Invalid Map index! Aborting Mission!", false},
      {"grid without columns", writers::WriteMapModel(Changed([](auto& m) { m.width = 0; })), "bad map grid (0 x 8)",
       false},
      {"grid larger than the file", writers::WriteMapModel(Changed([](auto& m) { m.height = 9; })),
       "bad map grid (10 x 9)", false},
      {"huge grid", writers::WriteMapModel(Changed([](auto& m) { m.width = m.height = 0x10000; })), "bad map grid",
       false},
      {"no cells", writers::WriteMapModel(Changed([](auto& m) { m.cells.clear(); })), "bad map cell count (0)", false},
      {"cell count past the end",
       [] {
         auto bytes = writers::WriteMapModel(TestMapFile());
         // Both files are the same up to the cell count, so the size of the empty map locates the
         // count inside the full one. Setting the third byte turns the little-endian count 2 into
         // 0x7F0002, about 8.3 million cells.
         auto header = writers::WriteMapModel(Changed([](auto& m) { m.cells.clear(); m.grid.clear(); }));
         // The count follows the material block, 4 x 4 bytes before the end of
         // an empty map.
         bytes[header.size() - 20 + 2] = 0x7F;
         return bytes;
       }(),
       "bad map cell count", false},
  };
  kelvo_test::ExpectReaderCases(cases, 101);
}

TEST_F(MapModelTest, GroundHeightOverAPlaneIsTheHeightAboveIt) {
  TerrainFolder folder;
  folder.WriteLandCell(kelvo_test::PlaneRelief(0.1f, 0.05f, 1000.0f));
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  // Ground at north 2000, east 1000: 1000 + 0.1 x 1000 + 0.05 x 2000 = 1200.
  float normal[3] = {0, 0, 0};
  EXPECT_NEAR(map->GetGroundHeight(RenderPoint(2000, 1000, 1500).p, normal), 300.0f, 0.05f);
  // The plane rises 0.1 per foot east and 0.05 per foot north, so its upward normal is (-0.1, 1,
  // -0.05) in east, up, north order, divided by this length.
  const float length = std::sqrt(0.1f * 0.1f + 1.0f + 0.05f * 0.05f);
  EXPECT_NEAR(normal[0], -0.1f / length, 1e-4f);
  EXPECT_NEAR(normal[1], 1.0f / length, 1e-4f);
  EXPECT_NEAR(normal[2], -0.05f / length, 1e-4f);
  // Below the ground the height is negative.
  EXPECT_NEAR(map->GetGroundHeight(RenderPoint(-30000, -50000, -4000).p, normal),
              -4000.0f - (1000.0f - 5000.0f - 1500.0f), 0.05f);
}

TEST_F(MapModelTest, DeletingTheMapLeavesNoTextureReadingItsClosedLandArchive) {
  TerrainFolder folder;
  folder.WriteLandCell(kelvo_test::PlaneRelief(0.0f, 0.0f, 500.0f));
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  float normal[3] = {0, 0, 0};
  map->GetGroundHeight(RenderPoint(0, 0, 1500).p, normal);  // loads the land cell
  // The texture is found through the global list and outlives the map. Its archive pointer
  // therefore has to be cleared when the map goes, or a later LoadSource would read through a
  // closed archive.
  CTexture* ground = FindTexture("Test_00A.bmp");
  ASSERT_NE(ground, nullptr);
  ASSERT_NE(ground->archive, nullptr);

  map.reset();
  EXPECT_EQ(ground->archive, nullptr);
  EXPECT_EQ(ground->LoadSource(), 0);  // reported missing, no read of the closed archive
}

TEST_F(MapModelTest, GroundHeightOverARidgeFollowsItsSlopes) {
  TerrainFolder folder;
  folder.WriteLandCell(kelvo_test::RidgeRelief(3300.0f));
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  float normal[3];
  struct Case {
    float north, east, up, above;
  };
  // The crest at east 0 is 3300 ft high; the ground falls 1 ft per ft to
  // sea level 3300 ft either side.
  const Case cases[] = {{0, 0, 3400, 100}, {500, 600, 2800, 100}, {-7000, -1000, 2300, 0}, {20000, 2900, 350, -50},
                        {1234, 4000, 10, 10}};
  for (const Case& c : cases) {
    EXPECT_NEAR(map->GetGroundHeight(RenderPoint(c.north, c.east, c.up).p, normal), c.above, 0.05f)
        << c.north << "," << c.east;
  }
  map->GetGroundHeight(RenderPoint(0, 600, 2500).p, normal);
  // East of the crest the ground falls towards the east, so the normal leans east by as much as it
  // points up: one over the square root of two each.
  EXPECT_NEAR(normal[0], std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(normal[1], std::sqrt(0.5f), 1e-4f);
}

TEST_F(MapModelTest, SeaLevelAboveFiveThousandFeetOverFlatCellsAndOffTheLand) {
  TerrainFolder folder;
  folder.WriteLandCell(kelvo_test::PlaneRelief(0.0f, 0.0f, 800.0f));
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  float normal[3] = {7, 7, 7};
  // Above 5000 ft the answer is the height over the sea, 5001, and not 4201 over the 800 ft
  // plateau. This lets a high camera ask for heights without loading land.
  EXPECT_EQ(map->GetGroundHeight(RenderPoint(0, 0, 5001).p, normal), 5001.0f);
  EXPECT_EQ(map->pCells[0]->bLoaded, 0) << "no land file is read up there";
  EXPECT_EQ(map->GetGroundHeight(RenderPoint(0, 25 * kFeetPerMile, 300).p, normal), 300.0f) << "sea cell";
  EXPECT_EQ(normal[0], 7.0f) << "the caller's normal stays";
  // Beyond every edge the nearest square answers, never a byte outside the grid.
  EXPECT_EQ(map->GetGroundHeight(RenderPoint(0, 1e7f, 300).p, normal), 300.0f);
  // Still on the land cell, so the plateau is subtracted: 1000 - 800 = 200. This is the first
  // query in the test that needs the land file.
  EXPECT_NEAR(map->GetGroundHeight(RenderPoint(0, -19 * kFeetPerMile, 1000).p, normal), 200.0f, 0.05f);
  for (float north : {-1e9f, -1e6f, 1e6f, 1e9f}) {
    for (float east : {-1e9f, -21 * kFeetPerMile, 1e9f}) {
      // A result of 300 means sea level was used; measured from the 800 ft plateau it would be
      // -500.
      EXPECT_EQ(map->GetGroundHeight(RenderPoint(north, east, 300).p, normal), 300.0f) << north << "," << east;
      EXPECT_GE(map->GetTerrainType(RenderPoint(north, east, 300).p), 0);
    }
  }
}

TEST_F(MapModelTest, ALandCellThatFailsToLoadIsReportedOnceAndCountsAsSea) {
  TerrainFolder folder;
  auto map = folder.LoadMap(TestMapFile("Missing"));
  ASSERT_NE(map, nullptr);
  float normal[3];
  testing::internal::CaptureStderr();
  EXPECT_EQ(map->GetGroundHeight(RenderPoint(0, 0, 400).p, normal), 400.0f);
  std::string first = testing::internal::GetCapturedStderr();
  EXPECT_NE(first.find("Could not find KelvoData\\Missing.tmr."), std::string::npos) << first;
  EXPECT_NE(first.find("Could Not load Land file..."), std::string::npos) << first;

  // The files appear later: the cell is not opened again this flight.
  folder.WriteLandCell(kelvo_test::PlaneRelief(0, 0, 100), {}, "Missing");
  testing::internal::CaptureStderr();
  EXPECT_EQ(map->GetGroundHeight(RenderPoint(0, 0, 400).p, normal), 400.0f);
  EXPECT_EQ(map->GetTerrainType(RenderPoint(0, 0, 400).p), 0);
  const float corner[3] = {0, 0, 0};
  EXPECT_EQ(map->GetLandTile(corner), nullptr);
  // Height, terrain type and land tile were all asked for, and none of them may repeat the message
  // or pick up the new files. The failed load is remembered by the cell although bLoaded stays 0.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(map->pCells[0]->bLoaded, 0);
}

TEST_F(MapModelTest, ACellNameThatLeavesTheDataFoldersIsNeverOpened) {
  TerrainFolder folder;
  folder.WriteLandCell(kelvo_test::PlaneRelief(0, 0, 100));  // the files a separator-led name would reach
  auto map = folder.LoadMap(TestMapFile("\\Test"));
  ASSERT_NE(map, nullptr);
  float normal[3];
  testing::internal::CaptureStderr();
  EXPECT_EQ(map->GetGroundHeight(RenderPoint(0, 0, 400).p, normal), 400.0f) << "the cell counts as sea";
  std::string shown = testing::internal::GetCapturedStderr();
  // The land files do exist, so this message shows that the name itself was refused, not that a
  // file was missing. The cell then behaves like one that failed to load.
  EXPECT_NE(shown.find("Map cell \\Test is not a file name inside the data folders."), std::string::npos) << shown;
  EXPECT_EQ(map->pCells[0]->bLoaded, 0);
}

TEST_F(MapModelTest, TerrainTypeComesFromTheTexelUnderThePoint) {
  for (platform::PixelFormat format : {platform::PixelFormat::Rgb565, platform::PixelFormat::Palette8,
                                       platform::PixelFormat::Argb8888}) {
    TerrainFolder folder(format);
    // The last argument puts the shoreline 10 miles west of the centre: texels west of it are
    // coloured as water and those east of it as land. That is why -15 miles gives 0 and 5 miles
    // gives 1.
    folder.WriteLandCell(kelvo_test::PlaneRelief(0, 0, 300, -10 * kFeetPerMile));
    auto map = folder.LoadMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetTerrainType(RenderPoint(0, -15 * kFeetPerMile, 100).p), 0) << "water of the land cell";
    EXPECT_EQ(map->GetTerrainType(RenderPoint(3000, 5 * kFeetPerMile, 100).p), 1) << "land";
    EXPECT_EQ(map->GetTerrainType(RenderPoint(0, 25 * kFeetPerMile, 100).p), 0) << "sea cell";
    // The south edge itself still belongs to the land cell, while 20 miles east would already be
    // sea, so 19.99 picks a texel in the last column.
    EXPECT_EQ(map->GetTerrainType(RenderPoint(-20 * kFeetPerMile, 19.99f * kFeetPerMile, 0).p), 1) << "corner texel";
    // Textures outlive the map and are found by name, so they are cleared before the next pass
    // writes the same names in another pixel format.
    DeleteAllTextures();
  }
}

TEST(TerrainTexel, WaterIsBlueAboveAQuarterWithRedAndGreenBelowIt) {
  struct Case {
    float red, green, blue;
    int type;
  };
  // Type 0 is water. The limits are strict: blue of exactly 0.25 is not enough, and red or green
  // of exactly 0.25 is already too much, so white and black both count as land.
  const Case cases[] = {{0, 0, 1, 0},       {0.3f, 0, 1, 1},  {0, 0, 0.25f, 1}, {0.2f, 0.24f, 0.26f, 0},
                        {0, 0.25f, 1, 1},   {1, 1, 1, 1},     {0, 0, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(TerrainTypeOfColour(c.red, c.green, c.blue), c.type) << c.red << " " << c.green << " " << c.blue;
  }
}

}  // namespace
