// The per-frame cost of drawing a generated aircraft through its instance:
// a still scene (the buffer is reused), a moving canopy (only the vertex
// block is rewritten), and the model file read.

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/d3d/d3d_device.h"
#include "render/model/model.h"
#include "render/model/model_loader.h"
#include "render/model/model_instance.h"
#include "render/model/model_stream.h"
#include "render/framework/render_context.h"
#include "render/framework/render_context.h"
#include "render/model/texture.h"
#include "tools/writers/aircraft_shape.h"

namespace {

// The same three vectors go into every Render call, so the view never changes and the two drawing
// benchmarks differ only in the canopy's movement.
const float kEye[3] = {-100, 0, 0};
const float kNorth[3] = {1, 0, 0};
const float kEast[3] = {0, 1, 0};

std::vector<uint8_t> AircraftBytes() {
  return writers::WriteObjectModel(writers::BuildAircraftModel(*writers::ShapeForModel("f86")));
}

std::unique_ptr<CModel> Read(const std::vector<uint8_t>& bytes) {
  // Building the string from a range keeps zero bytes in the binary model, which a C string would
  // cut short.
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  ModelStream stream(in, bytes.size(), "Models\\f86.mdl");
  return ReadModel(stream, 0, nullptr);
}

// An untextured copy of the aircraft drawn into a 320 x 240 target.
struct Scene {
  // Depth starts at 0xFFFF, the largest 16-bit value, and the benchmarks do not clear it between
  // draws.
  Scene() : colour(320 * 240), depth(320 * 240, 0xFFFF) {
    context.MaxVertexCount = 4096;
    context.bHardware = 1;
    context.pDevice = &device;
    pRenderContext = &context;
    // The pitch is in bytes: 320 pixels of 2 bytes make 640.
    device.SetRenderTarget({reinterpret_cast<uint8_t*>(colour.data()), 320, 240, 640, 2},
                           {reinterpret_cast<uint8_t*>(depth.data()), 320, 240, 640, 2});
    device.BeginScene();
    writers::ObjectModelFile file = writers::BuildAircraftModel(*writers::ShapeForModel("f86"));
    for (writers::MaterialRecord& material : file.materials) material.texturePath.clear();
    std::vector<uint8_t> bytes = writers::WriteObjectModel(file);
    model = Read(bytes);
    // The cast is unchecked and relies on this model creating a CModelInstance. The scene owns the
    // result.
    instance.reset(static_cast<CModelInstance*>(model->CreateVisualInstance()));
    instance->SelectVariant(writers::kIntactVariant);
    instance->AddPart(writers::kCanopyPartKey);
  }
  // The instance and then the model are released while pRenderContext is still set. Left to the
  // members' own destruction, they would go after it had been cleared.
  ~Scene() {
    instance.reset();
    model.reset();
    pRenderContext = nullptr;
    DeleteAllTextures();
  }

  RenderContext context;
  std::vector<uint16_t> colour, depth;
  platform::d3d::Device device;
  std::unique_ptr<CModel> model;
  std::unique_ptr<CModelInstance> instance;
};

void BM_ReadAircraftModel(benchmark::State& state) {
  const std::vector<uint8_t> bytes = AircraftBytes();
  // The model read is a temporary, so each iteration times its destruction as well as the reading.
  // The bytes are generated once, outside the loop.
  for (auto _ : state) benchmark::DoNotOptimize(Read(bytes));
  DeleteAllTextures();
}
BENCHMARK(BM_ReadAircraftModel);

void BM_DrawStillAircraft(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.instance->Render(kEye, kNorth, kEast));
}
BENCHMARK(BM_DrawStillAircraft);

void BM_DrawAircraftWithMovingCanopy(benchmark::State& state) {
  Scene scene;
  float offset[3] = {0, 0, 0};
  for (auto _ : state) {
    // The canopy slides from 0 to about -3 in steps of 0.01, then jumps back to 0, a cycle of
    // roughly 300 frames. The offset therefore differs from the previous frame's each time, so no
    // frame repeats the one before.
    offset[0] = offset[0] > -3 ? offset[0] - 0.01f : 0.0f;
    scene.instance->SetPartOffset(writers::kCanopyPartKey, offset);
    benchmark::DoNotOptimize(scene.instance->Render(kEye, kNorth, kEast));
  }
}
BENCHMARK(BM_DrawAircraftWithMovingCanopy);

}  // namespace
