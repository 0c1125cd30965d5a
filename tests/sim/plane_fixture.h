#pragma once
// A world for aircraft tests: a small 3D device and view, a world holding an
// aircraft model (index 8) and the shadows model (105), and planes made in
// it. Frames run the planes' Execute at chosen frame times.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/post_office.h"
#include "platform/d3d/d3d_device.h"
#include "platform/surface/pixel_buffer.h"
#include "render/framework/render_context.h"
#include "render/model/model.h"
#include "render/view/view_obj.h"
#include "render/world/world.h"
#include "sim/plane/flight_model.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "tests/render/model_fixtures.h"

namespace kelvo_test {

struct PlaneFixture : ::testing::Test {
  static constexpr int kWidth = 32, kHeight = 20;
  static constexpr int32_t kAircraftModel = 8;
  static constexpr int32_t kShadowModel = 105;

  PlaneFixture() {
    previousContext = pRenderContext;
    pRenderContext = &context;
    device.SetRenderTarget(platform::PackedPixels16(color.data(), kWidth, kHeight), platform::PixelBuffer{});
    device.SetViewport({0, 0, kWidth, kHeight, kWidth / 2.0f, kHeight / 2.0f, 1, 1});
    view.InitDevice(&device);
    world = std::make_unique<CWorld>(&game, &executeList, &postOffice, &gameHandle, &view);
    AddModel(kAircraftModel);
    AddModel(kShadowModel);
  }
  ~PlaneFixture() override {
    // Planes and whatever they made: blasts, smoke, bail-outs, wound effects.
    std::vector<CProcessObj*> effects;
    game.CollectProcesses(effects, 19);
    for (CProcessObj* effect : effects) delete effect;
    while (world->Objects.pHead) delete world->Objects.pHead->pItem;
    world.reset();
    pRenderContext = previousContext;
  }

  void AddModel(int32_t index) {
    std::unique_ptr<CModel> model = ReadModelBytes(writers::WriteObjectModel(OneSquareModel()), index);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(world->AddModel(model.release()), 1);
  }

  CPlaneObject* MakePlane(int32_t modelIndex = kAircraftModel, uint32_t mask = 0x40010) {
    return new CPlaneObject(&game, &executeList, &postOffice, &gameHandle, world.get(), modelIndex, mask);
  }

  RenderContext context;
  RenderContext* previousContext = nullptr;
  CPostOffice postOffice;
  CGame game;
  CGameHandle gameHandle{&game};
  CExecuteList executeList;
  std::vector<uint16_t> color = std::vector<uint16_t>(kWidth * kHeight, 0);
  platform::d3d::Device device;
  CViewObj view{&game, &executeList, &postOffice, &gameHandle};
  std::unique_ptr<CWorld> world;
};

}  // namespace kelvo_test

namespace kelvo_test {

// "class:id" of a message, as a listener lists it.
inline std::string ClassId(uint32_t msgClass, int32_t id) {
  return std::to_string(msgClass) + ":" + std::to_string(id);
}
inline std::string ClassId(uint32_t msgClass, SoundId sound) { return ClassId(msgClass, SoundNumber(sound)); }

// A process that only listens: it collects what the bus delivers for its
// mask.
class Listener : public CProcessObj {
 public:
  Listener(PlaneFixture& f, uint32_t mask)
      : CProcessObj(&f.game, &f.executeList, &f.postOffice, &f.gameHandle, 99, 0, mask) {}
  std::vector<ProcessMsg> Take() {
    std::vector<ProcessMsg> messages;
    for (ProcessMsg m = GetMsg(); m.MsgClass; m = GetMsg()) messages.push_back(m);
    return messages;
  }
  // "class:id" of each message, in order.
  std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const ProcessMsg& m : Take()) ids.push_back(ClassId(uint32_t(m.MsgClass), m.MsgId));
    return ids;
  }
};

}  // namespace kelvo_test

namespace kelvo_test {

// A flight model that counts its calls and holds the aircraft against
// gravity, so it keeps its velocity; it leaves every other force alone.
struct HoverModel : CFlightModel {
  void ComputeForces(CPlaneObject* plane) override {
    ++calls;
    plane->vForce.x -= plane->fMass * kGravity * plane->mOrient[0][2];
    plane->vForce.y -= plane->fMass * kGravity * plane->mOrient[1][2];
    plane->vForce.z -= plane->fMass * kGravity * plane->mOrient[2][2];
  }
  int calls = 0;
};

// A flight model that adds nothing: the aircraft falls under gravity.
struct FreeFallModel : CFlightModel {
  void ComputeForces(CPlaneObject*) override { ++calls; }
  int calls = 0;
};

}  // namespace kelvo_test
