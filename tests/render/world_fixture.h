#pragma once
// A world on a recording 3D device, with stand-in models and visuals that
// log their draws into the same list as the device's state instructions, so
// a test can read the whole sequence of a frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/post_office.h"
#include "platform/d3d/d3d_device.h"
#include "platform/d3d/execute_recording.h"
#include "render/land/land_instance.h"
#include "render/model/material.h"
#include "render/model/model.h"
#include "render/framework/render_context.h"
#include "render/sky/sky_instance.h"
#include "render/model/visual_instance.h"
#include "render/world/world.h"

namespace kelvo_test {

// What the frame did, in order: "STATERENDER 9=1" lines from the device and
// "draw <name>" lines from the visuals.
struct FrameLog {
  platform::d3d::ExecuteRecording recording;
  size_t executesSeen = 0;
  std::vector<std::string> lines;

  void Sync() {
    for (; executesSeen < recording.executes.size(); ++executesSeen) {
      for (const auto& instruction : recording.executes[executesSeen].instructions) {
        if (instruction.opcode != platform::d3d::kOpExit) lines.push_back(platform::d3d::Describe(instruction));
      }
    }
  }
  void Draw(const std::string& name) {
    Sync();
    lines.push_back("draw " + name);
  }
  std::vector<std::string> Take() {
    Sync();
    return std::exchange(lines, {});
  }
};

// Counts the deletions of stand-in visuals.
inline int deletedVisuals = 0;

template <class Base>
class LoggedVisual : public Base {
 public:
  template <class... Args>
  LoggedVisual(FrameLog* log, std::string name, Args... args) : Base(args...), log_(log), name(std::move(name)) {}
  ~LoggedVisual() override { ++deletedVisuals; }

  int Render(const float*, const float*, const float*) override {
    if (log_) log_->Draw(name);
    return renderResult;
  }
  void ReleaseBuffers() override { ++releases; }

  FrameLog* log_;
  std::string name;
  int renderResult = 1;
  int releases = 0;
};

using FakeVisual = LoggedVisual<CVisualInstance>;

class FakeLand : public LoggedVisual<CLandInstance> {
 public:
  FakeLand(FrameLog* log, std::string name) : LoggedVisual(log, std::move(name)) {}
  int RenderBatched(CExecuteBatch&, const float*, const float*, const float*) override {
    if (log_) log_->Draw("batched " + name);
    return 1;
  }
};

class FakeSky : public LoggedVisual<CSkyInstance> {
 public:
  FakeSky(FrameLog* log, std::string name) : LoggedVisual(log, std::move(name)) {}
  int RenderBatched(CExecuteBatch&, const float*, const float*, const float*) override {
    if (log_) log_->Draw("batched " + name);
    return 1;
  }
};

// A model whose instances are logged visuals named "<index>.<n>".
class FakeModel : public CModel {
 public:
  FakeModel(int32_t index, FrameLog* log, int32_t modelType = kModelObject) : log_(log) {
    modelIndex = index;
    type = modelType;
  }
  int ReadBody(ModelStream&, TamrelFile*) override { return 1; }
  CVisualInstance* CreateVisualInstance() override {
    std::string name = std::to_string(modelIndex) + "." + std::to_string(made++);
    if (type == kModelTerrain) return new FakeLand(log_, name);
    if (type == kModelSky) return new FakeSky(log_, name);
    auto* visual = new FakeVisual(log_, name, int32_t(kModelObject));
    visual->boundingRadius = radius;
    return visual;
  }
  int made = 0;
  float radius = 20.5f;

 private:
  FrameLog* log_;
};

// The core objects, a device drawing into a small target with a recording,
// and a world made after the device.
struct WorldFixture : ::testing::Test {
  static constexpr int kWidth = 64, kHeight = 40;

  WorldFixture() {
    previousContext = pRenderContext;
    pRenderContext = &context;
    device.SetRenderTarget(Target(color.data()), Target(depth.data()));
    device.SetViewport({0, 0, kWidth, kHeight, kWidth / 2.0f, kHeight / 2.0f, 1, 1});
    EXPECT_EQ(view.InitDevice(&device), 1);
    identity = view.hWorld;
    device.SetRecording(&log.recording);
    world = std::make_unique<CWorld>(&game, &executeList, &postOffice, &gameHandle, &view);
    log.Take();
    deletedVisuals = 0;
  }
  ~WorldFixture() override {
    world.reset();
    pRenderContext = previousContext;
  }

  platform::PixelBuffer Target(uint16_t* bits) {
    return platform::PackedPixels16(bits, kWidth, kHeight);
  }

  FakeModel* AddModel(int32_t index, int32_t type = kModelObject) {
    auto* model = new FakeModel(index, &log, type);
    EXPECT_EQ(world->AddModel(model), 1);
    return model;
  }

  // A visual of a new model, placed at (north, east, down).
  FakeVisual* Place(int32_t index, int32_t list, float north, float east, float down) {
    if (!world->FindModel(index)) AddModel(index);
    auto* visual = static_cast<FakeVisual*>(world->CreateVisual(index, list));
    visual->position[0] = north;
    visual->position[1] = east;
    visual->position[2] = down;
    return visual;
  }

  // One frame as the view runs it: the world's pass inside a scene.
  int Frame() {
    EXPECT_EQ(device.BeginScene(), platform::d3d::kOk);
    int result = world->RenderFrame();
    device.EndScene();
    return result;
  }

  RenderContext context;
  RenderContext* previousContext = nullptr;
  CPostOffice postOffice;
  CGame game;
  CGameHandle gameHandle{&game};
  CExecuteList executeList;
  std::vector<uint16_t> color = std::vector<uint16_t>(kWidth * kHeight, 0);
  std::vector<uint16_t> depth = std::vector<uint16_t>(kWidth * kHeight, 0xFFFF);
  platform::d3d::Device device;
  CViewObj view{&game, &executeList, &postOffice, &gameHandle};
  uint32_t identity = 0;
  FrameLog log;
  std::unique_ptr<CWorld> world;
};

}  // namespace kelvo_test
