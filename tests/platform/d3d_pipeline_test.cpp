// Pixel probes of the transform path: matrices, clipping at the near plane
// and the screen edges, vertex fog and the lighting formula.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <vector>

#include "tests/platform/d3d_test_scene.h"

namespace platform::d3d::testing {
namespace {

// The view's projection: 53 degrees both ways, near plane at 1, no far plane.
Matrix Projection() {
  Matrix p;
  p.m[0][0] = 2;
  p.m[1][1] = 2;
  p.m[2][2] = 1;
  p.m[2][3] = 1;
  p.m[3][2] = -1;
  p.m[3][3] = 0;
  return p;
}

class PipelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(s.device.CreateMatrix(&projection), kOk);
    ASSERT_EQ(s.device.SetMatrix(projection, Projection()), kOk);
  }
  void Transforms(ExecuteBlockWriter& w) { w.States(kOpStateTransform, {{kTransformProjection, projection}}); }

  TestScene s;
  uint32_t projection = 0;
};

// An additive fan of coloured vertices, so each pixel shows how often it was drawn.
void AdditiveFan(ExecuteBlockWriter& w, const std::vector<std::array<float, 3>>& points) {
  for (auto [x, y, z] : points) w.ColoredVertex(x, y, z, 0xFF200000u);
  w.States(kOpStateRender, {{kRenderAlphaBlendEnable, 1}, {kRenderSrcBlend, kBlendOne}, {kRenderDestBlend, kBlendOne},
                            {kRenderCullMode, kCullNone}});
  w.ProcessVertices(kProcessTransform, 0, 0, w.vertexCount);
  std::vector<TriangleRecord> tris;
  for (uint16_t i = 1; size_t(i) + 1 < points.size(); ++i) tris.push_back({0, i, uint16_t(i + 1), 0});
  w.Triangles(tris);
  w.Exit();
}

TEST_F(PipelineTest, ScreenEdgesCutAFanWithoutCracksOrOverdraw) {
  // A fan far larger than the guard band around the view axis at depth 10.
  ExecuteBlockWriter w;
  Transforms(w);
  AdditiveFan(w, {{0.3f, 0.2f, 10}, {-1000, 1000, 10}, {1000, 1000, 10}, {1000, -1000, 10}, {-1000, -1000, 10},
                  {-1000, 1000, 10}});
  ASSERT_EQ(s.Run(w), kOk);
  const uint16_t once = To565(32, 0, 0);
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) ASSERT_EQ(s.Raw(x, y), once) << x << "," << y;
  }
}

TEST_F(PipelineTest, NearPlaneCutsAFloorReachingBehindTheEye) {
  // A floor 1 below the eye from 20 behind to 1000 ahead, as a fan.
  ExecuteBlockWriter w;
  Transforms(w);
  AdditiveFan(w, {{0.5f, -1, 3}, {-500, -1, -20}, {500, -1, -20}, {500, -1, 1000}, {-500, -1, 1000}, {-500, -1, -20}});
  ASSERT_EQ(s.Run(w), kOk);
  const uint16_t once = To565(32, 0, 0);
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      if (y >= 18) {
        ASSERT_EQ(s.Raw(x, y), once) << x << "," << y;
      }
      if (y <= 14) {
        ASSERT_EQ(s.Raw(x, y), 0) << x << "," << y;
      }
    }
  }
}

TEST_F(PipelineTest, UnclippedExecuteDropsTrianglesReachingOffScreen) {
  ExecuteBlockWriter w;
  Transforms(w);
  AdditiveFan(w, {{0, 0, 10}, {-1000, 1000, 10}, {1000, 1000, 10}});
  ASSERT_EQ(s.Run(w, kExecuteUnclipped), kOk);
  EXPECT_EQ(s.device.GetStats().trianglesDrawn, 0u);
}

TEST_F(PipelineTest, WorldAndViewMatricesMoveTheGeometry) {
  uint32_t world, view;
  s.device.CreateMatrix(&world);
  s.device.CreateMatrix(&view);
  Matrix shiftRight, pushAway;
  shiftRight.m[3][0] = 5;  // world: 5 to the right
  pushAway.m[3][2] = 10;   // view: 10 ahead of the eye
  s.device.SetMatrix(world, shiftRight);
  s.device.SetMatrix(view, pushAway);
  ExecuteBlockWriter w;
  w.ColoredVertex(-1, 1, 0, 0xFFFFFFFFu);
  w.ColoredVertex(1, 1, 0, 0xFFFFFFFFu);
  w.ColoredVertex(-1, -1, 0, 0xFFFFFFFFu);
  w.States(kOpStateTransform, {{kTransformWorld, world}, {kTransformView, view}, {kTransformProjection, projection}});
  w.ProcessVertices(kProcessTransform, 0, 0, 3);
  TriangleRecord t{0, 1, 2, 0};
  w.Triangles({&t, 1});
  ASSERT_EQ(s.Run(w), kOk);
  // x 4..6 at depth 10 maps to screen 16 + 16 * 2 * x / 10 = 28.8..35.2.
  EXPECT_NE(s.Raw(30, 15), 0);
  EXPECT_EQ(s.Raw(16, 15), 0);
}

TEST_F(PipelineTest, ViewportMapsClipSpaceOntoItsRectangle) {
  // x/w -1..1 to x 4..24 and y/w 1..-1 to y 6..22: the view axis lands on (14, 14).
  ASSERT_EQ(s.device.SetViewport({4, 6, 20, 16, 10, 8, 1, 1}), kOk);
  ExecuteBlockWriter w;
  Transforms(w);
  // x/w and y/w +-0.2: screen (12, 12.4), (16, 12.4), (14, 15.6).
  w.ColoredVertex(-1, 1, 10, 0xFFFFFFFFu);
  w.ColoredVertex(1, 1, 10, 0xFFFFFFFFu);
  w.ColoredVertex(0, -1, 10, 0xFFFFFFFFu);
  w.ProcessVertices(kProcessTransform, 0, 0, 3);
  TriangleRecord t{0, 1, 2, 0};
  w.Triangles({&t, 1});
  ASSERT_EQ(s.Run(w), kOk);
  EXPECT_NE(s.Raw(13, 12), 0);
  EXPECT_NE(s.Raw(14, 14), 0);
  EXPECT_EQ(s.Raw(14, 11), 0) << "above the top edge";
  EXPECT_EQ(s.Raw(16, 12), 0) << "right of the right end";
  EXPECT_EQ(s.Raw(14, 15), 0) << "below the bottom vertex's last row";
}

// A few shaded, fogged triangles crossing each other and the screen's
// edges, drawn opaque with the Z test off (as the world draws).
void ShadedTriangles(ExecuteBlockWriter& w, uint32_t projection) {
  w.ColoredVertex(-30, 20, 12, 0xFFFF2000u);
  w.ColoredVertex(25, 18, 40, 0xFF10E060u);
  w.ColoredVertex(-4, -28, 15, 0xFF3020FFu);
  w.ColoredVertex(-3, 9, 9, 0xFFE0E020u);
  w.ColoredVertex(16, -1, 30, 0xFF20A0A0u);
  w.ColoredVertex(2, -15, 11, 0xFFA040C0u);
  w.States(kOpStateTransform, {{kTransformProjection, projection}});
  w.States(kOpStateRender, {{kRenderFogEnable, 1}, {kRenderFogColor, 0x406080}, {kRenderCullMode, kCullNone}});
  w.States(kOpStateLight, {{kLightFogMode, kFogLinear}, {kLightFogStart, FloatBits(10)}, {kLightFogEnd, FloatBits(45)}});
  w.ProcessVertices(kProcessTransform, 0, 0, w.vertexCount);
  const TriangleRecord tris[] = {{0, 1, 2, 0}, {3, 4, 5, 0}};
  w.Triangles(tris);
  w.Exit();
}

// The rows a pixel lands on do not change what it gets: the scene drawn in
// two parts of rows is the scene drawn whole, and rows left out keep what
// they held.
TEST(D3DDrawnRows, RowsDrawnInPartsMatchTheWholeAndTheOthersAreLeftAlone) {
  constexpr uint16_t kUntouched = 0x1234;
  auto draw = [](TestScene& scene, int top, int bottom) {
    uint32_t projection = 0;
    scene.device.CreateMatrix(&projection);
    scene.device.SetMatrix(projection, Projection());
    scene.device.SetDrawnRows(top, bottom);
    ExecuteBlockWriter w;
    ShadedTriangles(w, projection);
    EXPECT_EQ(scene.Run(w), kOk);
  };
  TestScene whole(64, 48);
  whole.Fill(kUntouched);
  draw(whole, INT32_MIN, INT32_MAX);
  for (int split : {0, 1, 17, 24, 47, 48}) {
    TestScene parts(64, 48);
    parts.Fill(kUntouched);
    draw(parts, INT32_MIN, split);
    for (int y = split; y < parts.height; ++y) {
      for (int x = 0; x < parts.width; ++x) ASSERT_EQ(parts.Raw(x, y), kUntouched) << "split " << split << " at " << x << "," << y;
    }
    draw(parts, split, INT32_MAX);
    EXPECT_EQ(parts.color, whole.color) << "split " << split;
  }
  EXPECT_NE(std::count(whole.color.begin(), whole.color.end(), kUntouched), 0) << "the scene leaves some pixels";
  EXPECT_GT(std::count_if(whole.color.begin(), whole.color.end(), [](uint16_t p) { return p != kUntouched; }), 600);
}

// A screen-filling triangle at eye depth `depth`, fogged linearly 10..20 to blue.
Rgb FoggedRedAt(float depth) {
  TestScene s;
  uint32_t projection;
  s.device.CreateMatrix(&projection);
  s.device.SetMatrix(projection, Projection());
  ExecuteBlockWriter w;
  w.ColoredVertex(-depth, depth, depth, 0xFFFF0000u);
  w.ColoredVertex(3 * depth, depth, depth, 0xFFFF0000u);
  w.ColoredVertex(-depth, -3 * depth, depth, 0xFFFF0000u);
  w.States(kOpStateTransform, {{kTransformProjection, projection}});
  w.States(kOpStateRender, {{kRenderFogEnable, 1}, {kRenderFogColor, 0x0000FF}});
  w.States(kOpStateLight, {{kLightFogMode, kFogLinear},
                           {kLightFogStart, FloatBits(10)},
                           {kLightFogEnd, FloatBits(20)}});
  w.ProcessVertices(kProcessTransform, 0, 0, 3);
  TriangleRecord t{0, 1, 2, 0};
  w.Triangles({&t, 1});
  EXPECT_EQ(s.Run(w), kOk);
  return s.At(16, 16);
}

TEST(D3DFog, LinearFogFromEyeDepth) {
  EXPECT_TRUE(Near(FoggedRedAt(5), {255, 0, 0}, 4)) << "before the start";
  EXPECT_TRUE(Near(FoggedRedAt(10), {255, 0, 0}, 4)) << "at the start";
  EXPECT_TRUE(Near(FoggedRedAt(15), {128, 0, 128}, 10)) << "half way";
  EXPECT_TRUE(Near(FoggedRedAt(20), {0, 0, 255}, 4)) << "at the end";
  EXPECT_TRUE(Near(FoggedRedAt(40), {0, 0, 255}, 4)) << "beyond the end";
}

TEST(D3DFog, FogModeNoneLeavesColoursAlone) {
  TestScene s;
  ExecuteBlockWriter w;
  w.ColoredVertex(-1, 1, 0.5f, 0xFFFF0000u);
  w.ColoredVertex(3, 1, 0.5f, 0xFFFF0000u);
  w.ColoredVertex(-1, -3, 0.5f, 0xFFFF0000u);
  w.States(kOpStateRender, {{kRenderFogEnable, 1}, {kRenderFogColor, 0x0000FF}});
  w.States(kOpStateLight, {{kLightFogMode, kFogNone}});
  w.ProcessVertices(kProcessTransform, 0, 0, 3);
  TriangleRecord t{0, 1, 2, 0};
  w.Triangles({&t, 1});
  ASSERT_EQ(s.Run(w), kOk);
  EXPECT_EQ(s.At(16, 16), (Rgb{255, 0, 0}));
}

// A red triangle fogged to blue that the clipper cuts: each cut point takes
// the fog interpolated along its edge, so the pixels between the inside
// vertices and the cut show fog that changes across the polygon, the way the
// unclipped triangle would have it. Fog is interpolated in screen space, so
// each probe's factor follows from the cut points' factors and screen places.
struct ClippedFogCase {
  const char* what;
  float fogStart, fogEnd;
  std::array<std::array<float, 3>, 3> vertices;
  struct Probe {
    int x, y;
    float fog;
  };
  std::array<Probe, 2> probes;
};

TEST(D3DFog, ClippedVerticesTakeTheFogInterpolatedAlongTheirEdge) {
  const ClippedFogCase cases[] = {
      // A thin floor from depth 30 (fog 0.25) to the eye (fog 1): the near
      // plane cuts it at depth 1 (fog 0.975) on screen row 22.4; the far
      // vertex lies on row 16.2.
      {"near plane",
       0,
       40,
       {{{0, -0.2f, 30}, {-0.1f, -0.2f, 0}, {0.1f, -0.2f, 0}}},
       {{{16, 19, 0.641f}, {16, 21, 0.871f}}}},
      // Two vertices just left of the screen at depth 4 (x/w = -1.5, fog 1)
      // and one beyond the right guard band at depth 24 (x/w = 9, fog 0):
      // the guard band cuts at x/w = 8 with fog 0.387.
      {"guard band",
       4,
       24,
       {{{-3, 0.5f, 4}, {-3, -0.5f, 4}, {108, 0, 24}}},
       {{{20, 16, 0.885f}, {31, 16, 0.841f}}}},
  };
  for (const ClippedFogCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestScene s;
    uint32_t projection;
    s.device.CreateMatrix(&projection);
    s.device.SetMatrix(projection, Projection());
    ExecuteBlockWriter w;
    for (auto [x, y, z] : c.vertices) w.ColoredVertex(x, y, z, 0xFFFF0000u);
    w.States(kOpStateTransform, {{kTransformProjection, projection}});
    w.States(kOpStateRender, {{kRenderFogEnable, 1}, {kRenderFogColor, 0x0000FF}, {kRenderCullMode, kCullNone}});
    w.States(kOpStateLight, {{kLightFogMode, kFogLinear},
                             {kLightFogStart, FloatBits(c.fogStart)},
                             {kLightFogEnd, FloatBits(c.fogEnd)}});
    w.ProcessVertices(kProcessTransform, 0, 0, 3);
    TriangleRecord t{0, 1, 2, 0};
    w.Triangles({&t, 1});
    ASSERT_EQ(s.Run(w), kOk);
    for (const ClippedFogCase::Probe& probe : c.probes) {
      const Rgb expected{int(255 * probe.fog), 0, int(255 * (1 - probe.fog))};
      EXPECT_TRUE(Near(s.At(probe.x, probe.y), expected, 10)) << "at " << probe.x << "," << probe.y;
    }
  }
}

// One lit, screen-filling triangle with normal n; returns the centre pixel.
Rgb LitColour(float nx, float ny, float nz, bool lightOn = true) {
  TestScene s;
  uint32_t material;
  s.device.CreateMaterial(&material);
  MaterialDesc m;
  m.diffuse = {0.5f, 0.25f, 0.0f, 1.0f};
  m.ambient = {0.2f, 0.2f, 0.2f, 0};
  m.emissive = {0, 0, 0.1f, 0};
  s.device.SetMaterial(material, m);
  LightDesc light;
  light.color = {1, 0.8f, 1, 1};
  light.direction[0] = 0;
  light.direction[1] = 0;
  light.direction[2] = 2;  // travelling away from the eye; not unit length
  s.device.SetLight(light);
  if (!lightOn) s.device.RemoveLight();
  ExecuteBlockWriter w;
  w.LitVertex(-1, 1, 0.5f, nx, ny, nz);
  w.LitVertex(3, 1, 0.5f, nx, ny, nz);
  w.LitVertex(-1, -3, 0.5f, nx, ny, nz);
  w.States(kOpStateLight, {{kLightMaterial, material}, {kLightAmbient, 0xFF404040u}});
  w.ProcessVertices(kProcessTransformLight, 0, 0, 3);
  TriangleRecord t{0, 1, 2, 0};
  w.Triangles({&t, 1});
  EXPECT_EQ(s.Run(w), kOk);
  return s.At(16, 16);
}

TEST(D3DLighting, AmbientPlusDiffusePlusEmissive) {
  const float ambient = 64 / 255.0f;
  auto expect = [&](float nDotL) {
    return Rgb{int(255 * (ambient * 0.2f + 1.0f * 0.5f * nDotL)), int(255 * (ambient * 0.2f + 0.8f * 0.25f * nDotL)),
               int(255 * (ambient * 0.2f + 0.1f))};
  };
  EXPECT_TRUE(Near(LitColour(0, 0, -1), expect(1.0f), 8)) << "facing the light";
  EXPECT_TRUE(Near(LitColour(0, 0.8f, -0.6f), expect(0.6f), 8)) << "tilted";
  EXPECT_TRUE(Near(LitColour(0, 0, 1), expect(0.0f), 8)) << "facing away: no negative light";
  EXPECT_TRUE(Near(LitColour(0, 0, -1, false), expect(0.0f), 8)) << "light removed";
}

}  // namespace
}  // namespace platform::d3d::testing
