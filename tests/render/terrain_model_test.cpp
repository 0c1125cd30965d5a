/*
 * Checks how a terrain model is read from bytes and then queried for tile squares, triangles,
 * plane heights and materials. PlainTerrain builds a valid file record, Changed alters one copy of
 * it, and the terrain writer turns it into bytes that ReadTerrain passes through the real reader.
 * Expected numbers follow from a grid of 65 x 65 vertices spaced 3,300 ft apart, so a cell reaches
 * 105,600 ft to each side of its origin. Every test builds its own model, because some of them
 * edit vertices in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "render/model/material.h"
#include "render/land/terrain_model.h"
#include "tests/render/model_fixtures.h"
#include "tests/render/render_fixture.h"
#include "tests/render/terrain_fixtures.h"

namespace {

using kelvo_test::ReadModelBytes;
using writers::TerrainModelFile;

// A sloping plane whose two slopes differ, so no vertex within two steps of another shares its
// height. The levelling test relies on this to tell flattened vertices from untouched ones.
TerrainModelFile PlainTerrain() {
  TerrainModelFile terrain;
  terrain.name = "T";
  terrain.vertices = writers::TerrainGrid([](float east, float north) { return 0.013f * east + 0.029f * north + 500; });
  terrain.faces = writers::TerrainFaces();
  return terrain;
}

// Applies the change to a fresh terrain, so one case's damage can't leak into the next.
TerrainModelFile Changed(const std::function<void(TerrainModelFile&)>& change) {
  TerrainModelFile terrain = PlainTerrain();
  change(terrain);
  return terrain;
}

// The tile holds only the material "Patch", while the argument names the one its mesh asks for.
// Passing any other name therefore gives a mesh whose material is missing.
writers::TerrainTileRecord Tile(const std::string& name, const std::string& material = "Patch") {
  writers::TerrainTileRecord tile;
  tile.name = name;
  tile.materials = {kelvo_test::PlainMaterial("Patch")};
  tile.meshes = {kelvo_test::Square(material, 0, 0, 0)};
  return tile;
}

// A null from the reader passes through the cast as null, so tests assert on the result before
// they use it.
std::unique_ptr<CTerrainModel> ReadTerrain(const TerrainModelFile& file) {
  std::unique_ptr<CModel> model = ReadModelBytes(writers::WriteTerrainModel(file));
  return std::unique_ptr<CTerrainModel>(dynamic_cast<CTerrainModel*>(model.release()));
}

class TerrainModelTest : public kelvo_test::RenderTest {};

// A null third field marks a file that must be accepted; otherwise it is the expected error text.
// Tiles with names that give no square are still accepted. The counts come from the grid: 65 x 65
// = 4225 vertices and 64 x 64 x 2 = 8192 triangles, so 4225 is the first index out of range.
TEST_F(TerrainModelTest, ReaderAcceptsTheGridAndRejectsMalformedFiles) {
  auto truncated = writers::WriteTerrainModel(PlainTerrain());
  // Two bytes less leaves the last value of the file incomplete.
  truncated.resize(truncated.size() - 2);
  const std::vector<kelvo_test::ReaderCase> cases = {
      {"65 x 65 grid", writers::WriteTerrainModel(PlainTerrain()), nullptr},
      {"grid with a target tile", writers::WriteTerrainModel(Changed([](auto& t) { t.tiles = {Tile("T_05_DCBTARGETLAND")}; })),
       nullptr},
      {"tile named outside the grid", writers::WriteTerrainModel(Changed([](auto& t) { t.tiles = {Tile("T_00_TARGETLAND"), Tile("x_99_ABC"), Tile("_")}; })),
       nullptr},
      {"one vertex short", writers::WriteTerrainModel(Changed([](auto& t) { t.vertices.pop_back(); })),
       "4224 terrain vertices instead of 4225"},
      {"one triangle short", writers::WriteTerrainModel(Changed([](auto& t) { t.faces.pop_back(); })),
       "8191 terrain triangles instead of 8192"},
      {"triangle index past the grid", writers::WriteTerrainModel(Changed([](auto& t) { t.faces[7] = {0, 1, 4225}; })),
       "triangle index 4225 beyond its 4225 vertices"},
      {"tile mesh without its material", writers::WriteTerrainModel(Changed([](auto& t) { t.tiles = {Tile("T_00_AAA", "Other")}; })),
       "Could not find material needed to render this model!"},
      {"tile count past the end",
       [] {
         auto bytes = writers::WriteTerrainModel(PlainTerrain());
         // The plain terrain has no tiles, so its file ends with the tile count. Changing one byte
         // of it announces tiles for which no data follows.
         bytes[bytes.size() - 4] = 0x40;
         return bytes;
       }(),
       "bad tile count"},
      {"cut short", truncated, "ends early"},
  };
  kelvo_test::ExpectReaderCases(cases);
}

// Origins are stored in miles and read as feet: 10 x 5280 = 52800 and -5 x 5280 = -26400. Vertex 0
// is the south-west corner, 105,600 ft below the origin on both axes.
TEST_F(TerrainModelTest, VerticesTakeTheOriginAndATileLevelsTheSquareUnderIt) {
  auto terrain = ReadTerrain(Changed([](auto& t) {
    t.originEast = 10;
    t.originNorth = -5;
    t.tiles = {Tile("T_05_DCBTARGETLAND")};
  }));
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->OriginEast, 52800.0f);
  EXPECT_EQ(terrain->OriginNorth, -26400.0f);
  EXPECT_EQ(terrain->pVertices[0].x, 52800.0f - 105600.0f);
  EXPECT_EQ(terrain->pVertices[0].z, -26400.0f - 105600.0f);
  EXPECT_EQ(terrain->pVertices[0].color, 0xFFFFFFFFu);

  // The tile's square starts at row 28, column 26 and is two grid squares wide, so it covers 3 x 3
  // vertices with row 29, column 27 in the middle.
  const float centre = terrain->pVertices[65 * 29 + 27].y;
  // Takes in one ring of vertices beyond the tile, to show that levelling stops at its edge.
  for (int row = 27; row <= 31; ++row) {
    for (int column = 25; column <= 29; ++column) {
      const bool inside = row >= 28 && row <= 30 && column >= 26 && column <= 28;
      const float y = terrain->pVertices[size_t(65 * row + column)].y;
      if (inside) {
        EXPECT_EQ(y, centre) << row << "," << column;
      } else {
        EXPECT_NE(y, centre) << row << "," << column;
      }
    }
  }
}

// The expected squares fit a 4 x 4 arrangement of blocks, each 16 grid squares wide, followed by
// three letters that halve the step: 8, 4, 2. B adds the step to the column, C to the row, D to
// both. For T_05_DCB, block 5 starts at (16, 16), D gives (24, 24), C gives (28, 24) and B gives
// (28, 26). Names fail with a block above 15, a letter past D, too few digits or letters, or no
// underscores.
TEST_F(TerrainModelTest, TileNamesGiveTheirSmallSquareOnlyWhenWellFormed) {
  struct Case {
    const char* name;
    bool valid;
    int32_t row, column;
  };
  const Case cases[] = {
      {"T_05_DCB", true, 28, 26},        {"Cell_00_AAATARGETLAND", true, 0, 0}, {"x_15_DDD", true, 62, 62},
      {"T_16_AAA", false, 0, 0},         {"T_05_DCE", false, 0, 0},             {"T_5_DCB", false, 0, 0},
      {"T_05_TARGETLAND", false, 0, 0},  {"T05DCB", false, 0, 0},               {"T_05_DC", false, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t row = -1, column = -1;
    EXPECT_EQ(TileSquare(c.name, row, column), c.valid) << c.name;
    if (c.valid) {
      EXPECT_EQ(row, c.row) << c.name;
      EXPECT_EQ(column, c.column) << c.name;
    }
  }
}

TEST_F(TerrainModelTest, PointsOnTheSharedEdgeLieInBothTrianglesOfTheSquare) {
  auto terrain = ReadTerrain(PlainTerrain());
  ASSERT_NE(terrain, nullptr);
  // Square (row 0, column 0) spans -105600..-102300 in x and z; its diagonal
  // runs from the south-west to the north-east corner.
  const float onDiagonal[3] = {-104000.0f, 0.0f, -104000.0f};
  // North-west of the diagonal means z greater than x; that half is triangle 0, and the other is
  // triangle 1.
  const float northWest[3] = {-105000.0f, 0.0f, -102500.0f};
  const float southEast[3] = {-102500.0f, 0.0f, -105000.0f};
  EXPECT_EQ(terrain->PointInTriangle(onDiagonal, 0), 1);
  EXPECT_EQ(terrain->PointInTriangle(onDiagonal, 1), 1);
  EXPECT_EQ(terrain->PointInTriangle(northWest, 0), 1);
  EXPECT_EQ(terrain->PointInTriangle(northWest, 1), 0);
  EXPECT_EQ(terrain->PointInTriangle(southEast, 0), 0);
  EXPECT_EQ(terrain->PointInTriangle(southEast, 1), 1);
}

// An upright triangle has a normal with no vertical part, so its plane gives no single height at a
// point. The expected answer is height 0 with a horizontal normal.
TEST_F(TerrainModelTest, PlaneHeightOfAVerticalTriangleStaysFinite) {
  auto terrain = ReadTerrain(PlainTerrain());
  ASSERT_NE(terrain, nullptr);
  // Stand triangle 0 on its edge: all three corners on the line x = const.
  const D3DTRIANGLE& t = terrain->pTriangles[0];
  for (uint16_t index : {t.v1, t.v2, t.v3}) terrain->pVertices[index].x = -105600.0f;
  // Lifting one corner far above the others gives the upright triangle a clear area, and so a
  // well-defined normal.
  terrain->pVertices[t.v2].y = 4000.0f;
  const float point[3] = {-105600.0f, 100.0f, -104000.0f};
  // Starting values that can't be right answers, so outputs left unwritten fail the checks.
  float height = -1, normal[3] = {9, 9, 9};
  terrain->PlaneHeight(point, 0, height, normal);
  EXPECT_TRUE(std::isfinite(height));
  EXPECT_EQ(height, 0.0f);
  // Only the size is checked, as the sign depends on the order of the corners.
  EXPECT_NEAR(std::fabs(normal[0]), 1.0f, 1e-5f);
  EXPECT_NEAR(normal[1], 0.0f, 1e-5f);
}

TEST_F(TerrainModelTest, TerrainMaterialPrefersTheMostDetailedNameThatExists) {
  auto terrain = ReadTerrain(Changed([](auto& t) {
    t.materials = {kelvo_test::PlainMaterial("T_00_A128"), kelvo_test::PlainMaterial("T_00_AB256")};
  }));
  ASSERT_NE(terrain, nullptr);
  // South-east 13,200-ft square of quarter A of block 0.
  float position[3] = {-105600.0f + 20000.0f, 300.0f, -105600.0f + 5000.0f};
  float size = 0;
  // Position and size are outputs too: position becomes the south-west corner of the square the
  // material covers, with height 0. Here 20000 ft east rounds down to 13200 and 5000 ft north to
  // 0.
  CMaterial* material = terrain->FindTerrainMaterial(position, size, "T");
  ASSERT_NE(material, nullptr);
  EXPECT_STREQ(material->GetName(), "T_00_AB256");
  EXPECT_EQ(size, 13200.0f);
  EXPECT_EQ(position[0], -105600.0f + 13200.0f);
  EXPECT_EQ(position[1], 0.0f);
  EXPECT_EQ(position[2], -105600.0f);

  // Its north-west square has only the quarter's material; the cache still
  // answers by name.
  float other[3] = {-105600.0f + 5000.0f, 0.0f, -105600.0f + 20000.0f};
  // With no material for the smaller square, the search falls back to the 26,400-ft quarter, so
  // both the corner and the size grow to match.
  material = terrain->FindTerrainMaterial(other, size, "T");
  ASSERT_NE(material, nullptr);
  EXPECT_STREQ(material->GetName(), "T_00_A128");
  EXPECT_EQ(size, 26400.0f);
  EXPECT_EQ(other[0], -105600.0f);
  EXPECT_EQ(other[2], -105600.0f);

  testing::internal::CaptureStderr();
  // The cell's centre lies outside block 0, the only block with materials, so even the fallback
  // finds nothing.
  float elsewhere[3] = {0.0f, 0.0f, 0.0f};
  EXPECT_EQ(terrain->FindTerrainMaterial(elsewhere, size, "T"), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Searching for a material name which does not exist"),
            std::string::npos);
}

}  // namespace
