// A target group drawn on the 3D device and checked by pixel probes: the
// cube stands where its group and offset put it, lit from the front, a
// destroyed cube shows as rubble and a type without a destroyed shape
// vanishes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/png_file.h"
#include "render/targets/target_group_instance.h"
#include "render/targets/target_group_model.h"
#include "tests/render/render_fixture.h"
#include "tests/render/scene_view.h"
#include "tests/render/target_groups_fixture.h"

namespace {

namespace d3d = platform::d3d;

constexpr int kWidth = 160, kHeight = 120;
constexpr uint16_t kBackground = 0x1111;

// The eye 12 ft up looking north and 11 degrees down (render axes: x east,
// y up, z north).
const float kEyeRender[3] = {0, 12, 0};
const float kEyeSim[3] = {0, 0, -12};
const float kLookSim[3] = {0.981f, 0, 0.196f};
const float kRightSim[3] = {0, 1, 0};

class TargetGroupSceneTest : public kelvo_test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    colour_.assign(size_t(kWidth * kHeight), 0);
    depth_.assign(size_t(kWidth * kHeight), 0xFFFF);
    device_.SetRenderTarget(Buffer(colour_), Buffer(depth_));
    ASSERT_EQ(device_.SetViewport({0, 0, kWidth, kHeight, kWidth / 2.0f, kWidth / 2.0f, 1, 1}), d3d::kOk);
    device_.SetRecording(nullptr);
    const float forward[3] = {0, -0.196f, 0.981f}, right[3] = {1, 0, 0}, up[3] = {0, 0.981f, 0.196f};
    scene_ = kelvo_test::SetUpSceneView(device_, kEyeRender, forward, right, up);

    model_ = kelvo_test::ReadModelBytes(writers::WriteTargetGroupModel(kelvo_test::BlocksModel()), 200);
    ASSERT_NE(model_, nullptr);
    group_.reset(static_cast<CTargetGroupInstance*>(model_->CreateVisualInstance()));
    group_->position[0] = 80;  // north of the eye
    cube_ = group_->AddTarget(1);
    small_ = group_->AddTarget(2);
    const float beside[3] = {0, 25, 0};  // 25 ft east of the cube
    group_->SetTargetPosition(small_, beside);
  }
  void TearDown() override {
    group_.reset();
    model_.reset();
    RenderTest::TearDown();
  }

  void Draw() {
    std::fill(colour_.begin(), colour_.end(), kBackground);
    std::fill(depth_.begin(), depth_.end(), 0xFFFF);
    ASSERT_EQ(group_->Render(kEyeSim, kLookSim, kRightSim), 1);
    if (const char* folder = std::getenv("KELVO_CAPTURE")) {
      platform::WritePng565(std::string(folder) + "/target-group-scene-" + std::to_string(++frames_) + ".png",
                            Buffer(colour_));
    }
  }

  // The pixel where a world point (render axes) lands.
  uint16_t At(float east, float up, float north) const {
    const float in[4] = {east, up, north, 1};
    float view[4], clip[4];
    Multiply(in, scene_.view, view);
    Multiply(view, scene_.projection, clip);
    const int x = int(kWidth * 0.5f + kWidth * 0.5f * clip[0] / clip[3]);
    const int y = int(kHeight * 0.5f - kWidth * 0.5f * clip[1] / clip[3]);
    EXPECT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight) << east << "," << up << "," << north;
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return 0;
    return colour_[size_t(y) * kWidth + size_t(x)];
  }

  static void Multiply(const float* v, const d3d::Matrix& m, float* out) {
    for (int j = 0; j < 4; ++j) out[j] = v[0] * m.m[0][j] + v[1] * m.m[1][j] + v[2] * m.m[2][j] + v[3] * m.m[3][j];
  }
  static platform::PixelBuffer Buffer(std::vector<uint16_t>& pixels) {
    return {reinterpret_cast<uint8_t*>(pixels.data()), kWidth, kHeight, kWidth * 2, 2};
  }

  std::vector<uint16_t> colour_, depth_;
  kelvo_test::SceneView scene_;
  std::unique_ptr<CModel> model_;
  std::unique_ptr<CTargetGroupInstance> group_;
  int32_t cube_ = 0, small_ = 0;
  int frames_ = 0;
};

TEST_F(TargetGroupSceneTest, TargetsStandAtTheirOffsetsAndShowTheirState) {
  Draw();
  // The cube's south face (north 70, 10 ft up), the small cube's (25 ft east,
  // 5 ft up), open ground between them and the sky above the cube.
  EXPECT_NE(At(0, 10, 70), kBackground);
  EXPECT_NE(At(25, 5, 75), kBackground);
  EXPECT_EQ(At(12.5f, 3, 75), kBackground);
  EXPECT_EQ(At(0, 21, 70), kBackground);

  group_->SetTargetState(cube_, 1);
  group_->SetTargetState(small_, 1);
  Draw();
  EXPECT_EQ(At(0, 10, 70), kBackground) << "the cube fell";
  EXPECT_NE(At(0, 1, 70), kBackground) << "its rubble stands";
  EXPECT_EQ(At(25, 5, 75), kBackground) << "the small cube has no destroyed shape";
}

}  // namespace
