/*
 * Builds small model files in memory, reads them back through the real loader and checks what a
 * model instance decides for a frame. Load writes and reads the file and creates the instance; a
 * test then selects a variant, and Prepare runs the frame preparation whose results are checked:
 * the level chosen, the draw items and their order, the scale. Some tests instead call the part
 * transform or the matrix build directly. Nothing is drawn to pixels here, so an expectation
 * depends on the instance's state alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/model/material.h"
#include "render/model/model_instance.h"
#include "render/model/object_model.h"
#include "render/model/texture.h"
#include "tests/render/model_fixtures.h"
#include "tests/render/render_fixture.h"

namespace {

using kelvo_test::Lod;
using kelvo_test::Square;
using kelvo_test::SquareGroup;

// The eye 100 ft south of the origin looking north, simulation axes.
const float kEye[3] = {-100, 0, 0};
// Simulation axes run x north, y east, z down, while vertices, scale and matrices use render axes,
// x east, y up, z north. North is therefore index 0 here and index 2 there.
const float kNorth[3] = {1, 0, 0};
const float kEast[3] = {0, 1, 0};

class ModelInstanceTest : public kelvo_test::RenderTest {
 protected:
  void Load(const writers::ObjectModelFile& file) {
    model_ = kelvo_test::ReadModelBytes(writers::WriteObjectModel(file));
    ASSERT_NE(model_, nullptr);
    instance_.reset(static_cast<CModelInstance*>(model_->CreateVisualInstance()));
  }
  // The instance goes before the model it was created from, and both go before the base fixture is
  // torn down.
  void TearDown() override {
    instance_.reset();
    model_.reset();
    RenderTest::TearDown();
  }
  bool Prepare(const float* eye = kEye) { return instance_->PrepareFrame(eye, kNorth, kEast); }

  // Declared before the instance, so implicit destruction also releases the instance first.
  std::unique_ptr<CModel> model_;
  std::unique_ptr<CModelInstance> instance_;
};

writers::ObjectModelFile TwoVariants() {
  writers::ObjectModelFile file;
  file.materials = {kelvo_test::PlainMaterial("Skin")};
  file.variants = {{"clean", 0, {Lod(0, {Square("Skin", 0, 0, 0)})}}, {"damaged", 1, {Lod(0, {Square("Skin", 1, 0, 0)})}}};
  return file;
}

// A missing key hides the instance but leaves the earlier variant current. That is why choosing
// the same variant again changes nothing, while choosing a different one brings the model back.
TEST_F(ModelInstanceTest, VariantSelectionHidesOnAMissingKeyAndOnlyAnotherVariantShowsIt) {
  Load(TwoVariants());
  EXPECT_FALSE(Prepare());  // hidden until a variant is chosen
  instance_->SelectVariant(0);
  EXPECT_TRUE(Prepare());
  instance_->SelectVariant(2);
  EXPECT_EQ(instance_->hidden, 1);
  EXPECT_EQ(instance_->boundingRadius, 0.0f);
  EXPECT_FALSE(Prepare());
  instance_->SelectVariant(1);  // another variant: shown
  EXPECT_TRUE(Prepare());
  instance_->SelectVariant(2);
  instance_->SelectVariant(1);  // the current one again: still hidden
  EXPECT_EQ(instance_->hidden, 1);
  EXPECT_EQ(instance_->boundingRadius, 0.0f);
  EXPECT_FALSE(Prepare());
  instance_->SelectVariant(0);
  EXPECT_EQ(instance_->hidden, 0);
  EXPECT_TRUE(Prepare());
  EXPECT_EQ(instance_->HasVariant(1), 1);
  EXPECT_EQ(instance_->HasVariant(2), 0);
}

TEST_F(ModelInstanceTest, ChoosesTheLevelWithTheLargestReachedSwitchInDistance) {
  writers::ObjectModelFile file;
  file.materials = {kelvo_test::PlainMaterial("Skin")};
  file.variants = {{"v", 0,
                    {Lod(0, {Square("Skin", 0, 0, 0)}), Lod(5000, {Square("Skin", 0, 0, 0)}),
                     Lod(5000, {Square("Skin", 0, 0, 0)}), Lod(20000, {Square("Skin", 0, 0, 0)})}},
                   {"no levels", 1, {}},
                   {"far only", 2, {Lod(3000, {Square("Skin", 0, 0, 0)})}}};
  Load(file);
  instance_->SelectVariant(0);
  struct Case {
    float distance;
    int lod;
  };
  // Levels 1 and 2 both switch in at 5000, and the later one wins. 4999 still gives level 0 and
  // 5000 already gives level 2, so the limit is inclusive.
  for (const Case& c : {Case{100, 0}, Case{6000, 2}, Case{4999, 0}, Case{5000, 2}, Case{30000, 3}}) {
    const float eye[3] = {-c.distance, 0, 0};
    EXPECT_TRUE(Prepare(eye)) << c.distance;
    EXPECT_EQ(instance_->currentLodIndex, c.lod) << c.distance;
  }
  // A variant without a usable level draws nothing.
  instance_->SelectVariant(1);
  EXPECT_FALSE(Prepare());
  // Its one level switches in at 3000 and the default eye is 100 ft away, so no level is reached.
  instance_->SelectVariant(2);
  EXPECT_FALSE(Prepare());
  EXPECT_EQ(instance_->lod, nullptr);
}

TEST_F(ModelInstanceTest, GroupsAreDrawnOnlyWhileTheirPartExists) {
  writers::ObjectModelFile file;
  file.materials = {kelvo_test::PlainMaterial("Skin")};
  file.variants = {{"v", 0, {Lod(0, {Square("Skin", 0, 0, 0)}, {SquareGroup(5, "Skin", 0, 0, 10)})}}};
  Load(file);
  instance_->SelectVariant(0);
  ASSERT_TRUE(Prepare());
  EXPECT_EQ(instance_->drawItems.size(), 1u);
  // Adding a key twice keeps one part, so a single removal is enough to take the group away again.
  instance_->AddPart(5);
  instance_->AddPart(5);
  EXPECT_EQ(instance_->partCount, 1);
  ASSERT_TRUE(Prepare());
  ASSERT_EQ(instance_->drawItems.size(), 2u);
  instance_->RemovePart(5);
  ASSERT_TRUE(Prepare());
  EXPECT_EQ(instance_->drawItems.size(), 1u);
  EXPECT_EQ(instance_->partCount, 0);
}

TEST_F(ModelInstanceTest, PartTransformTurnsAGroupAboutTheVertical) {
  ModelPart part;
  const float r1[3] = {0, 1, 0}, r2[3] = {-1, 0, 0}, r3[3] = {0, 0, 1};
  for (int i = 0; i < 3; ++i) {
    part.rows[0][i] = r1[i];
    part.rows[1][i] = r2[i];
    part.rows[2][i] = r3[i];
  }
  // 10 ft ahead moves to 10 ft to the right.
  D3DVERTEX ahead{0, 0, 10, 0, 0, 1, 0.5f, 0.25f};
  // Ahead is render z = 10, which is simulation (10, 0, 0). Ten times row 0 gives (0, 10, 0), 10
  // ft east, or render x = 10; using the rows as columns would give -10.
  D3DVERTEX moved = CModelInstance::MoveByPart(ahead, part);
  EXPECT_NEAR(moved.x, 10, 1e-5);
  EXPECT_NEAR(moved.y, 0, 1e-5);
  EXPECT_NEAR(moved.z, 0, 1e-5);
  EXPECT_NEAR(moved.nx, 1, 1e-5);
  EXPECT_EQ(moved.tu, 0.5f);
  part.offset[2] = -3;  // 3 ft up
  EXPECT_NEAR(CModelInstance::MoveByPart(ahead, part).y, 3, 1e-5);
}

TEST_F(ModelInstanceTest, SplitPlanesOrderFarSideFirstWhateverTheDistances) {
  // Two meshes left and right of the plane x = 0 (model axes); the one on
  // the right is much farther away in z but on the eye's side.
  auto plane = std::make_shared<writers::SplitPlaneRecord>();
  plane->a = {0, 0, 0};
  plane->b = {0, 1, 0};
  plane->c = {0, 0, 1};  // (C - A) x (B - A) = (-1, 0, 0): the front is the left
  writers::ObjectModelFile file;
  file.materials = {kelvo_test::PlainMaterial("Left"), kelvo_test::PlainMaterial("Right")};
  writers::LodRecord lod = Lod(0, {Square("Left", -5, 0, 0), Square("Right", 5, 0, 60)});
  lod.splitTree = plane;
  file.variants = {{"v", 0, {lod}}};
  Load(file);
  instance_->SelectVariant(0);
  auto firstDrawn = [&] { return std::string(instance_->drawItems[0].material->GetName()); };

  // From here the left mesh is about 114 ft away and the right one about 166 ft, so sorting by
  // distance would draw the right one first. Only the plane puts the left one first.
  const float eyeRight[3] = {-100, 50, 0};  // east of the plane: the left mesh is beyond it
  ASSERT_TRUE(Prepare(eyeRight));
  EXPECT_EQ(firstDrawn(), "Left");
  const float eyeLeft[3] = {-100, -50, 0};
  ASSERT_TRUE(Prepare(eyeLeft));
  EXPECT_EQ(firstDrawn(), "Right");
  EXPECT_LT(instance_->drawItems[0].orderKey, instance_->drawItems[1].orderKey);
}

TEST_F(ModelInstanceTest, SameKeyItemsAreDrawnFarthestFirst) {
  writers::ObjectModelFile file;
  file.materials = {kelvo_test::PlainMaterial("Near"), kelvo_test::PlainMaterial("Far")};
  // The eye is 80 ft from the near square and 120 ft from the far one. The file lists the near one
  // first, so the order has to be swapped to pass.
  file.variants = {{"v", 0, {Lod(0, {Square("Near", 0, 0, -20), Square("Far", 0, 0, 20)})}}};
  Load(file);
  instance_->SelectVariant(0);
  ASSERT_TRUE(Prepare());
  EXPECT_STREQ(instance_->drawItems[0].material->GetName(), "Far");
  // Cleared by hand so that the next frame's value shows whether that frame asked for a rebuild.
  instance_->rebuild = 0;
  ASSERT_TRUE(Prepare());  // a stable scene: no swap, no rebuild
  EXPECT_EQ(instance_->rebuild, 0);
}

TEST_F(ModelInstanceTest, DistanceScalingStartsFromADefinedDistance) {
  writers::ObjectModelFile file = TwoVariants();
  file.variants[0].lods[0].scaleWithDistance = 1;
  file.variants[0].lods[0].scaleFactor = 0.01f;
  Load(file);
  instance_->SelectVariant(0);
  ASSERT_TRUE(Prepare());  // 100 ft away
  EXPECT_FLOAT_EQ(instance_->scale[0], 1.0f);
  const float farther[3] = {-200, 0, 0};
  ASSERT_TRUE(Prepare(farther));  // scales by the previous draw's distance
  EXPECT_FLOAT_EQ(instance_->scale[0], 1.0f);
  // The eye is back at 100 ft, but the previous frame was drawn from 200 ft, and 200 x 0.01 gives
  // 2.
  ASSERT_TRUE(Prepare(kEye));
  EXPECT_FLOAT_EQ(instance_->scale[2], 2.0f);
}

TEST_F(ModelInstanceTest, ScaleIsStoredInRenderAxesAndEntersTheWorldMatrix) {
  Load(TwoVariants());
  instance_->SetScale(2, 1, 1);  // along north
  EXPECT_EQ(instance_->scale[2], 2.0f);
  EXPECT_EQ(instance_->unitScale, 0);
  instance_->forward[0] = 0;
  instance_->forward[1] = 1;  // heading east
  instance_->right[0] = -1;
  instance_->right[1] = 0;
  instance_->position[0] = 10;
  instance_->position[2] = -5;
  instance_->BuildMatrix();
  // The stretch is along north whatever the heading: model forward now
  // points east and keeps its length, model right points south, doubled.
  EXPECT_NEAR(instance_->world.m[2][0], 1.0f, 1e-5);
  // Row 0 is where model right goes and column 2 is north: right points south, -1, and the stretch
  // of 2 makes it -2.
  EXPECT_NEAR(instance_->world.m[0][2], -2.0f, 1e-5);
  EXPECT_NEAR(instance_->world.m[3][1], 5.0f, 1e-5);
  EXPECT_NEAR(instance_->world.m[3][2], 10.0f, 1e-5);
  EXPECT_NEAR(instance_->rotation.m[2][0], 1.0f, 1e-5);
}

}  // namespace
