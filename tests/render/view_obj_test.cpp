// The 3D view on the framework's device: its device objects, and the frame
// it draws through the world.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/globals.h"
#include "platform/d3d/d3d_device.h"
#include "platform/d3d/execute_block_writer.h"
#include "core/camera_matrix.h"
#include "render/view/view_obj.h"
#include "tests/render/framework_fixture.h"

namespace kelvo_test {
namespace {

class RecordingScene : public CViewScene {
 public:
  const float* CameraPosition() const override { return position; }
  const float* CameraForward() const override { return forward; }
  const float* CameraRight() const override { return right; }
  int RenderFrame() override { return Log("render"), renderResult; }
  int CreateStateBuffers() override { return Log("state buffers"), stateBuffersResult; }
  void ReleaseSunLight() override { Log("sun light"); }
  void ReleaseStateBuffers() override { Log("release state buffers"); }
  void ReleaseModelBuffers() override { Log("model buffers"); }

  void Log(const char* what) { calls.push_back(what); }

  float position[3] = {0, 0, -1000};
  float forward[3] = {1, 0, 0};
  float right[3] = {0, 1, 0};
  int renderResult = 1;
  int stateBuffersResult = 1;
  std::vector<std::string> calls;
};

class ViewTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    view_ = new CViewObj(game_, executeList_, postOffice_, handle_);
  }
  void DeleteProcesses() override { delete view_; }

  CViewObj* view_ = nullptr;
  RecordingScene scene_;
};

TEST_F(ViewTest, MakesItsDeviceObjects) {
  ASSERT_EQ(view_->InitDevice(app_->pDevice), 1);
  platform::d3d::MaterialDesc background;
  ASSERT_EQ(app_->pDevice->GetMaterial(view_->hBackgroundMaterial, &background), platform::d3d::kOk);
  EXPECT_FLOAT_EQ(background.diffuse.b, 0.46f);
  EXPECT_FLOAT_EQ(background.diffuse.a, 1.0f);
  EXPECT_EQ(context_.ViewHandle, static_cast<int32_t>(view_->hWorld));
  platform::d3d::Matrix projection;
  ASSERT_EQ(app_->pDevice->GetMatrix(view_->hProjection, &projection), platform::d3d::kOk);
  EXPECT_EQ(projection.m[0][0], 2);
  EXPECT_EQ(projection.m[2][3], 1);
  EXPECT_EQ(projection.m[3][2], -1);
  EXPECT_EQ(projection.m[3][3], 0);
  // The background is what a viewport clear fills with.
  D3DAppRect all{0, 0, 640, 480};
  ASSERT_EQ(D3DAppSetDirtyRects(1, &all, 0), 1);
  ASSERT_EQ(D3DAppClearBackBuffer(0), 1);
  EXPECT_NE(PixelAt(app_->pBackBuffer, 5, 5), 0);
  view_->ReleaseDevice();
  EXPECT_EQ(view_->hBackgroundMaterial, 0u);
}

TEST_F(ViewTest, CameraMatricesReachItsDeviceWhileItHasOne) {
  ASSERT_EQ(view_->InitDevice(app_->pDevice), 1);
  ASSERT_EQ(SetCameraMatrix({100, 200, 300}, {1, 0, 0}, {0, 1, 0}, view_->hWorld), 1);
  platform::d3d::Matrix stored;
  ASSERT_EQ(app_->pDevice->GetMatrix(view_->hWorld, &stored), platform::d3d::kOk);
  const Matrix4 built = BuildCameraMatrix({100, 200, 300}, {1, 0, 0}, {0, 1, 0});
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) EXPECT_EQ(stored.m[row][column], built.m[row][column]) << row << column;
  }
  EXPECT_EQ(stored.m[3][0], 200.0f) << "sim y is render x";

  view_->ReleaseDevice();
  testing::internal::CaptureStderr();
  EXPECT_EQ(SetCameraMatrix({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, view_->hWorld), 0) << "no device, no setter";
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Can't set the transformation matrix"), std::string::npos);
}

TEST_F(ViewTest, WithAWorldItsStateBuffersComeAndGoWithTheDevice) {
  view_->pWorld = &scene_;
  ASSERT_EQ(view_->InitDevice(app_->pDevice), 1);
  view_->ReleaseDevice();
  const std::vector<std::string> expected = {"state buffers", "sun light", "release state buffers", "model buffers"};
  EXPECT_EQ(scene_.calls, expected);
  scene_.stateBuffersResult = 0;
  EXPECT_EQ(view_->InitDevice(app_->pDevice), 0);
  view_->pWorld = nullptr;
}

TEST_F(ViewTest, DrawsOnlyInFlightOrForTheAircraftViewer) {
  ASSERT_EQ(view_->InitDevice(app_->pDevice), 1);
  view_->pWorld = &scene_;
  extent_ = {1, 2, 3, 4};
  ASSERT_EQ(view_->Execute(), 1);
  EXPECT_TRUE(scene_.calls.empty()) << "menus: nothing drawn";
  EXPECT_EQ(extent_.right, 3) << "and the dirty rectangle untouched";

  game_->bFlight = 1;
  game_->bHardware = 1;
  context_.CurTextureHandle = 7;
  ASSERT_EQ(view_->Execute(), 1);
  EXPECT_EQ(scene_.calls.back(), "render");
  EXPECT_EQ(extent_.left, 0);
  EXPECT_EQ(extent_.right, 640);
  EXPECT_EQ(extent_.bottom, 400);
  EXPECT_EQ(context_.CurTextureHandle, -1);
  // The camera above the origin looking north: the fourth row is (0, -1000, 0).
  platform::d3d::Matrix view;
  ASSERT_EQ(app_->pDevice->GetMatrix(view_->hView, &view), platform::d3d::kOk);
  EXPECT_FLOAT_EQ(view.m[3][1], -1000.0f);
  EXPECT_FLOAT_EQ(view.m[2][2], 1.0f);

  scene_.renderResult = 0;
  EXPECT_EQ(view_->Execute(), 0) << "a failed world render fails the frame";
  app_->pDevice->EndScene();
  view_->pWorld = nullptr;
}

// Flight frames on a hardware and a software device, with the cockpit's
// polygon pass or without a cockpit: every frame opens its scene and the
// scene is closed by the frame's end.
TEST_F(ViewTest, EveryFlightFrameClosesTheSceneItOpens) {
  struct Case {
    const char* what;
    int32_t hardware;
    bool cockpit;
  };
  const Case cases[] = {
      {"hardware", 1, false},
      {"hardware with a cockpit", 1, true},
      {"software without a cockpit", 0, false},
      {"software with a cockpit", 0, true},
  };
  static int cockpitPasses = 0;
  for (const Case& c : cases) {
    ASSERT_EQ(view_->InitDevice(app_->pDevice), 1) << c.what;
    view_->pWorld = &scene_;
    game_->bFlight = 1;
    game_->bHardware = c.hardware;
    std::unique_ptr<CProcessObj> cockpit;
    if (c.cockpit) {
      cockpit = std::make_unique<CProcessObj>(game_, executeList_, postOffice_, handle_, OVERLAY_PROCESS_ID, 0, 0);
      // As the cockpit does: on hardware a scene of its own, on software the
      // view's scene, ended here.
      executeList_->CockpitPolygons = [](CProcessObj*) {
        ++cockpitPasses;
        auto* device = static_cast<platform::d3d::Device*>(GetGame()->pDevice);
        if (GetGame()->bHardware && device->BeginScene() != platform::d3d::kOk) return 0;
        return device->EndScene() == platform::d3d::kOk ? 1 : 0;
      };
    }
    game_->pDevice = app_->pDevice;
    cockpitPasses = 0;
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(executeList_->ExecuteFrame(), 1) << c.what << " frame " << frame;
    EXPECT_EQ(cockpitPasses, c.cockpit ? 3 : 0) << c.what;
    EXPECT_EQ(app_->pDevice->BeginScene(), platform::d3d::kOk) << c.what << ": no scene is left open";
    app_->pDevice->EndScene();
    executeList_->CockpitPolygons = nullptr;
    cockpit.reset();
    view_->pWorld = nullptr;
    view_->ReleaseDevice();
  }
}

// A world that paints the whole screen in one colour through the device.
class PaintingScene : public RecordingScene {
 public:
  int RenderFrame() override {
    Log("render");
    platform::d3d::ExecuteBlockWriter w;
    for (float y : {0.0f, 480.0f}) {
      for (float x : {0.0f, 640.0f}) w.ScreenVertex(x, y, 0.5f, 1, colour);
    }
    w.ProcessVertices(platform::d3d::kProcessCopy, 0, 0, 4);
    const platform::d3d::TriangleRecord tris[] = {{0, 1, 2, 0}, {1, 3, 2, 0}};
    w.Triangles(tris);
    w.Exit();
    return device->Execute(*w.Finish(), platform::d3d::kExecuteClipped) == platform::d3d::kOk;
  }

  platform::d3d::Device* device = nullptr;
  uint32_t colour = 0;
};

// The rows the screen layer's panels covered the frame before are left out
// of the world's render; when this frame's panels cover fewer, the view
// draws them before anything is drawn over it, so every row the panels do
// not cover shows the whole render.
TEST_F(ViewTest, RowsThePanelsCoveredAreLeftOutAndDrawnWhenTheyNoLongerAre) {
  ASSERT_EQ(view_->InitDevice(app_->pDevice), 1);
  PaintingScene scene;
  scene.device = app_->pDevice;
  view_->pWorld = &scene;
  game_->bFlight = 1;
  const int32_t bottom = view_->ViewportArea().bottom;
  ASSERT_GT(bottom, 100);
  const uint16_t kUntouched = Rgb565(0, 0, 255);
  struct Frame {
    const char* what;
    int32_t cover;      // the first row this frame's panels cover
    int32_t untouched;  // rows from here to the bottom are left as they were
    size_t renders;
    uint8_t red, green;  // the colour the world paints
  };
  const Frame frames[] = {
      {"the first frame draws every row", bottom - 80, bottom, 1, 255, 0},
      {"the rows covered before are left out", bottom - 80, bottom - 80, 1, 0, 255},
      {"fewer rows covered: those left out are drawn", bottom - 40, bottom, 2, 255, 255},
      {"more rows covered: only those covered before are left out", bottom - 90, bottom - 40, 1, 255, 0},
      {"none covered: all are drawn", bottom, bottom, 2, 0, 255},
  };
  for (const Frame& frame : frames) {
    Fill(app_->pBackBuffer, kUntouched);
    scene.colour = 0xFF000000u | uint32_t(frame.red) << 16 | uint32_t(frame.green) << 8;
    scene.calls.clear();
    ASSERT_EQ(view_->Execute(), 1) << frame.what;
    ASSERT_EQ(view_->PanelCovers(frame.cover), 1) << frame.what;
    EXPECT_EQ(scene.calls.size(), frame.renders) << frame.what;
    const uint16_t painted = Rgb565(frame.red, frame.green, 0);
    for (int32_t y = 0; y < bottom; ++y) {
      ASSERT_EQ(PixelAt(app_->pBackBuffer, 320, y), y < frame.untouched ? painted : kUntouched)
          << frame.what << ", row " << y;
    }
  }
  EXPECT_EQ(app_->pDevice->BeginScene(), platform::d3d::kOk) << "no scene is left open";
  app_->pDevice->EndScene();
  view_->pWorld = nullptr;
}

}  // namespace
}  // namespace kelvo_test
