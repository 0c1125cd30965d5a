// Execute buffers: validation of malformed streams, the recording of parsed
// instructions, scenes, viewport clears, handles and statistics.

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/platform/d3d_test_scene.h"

namespace platform::d3d::testing {
namespace {

// Drives the device with small hand-written instruction streams and checks what comes back: the
// result code, the pixels and depths, the render state, the recording and the counters. Most
// streams start from one valid buffer that has no EXIT yet, so a test can append a bad or extra
// instruction and still have it reached. Each test, and each malformed case, makes its own scene,
// so no state carries over between them. A scene is already begun when the test gets it, which is
// why the test of scene calls starts by ending one.
constexpr uint8_t kZeros[8] = {};

// A good buffer: one white screen-space triangle in the top-left corner.
ExecuteBlockWriter GoodTriangle() {
  // Three vertices are written and processed, so 0, 1 and 2 are the valid indices and 3 is the
  // first invalid one. The bad cases below are built around that limit.
  ExecuteBlockWriter w;
  w.ScreenVertex(0, 0, 0.5f, 1, 0xFFFFFFFFu);
  w.ScreenVertex(8, 0, 0.5f, 1, 0xFFFFFFFFu);
  w.ScreenVertex(0, 8, 0.5f, 1, 0xFFFFFFFFu);
  w.ProcessVertices(kProcessCopy, 0, 0, 3);
  TriangleRecord t{0, 1, 2, 0};
  w.Triangles({&t, 1});
  return w;
}

TEST(D3DExecute, MalformedBuffersEndWithAnErrorAndKeepWhatWasDrawn) {
  struct Case {
    const char* name;
    void (*spoil)(ExecuteBlockWriter&);
  };
  // Each entry spoils the stream in one way. The PROCESSVERTICES ranges are source start,
  // destination start and count: 2, 0, 2 reads up to vertex 4 of 3, and 0, 2, 2 writes up to 4 of
  // 3. The 200 records of 8 bytes claim 1600 bytes where only 8 follow.
  const Case cases[] = {
      {"unknown opcode", [](ExecuteBlockWriter& w) { w.Header(0x55, 8, 1); w.instructions.Bytes(kZeros, 8); }},
      {"unexecuted opcode (matrix load)", [](ExecuteBlockWriter& w) { w.Header(4, 8, 1); w.instructions.Bytes(kZeros, 8); }},
      {"records past the end", [](ExecuteBlockWriter& w) { w.Header(kOpStateRender, 8, 200); w.instructions.Bytes(kZeros, 8); }},
      {"wrong record size", [](ExecuteBlockWriter& w) { w.Header(kOpStateRender, 4, 1); w.instructions.Bytes(kZeros, 4); }},
      {"index past processed vertices", [](ExecuteBlockWriter& w) {
         // Index 3 is one past the three processed vertices.
         TriangleRecord t{0, 1, 3, 0};
         w.Triangles({&t, 1});
       }},
      {"process past the vertices", [](ExecuteBlockWriter& w) { w.ProcessVertices(kProcessCopy, 2, 0, 2); }},
      {"process into past the vertices", [](ExecuteBlockWriter& w) { w.ProcessVertices(kProcessCopy, 0, 2, 2); }},
      {"unknown process operation", [](ExecuteBlockWriter& w) { w.ProcessVertices(5, 0, 0, 1); }},
      {"unknown matrix handle", [](ExecuteBlockWriter& w) { w.States(kOpStateTransform, {{kTransformWorld, 777}}); }},
      {"unknown transform state", [](ExecuteBlockWriter& w) { w.States(kOpStateTransform, {{9, 0}}); }},
  };
  for (const Case& c : cases) {
    // A scene per case, so the pixel and the shade mode checked below can only come from this run.
    TestScene s;
    ExecuteBlockWriter w = GoodTriangle();
    c.spoil(w);
    // What follows the fault must not run.
    w.States(kOpStateRender, {{kRenderShadeMode, kShadeFlat}});
    w.Exit();
    EXPECT_EQ(s.Run(w), kErrExecuteFailed) << c.name;
    EXPECT_NE(s.Raw(1, 1), 0) << c.name << ": the triangle before the fault stays drawn";
    // The good triangle sets no render state, so Gouraud here is the starting value. Flat would
    // mean that parsing went on after the fault.
    EXPECT_EQ(s.device.GetRenderStates().shadeMode, uint32_t(kShadeGouraud)) << c.name;
  }
}

TEST(D3DExecute, HeaderCutOffAtTheEndIsRejected) {
  TestScene s;
  ExecuteBlockWriter w = GoodTriangle();
  // Opcode and record size without the count that completes a header, so the parser has to check
  // for a whole header before it reads one.
  const uint8_t cutOffHeader[2] = {kOpStateRender, kStateRecordSize};
  w.instructions.Bytes(cutOffHeader, 2);
  EXPECT_EQ(s.Run(w), kErrExecuteFailed);
}

TEST(D3DExecute, IndexOfAVertexNotProcessedInThisExecuteIsRejected) {
  TestScene s;
  // This execute processes vertices 0 to 2. If their count outlived it, the indices in the second
  // buffer would wrongly be accepted.
  ASSERT_EQ(s.Run(GoodTriangle()), kOk);
  ExecuteBlockWriter w;
  // The vertices exist in the buffer, so the indices are within its vertex data and only the lack
  // of processing makes them invalid.
  for (int i = 0; i < 3; ++i) w.ScreenVertex(0, 0, 0, 1, 0);
  TriangleRecord t{0, 1, 2, 0};
  w.Triangles({&t, 1});  // no PROCESSVERTICES in this buffer
  EXPECT_EQ(s.Run(w), kErrExecuteFailed);
}

// A new buffer's bytes are zeros, also where the memory held a buffer
// written just before, for the sizes a flight makes.
TEST(D3DExecute, NewBuffersAreZeros) {
  TestScene s;
  for (uint32_t size : {64u, 4096u, 1u << 20}) {
    size_t nonZero = 0;
    // The first round's buffer is released at the end of the loop body, so the second may be given
    // the same memory, by then full of 0xA5.
    for (int round = 0; round < 2; ++round) {
      std::unique_ptr<ExecuteBuffer> buffer = s.device.CreateExecuteBuffer(size);
      std::span<uint8_t> bytes;
      ASSERT_EQ(buffer->Lock(&bytes), kOk);
      ASSERT_EQ(bytes.size(), size);
      for (uint8_t byte : bytes) nonZero += byte != 0;
      std::fill(bytes.begin(), bytes.end(), uint8_t(0xA5));
      ASSERT_EQ(buffer->Unlock(), kOk);
    }
    EXPECT_EQ(nonZero, 0u) << size << " bytes";
  }
}

TEST(D3DExecute, BufferStateIsChecked) {
  TestScene s;
  auto buffer = GoodTriangle().Finish();
  std::span<uint8_t> bytes;
  ASSERT_EQ(buffer->Lock(&bytes), kOk);
  EXPECT_EQ(buffer->Lock(&bytes), kErrExecuteLocked);
  EXPECT_EQ(s.device.Execute(*buffer, kExecuteClipped), kErrExecuteLocked);
  ASSERT_EQ(buffer->Unlock(), kOk);
  EXPECT_EQ(buffer->Unlock(), kErrExecuteNotLocked);
  // 1000 vertices of 32 bytes need 32000 bytes, far more than this one-triangle buffer holds.
  EXPECT_EQ(buffer->SetExecuteData({0, 1000, 0, 0}), kErrInvalidParams) << "vertices past the buffer";
  EXPECT_EQ(buffer->SetExecuteData({0, 0, buffer->Size() - 4, 8}), kErrInvalidParams) << "instructions past it";
  // In 32 bits 0xFFFFFFF0 + 0x20 is 0x10, which would pass a plain check of the end against the
  // size.
  EXPECT_EQ(buffer->SetExecuteData({0, 0, 0xFFFFFFF0u, 0x20}), kErrInvalidParams) << "offset wrapping round";
  // The buffer is unlocked by now, so the next Execute can only be refused for the missing scene.
  ASSERT_EQ(s.device.EndScene(), kOk);
  EXPECT_EQ(s.device.Execute(*buffer, kExecuteClipped), kErrSceneNotInScene);
  EXPECT_EQ(s.device.EndScene(), kErrSceneNotInScene);
  EXPECT_EQ(s.device.BeginScene(), kOk);
  EXPECT_EQ(s.device.BeginScene(), kErrSceneInScene);
}

TEST(D3DExecute, RecordingLogsTheParsedStream) {
  TestScene s;
  ExecuteRecording recording;
  s.device.SetRecording(&recording);
  ExecuteBlockWriter w = GoodTriangle();
  w.States(kOpStateRender, {{kRenderShadeMode, kShadeFlat}, {kRenderAlphaBlendEnable, 1}});
  // The recording keeps the raw 32-bit value, so 1.0f (0x3F800000) is described as 1065353216
  // below.
  w.States(kOpStateLight, {{kLightFogStart, FloatBits(1.0f)}});
  w.Exit();
  ASSERT_EQ(s.Run(w, kExecuteUnclipped), kOk);
  ASSERT_EQ(recording.executes.size(), 1u);
  const RecordedExecute& e = recording.executes[0];
  EXPECT_EQ(e.flags, kExecuteUnclipped);
  EXPECT_EQ(e.data.vertexCount, 3u);
  std::vector<std::string> lines;
  for (const RecordedInstruction& in : e.instructions) lines.push_back(Describe(in));
  // 96 bytes of vertices + 20 of PROCESSVERTICES: the triangle header lands
  // on 116, so its records start 8-aligned without padding.
  EXPECT_EQ(lines, (std::vector<std::string>{"PROCESSVERTICES 2:0,0,3", "TRIANGLE 0,1,2/0", "STATERENDER 9=1 27=1",
                                             "STATELIGHT 5=1065353216", "EXIT"}));
  s.device.SetRecording(nullptr);
  s.Run(w);
  EXPECT_EQ(recording.executes.size(), 1u);
}

TEST(D3DExecute, RecordingKeepsTheFailingInstructionAndResult) {
  TestScene s;
  ExecuteRecording recording;
  s.device.SetRecording(&recording);
  ExecuteBlockWriter w = GoodTriangle();
  // Destination 1 plus 3 vertices ends at 4, past the three there are. The failing instruction is
  // logged third, after the good PROCESSVERTICES and TRIANGLE, and the EXIT behind it is not.
  w.ProcessVertices(kProcessCopy, 0, 1, 3);
  w.Exit();
  EXPECT_EQ(s.Run(w), kErrExecuteFailed);
  const RecordedExecute& e = recording.executes.at(0);
  EXPECT_EQ(e.result, kErrExecuteFailed);
  ASSERT_EQ(e.instructions.size(), 3u);
  EXPECT_EQ(e.instructions[2].opcode, kOpProcessVertices);
}

TEST(D3DExecute, ClearFillsRectanglesOfTargetAndZ) {
  TestScene s;
  // Depths start at 0 here so that the 0xFFFF written by a depth clear can be told apart.
  std::fill(s.depth.begin(), s.depth.end(), 0);
  uint32_t background;
  s.device.CreateMaterial(&background);
  MaterialDesc m;
  m.diffuse = {0.0f, 0.0f, 1.0f, 1.0f};
  s.device.SetMaterial(background, m);
  ASSERT_EQ(s.device.SetBackground(background), kOk);
  // Right and bottom are exclusive, so (4, 4) stays untouched. The second rectangle runs past the
  // 32x32 target and must still fill the part inside it.
  Rect rects[] = {{2, 2, 4, 4}, {30, 30, 50, 50}};
  ASSERT_EQ(s.device.Clear(rects, kClearTarget), kOk);
  EXPECT_EQ(s.At(2, 2), (Rgb{0, 0, 255}));
  EXPECT_EQ(s.At(31, 31), (Rgb{0, 0, 255})) << "clipped to the target";
  EXPECT_EQ(s.Raw(4, 4), 0);
  EXPECT_EQ(s.Depth(2, 2), 0) << "target only";
  ASSERT_EQ(s.device.Clear(rects, kClearZBuffer), kOk);
  EXPECT_EQ(s.Depth(3, 3), 0xFFFF);
  EXPECT_EQ(s.Depth(5, 5), 0);
  EXPECT_EQ(s.device.SetBackground(12345), kErrInvalidParams);
}

TEST(D3DExecute, HandlesAreCheckedAndDeleted) {
  TestScene s;
  uint32_t matrix, material;
  s.device.CreateMatrix(&matrix);
  s.device.CreateMaterial(&material);
  EXPECT_NE(matrix, 0u);
  EXPECT_NE(matrix, material);
  EXPECT_EQ(s.device.DeleteMatrix(matrix), kOk);
  EXPECT_EQ(s.device.DeleteMatrix(matrix), kErrMatrixDestroyFailed);
  EXPECT_EQ(s.device.SetMatrix(matrix, Matrix{}), kErrMatrixSetDataFailed);
  EXPECT_EQ(s.device.SetMaterial(matrix, MaterialDesc{}), kErrMaterialSetDataFailed);
  TextureSource empty;
  uint32_t texture;
  EXPECT_EQ(s.device.CreateTexture(empty, &texture), kErrTextureCreateFailed);
  EXPECT_EQ(s.device.SetViewport({0, 0, 64, 64, 32, 32, 1, 1}), kErrSetViewportDataFailed) << "larger than the target";
  EXPECT_GE(s.device.GetCaps().maxVertexCount, 2048u);
}

TEST(D3DExecute, StatisticsCountDrawnTriangles) {
  TestScene s;
  ExecuteBlockWriter w;
  w.ScreenVertex(0, 0, 0.5f, 1, 0xFFFFFFFFu);
  w.ScreenVertex(8, 0, 0.5f, 1, 0xFFFFFFFFu);
  w.ScreenVertex(0, 8, 0.5f, 1, 0xFFFFFFFFu);
  w.ProcessVertices(kProcessCopy, 0, 0, 3);
  // Swapping two indices reverses the winding. Of the three records two are counted as drawn,
  // while the vertices count once each when processed, not once for each of the nine references.
  TriangleRecord t[3] = {{0, 1, 2, 0}, {0, 2, 1, 0}, {0, 1, 2, kTriFlagOdd}};  // the second is culled
  w.Triangles(t);
  ASSERT_EQ(s.Run(w), kOk);
  EXPECT_EQ(s.device.GetStats().trianglesDrawn, 2u);
  EXPECT_EQ(s.device.GetStats().verticesProcessed, 3u);
}

}  // namespace
}  // namespace platform::d3d::testing
