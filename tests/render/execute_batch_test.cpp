/*
 * Checks how CExecuteBatch turns queued polygon lists into an execute buffer: which state changes
 * it writes, when it flushes early, how it sizes the buffer and how it counts material uses. The
 * tests queue quads with Add, then call Flush or Build and compare what the device executed with a
 * text listing. The states last sent are remembered in the shared pRenderContext, so the contents
 * of one buffer depend on what the buffers before it left there.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "render/model/execute_batch.h"
#include "render/model/material.h"
#include "render/model/texture.h"
#include "tests/render/render_fixture.h"

namespace {

using kelvo_test::Listing;

// A quad of four vertices and two triangles.
struct Quad {
  D3DVERTEX vertices[4] = {};
  // Indices are local to the quad. The batch shifts them by the list's StartIndex, so 0,1,2 of a
  // third quad becomes 8,9,10.
  D3DTRIANGLE triangles[2] = {{0, 1, 2, 0}, {0, 2, 3, 0}};
  CPolygonList list;

  Quad(CMaterial* material, D3DMATRIXHANDLE matrix, int32_t fog = 0) {
    list.VertexCount = 4;
    list.TriangleCount = 2;
    list.pVertices = vertices;
    list.pTriangles = triangles;
    list.pMaterial = material;
    list.hMatrix = matrix;
    list.ShadeMode = 2;
    list.bFog = fog;
  }
  // The list points into the quad itself.
  Quad(const Quad&) = delete;
  Quad& operator=(const Quad&) = delete;
};

class ExecuteBatchTest : public kelvo_test::RenderTest {
 protected:
  D3DMATRIXHANDLE Matrix() {
    D3DMATRIXHANDLE handle = 0;
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns void.
    EXPECT_EQ(device_.CreateMatrix(&handle), platform::d3d::kOk);
    return handle;
  }
};

TEST_F(ExecuteBatchTest, AnEmptyFlushExecutesNothing) {
  CExecuteBatch batch = CExecuteBatch::TransformAndLight();
  EXPECT_EQ(batch.Flush(), 1);
  EXPECT_TRUE(TakeExecuted().empty());
}

TEST_F(ExecuteBatchTest, ListsSharingStatesShareInstructions) {
  CMaterial material;
  const D3DMATRIXHANDLE first = Matrix(), second = Matrix();
  Quad a(&material, first), b(&material, first), c(&material, second);
  CExecuteBatch batch = CExecuteBatch::TransformAndLight();
  ASSERT_EQ(batch.Add(&a.list), 1);
  ASSERT_EQ(batch.Add(&b.list), 1);
  ASSERT_EQ(batch.Add(&c.list), 1);
  // Each Add takes one use of the material, even for the same material, and the flush gives them
  // all back.
  EXPECT_EQ(material.useCount, 3);
  EXPECT_EQ(c.list.StartIndex, 8);
  const size_t estimate = batch.estimatedSize;
  ASSERT_EQ(batch.Flush(), 1);
  EXPECT_EQ(material.useCount, 0);
  const std::string m = std::to_string(material.handle);
  // a and b share matrix and material, so their 8 vertices go through one PROCESSVERTICES. c
  // changes only the matrix, so the light state isn't repeated. All three share the texture, so
  // their six triangles fit one instruction.
  const Listing expected = {
      "STATETRANSFORM 1=" + std::to_string(first),
      "STATELIGHT 1=" + m,
      "PROCESSVERTICES 0:0,0,8",
      "STATETRANSFORM 1=" + std::to_string(second),
      "PROCESSVERTICES 0:8,8,4",
      "STATERENDER 1=0",  // texture handle 0 against the cached -1
      "TRIANGLE",         // pads the triangle data onto 8 bytes
      "TRIANGLE 0,1,2/0 0,2,3/0 4,5,6/0 4,6,7/0 8,9,10/0 8,10,11/0",
      "EXIT",
  };
  EXPECT_EQ(TakeExecuted(), std::vector<Listing>{expected});
  EXPECT_EQ(pRenderContext->CurMatrixHandle, int32_t(second));
  EXPECT_EQ(pRenderContext->CurTextureHandle, 0);
  // 12 x 32 bytes of vertices and the 148 bytes of the instructions above.
  EXPECT_EQ(batch.builtSize, 12u * 32u + 148u);
  EXPECT_GE(estimate, batch.builtSize) << "the estimate covers what was built";
}

TEST_F(ExecuteBatchTest, FlushesBeforeTheDeviceVertexLimit) {
  // Room for exactly two quads; the third would bring the total to 12.
  pRenderContext->MaxVertexCount = 8;
  CMaterial material;
  const D3DMATRIXHANDLE matrix = Matrix();
  Quad a(&material, matrix), b(&material, matrix), c(&material, matrix);
  CExecuteBatch batch = CExecuteBatch::TransformAndLight();
  ASSERT_EQ(batch.Add(&a.list), 1);
  ASSERT_EQ(batch.Add(&b.list), 1);
  ASSERT_EQ(batch.Add(&c.list), 1);  // flushes a and b first
  // Numbering starts again in the new buffer. The uses held by a and b are already returned, so
  // only that of c remains.
  EXPECT_EQ(c.list.StartIndex, 0);
  EXPECT_EQ(material.useCount, 1);
  ASSERT_EQ(batch.Flush(), 1);
  auto executed = TakeExecuted();
  ASSERT_EQ(executed.size(), 2u);
  EXPECT_EQ(executed[0][2], "PROCESSVERTICES 0:0,0,8");
  // The second buffer starts from the states the first one left in the
  // context, which keeps no material.
  const std::string m = std::to_string(material.handle);
  EXPECT_EQ(executed[1],
            (Listing{"STATELIGHT 1=" + m, "PROCESSVERTICES 0:0,0,4", "TRIANGLE", "TRIANGLE 0,1,2/0 0,2,3/0", "EXIT"}));
}

TEST_F(ExecuteBatchTest, FogFollowsTheContextAndTransparencyTheSwitches) {
  CMaterial opaque, glass;
  glass.transparency = 0.5f;
  const D3DMATRIXHANDLE matrix = Matrix();
  Quad a(&opaque, matrix, 1), b(&glass, matrix, 1);
  pRenderContext->bFogEnabled = 0;
  pRenderContext->Detail[2] = 1;
  CExecuteBatch batch = CExecuteBatch::TransformAndLight();
  ASSERT_EQ(batch.Add(&a.list), 1);
  ASSERT_EQ(batch.Add(&b.list), 1);
  ASSERT_EQ(batch.Flush(), 1);
  const std::string o = std::to_string(opaque.handle), g = std::to_string(glass.handle);
  // Both lists ask for blending states of their own kind, so the triangles split into two runs.
  // The first run's data would start at instruction byte 60 and is padded to 64; the second starts
  // at 152, already a multiple of 8, and needs no pad.
  const Listing expected = {
      "STATETRANSFORM 1=" + std::to_string(matrix),
      "STATELIGHT 1=" + o,
      "PROCESSVERTICES 0:0,0,4",
      "STATERENDER 1=0",  // no fog state: fog is off in the context
      "TRIANGLE",
      "TRIANGLE 0,1,2/0 0,2,3/0",
      "STATELIGHT 1=" + g,
      "PROCESSVERTICES 0:4,4,4",
      "STATERENDER 27=1 19=5 20=6 15=1",
      "TRIANGLE 4,5,6/0 4,6,7/0",
      "EXIT",
  };
  EXPECT_EQ(TakeExecuted(), std::vector<Listing>{expected});
}

TEST_F(ExecuteBatchTest, GrowsTheBufferWhenTheEstimateFallsShort) {
  // With the transparency switch off the estimate sees no blend change
  // between a transparent and a transparent keyed list, but the device is
  // asked for one.
  pRenderContext->Detail[2] = 0;
  CTexture keyed("Keyed.bmp");
  keyed.loaded = keyed.resident = keyed.colourKeyed = 1;
  keyed.handle = 33;
  CMaterial glass, keyedGlass;
  glass.transparency = keyedGlass.transparency = 0.5f;
  keyedGlass.textured = 1;
  keyedGlass.texture = &keyed;
  // A Quad can be neither copied nor moved. A deque adds at the end without relocating its
  // elements, so the list pointers held by the batch stay valid.
  std::deque<Quad> quads;
  // Alternating the two materials forces a state change at every list, so the shortfall adds up
  // over 40 quads.
  for (int i = 0; i < 40; ++i) quads.emplace_back(i % 2 ? &keyedGlass : &glass, 0);
  CExecuteBatch batch = CExecuteBatch::TransformAndLight();
  for (Quad& quad : quads) ASSERT_EQ(batch.Add(&quad.list), 1);
  size_t estimate = batch.estimatedSize;
  testing::internal::CaptureStderr();
  // Build without Flush leaves the finished buffer in place for inspection; Reset then returns the
  // uses that Add took.
  ASSERT_EQ(batch.Build(), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Dudn't equal bra."), std::string::npos);
  EXPECT_GT(batch.builtSize, estimate);
  EXPECT_GE(batch.executeBuffer->Size(), batch.builtSize);
  batch.Reset();
  EXPECT_EQ(keyed.useCount, 0);
}

}  // namespace

namespace {

TEST_F(ExecuteBatchTest, AFailedFlushGivesBackEveryMaterialUse) {
  CMaterial material;
  const D3DMATRIXHANDLE matrix = Matrix();
  Quad a(&material, matrix), b(&material, matrix);
  CExecuteBatch batch = CExecuteBatch::TransformAndLight();
  ASSERT_EQ(batch.Add(&a.list), 1);
  ASSERT_EQ(batch.Add(&b.list), 1);
  pRenderContext->pDevice = nullptr;  // the device is gone: no buffer can be made
  testing::internal::CaptureStderr();
  EXPECT_EQ(batch.Flush(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not Build the Land Execute Buffer!"), std::string::npos);
  EXPECT_EQ(material.useCount, 0);
  // The queue is emptied on failure too, so a later flush can't release the same uses twice.
  EXPECT_TRUE(batch.queue.empty());
  // The device has to be back before the material drops its objects and is acquired again, which
  // shows that the failed flush left it usable.
  pRenderContext->pDevice = &device_;
  material.ReleaseDirectXObjects();
  ASSERT_EQ(material.Acquire(), 1);  // made anew
  material.Release();
}

}  // namespace
