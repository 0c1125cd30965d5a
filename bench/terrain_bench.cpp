// The terrain queries every aircraft makes each frame (height above the
// ground and terrain type), and one frame of the land pager's window over a
// loaded land cell.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/tamrel_file.h"
#include "platform/surface/display_device.h"
#include "render/framework/d3d_app_state.h"
#include "render/land/land_instance.h"
#include "render/model/model_loader.h"
#include "render/land/land_window.h"
#include "render/land/map_model.h"
#include "render/framework/render_context.h"
#include "render/model/texture.h"
#include "tools/writers/output_file.h"
#include "tools/writers/stand_in_korea.h"

namespace {

// The stand-in map with the land cells around the start of the scene
// flight, in a temporary folder made the current folder.
class TerrainData {
 public:
  TerrainData() {
    previous_ = std::filesystem::current_path();
    folder_ = std::filesystem::temp_directory_path() / "kelvo_terrain_bench";
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    context_.Detail[0] = 66000;
    context_.Detail[1] = 92400;
    context_.MaxVertexCount = 1024;
    context_.pDirectDraw = &display_;
    pRenderContext = &context_;
    D3DApp.Info.ThisTextureFormat.Format = platform::PixelFormat::Rgb565;
    std::string error;
    writers::WriteFileBytes("Models/KoreaMap.mdl", writers::WriteMapModel(writers::BuildKoreaMap()), error);
    for (int32_t be = 2; be <= 4; ++be) {
      for (int32_t bn = 7; bn <= 9; ++bn) {
        const std::string name = writers::KoreaCellName(be, bn);
        if (name.empty()) continue;
        writers::LandCellFiles cell = writers::BuildLandCell(name, writers::kKoreaOriginEast + be * 40 + 20,
                                                             writers::kKoreaOriginNorth + bn * 40 + 20,
                                                             writers::KoreaRelief(), writers::KoreaAirfields());
        writers::WriteFileBytes("Models/" + name + ".mdl", writers::WriteTerrainModel(cell.model), error);
        writers::WriteArchive("KelvoData/" + name + ".tmr", std::move(cell.textures), error);
      }
    }
    map.reset(dynamic_cast<CMapModel*>(LoadModelFile("Models\\KoreaMap", 101, nullptr)));
  }
  ~TerrainData() {
    map.reset();
    DeleteAllTextures();
    pRenderContext = nullptr;
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  std::unique_ptr<CMapModel> map;

 private:
  std::filesystem::path previous_, folder_;
  platform::DisplayDevice display_;
  RenderContext context_;
};

// Points across the land cell west of landing zone 3 (render axes).
std::vector<std::array<float, 3>> Points() {
  std::vector<std::array<float, 3>> points;
  for (int i = 0; i < 64; ++i) points.push_back({-36085.0f + 1500.0f * i, 1500.0f, 16762.0f + 700.0f * (i % 13)});
  return points;
}

void BM_GroundHeight(benchmark::State& state) {
  TerrainData data;
  const auto points = Points();
  float normal[3];
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(data.map->GetGroundHeight(points[i++ % points.size()].data(), normal));
  }
}
BENCHMARK(BM_GroundHeight);

void BM_TerrainType(benchmark::State& state) {
  TerrainData data;
  const auto points = Points();
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(data.map->GetTerrainType(points[i++ % points.size()].data()));
}
BENCHMARK(BM_TerrainType);

// A camera moving east a block every frame: 9 new instances each time.
void BM_PagerFrame(benchmark::State& state) {
  TerrainData data;
  CLandWindow window;
  std::vector<std::unique_ptr<CLandInstance>> land;
  float east = -36085.0f;
  for (auto _ : state) {
    east = east > 60000.0f ? -36085.0f : east + 26400.0f;
    window.Lay(16762.0f, east);
    std::erase_if(land, [&](const auto& instance) { return !window.Keep(*instance); });
    for (CLandInstance* instance : window.Fill(*data.map)) land.emplace_back(instance);
  }
}
BENCHMARK(BM_PagerFrame);

}  // namespace
