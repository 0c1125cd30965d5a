/*
 * The depot group is rendered through a recording device, and the tests check the order of its
 * entries, the instructions sent and the vertices built. DrawFrom wraps one Render in a scene and
 * notes how many executes were recorded before it, so NewExecutes counts that draw alone.
 * Positions go in as simulation axes (north, east, down) and come out as render axes (east, up,
 * north).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/model/execute_batch.h"
#include "render/targets/target_group_instance.h"
#include "tests/render/target_groups_fixture.h"

namespace {

struct TargetGroupDrawingTest : kelvo_test::TargetGroupsFixture {
  TargetGroupDrawingTest() {
    context.pDevice = &device;
    context.MaxVertexCount = 4096;
    EXPECT_EQ(Read(kelvo_test::OneGroupDatabase()), 1) << shown;
    // Drops what loading logged, so the first Take in a test sees only drawing.
    log.Take();
  }
  CTargetGroupInstance& Visual() { return *targets->Groups[0]->pVisual; }
  // Draws the group for an eye `south` ft south of it and 500 ft up, looking north.
  int DrawFrom(float south) {
    // The first coordinate is north and the third points down: south = 3000 puts the eye at north
    // -2000, and -500 is 500 ft up.
    const float eye[3] = {1000 - south, 2000, -500}, forward[3] = {1, 0, 0}, right[3] = {0, 1, 0};
    executesBefore = log.recording.executes.size();
    EXPECT_EQ(device.BeginScene(), platform::d3d::kOk);
    int result = Visual().Render(eye, forward, right);
    device.EndScene();
    return result;
  }
  size_t NewExecutes() const { return log.recording.executes.size() - executesBefore; }
  // Reads the entries as the last Render left them, so it tells the draw order only after a draw.
  std::vector<int32_t> DrawOrder() {
    std::vector<int32_t> types;
    for (const TargetEntry& entry : Visual().entries) types.push_back(entry.type);
    return types;
  }
  size_t executesBefore = 0;
};

TEST_F(TargetGroupDrawingTest, DrawsEveryTargetInOneBufferDrawFirstThenFarthestFirst) {
  // From north -2000 the apron is 2800 ft away, the cube 3000 and the small cube 3100. By distance
  // alone the apron would come last; its draw-first flag moves it to the front.
  ASSERT_EQ(DrawFrom(3000), 1);
  // Apron first, then the small cube (farther north), then the cube.
  EXPECT_EQ(DrawOrder(), (std::vector<int32_t>{3, 2, 1}));
  std::vector<std::string> lines = log.Take();
  ASSERT_EQ(NewExecutes(), 1u);
  const std::vector<std::string> expected = {"STATELIGHT", "PROCESSVERTICES", "STATERENDER", "TRIANGLE"};
  // Must stop the test when lines are missing, because the loop below indexes them.
  ASSERT_GE(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i].rfind(expected[i], 0), 0u) << lines[i];
  EXPECT_NE(lines[1].find(",72"), std::string::npos) << "three boxes of 24 vertices: " << lines[1];
  // Instruction 3 is the triangle list: three boxes of 12 triangles each.
  EXPECT_EQ(log.recording.executes.back().instructions[3].triangles.size(), 36u);

  // Unchanged, the next frame reuses the buffer.
  ASSERT_EQ(DrawFrom(3000), 1);
  // The same eye gives the same order, so nothing has to be rebuilt.
  EXPECT_EQ(Visual().geometryChanged, 0);
}

TEST_F(TargetGroupDrawingTest, PlacesVerticesInWorldRenderAxesWithoutRotation) {
  CExecuteBatch batch = CExecuteBatch::TransformAndLight();
  const float eye[3] = {-2000, 2000, -500}, forward[3] = {1, 0, 0}, right[3] = {0, 1, 0};
  ASSERT_EQ(Visual().RenderListed(batch, eye, forward, right), 1);
  ASSERT_EQ(Visual().batchVertices.size(), 72u);
  // The apron's first corner (50, 0, -50) at 200 ft south of (1000, 2000),
  // ground at sea level: east 2050, up 0, north 750.
  const D3DVERTEX& corner = Visual().batchVertices[0];
  // The eye is not subtracted: east is 2000 + 50 and north is 800 - 50, both absolute world values
  // that a float holds exactly.
  EXPECT_EQ(corner.x, 2050.0f);
  EXPECT_EQ(corner.y, 0.0f);
  EXPECT_EQ(corner.z, 750.0f);
  EXPECT_EQ(Visual().polygonList.TriangleCount, 36);
  // Each box has 12 triangles and 24 vertices, so triangle 12 is the first of the second entry and
  // its indices must start at 24. Indices left relative to their own box would draw the apron
  // again.
  EXPECT_EQ(Visual().batchTriangles[12].v1 >= 24, true) << "the second entry's indices follow the first's vertices";
}

TEST_F(TargetGroupDrawingTest, AGroupBeyondTenThousandFeetIsNotDrawn) {
  // Being too far away is not an error: Render returns 1 and sends nothing.
  ASSERT_EQ(DrawFrom(10001), 1);
  EXPECT_EQ(NewExecutes(), 0u);
  ASSERT_EQ(DrawFrom(9000), 1);
  EXPECT_EQ(NewExecutes(), 1u);
}

TEST_F(TargetGroupDrawingTest, TooManyVerticesFailTheDrawWithTheirCount) {
  // The limit lies below the group's 72 vertices but above the 24 of a single box, so it is the
  // total that breaks it. The message gives that full total.
  context.MaxVertexCount = 50;
  testing::internal::CaptureStderr();
  EXPECT_EQ(DrawFrom(3000), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "Too many vertices in this Target group execute buffer!\nTotal Num Vertices = 72"),
            std::string::npos);
}

}  // namespace
