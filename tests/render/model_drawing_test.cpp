/*
 * Draws small models made of squares and compares the recorded execute buffers, one text line per
 * instruction, with the expected listing. Render sorts the items from far to near, joins
 * neighbours of one material into runs, takes each material for the draw and gives it back
 * afterwards. RenderListed goes through a batch instead, where nothing is executed until Flush.
 * Material use counts are checked after successes and failures alike, since a count left above 0
 * would keep a material from being retinted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "render/model/execute_batch.h"
#include "render/model/material.h"
#include "render/model/model_instance.h"
#include "render/model/object_model.h"
#include "render/model/texture.h"
#include "tests/render/model_fixtures.h"
#include "tests/render/render_fixture.h"

namespace {

using kelvo_test::Lod;
using kelvo_test::Square;
using kelvo_test::Listing;

// Vectors here are north, east, up: the eye is 100 ft south of the model and looks north.
const float kEye[3] = {-100, 0, 0};
const float kNorth[3] = {1, 0, 0};
const float kEast[3] = {0, 1, 0};

class ModelDrawingTest : public kelvo_test::RenderTest {
 protected:
  // The instance draws with the model's materials, so it goes first, and both go before the base
  // class takes the device down.
  void TearDown() override {
    instance_.reset();
    model_.reset();
    RenderTest::TearDown();
  }
  // Squares of the given materials, the first farthest from the eye, so
  // they are drawn in the order given.
  void LoadSquares(const std::vector<writers::MaterialRecord>& materials, const std::vector<std::string>& order) {
    writers::ObjectModelFile file;
    file.materials = materials;
    std::vector<writers::MeshRecord> meshes;
    // The squares stand 30, 20, 10 and 0 ft north, that is 130 down to 100 ft from the eye.
    for (size_t i = 0; i < order.size(); ++i) meshes.push_back(Square(order[i], 0, 0, 30.0f - 10.0f * float(i)));
    file.variants = {{"v", 0, {Lod(0, meshes)}}};
    model_ = kelvo_test::ReadModelBytes(writers::WriteObjectModel(file));
    ASSERT_NE(model_, nullptr);
    instance_.reset(static_cast<CModelInstance*>(model_->CreateVisualInstance()));
    instance_->SelectVariant(0);
  }
  // Handles are given out during drawing, so tests build their expected listing after the first
  // Render.
  std::string Handle(const char* material) const {
    return std::to_string(static_cast<CObjectModel*>(model_.get())->FindMaterial(material)->handle);
  }
  std::string Matrix() const { return std::to_string(instance_->matrixHandle); }

  std::unique_ptr<CModel> model_;
  std::unique_ptr<CModelInstance> instance_;
};

writers::MaterialRecord Glass(const char* name) {
  writers::MaterialRecord glass = kelvo_test::PlainMaterial(name);
  glass.transparency = 0.5f;
  return glass;
}

TEST_F(ModelDrawingTest, OpaqueTransparentOpaqueRunsTurnBlendingOnAndOff) {
  LoadSquares({kelvo_test::PlainMaterial("A"), Glass("B"), kelvo_test::PlainMaterial("C")}, {"A", "A", "B", "C"});
  ASSERT_EQ(instance_->Render(kEye, kNorth, kEast), 1);
  // The 16 vertices of 32 bytes take 512 bytes, and the four state and vertex instructions 12 + 12
  // + 20 + 12 = 56. The triangle instruction's own 4 bytes bring its data to 572, so an empty one
  // is put in front to move it to 576. State 27 switches blending: B turns it on and C has to turn
  // it off again.
  const Listing expected = {
      "STATETRANSFORM 1=" + Matrix(),
      // Two neighbouring items of one material share a run.
      "STATELIGHT 1=" + Handle("A"),
      "PROCESSVERTICES 0:0,0,8",
      "STATERENDER 1=0",
      "TRIANGLE",  // pads the triangle data onto 8 bytes (it would start at 572)
      "TRIANGLE 0,1,2/0 0,2,3/31 4,5,6/0 4,6,7/31",
      "STATELIGHT 1=" + Handle("B"),
      "PROCESSVERTICES 0:8,8,4",
      "STATERENDER 1=0 27=1 19=5 20=6",
      "TRIANGLE 8,9,10/0 8,10,11/31",
      "STATELIGHT 1=" + Handle("C"),
      "PROCESSVERTICES 0:12,12,4",
      "STATERENDER 1=0 27=0",
      "TRIANGLE 12,13,14/0 12,14,15/31",
      "EXIT",
  };
  EXPECT_EQ(TakeExecuted(), std::vector<Listing>{expected});
  for (const auto& material : model_->materials) EXPECT_EQ(material->useCount, 0);

  // Nothing changed: the same buffer runs again, not rebuilt.
  const platform::d3d::ExecuteBuffer* buffer = instance_->executeBuffer.get();
  ASSERT_EQ(instance_->Render(kEye, kNorth, kEast), 1);
  // The buffer must be the same object, and running it again must give the same listing with the
  // handles unchanged.
  EXPECT_EQ(instance_->executeBuffer.get(), buffer);
  EXPECT_EQ(TakeExecuted(), std::vector<Listing>{expected});
}

TEST_F(ModelDrawingTest, AKeyedTextureLastLeavesAFinalBlendOff) {
  writers::MaterialRecord keyed = kelvo_test::PlainMaterial("K");
  keyed.texturePath = "Art\\Keyed.bmp";
  LoadSquares({kelvo_test::PlainMaterial("A"), keyed}, {"A", "K"});
  CTexture* texture = FindTexture("Keyed.bmp");
  ASSERT_NE(texture, nullptr);
  // The texture is marked as loaded by hand, so the draw needs no bitmap file. Its handle, 21,
  // appears in the listing as the value of state 1.
  texture->loaded = texture->resident = texture->colourKeyed = 1;
  texture->handle = 21;
  ASSERT_EQ(instance_->Render(kEye, kNorth, kEast), 1);
  // The colour key alone turns blending on, although the material is opaque. No later run would
  // turn it off, so the buffer ends with 27=0 to keep blending from leaking into the next draw.
  const Listing expected = {
      "STATETRANSFORM 1=" + Matrix(),
      "STATELIGHT 1=" + Handle("A"),
      "PROCESSVERTICES 0:0,0,4",
      "STATERENDER 1=0",
      "TRIANGLE",
      "TRIANGLE 0,1,2/0 0,2,3/31",
      "STATELIGHT 1=" + Handle("K"),
      "PROCESSVERTICES 0:4,4,4",
      "STATERENDER 1=21 27=1 19=5 20=6",
      "TRIANGLE 4,5,6/0 4,6,7/31",
      "STATERENDER 27=0",
      "EXIT",
  };
  EXPECT_EQ(TakeExecuted(), std::vector<Listing>{expected});
  EXPECT_EQ(texture->useCount, 0);
}

TEST_F(ModelDrawingTest, SelfTransformWritesWorldVerticesAndNoWorldMatrix) {
  LoadSquares({kelvo_test::PlainMaterial("A")}, {"A"});
  instance_->selfTransform = 1;
  instance_->position[0] = 1000;  // 1000 ft north
  instance_->positionChanged = 1;
  const float eye[3] = {900, 0, 0};
  ASSERT_EQ(instance_->Render(eye, kNorth, kEast), 1);
  auto executed = TakeExecuted();
  ASSERT_EQ(executed.size(), 1u);
  // The listing starts with the light state because no transform is set: the vertices already hold
  // world positions.
  EXPECT_EQ(executed[0][0], "STATELIGHT 1=" + Handle("A"));
  D3DVERTEX first;
  std::memcpy(&first, instance_->executeBuffer->Bytes().data(), sizeof first);
  // Vertices are stored as east, up, north. The square reaches 1 ft either side of its centre, and
  // its 30 ft north are added to the instance's 1000.
  EXPECT_NEAR(first.x, -1.0f, 1e-4);       // east
  EXPECT_NEAR(first.z, 1000.0f + 30, 1e-3);  // north
  EXPECT_EQ(instance_->matrixHandle, 0u);
}

TEST_F(ModelDrawingTest, TooManyVerticesFailsTheDrawAndGivesBackEveryMaterial) {
  // Each square has 4 vertices, so one fits the limit but two need 8.
  pRenderContext->MaxVertexCount = 6;
  LoadSquares({kelvo_test::PlainMaterial("A"), kelvo_test::PlainMaterial("B")}, {"A", "B"});
  testing::internal::CaptureStderr();
  EXPECT_EQ(instance_->Render(kEye, kNorth, kEast), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Too many vertices in this vehicle execute buffer!"),
            std::string::npos);
  for (const auto& material : model_->materials) EXPECT_EQ(material->useCount, 0);
}

TEST_F(ModelDrawingTest, AFailedAcquireReleasesTheMaterialsAlreadyTaken) {
  writers::MaterialRecord missing = kelvo_test::PlainMaterial("M");
  missing.texturePath = "Nowhere.bmp";
  LoadSquares({kelvo_test::PlainMaterial("A"), missing}, {"A", "M"});
  testing::internal::CaptureStderr();
  // A is taken before M fails on its missing bitmap, so the failure path has to give A back.
  EXPECT_EQ(instance_->Render(kEye, kNorth, kEast), 0);
  testing::internal::GetCapturedStderr();
  for (const auto& material : model_->materials) EXPECT_EQ(material->useCount, 0) << material->GetName();
  // After a device loss the material is made anew on its next use.
  model_->ReleaseDirectXObjects();
  CMaterial* a = static_cast<CObjectModel*>(model_.get())->FindMaterial("A");
  ASSERT_EQ(a->Acquire(), 1);
  EXPECT_EQ(a->created, 1);
  a->Release();
}

TEST_F(ModelDrawingTest, TheListedPathHandsOneListPerItemToTheBatch) {
  LoadSquares({kelvo_test::PlainMaterial("A"), Glass("B")}, {"A", "B"});
  CExecuteBatch batch = CExecuteBatch::TransformAndLight();
  ASSERT_EQ(instance_->RenderListed(batch, kEye, kNorth, kEast), 1);
  ASSERT_EQ(batch.queue.size(), 2u);
  const CPolygonList& first = *batch.queue.front();
  EXPECT_EQ(first.VertexCount, 4);
  EXPECT_EQ(first.hMatrix, instance_->matrixHandle);
  EXPECT_EQ(first.ShadeMode, 2);
  EXPECT_EQ(first.bFog, 1);
  // The second list begins after the four vertices of the first.
  EXPECT_EQ(batch.queue.back()->StartIndex, 4);
  ASSERT_EQ(batch.Flush(), 1);
  auto executed = TakeExecuted();
  // Both lists share a matrix and end up in a single execute buffer, with the materials given back
  // once it has run.
  ASSERT_EQ(executed.size(), 1u);
  EXPECT_EQ(executed[0].front(), "STATETRANSFORM 1=" + Matrix());
  for (const auto& material : model_->materials) EXPECT_EQ(material->useCount, 0);
}

}  // namespace
