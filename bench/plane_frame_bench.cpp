// The frame step of a full flight's sixteen aircraft: each Execute with its
// terrain look-ahead, ground rules, sub-steps on a flight model, shadow and
// end-of-frame work, for a frame of 1/30 s (two sub-steps each). Low
// aircraft query the ground every frame; high ones skip the queries.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/model_files.h"
#include "core/post_office.h"
#include "flight/default_flight_model.h"
#include "platform/d3d/d3d_device.h"
#include "platform/surface/pixel_buffer.h"
#include "render/framework/render_context.h"
#include "render/model/model.h"
#include "render/view/view_obj.h"
#include "render/world/world.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"
#include "tools/envelope/envelope_world.h"

namespace {

constexpr int32_t kAircraftModel = 8, kShadowModel = kShadowsModel;
constexpr int kPlanes = 16;

struct Flight {
  RenderContext context;
  RenderContext* previousContext = pRenderContext;
  std::vector<uint16_t> colour = std::vector<uint16_t>(32 * 20, 0);
  platform::d3d::Device device;
  CPostOffice postOffice;
  CGame game;
  CGameHandle gameHandle{&game};
  CExecuteList executeList;
  std::unique_ptr<CViewObj> view;
  std::unique_ptr<CWorld> world;
  std::vector<CPlaneObject*> planes;

  Flight() {
    pRenderContext = &context;
    device.SetRenderTarget(platform::PackedPixels16(colour.data(), 32, 20), platform::PixelBuffer{});
    device.SetViewport({0, 0, 32, 20, 16, 10, 1, 1});
    game.bFlight = 1;
    view = std::make_unique<CViewObj>(&game, &executeList, &postOffice, &gameHandle);
    view->InitDevice(&device);
    world = std::make_unique<CWorld>(&game, &executeList, &postOffice, &gameHandle, view.get());
    world->AddModel(envelope::SquareModel(kAircraftModel).release());
    world->AddModel(envelope::SquareModel(kShadowModel).release());
    for (int i = 0; i < kPlanes; ++i) {
      auto* plane = new CPlaneObject(&game, &executeList, &postOffice, &gameHandle, world.get(), kAircraftModel, 0x40010);
      plane->nPlaneId = i;
      plane->nAircraftType = kDefaultTypeCode;
      plane->bLocal = 1;
      plane->pFlightModel = new CDefaultFlightModel(plane);
      // Half of them low over the sea, half high.
      MoveTo(*plane, 1000.0 * i, 500.0 * i, i % 2 ? -20000.0 : -300.0);
      planes.push_back(plane);
    }
    world->pCameraObject = planes[0];
  }
  ~Flight() {
    while (world->Objects.pHead) delete world->Objects.pHead->pItem;
    world.reset();
    view.reset();
    pRenderContext = previousContext;
  }
};

void BM_SixteenAircraftFrames(benchmark::State& state) {
  Flight flight;
  double t = 10;
  for (auto _ : state) {
    flight.executeList.FrameTime = t;
    for (CPlaneObject* plane : flight.planes) benchmark::DoNotOptimize(plane->Execute());
    t += 1.0 / 30.0;
  }
  state.SetItemsProcessed(state.iterations() * kPlanes);
}
BENCHMARK(BM_SixteenAircraftFrames);

}  // namespace
