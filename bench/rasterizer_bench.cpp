// Fill rate of the 3D device for each state combination the renderer uses,
// and triangle throughput at small sizes through the transform path.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/d3d/d3d_device.h"
#include "platform/d3d/execute_block_writer.h"

namespace {

using namespace platform::d3d;

// Records each workload once into an execute buffer, then times only the replay of that buffer on
// a 640 x 400, 16-bit target. Target owns the pixel memory, texture and device and begins the
// scene in its constructor, so it has to exist before a buffer is built: the buffer embeds its
// texture handle. FullScreenQuad records screen-space vertices that are merely copied, while
// SmallTriangles records world-space ones that also need a projection matrix handle.
constexpr int kWidth = 640, kHeight = 400;

// Members are destroyed in reverse order, so the device goes before the color, depth and texel
// vectors whose pointers it was given.
struct Target {
  std::vector<uint16_t> color = std::vector<uint16_t>(size_t(kWidth) * kHeight, 0x1234);
  std::vector<uint16_t> depth = std::vector<uint16_t>(size_t(kWidth) * kHeight, 0xFFFF);
  std::vector<uint32_t> texels;
  Device device;
  uint32_t texture = 0;

  static platform::PixelBuffer View(uint16_t* bits) {
    return platform::PackedPixels16(bits, kWidth, kHeight);
  }

  Target() {
    device.SetRenderTarget(View(color.data()), View(depth.data()));
    // A 128 x 128 checker with a colour-keyed corner.
    for (int y = 0; y < 128; ++y) {
      // Bit 3 of x ^ y changes every 8 texels, which gives 8 x 8 squares: (0, 0) and (8, 8) take
      // the second colour, (8, 0) the first.
      for (int x = 0; x < 128; ++x) texels.push_back(((x ^ y) & 8) ? 0xFFC08040u : 0xFF4080C0u);
    }
    // Has to equal the colorKey set below, or no texel would match the key; only texel (0, 0) is
    // replaced.
    texels[0] = 0xFFFF00FFu;
    platform::TextureSource source;
    source.pixels.bits = reinterpret_cast<uint8_t*>(texels.data());
    source.pixels.width = 128;
    source.pixels.height = 128;
    source.pixels.pitch = 128 * 4;
    source.pixels.bytesPerPixel = 4;
    source.format = platform::PixelFormat::Argb8888;
    source.hasColorKey = true;
    source.colorKey = 0xFFFF00FFu;
    device.CreateTexture(source, &texture);
    device.BeginScene();
  }
};

// Flags private to this benchmark, ORed together as its argument; FullScreenQuad translates them
// into device render states.
enum StateBits {
  kGouraud = 1,
  kTextured = 2,
  kBilinearBit = 4,
  kFogBit = 8,
  kBlendBit = 16,
  kZBit = 32,
};

// A screen-filling quad of screen-space vertices with perspective-varying
// depth, colour and fog, in the given state.
std::unique_ptr<ExecuteBuffer> FullScreenQuad(uint32_t texture, int bits) {
  ExecuteBlockWriter w;
  const float rhw[4] = {1.0f, 0.5f, 0.25f, 0.8f};
  const float xs[4] = {0, kWidth, kWidth, 0}, ys[4] = {0, 0, kHeight, kHeight};
  const uint32_t colors[4] = {0xC0FF8040u, 0xC040FF80u, 0xC08040FFu, 0xC0FFFFFFu};
  for (int i = 0; i < 4; ++i) {
    // Corners run clockwise from the top left, with depths 0.2, 0.3, 0.4 and 0.5 and texture
    // coordinates (0, 0), (4, 0), (4, 3) and (0, 3).
    w.ScreenVertex(xs[i], ys[i], 0.2f + 0.1f * i, rhw[i], colors[i], 4.0f * (i == 1 || i == 2), 3.0f * (i >= 2), 0x80000000u);
  }
  // Each optional state is written in its off form too, so a run doesn't depend on device
  // defaults. The less-or-equal depth test matters because the same quad is replayed: depths equal
  // to those already stored still pass, where a strict less would reject them.
  w.States(kOpStateRender, {{kRenderTextureHandle, (bits & kTextured) ? texture : 0},
                            {kRenderShadeMode, (bits & kGouraud) ? kShadeGouraud : kShadeFlat},
                            {kRenderTextureMag, (bits & kBilinearBit) ? kFilterLinear : kFilterNearest},
                            {kRenderFogEnable, (bits & kFogBit) ? 1u : 0u},
                            {kRenderFogColor, 0x99A6BF},
                            {kRenderAlphaBlendEnable, (bits & kBlendBit) ? 1u : 0u},
                            {kRenderSrcBlend, kBlendSrcAlpha},
                            {kRenderDestBlend, kBlendInvSrcAlpha},
                            {kRenderZEnable, (bits & kZBit) ? 1u : 0u},
                            {kRenderZFunc, kCmpLessEqual}});
  w.ProcessVertices(kProcessCopy, 0, 0, 4);
  TriangleRecord t[2] = {{0, 1, 2, 0}, {0, 2, 3, 0}};
  w.Triangles(t);
  w.Exit();
  return w.Finish();
}

void BM_FillRate(benchmark::State& state) {
  Target target;
  auto quad = FullScreenQuad(target.texture, int(state.range(0)));
  for (auto _ : state) {
    // The quad's corners lie exactly on the target's edges, so it can be drawn without clipping.
    target.device.Execute(*quad, kExecuteUnclipped);
    benchmark::ClobberMemory();
  }
  // The two triangles share one diagonal and together cover the target once, so an iteration
  // counts 640 x 400 = 256,000 pixels.
  state.SetItemsProcessed(int64_t(state.iterations()) * kWidth * kHeight);
  state.counters["Mpixels"] =
      benchmark::Counter(double(kWidth) * kHeight * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FillRate)
    ->ArgName("state")
    ->Arg(0)                                             // flat colour
    ->Arg(kGouraud)                                      // Gouraud
    ->Arg(kGouraud | kZBit)                              // + Z
    ->Arg(kGouraud | kTextured | kZBit)                  // textured, nearest
    ->Arg(kGouraud | kTextured | kFogBit | kZBit)        // + fog (the world's land and models)
    ->Arg(kGouraud | kTextured | kBilinearBit | kFogBit | kZBit)
    ->Arg(kGouraud | kTextured | kBlendBit | kZBit)      // colour key and alpha blending
    ->Arg(kGouraud | kBlendBit);                         // untextured transparency

// A grid of small lit-free triangles at depth 10 through the transform path;
// range(0) is the triangles' leg in pixels.
std::unique_ptr<ExecuteBuffer> SmallTriangles(uint32_t texture, int leg, uint32_t projection, int* triangleCount) {
  ExecuteBlockWriter w;
  std::vector<TriangleRecord> triangles;
  const float pixel = 10.0f / 160.0f;  // world units per pixel at depth 10 (scale 320, projection x2)
  // The vertex limit keeps indices within the 16 bits used for base. Leg 2 reaches it: 213 x 133
  // positions would need 84,987 vertices, so the grid stops at 21,666 triangles and 64,998
  // vertices.
  for (int y = 0; y + leg < kHeight && w.vertexCount + 3 < 65000; y += leg + 1) {
    for (int x = 0; x + leg < kWidth && w.vertexCount + 3 < 65000; x += leg + 1) {
      // Screen y grows downwards and world y upwards, hence the reversed subtraction: pixel (0, 0)
      // becomes (-20, 12.5).
      float wx = (x - kWidth / 2) * pixel, wy = (kHeight / 2 - y) * pixel, d = leg * pixel;
      uint16_t base = uint16_t(w.vertexCount);
      w.ColoredVertex(wx, wy, 10, 0xFFFFFFFFu, 0, 0);
      w.ColoredVertex(wx + d, wy, 10, 0xFFFF8080u, 1, 0);
      w.ColoredVertex(wx, wy - d, 10, 0xFF8080FFu, 0, 1);
      triangles.push_back({base, uint16_t(base + 1), uint16_t(base + 2), 0});
    }
  }
  w.States(kOpStateTransform, {{kTransformProjection, projection}});
  w.States(kOpStateRender, {{kRenderTextureHandle, texture}, {kRenderZEnable, 1}, {kRenderFogEnable, 1}});
  // Depth 10 falls inside the ramp, leaving (50 - 10) / 45, about 0.89, of the triangle's own
  // colour.
  w.States(kOpStateLight, {{kLightFogMode, kFogLinear},
                           {kLightFogStart, FloatBits(5)},
                           {kLightFogEnd, FloatBits(50)}});
  w.ProcessVertices(kProcessTransform, 0, 0, w.vertexCount);
  w.Triangles(triangles);
  w.Exit();
  *triangleCount = int(triangles.size());
  return w.Finish();
}

void BM_SmallTriangles(benchmark::State& state) {
  Target target;
  uint32_t projection;
  target.device.CreateMatrix(&projection);
  Matrix p;
  p.m[0][0] = 2;
  p.m[1][1] = 2;
  // With m[3][3] at 0, this makes w equal to the view depth, so x and y are divided by 10 for
  // these triangles.
  p.m[2][3] = 1;
  p.m[3][2] = -1;
  p.m[3][3] = 0;
  target.device.SetMatrix(projection, p);
  int count = 0;
  auto buffer = SmallTriangles(target.texture, int(state.range(0)), projection, &count);
  for (auto _ : state) {
    target.device.Execute(*buffer, kExecuteClipped);
    benchmark::ClobberMemory();
  }
  // Uses the count SmallTriangles reported, since the vertex limit can cut the grid short.
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
  state.counters["Mtriangles"] = benchmark::Counter(count * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SmallTriangles)->ArgName("leg")->Arg(2)->Arg(4)->Arg(8)->Arg(16);

}  // namespace
