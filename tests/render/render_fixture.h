#pragma once
// A rendering context for the renderer's tests: a 3D device drawing into a
// small target inside a scene, with a recording of every executed buffer; a
// hardware driver, 1024 vertices per execute buffer, shading and
// transparency switches on; cached states and textures start empty.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/d3d/d3d_device.h"
#include "platform/d3d/execute_recording.h"
#include "render/framework/d3d_app_state.h"
#include "render/framework/render_context.h"
#include "render/framework/d3d_app_state.h"
#include "render/framework/render_context.h"
#include "render/model/scene_light_colors.h"
#include "render/model/texture.h"

namespace kelvo_test {

using Listing = std::vector<std::string>;

class RenderTest : public testing::Test {
 protected:
  static constexpr int kTargetSize = 64;

  void SetUp() override {
    previous_ = pRenderContext;
    context_.MaxVertexCount = 1024;
    context_.Detail[2] = 1;
    context_.Detail[3] = 1;
    context_.bHardware = 1;
    pRenderContext = &context_;
    context_.pDevice = &device_;
    D3DApp.Info.ThisTextureFormat = D3DAppTextureFormat{};
    colour_.assign(size_t(kTargetSize * kTargetSize), 0);
    depth_.assign(size_t(kTargetSize * kTargetSize), 0xFFFF);
    device_.SetRenderTarget(Buffer(colour_), Buffer(depth_));
    platform::d3d::ViewportDesc viewport;
    viewport.width = viewport.height = kTargetSize;
    viewport.scaleX = viewport.scaleY = kTargetSize / 2.0f;
    device_.SetViewport(viewport);
    device_.SetRecording(&recording_);
    device_.BeginScene();
  }
  void TearDown() override {
    device_.EndScene();
    DeleteAllTextures();
    for (int32_t& slot : SceneLightColors) slot = 0;
    pRenderContext = previous_;
  }

  // The instructions of every buffer executed since the last call, one line
  // each ("STATERENDER 1=0 27=1", "TRIANGLE 0,1,2/0", "EXIT").
  std::vector<Listing> TakeExecuted() {
    std::vector<Listing> listings;
    for (const platform::d3d::RecordedExecute& executed : recording_.executes) {
      Listing lines;
      for (const auto& instruction : executed.instructions) lines.push_back(platform::d3d::Describe(instruction));
      EXPECT_EQ(executed.result, platform::d3d::kOk);
      listings.push_back(lines);
    }
    recording_.executes.clear();
    return listings;
  }

  RenderContext context_;
  platform::d3d::Device device_;
  platform::d3d::ExecuteRecording recording_;

 private:
  static platform::PixelBuffer Buffer(std::vector<uint16_t>& pixels) {
    return {reinterpret_cast<uint8_t*>(pixels.data()), kTargetSize, kTargetSize, kTargetSize * 2, 2};
  }

  std::vector<uint16_t> colour_;
  std::vector<uint16_t> depth_;
  RenderContext* previous_ = nullptr;
};

}  // namespace kelvo_test
