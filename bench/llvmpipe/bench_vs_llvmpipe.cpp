// Renders the reference scene through llvmpipe (OSMesa, single-threaded) and
// through our 3D device twice, with the fill routines the device picks on
// this processor and with the portable SSE2 ones, alternating frame by frame
// after a warm-up, and prints the ratios of their median frame times (each
// of ours against llvmpipe, and the picked routines against the portable
// ones), how many pixels of llvmpipe's and the picked routines' frames
// differ, and the peak memory of the process. Both render on this
// thread, and a frame's time is the CPU time the thread spent on it, so that
// time the processor gives to other programs counts for neither.
//
//   bench_vs_llvmpipe [scene-file] [--frames N] [--write-frames DIR]

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/llvmpipe/device_renderer.h"
#include "bench/llvmpipe/osmesa_renderer.h"
#include "bench/llvmpipe/reference_scene.h"

namespace {

using bench::ReferenceScene;

constexpr int kWarmUpFrames = 20;

struct Options {
  std::string scene = KELVO_SOURCE_DIR "/../shared/bench/reference-scene.txt";
  int frames = 200;
  std::string framesFolder;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

template <typename Renderer>
double TimeFrame(Renderer& renderer, bool bilinear) {
  const double start = ThreadCpuMs();
  renderer.RenderFrame(bilinear);
  return ThreadCpuMs() - start;
}

// Pixels whose red, green or blue differ by more than two 565 steps.
int DifferingPixels(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
  int count = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    int dr = std::abs((a[i] >> 11) - (b[i] >> 11));
    int dg = std::abs(((a[i] >> 5) & 63) - ((b[i] >> 5) & 63));
    int db = std::abs((a[i] & 31) - (b[i] & 31));
    if (dr > 2 || dg > 2 || db > 2) ++count;
  }
  return count;
}

void WritePpm(const std::string& path, const std::vector<uint16_t>& pixels) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << ReferenceScene::kWidth << " " << ReferenceScene::kHeight << "\n255\n";
  for (uint16_t p : pixels) {
    int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    char rgb[3] = {char((r << 3) | (r >> 2)), char((g << 2) | (g >> 4)), char((b << 3) | (b >> 2))};
    out.write(rgb, 3);
  }
}

struct Comparison {
  double llvmpipeMs, oursMs, portableMs;
  int differing;
};

Comparison Compare(bench::OsMesaRenderer& llvmpipe, bench::DeviceRenderer& ours, bench::DeviceRenderer& portable,
                   bool bilinear, int frames) {
  for (int i = 0; i < kWarmUpFrames; ++i) {
    llvmpipe.RenderFrame(bilinear);
    ours.RenderFrame(bilinear);
    portable.RenderFrame(bilinear);
  }
  std::vector<double> llvmpipeTimes, ourTimes, portableTimes;
  for (int i = 0; i < frames; ++i) {
    llvmpipeTimes.push_back(TimeFrame(llvmpipe, bilinear));
    ourTimes.push_back(TimeFrame(ours, bilinear));
    portableTimes.push_back(TimeFrame(portable, bilinear));
  }
  return {Median(llvmpipeTimes), Median(ourTimes), Median(portableTimes),
          DifferingPixels(llvmpipe.Pixels(), ours.Pixels())};
}

const char* Name(platform::d3d::RasterInstructions instructions) {
  return instructions == platform::d3d::RasterInstructions::kAvx512 ? "avx512" : "sse2";
}

bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) {
      options->frames = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--write-frames" && i + 1 < argc) {
      options->framesFolder = argv[++i];
    } else if (!arg.empty() && arg[0] != '-') {
      options->scene = arg;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fprintf(stderr, "usage: %s [scene-file] [--frames N] [--write-frames DIR]\n", argv[0]);
    return 2;
  }
  ReferenceScene scene;
  std::string error;
  if (!bench::LoadReferenceScene(options.scene, &scene, &error)) {
    std::fprintf(stderr, "reference scene: %s\n", error.c_str());
    return 1;
  }
  bench::OsMesaRenderer llvmpipe(scene);
  using platform::d3d::RasterInstructions;
  const RasterInstructions picked = platform::d3d::Rasterizer::DefaultInstructions();
  bench::DeviceRenderer ours(scene, picked);
  bench::DeviceRenderer portable(scene, RasterInstructions::kBaseline);
  if (!llvmpipe.Ok() || !ours.Ok() || !portable.Ok()) {
    std::fprintf(stderr, "could not set up %s\n", llvmpipe.Ok() ? "the 3D device" : "OSMesa");
    return 1;
  }

  std::printf("triangles: %zu, frames timed: %d per renderer and filter\n", scene.vertices.size() / 3, options.frames);
  Comparison nearest = Compare(llvmpipe, ours, portable, false, options.frames);
  if (!options.framesFolder.empty()) {
    WritePpm(options.framesFolder + "/llvmpipe-nearest.ppm", llvmpipe.Pixels());
    WritePpm(options.framesFolder + "/ours-nearest.ppm", ours.Pixels());
  }
  Comparison bilinear = Compare(llvmpipe, ours, portable, true, options.frames);
  if (!options.framesFolder.empty()) {
    WritePpm(options.framesFolder + "/llvmpipe-bilinear.ppm", llvmpipe.Pixels());
    WritePpm(options.framesFolder + "/ours-bilinear.ppm", ours.Pixels());
  }

  std::printf("llvmpipe_ms_nearest: %.3f\nours_ms_nearest: %.3f\n", nearest.llvmpipeMs, nearest.oursMs);
  std::printf("llvmpipe_ms_bilinear: %.3f\nours_ms_bilinear: %.3f\n", bilinear.llvmpipeMs, bilinear.oursMs);
  std::printf("ratio_vs_llvmpipe: %.2f\n", nearest.llvmpipeMs / nearest.oursMs);
  std::printf("ratio_vs_llvmpipe_bilinear: %.2f\n", bilinear.llvmpipeMs / bilinear.oursMs);
  std::printf("picked_routines: %s\n", Name(picked));
  std::printf("portable_ms_nearest: %.3f\nportable_ms_bilinear: %.3f\n", nearest.portableMs, bilinear.portableMs);
  std::printf("portable_ratio_vs_llvmpipe: %.2f\n", nearest.llvmpipeMs / nearest.portableMs);
  std::printf("portable_ratio_vs_llvmpipe_bilinear: %.2f\n", bilinear.llvmpipeMs / bilinear.portableMs);
  std::printf("picked_ratio_vs_portable: %.2f\n", nearest.portableMs / nearest.oursMs);
  std::printf("picked_ratio_vs_portable_bilinear: %.2f\n", bilinear.portableMs / bilinear.oursMs);
  std::printf("differing_pixels: %d of %d (nearest), %d (bilinear)\n", nearest.differing,
              ReferenceScene::kWidth * ReferenceScene::kHeight, bilinear.differing);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_rss_kb: %ld\n", usage.ru_maxrss);
  return 0;
}
