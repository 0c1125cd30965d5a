// Looking a texture up by name, as every material of a model does while it
// is read: the global texture list's index, beside a walk of a list of the
// same textures (the anchor, how the lookup was made before), measured in
// the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "render/model/texture.h"

namespace {

// The textures of three of the map's cells (321 each); a flight loads
// several cells, and every cell's materials look its textures up.
constexpr int kTextures = 3 * 321;

using Clock = std::chrono::steady_clock;

std::vector<std::string> TextureNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kTextures; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "tex%04d.bmp", i);
    names.emplace_back(name);
  }
  return names;
}

CTexture* WalkFind(const std::list<std::unique_ptr<CTexture>>& list, const char* name) {
  for (const auto& texture : list) {
    if (texture->name == name) return texture.get();
  }
  return nullptr;
}

// Every name looked up once, in the list's order, each way.
void BM_FindEveryTexture(benchmark::State& state) {
  const std::vector<std::string> names = TextureNames();
  DeleteAllTextures();
  std::list<std::unique_ptr<CTexture>> walked;
  for (const std::string& name : names) {
    RegisterTexture(name.c_str());
    walked.push_back(std::make_unique<CTexture>(name));
  }
  double indexed = 0, walking = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    for (const std::string& name : names) benchmark::DoNotOptimize(FindTexture(name.c_str()));
    indexed += std::chrono::duration<double>(Clock::now() - start).count();
    start = Clock::now();
    for (const std::string& name : names) benchmark::DoNotOptimize(WalkFind(walked, name.c_str()));
    walking += std::chrono::duration<double>(Clock::now() - start).count();
  }
  DeleteAllTextures();
  const double iterations = double(state.iterations());
  state.counters["indexed_us"] = indexed * 1e6 / iterations;
  state.counters["walk_us"] = walking * 1e6 / iterations;
  state.counters["ratio_vs_walk"] = indexed > 0 ? walking / indexed : 0;
}
BENCHMARK(BM_FindEveryTexture)->Unit(benchmark::kMillisecond);

}  // namespace
