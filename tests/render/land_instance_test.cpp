/*
 * Checks how squares of terrain choose their material, vertex grid and child squares by the
 * distance of the eye, and how they are built when materials are missing. A test puts its cell
 * files into a TerrainFolder before LoadMap, takes a block with Tile, and then inspects the square
 * or draws it. DrawFrom renders and reads the vertices back from the execute buffers that the
 * square or its descendants hold. Positions are given as north, east and a vertical value, while
 * vertices carry east in x, height in y and north in z.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/units.h"
#include "render/model/execute_batch.h"
#include "render/land/land_instance.h"
#include "render/land/land_tree.h"
#include "render/model/material.h"
#include "platform/d3d/execute_buffer.h"
#include "render/land/terrain_model.h"
#include "tests/render/render_fixture.h"
#include "tests/render/terrain_fixtures.h"

namespace {

using kelvo_test::TerrainFolder;

class LandInstanceTest : public kelvo_test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The distances in the tests are picked around these two limits, so changing either one moves
    // the expected materials and vertex counts.
    context_.Detail[0] = 66000;  // texture distance
    context_.Detail[1] = 92400;  // texture detail distance
  }

  // The land tile of the block whose south-west corner is (north, east).
  std::unique_ptr<CLandInstance> Tile(CMapModel& map, float north, float east) {
    const float corner[3] = {north, east, 0};
    return std::unique_ptr<CLandInstance>(map.GetLandTile(corner));
  }

  // The vertices of the buffers an instance (or its tree, where the tree
  // draws) holds.
  static void Collect(const CLandInstance& land, std::vector<D3DLVERTEX>& vertices) {
    // An active tree draws in place of its square, so the square's own buffer is passed over and
    // the children are collected, down to the level that draws itself.
    if (land.bTreeActive) {
      for (const auto& child : land.pTree->Children) Collect(*child, vertices);
      return;
    }
    // A square showing its patch adds no vertices here; patch buffers have to be read directly, as
    // the target land test does.
    const auto& buffers = land.bPatchActive ? std::vector<const platform::d3d::ExecuteBuffer*>{}
                                            : std::vector<const platform::d3d::ExecuteBuffer*>{land.pExecuteBuffer.get()};
    for (const platform::d3d::ExecuteBuffer* buffer : buffers) {
      if (!buffer) continue;
      // The vertices lie at the start of the buffer, and the execute data tells how many there are
      // before the instructions.
      const auto* first = reinterpret_cast<const D3DLVERTEX*>(buffer->Bytes().data());
      vertices.insert(vertices.end(), first, first + buffer->GetExecuteData().vertexCount);
    }
  }

  // Draws the instance for a camera `distance` south of its centre looking
  // north; the vertices of the ground it drew.
  std::vector<D3DLVERTEX> DrawFrom(CLandInstance& land, float distance) {
    // Only the north coordinate moves with the distance; east stays on the centre line, so the
    // square is straight ahead of the eye.
    const float eye[3] = {land.CentreNorth - distance, land.CentreEast, -500};
    const float forward[3] = {1, 0, 0}, right[3] = {0, 1, 0};
    EXPECT_EQ(land.Render(eye, forward, right), 1);
    for (const auto& listing : TakeExecuted()) EXPECT_EQ(listing.back(), "EXIT");
    std::vector<D3DLVERTEX> vertices;
    Collect(land, vertices);
    return vertices;
  }
};

// The cell has 65 x 65 vertices 3,300 ft apart. A block of 26,400 ft therefore spans 8 steps and 9
// x 9 = 81 vertices, and one lying 8 steps north and 8 east of the corner starts at vertex 8 * 65
// + 8 = 528.
TEST_F(LandInstanceTest, LevelOneSquareChoosesDetailByDistance) {
  TerrainFolder folder;
  folder.WriteLandCell(kelvo_test::PlaneRelief(0.01f, 0.0f, 500.0f));
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  // Block 26,400 ft east and north of the cell's south-west corner: grid id
  // 0, quarter D.
  auto land = Tile(*map, -105600 + 26400, -105600 + 26400);
  ASSERT_NE(land, nullptr);
  EXPECT_EQ(land->GridId, 0);
  EXPECT_EQ(land->LevelCode, 400);
  EXPECT_EQ(land->NumDetailMaterials, 2);
  EXPECT_EQ(land->bHasTree, 1);
  EXPECT_EQ(land->FirstVertex, 8 * 65 + 8);
  EXPECT_EQ(land->CentreNorth, -105600 + 26400 + 13200);
  EXPECT_EQ(land->CentreEast, -105600 + 26400 + 13200);

  struct Case {
    float distance;
    const char* material;
    size_t vertices;
    bool flatCorners;
  };
  // 70,000 ft is past the texture distance of 66,000 but keeps the grid; 95,000 is past 92,400 and
  // leaves only four corners. The first distance comes again at the end to show that detail
  // returns when the eye moves back in.
  const Case cases[] = {{40000, "Test_00_D128", 81, false},
                        {60000, "Test_00_D64", 81, false},
                        {70000, "Test_00_D_Flat", 81, false},
                        {95000, "Test_00_D_Flat", 4, true},
                        {40000, "Test_00_D128", 81, false}};
  for (const Case& c : cases) {
    std::vector<D3DLVERTEX> vertices = DrawFrom(*land, c.distance);
    EXPECT_EQ(land->bTreeActive, 0) << c.distance;
    EXPECT_STREQ(land->pCurrentMaterial->GetName(), c.material) << c.distance;
    ASSERT_EQ(vertices.size(), c.vertices) << c.distance;
    // Height 0 marks the four-corner square. The relief cannot give 0 inside this block: it runs
    // from x = -79,200 to -52,800, where the plane lies between -292 and -28.
    const float height = vertices.back().y;
    EXPECT_EQ(height == 0.0f, c.flatCorners) << c.distance;
    if (!c.flatCorners) {
      EXPECT_NEAR(height, 500.0f + 0.01f * vertices.back().x, 0.01f);
    }
  }
}

// Follows a square through both levels of children. The sides halve from 26,400 to 13,200 and
// 6,600 ft, so the grids shrink from 9 to 5 and 3 vertices a side.
TEST_F(LandInstanceTest, NearSquaresHandOverToTheirTreeDownToTheSmallestLevel) {
  TerrainFolder folder;
  folder.WriteLandCell(kelvo_test::PlaneRelief(0, 0, 500.0f));
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  auto land = Tile(*map, 0, 0);  // grid id 10 (east 2, north 2), quarter A
  ASSERT_NE(land, nullptr);
  EXPECT_EQ(land->GridId, 10);
  EXPECT_EQ(land->LevelCode, 100);
  ASSERT_NE(land->pTree, nullptr);
  // The digits of a code name the quarter, the square in it and the small square, with 1 to 4 for
  // A to D and 0 for a level not reached.
  const int32_t codes[4] = {110, 120, 130, 140};
  for (int i = 0; i < 4; ++i) {
    const CLandInstance& child = *land->pTree->Children[i];
    EXPECT_EQ(child.LevelCode, codes[i]);
    EXPECT_EQ(child.SideVertices, 5);
    ASSERT_NE(child.pTree, nullptr);
    EXPECT_EQ(child.pTree->Children[3]->LevelCode, codes[i] + 4);
    EXPECT_EQ(child.pTree->Children[3]->pTree, nullptr) << "the smallest level has no tree";
    EXPECT_EQ(child.pTree->Children[3]->SideVertices, 3);
  }
  // The step is the weight of the last digit that is not zero: tens for 110, ones for 111,
  // hundreds for 100.
  EXPECT_EQ(ChildCodeStep(110), 10);
  EXPECT_EQ(ChildCodeStep(111), 1);
  EXPECT_EQ(ChildCodeStep(100), 100);

  // 30,000 ft off the square hands it to its tree; its children, all beyond
  // 19,008 ft, draw their own 5 x 5 grids.
  const std::vector<D3DLVERTEX> vertices = DrawFrom(*land, 30000);
  EXPECT_EQ(land->bTreeActive, 1);
  // Four grids of 25 vertices make 100, against 81 for the undivided square. The nearest child
  // centres are 23,400 ft north and 6,600 ft to the side of the eye, about 24,300 ft away, so no
  // child hands over in turn.
  EXPECT_EQ(vertices.size(), 4u * 25u);
  EXPECT_EQ(land->pTree->Children[0]->bTreeActive, 0);
  float corner[3];
  land->GetBlockCorner(corner);
  EXPECT_EQ(corner[0], 0.0f);
  EXPECT_EQ(corner[1], 0.0f);
}

// Each level adds a letter to the name and a digit to the code: quarter C, square B and small
// square C make "CBC" and 323. The flat material stays that of the quarter at every level.
TEST_F(LandInstanceTest, MaterialsAreNamedByCellGridIdAndQuarterLetters) {
  TerrainFolder folder;
  folder.WriteLandCell(kelvo_test::PlaneRelief(0, 0, 0));
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  auto land = Tile(*map, 26400, 0);  // grid id 10, quarter C
  ASSERT_NE(land, nullptr);
  const CLandInstance& medium = *land->pTree->Children[1];
  const CLandInstance& small = *medium.pTree->Children[2];
  struct Case {
    const CLandInstance* square;
    int32_t code;
    const char *low, *high, *flat;
  };
  const Case cases[] = {
      {land.get(), 300, "Test_10_C64", "Test_10_C128", "Test_10_C_Flat"},
      {&medium, 320, "Test_10_CB128", "Test_10_CB256", "Test_10_C_Flat"},
      {&small, 323, "Test_10_CBC128", "Test_10_CBC256", "Test_10_C_Flat"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.square->LevelCode, c.code);
    EXPECT_STREQ(c.square->pLowMaterial->GetName(), c.low) << c.code;
    EXPECT_STREQ(c.square->pHighMaterial->GetName(), c.high) << c.code;
    EXPECT_STREQ(c.square->pFlatMaterial->GetName(), c.flat) << c.code;
  }
  // The squares' south-west vertices: block (2, 2), quarter C, square B,
  // small square C.
  EXPECT_EQ(land->FirstVertex, 32 * 65 + 32 + 8 * 65);
  // Square B is 13,200 ft east, 4 vertices along the same row; small square C is 6,600 ft north, 2
  // rows of 65.
  EXPECT_EQ(medium.FirstVertex, land->FirstVertex + 4);
  EXPECT_EQ(small.FirstVertex, medium.FirstVertex + 2 * 65);
  // A row has 65 vertices but 64 quads of two triangles, so one vertex is taken off for every full
  // row below. Vertex 2766 is in row 42, which gives 2 * (2766 - 42) = 5448.
  EXPECT_EQ(small.FirstTriangle, 2 * (small.FirstVertex - small.FirstVertex / 65));
}

// Here the square queues polygon lists on a batch instead of executing buffers, and must choose
// the same material and grid as the direct path.
TEST_F(LandInstanceTest, TheBatchedPathQueuesTheSameGround) {
  TerrainFolder folder;
  folder.WriteLandCell(kelvo_test::PlaneRelief(0.01f, 0, 100), {{8000, 1000, 500, 100}});
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  auto land = Tile(*map, 0, 0);
  ASSERT_NE(land, nullptr);
  const float forward[3] = {1, 0, 0}, right[3] = {0, 1, 0};
  CExecuteBatch batch = CExecuteBatch::TransformOnly();

  const float far[3] = {land->CentreNorth - 60000, land->CentreEast, -500};
  ASSERT_EQ(land->RenderBatched(batch, far, forward, right), 1);
  ASSERT_EQ(batch.queue.size(), 1u);
  const CPolygonList& ground = *batch.queue.front();
  // 9 x 9 vertices enclose 8 x 8 quads, which are 128 triangles.
  EXPECT_EQ(ground.VertexCount, 81);
  EXPECT_EQ(ground.TriangleCount, 128);
  EXPECT_EQ(ground.ShadeMode, 1);
  EXPECT_STREQ(ground.pMaterial->GetName(), "Test_10_A64");
  const auto* vertices = static_cast<const D3DLVERTEX*>(ground.pVertices);
  EXPECT_NEAR(vertices[80].y, 100 + 0.01f * vertices[80].x, 0.01f);
  EXPECT_EQ(vertices[0].tu, 0.5f / 32) << "half a texel in from the edge";

  // Over the airfield the small square queues its two patch meshes.
  batch.Reset();
  CLandInstance& small = *land->pTree->Children[0]->pTree->Children[2];
  const float near[3] = {small.CentreNorth - 5000, small.CentreEast, -300};
  ASSERT_EQ(land->RenderBatched(batch, near, forward, right), 1);
  int patches = 0;
  // Compared by address: the queue has to hold the small square's own lists, not copies of them.
  for (const CPolygonList* list : batch.queue) patches += list == &small.pPatchBuffers[0].PolygonList ||
                                                          list == &small.pPatchBuffers[1].PolygonList;
  EXPECT_EQ(patches, 2);
}

TEST_F(LandInstanceTest, TreeDrawsFarthestChildFirstAndKeepsTheOrderOfEqualOnes) {
  TerrainFolder folder;
  folder.WriteLandCell(kelvo_test::PlaneRelief(0, 0, 0));
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  auto land = Tile(*map, 0, 0);
  ASSERT_NE(land, nullptr);
  CLandTree& tree = *land->pTree;
  // Children A (south-west), B (south-east), C (north-west), D (north-east).
  const float southWest[3] = {0, 0, 0};
  tree.SortChildren(southWest);
  EXPECT_EQ(tree.Order[0], 3);
  EXPECT_EQ(tree.Order[3], 0);
  // The middle of the block is equally far from all four child centres. A second sort from there
  // must leave the order as it was, or squares would change places from frame to frame.
  const float middle[3] = {13200, 13200, 0};
  tree.SortChildren(middle);
  const int32_t previous[4] = {tree.Order[0], tree.Order[1], tree.Order[2], tree.Order[3]};
  tree.SortChildren(middle);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tree.Order[i], previous[i]);
}

// The removed material is the low one of child A, by which the square finds out whether it can be
// divided. Without it the square is still built, but has no tree.
TEST_F(LandInstanceTest, AMissingProbeMaterialKeepsTheSquareWhole) {
  TerrainFolder folder;
  writers::LandCellFiles cell = writers::BuildLandCell("Test", 0, 0, kelvo_test::PlaneRelief(0, 0, 0), {});
  // Taken out of the model's material list only; the textures go into the archive as they were
  // built.
  std::erase_if(cell.model.materials, [](const auto& m) { return m.name == "Test_10_AA128"; });
  std::string error;
  writers::WriteFileBytes("Models/Test.mdl", writers::WriteTerrainModel(cell.model), error);
  writers::WriteArchive("KelvoData/Test.tmr", std::move(cell.textures), error);
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  auto land = Tile(*map, 0, 0);
  ASSERT_NE(land, nullptr);
  EXPECT_EQ(land->bHasTree, 0);
  EXPECT_EQ(land->NumDetailMaterials, 2);
  // At 100 ft a square with a tree would have handed over, so staying whole shows that the missing
  // tree is respected.
  DrawFrom(*land, 100);
  EXPECT_EQ(land->bTreeActive, 0);
  EXPECT_STREQ(land->pCurrentMaterial->GetName(), "Test_10_A128");
}

// Unlike the detail materials of the children, the flat material is required: the tile comes back
// null and the message names what was missing. Quarter C has a flat material of its own and is not
// affected.
TEST_F(LandInstanceTest, AMissingFlatMaterialFailsTheSquare) {
  TerrainFolder folder;
  writers::LandCellFiles cell = writers::BuildLandCell("Test", 0, 0, kelvo_test::PlaneRelief(0, 0, 0), {});
  std::erase_if(cell.model.materials, [](const auto& m) { return m.name == "Test_10_A_Flat"; });
  std::string error;
  writers::WriteFileBytes("Models/Test.mdl", writers::WriteTerrainModel(cell.model), error);
  writers::WriteArchive("KelvoData/Test.tmr", std::move(cell.textures), error);
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  // Capture starts after the map has loaded, so the text found comes from building the tile.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Tile(*map, 0, 0), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Material Name: Test_10_A_Flat"), std::string::npos);
  EXPECT_NE(Tile(*map, 26400, 0), nullptr) << "the other quarters still build";
}

TEST_F(LandInstanceTest, AFlatBlockDrawsOneQuadWithItsTextureOrFlatMaterial) {
  TerrainFolder folder;
  folder.WriteLandCell(kelvo_test::PlaneRelief(0, 0, 0));
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  // The cell ends 105,600 ft east, which is 20 miles, so a block at 26 miles lies outside it and
  // is sea.
  auto sea = Tile(*map, 26400, 26 * kFeetPerMile);
  ASSERT_NE(sea, nullptr);
  EXPECT_EQ(sea->bFlat, 1);
  EXPECT_EQ(sea->positionChanged, 1);
  // Two distances on either side of the 66,000 ft texture limit. The quad stays at four vertices
  // throughout, even beyond 92,400 ft, and only the material changes.
  for (float distance : {1000.0f, 50000.0f, 70000.0f, 100000.0f}) {
    std::vector<D3DLVERTEX> vertices = DrawFrom(*sea, distance);
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_STREQ(sea->pCurrentMaterial->GetName(), distance < 66000 ? "Sea" : "Sea_Flat") << distance;
    // Vertex 0 is the south-west corner and vertex 3 the north-east one, 26,400 ft further along
    // both axes.
    EXPECT_EQ(vertices[0].x, 26 * kFeetPerMile);
    EXPECT_EQ(vertices[0].z, 26400.0f);
    EXPECT_EQ(vertices[3].x, 26 * kFeetPerMile + 26400);
    EXPECT_EQ(vertices[3].z, 52800.0f);
    EXPECT_EQ(vertices[3].y, 0.0f);
  }
  float corner[3];
  sea->GetBlockCorner(corner);
  EXPECT_EQ(corner[0], 26400.0f);
  EXPECT_EQ(corner[1], 26 * kFeetPerMile);
}

TEST_F(LandInstanceTest, TargetLandPatchReplacesTheGroundWithin9900Feet) {
  TerrainFolder folder;
  // An airfield in the 6,600-ft square C of square A of quarter A of grid 10:
  // its runway, 1,000 ft long north to south and 200 ft wide, centred on (8000, 1000).
  const writers::Airfield field{8000, 1000, 500, 100};
  folder.WriteLandCell(kelvo_test::PlaneRelief(0, 0, 200), {field});
  auto map = folder.LoadMap();
  ASSERT_NE(map, nullptr);
  auto land = Tile(*map, 0, 0);
  ASSERT_NE(land, nullptr);
  // Child A, then its child C, covers 6,600 to 13,200 ft north and 0 to 6,600 ft east, and so
  // holds the airfield at (8000, 1000).
  CLandInstance& small = *land->pTree->Children[0]->pTree->Children[2];
  EXPECT_EQ(small.LevelCode, 113);
  ASSERT_NE(small.pPatchTile, nullptr);
  EXPECT_EQ(small.pPatchTile->pName, "Test_10_AACTARGETLAND");

  // The eye is placed by the small square, but the whole block is rendered, so the patch is
  // reached through two levels of trees.
  const float eye[3] = {small.CentreNorth - 5000, small.CentreEast, -300};
  const float forward[3] = {1, 0, 0}, right[3] = {0, 1, 0};
  EXPECT_EQ(land->Render(eye, forward, right), 1);
  EXPECT_EQ(small.bPatchActive, 1);
  ASSERT_EQ(small.pPatchBuffers.size(), 2u) << "ground and runway";
  ASSERT_NE(small.pPatchBuffers[1].pExecuteBuffer, nullptr);
  const auto* v = reinterpret_cast<const D3DLVERTEX*>(small.pPatchBuffers[1].pExecuteBuffer->Bytes().data());
  // Its south-west corner, where the airfield's own is.
  EXPECT_EQ(v[0].x, field.east - field.halfEast);
  EXPECT_EQ(v[0].y, 202.0f);
  EXPECT_EQ(v[0].z, field.north - field.halfNorth);
  // The limit itself is already outside: at exactly 9,900 ft the patch is off again.
  small.ChooseDetail(9900);
  EXPECT_EQ(small.bPatchActive, 0);
}

}  // namespace
