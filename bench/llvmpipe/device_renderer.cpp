/*
 * Draws the reference scene through the platform's 3D device into 16-bit colour and depth buffers
 * that the renderer owns. The constructor does all the setup: it points the device at the two
 * buffers, creates the matrices, background material and texture, and then builds two execute
 * buffers that differ only in their texture filter. The handles come first because BuildBuffer
 * writes them into the state records. RenderFrame clears and executes one of the two buffers, so
 * it may only be called when Ok() is true.
 */
#include "bench/llvmpipe/device_renderer.h"

#include <cmath>

#include "platform/d3d/execute_block_writer.h"

namespace bench {
namespace {

using namespace platform::d3d;

constexpr int kWidth = ReferenceScene::kWidth, kHeight = ReferenceScene::kHeight;

platform::PixelBuffer View(uint16_t* bits) {
  return platform::PackedPixels16(bits, kWidth, kHeight);
}

// Clamping before scaling keeps an out-of-range colour from spilling into the neighbouring channel
// once it is shifted. For example 0.6 gives 153 and 1.7 gives 255; a NaN gives 0, because fmax
// returns its other operand.
uint32_t Byte(float v) { return uint32_t(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }

// The frustum of the scene as a left-handed projection: eye z forward,
// depth n..f mapped to 0..1 as OpenGL's window depth is.
Matrix Projection() {
  const float n = ReferenceScene::kNear, f = ReferenceScene::kFar;
  // With near 1 and far 1000, q is about 1.001. After the divide by w, depth is q - q * n / z,
  // which is 0 at z = 1 and 1 at z = 1000.
  const float q = f / (f - n);
  Matrix p;
  // The frustum is symmetric, so no off-centre terms are needed: the scales are 2 / 1.6 = 1.25
  // across and 2 / 1 = 2 up.
  p.m[0][0] = 2 * n / (ReferenceScene::kRight - ReferenceScene::kLeft);
  p.m[1][1] = 2 * n / (ReferenceScene::kTop - ReferenceScene::kBottom);
  p.m[2][2] = q;
  p.m[2][3] = 1;
  p.m[3][2] = -q * n;
  // Must be 0, so that w is eye z alone.
  p.m[3][3] = 0;
  return p;
}

}  // namespace

DeviceRenderer::DeviceRenderer(const ReferenceScene& scene, RasterInstructions instructions)
    : pixels_(size_t(kWidth) * kHeight), depth_(size_t(kWidth) * kHeight) {
  device_.UseRasterInstructions(instructions);
  device_.SetRenderTarget(View(pixels_.data()), View(depth_.data()));

  // OpenGL eye axes look down -z; the device's look down +z.
  Matrix flipZ;
  flipZ.m[2][2] = -1;
  device_.CreateMatrix(&world_);
  device_.SetMatrix(world_, flipZ);
  device_.CreateMatrix(&projection_);
  device_.SetMatrix(projection_, Projection());

  uint32_t background;
  device_.CreateMaterial(&background);
  MaterialDesc m;
  const float* clear = ReferenceScene::kClear;
  m.diffuse = {clear[0], clear[1], clear[2], 1};
  device_.SetMaterial(background, m);
  device_.SetBackground(background);

  size_t texelCount = size_t(scene.textureWidth) * scene.textureHeight;
  texels_.resize(texelCount);
  for (size_t i = 0; i < texelCount; ++i) {
    const uint8_t* rgb = &scene.textureRgb[3 * i];
    texels_[i] = 0xFF000000u | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
  }
  platform::TextureSource source;
  source.pixels.bits = reinterpret_cast<uint8_t*>(texels_.data());
  source.pixels.width = scene.textureWidth;
  source.pixels.height = scene.textureHeight;
  source.pixels.pitch = scene.textureWidth * 4;
  source.pixels.bytesPerPixel = 4;
  source.format = platform::PixelFormat::Argb8888;
  // On failure both execute buffers stay null and ok_ stays false.
  if (device_.CreateTexture(source, &texture_) != kOk) return;

  nearest_ = BuildBuffer(scene, false);
  bilinear_ = BuildBuffer(scene, true);
  // One buffer carries the whole scene, so its vertices must fit the device's limit.
  ok_ = scene.vertices.size() <= device_.GetCaps().maxVertexCount;
}

std::unique_ptr<ExecuteBuffer> DeviceRenderer::BuildBuffer(const ReferenceScene& scene, bool bilinear) {
  ExecuteBlockWriter w;
  for (const SceneVertex& v : scene.vertices) {
    uint32_t argb = 0xFF000000u | Byte(v.r) << 16 | Byte(v.g) << 8 | Byte(v.b);
    w.ColoredVertex(v.x, v.y, v.z, argb, v.u, v.v);
  }
  const float* clear = ReferenceScene::kClear;
  // Fog fades to the clear colour, so distant triangles merge into the background.
  uint32_t fogColor = Byte(clear[0]) << 16 | Byte(clear[1]) << 8 | Byte(clear[2]);
  uint32_t filter = bilinear ? kFilterLinear : kFilterNearest;
  w.States(kOpStateTransform, {{kTransformWorld, world_}, {kTransformProjection, projection_}});
  w.States(kOpStateRender, {{kRenderTextureHandle, texture_},
                            {kRenderTexturePerspective, 1},
                            {kRenderZEnable, 1},
                            {kRenderZWriteEnable, 1},
                            {kRenderZFunc, kCmpLessEqual},
                            {kRenderShadeMode, kShadeGouraud},
                            {kRenderCullMode, kCullCounterClockwise},
                            {kRenderTextureMag, filter},
                            {kRenderTextureMin, filter},
                            {kRenderTextureMapBlend, kTextureBlendModulate},
                            {kRenderAlphaBlendEnable, 0},
                            {kRenderFogEnable, 1},
                            {kRenderFogColor, fogColor}});
  w.States(kOpStateLight, {{kLightFogMode, kFogLinear},
                           {kLightFogStart, FloatBits(ReferenceScene::kFogStart)},
                           {kLightFogEnd, FloatBits(ReferenceScene::kFogEnd)}});
  // Comes after the vertices, so that the count is final, and after the states, so that the
  // matrices are set when the transform runs.
  w.ProcessVertices(kProcessTransform, 0, 0, w.vertexCount);
  std::vector<TriangleRecord> triangles;
  // Written as i + 2 < count because count - 2 would wrap for an empty scene. Six vertices give
  // triangles at 0 and 3.
  for (uint32_t i = 0; i + 2 < w.vertexCount; i += 3) {
    triangles.push_back({uint16_t(i), uint16_t(i + 1), uint16_t(i + 2), 0});
  }
  w.Triangles(triangles);
  w.Exit();
  return w.Finish();
}

void DeviceRenderer::RenderFrame(bool bilinear) {
  Rect whole{0, 0, kWidth, kHeight};
  // Depth is cleared too, or the less-equal test would compare against the previous frame.
  device_.Clear({&whole, 1}, kClearTarget | kClearZBuffer);
  device_.BeginScene();
  device_.Execute(bilinear ? *bilinear_ : *nearest_, kExecuteClipped);
  device_.EndScene();
}

}  // namespace bench
