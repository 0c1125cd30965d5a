// Pixel probes of screen-space triangles: shading, culling, depth, coverage
// of shared edges, texturing, colour keys and blending.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tests/platform/d3d_test_scene.h"

namespace platform::d3d::testing {
namespace {

// Builds short execute buffers from vertices already in target pixels, runs them on a 32x32 scene
// unless a test asks for another size, and reads back single pixels and depths. The helpers each
// write a complete buffer: vertices first, then render states, then the copy of the vertices, then
// the triangles that use both. Colours are compared as 8-bit channels where rounding is allowed
// for, and as raw 565 values where a pixel must match exactly or be untouched. A fresh scene is
// black with every depth at 0xFFFF, so a raw value of 0 means that nothing was drawn there.
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

// One triangle of screen-space vertices (clockwise on screen is front).
ExecuteBlockWriter ScreenTriangle(float x0, float y0, uint32_t c0, float x1, float y1, uint32_t c1, float x2, float y2,
                                 uint32_t c2, std::initializer_list<std::pair<uint32_t, uint32_t>> states = {},
                                 float z = 0.5f) {
  ExecuteBlockWriter w;
  w.ScreenVertex(x0, y0, z, 1, c0);
  w.ScreenVertex(x1, y1, z, 1, c1);
  w.ScreenVertex(x2, y2, z, 1, c2);
  // An empty list writes no STATERENDER instruction at all. The states have to come before the
  // triangle, since instructions take effect in stream order.
  if (states.size()) w.States(kOpStateRender, states);
  w.ProcessVertices(kProcessCopy, 0, 0, 3);
  TriangleRecord t{0, 1, 2, 0};
  w.Triangles({&t, 1});
  w.Exit();
  return w;
}

TEST(D3DRasterizer, FlatTriangleTakesTheFirstVertexColour) {
  TestScene s;
  // The later probes lie towards the green and the blue corner, where interpolation would show.
  // The slanted edge is x + y = 32, so (28, 28) is well outside.
  ASSERT_EQ(s.Run(ScreenTriangle(2, 2, kRed, 30, 2, kGreen, 2, 30, kBlue, {{kRenderShadeMode, kShadeFlat}})), kOk);
  EXPECT_EQ(s.At(4, 4), (Rgb{255, 0, 0}));
  EXPECT_EQ(s.At(20, 5), (Rgb{255, 0, 0}));
  EXPECT_EQ(s.At(5, 20), (Rgb{255, 0, 0}));
  EXPECT_EQ(s.Raw(28, 28), 0) << "outside the triangle";
  EXPECT_EQ(s.device.GetStats().trianglesDrawn, 1u);
}

TEST(D3DRasterizer, GouraudTriangleBlendsVertexColours) {
  TestScene s;
  // Colours are taken at pixel centres. Pixel (0, 0) is sampled at (0.5, 0.5), where green and
  // blue each weigh 0.5 / 32, about 4 of 255, which leaves 247 for red. The tolerance covers the
  // rounding to 565.
  ASSERT_EQ(s.Run(ScreenTriangle(0, 0, kRed, 32, 0, kGreen, 0, 32, kBlue)), kOk);
  EXPECT_TRUE(Near(s.At(0, 0), {247, 4, 4}, 12));
  EXPECT_TRUE(Near(s.At(30, 0), {8, 239, 0}, 12));
  EXPECT_TRUE(Near(s.At(0, 30), {8, 0, 239}, 12));
  EXPECT_TRUE(Near(s.At(10, 10), {85, 85, 85}, 12));
}

TEST(D3DRasterizer, CullModesRemoveTheirWinding) {
  struct Case {
    uint32_t cull;
    bool clockwiseDrawn, counterClockwiseDrawn;
  };
  for (Case c : {Case{kCullCounterClockwise, true, false}, Case{kCullClockwise, false, true}, Case{kCullNone, true, true}}) {
    TestScene cw, ccw;
    cw.Run(ScreenTriangle(2, 2, kWhite, 30, 2, kWhite, 2, 30, kWhite, {{kRenderCullMode, c.cull}}));
    // The same corners with the last two swapped, which turns the clockwise triangle into a
    // counter-clockwise one.
    ccw.Run(ScreenTriangle(2, 2, kWhite, 2, 30, kWhite, 30, 2, kWhite, {{kRenderCullMode, c.cull}}));
    EXPECT_EQ(cw.Raw(5, 5) != 0, c.clockwiseDrawn) << "cull " << c.cull;
    EXPECT_EQ(ccw.Raw(5, 5) != 0, c.counterClockwiseDrawn) << "cull " << c.cull;
  }
}

TEST(D3DRasterizer, ZBufferKeepsTheNearerTriangleInEitherOrder) {
  for (bool nearFirst : {true, false}) {
    TestScene s;
    auto nearTri = ScreenTriangle(0, 0, kRed, 32, 0, kRed, 0, 32, kRed, {{kRenderZEnable, 1}}, 0.25f);
    auto farTri = ScreenTriangle(0, 0, kBlue, 32, 0, kBlue, 0, 32, kBlue, {{kRenderZEnable, 1}}, 0.75f);
    s.Run(nearFirst ? nearTri : farTri);
    // With the near triangle first, the far one must fail the test; with the far one first, the
    // near one must overwrite it. Both orders have to end with red at depth 0.25.
    s.Run(nearFirst ? farTri : nearTri);
    EXPECT_EQ(s.At(8, 8), (Rgb{255, 0, 0})) << "near first " << nearFirst;
    EXPECT_NEAR(s.Depth(8, 8), 0.25 * 65535, 2);
  }
}

TEST(D3DRasterizer, ZWriteOffLeavesTheDepthBuffer) {
  TestScene s;
  s.Run(ScreenTriangle(0, 0, kRed, 32, 0, kRed, 0, 32, kRed, {{kRenderZEnable, 1}, {kRenderZWriteEnable, 0}}, 0.25f));
  EXPECT_EQ(s.At(8, 8), (Rgb{255, 0, 0}));
  // The triangle passed the test against the initial 0xFFFF, as its colour shows, yet its 0.25
  // must not have been stored.
  EXPECT_EQ(s.Depth(8, 8), 0xFFFF);
}

// Covers of the whole 32x32 scene drawn in turn by one execute, each of its
// colour at its depth with its depth function, writing depth.
struct Cover {
  uint32_t color;
  float z;
  uint32_t zFunc = kCmpLessEqual;
};

ExecuteBlockWriter Covers(std::initializer_list<Cover> covers) {
  ExecuteBlockWriter w;
  for (const Cover& c : covers) {
    // Clockwise from the top left, so both halves built below face front and survive the default
    // culling.
    for (auto [x, y] : {std::pair{0, 0}, {32, 0}, {32, 32}, {0, 32}}) w.ScreenVertex(float(x), float(y), c.z, 1, c.color);
  }
  w.ProcessVertices(kProcessCopy, 0, 0, w.vertexCount);
  // The first vertex of the current cover, advanced by four each time. The second cover starts at
  // 4 and uses triangles 4, 5, 7 and 5, 6, 7, which share the diagonal 5 to 7.
  uint16_t v = 0;
  for (const Cover& c : covers) {
    // The states are repeated for each cover because the depth function may differ from one to the
    // next within a single execute.
    w.States(kOpStateRender, {{kRenderZEnable, 1}, {kRenderZWriteEnable, 1}, {kRenderZFunc, c.zFunc}});
    const TriangleRecord halves[2] = {{v, uint16_t(v + 1), uint16_t(v + 3), 0},
                                      {uint16_t(v + 1), uint16_t(v + 2), uint16_t(v + 3), 0}};
    w.Triangles(halves);
    v = uint16_t(v + 4);
  }
  w.Exit();
  return w;
}

void ExpectEverywhere(const TestScene& s, Rgb color, const char* what) {
  // Steps of 5 from 1 to 31 give 49 probes that reach both halves and stay close to the edges.
  for (int y = 1; y < 32; y += 5) {
    for (int x = 1; x < 32; x += 5) EXPECT_EQ(s.At(x, y), color) << what << " at " << x << "," << y;
  }
}

// The rasterizer passes over triangles behind the depths it drew; a depth
// buffer changed in between must bring them back.
TEST(D3DRasterizer, TrianglesBehindDrawnDepthsReturnOnceTheDepthsChange) {
  const Rgb red{255, 0, 0}, blue{0, 0, 255};
  struct Case {
    const char* what;
    void (*change)(TestScene&);
  } cases[] = {
      {"cleared by the device",
       [](TestScene& s) {
         const Rect all{0, 0, 32, 32};
         EXPECT_EQ(s.device.Clear({&all, 1}, kClearZBuffer), kOk);
       }},
      {"written while locked", [](TestScene& s) { std::fill(s.depth.begin(), s.depth.end(), uint16_t(0xFFFF)); }},
  };
  for (const Case& c : cases) {
    TestScene s;
    s.Run(Covers({{kRed, 0.25f}}));
    // Blue at 0.75 is hidden by red at 0.25. After the change all depths are 0xFFFF, so the very
    // same cover must now appear, and any limit remembered from the red cover would wrongly drop
    // it.
    s.Run(Covers({{kBlue, 0.75f}}));
    ExpectEverywhere(s, red, "behind");
    c.change(s);
    s.Run(Covers({{kBlue, 0.75f}}));
    ExpectEverywhere(s, blue, c.what);
  }
}

TEST(D3DRasterizer, ADepthFunctionWritingFartherDepthsLetsLaterTrianglesThrough) {
  TestScene s;
  // The white cover, behind the red, is passed over once the red depths are
  // known; the green then writes farther depths than those.
  s.Run(Covers({{kRed, 0.25f}, {kWhite, 0.9f}, {kGreen, 0.75f, kCmpAlways}, {kBlue, 0.5f}}));
  // Red leaves 0.25, white at 0.9 fails, green writes 0.75 regardless, and blue at 0.5 then
  // passes. If the rasterizer still went by 0.25, blue would be dropped and green would remain.
  ExpectEverywhere(s, Rgb{0, 0, 255}, "nearer than the far depths written last");
}

// Additive blending shows how often each pixel was drawn.
ExecuteBlockWriter AdditiveFan(const std::vector<std::pair<float, float>>& rim, float cx, float cy) {
  ExecuteBlockWriter w;
  const uint32_t dim = 0xFF200000u;  // red 32: one, two or three layers stay distinct in 565
  w.ScreenVertex(cx, cy, 0.5f, 1, dim);
  for (auto [x, y] : rim) w.ScreenVertex(x, y, 0.5f, 1, dim);
  // Source and destination are simply added, so each layer adds another 32 of red. Culling is off
  // so that the winding of the rim does not matter.
  w.States(kOpStateRender, {{kRenderAlphaBlendEnable, 1}, {kRenderSrcBlend, kBlendOne}, {kRenderDestBlend, kBlendOne},
                            {kRenderCullMode, kCullNone}});
  w.ProcessVertices(kProcessCopy, 0, 0, w.vertexCount);
  std::vector<TriangleRecord> tris;
  // Each triangle joins the centre, vertex 0, to a rim point and the next one. The remainder
  // closes the fan: with 13 points, i = 13 gives 13 % 13 + 1 = 1.
  for (uint16_t i = 1; i <= rim.size(); ++i) tris.push_back({0, i, uint16_t(i % rim.size() + 1), 0});
  w.Triangles(tris);
  w.Exit();
  return w;
}

TEST(D3DRasterizer, FanCoversEveryPixelExactlyOnce) {
  // A closed fan around an off-grid centre with fractional rim points that
  // reach past every screen edge.
  std::vector<std::pair<float, float>> rim;
  for (int i = 0; i < 13; ++i) {
    double angle = i * 2 * 3.14159265358979 / 13 + 0.1;
    // The corner farthest from the centre is about 23.5 pixels away, while the fan's outline never
    // comes nearer than about 27, so every pixel of the target is covered.
    rim.push_back({float(15.37 + 29.3 * std::cos(angle)), float(16.61 + 27.9 * std::sin(angle))});
  }
  TestScene s;
  ASSERT_EQ(s.Run(AdditiveFan(rim, 15.37f, 16.61f)), kOk);
  // A gap between neighbouring triangles would leave 0 and a pixel drawn twice would hold 64 of
  // red, so one exact comparison catches both.
  const uint16_t once = To565(32, 0, 0);
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) ASSERT_EQ(s.Raw(x, y), once) << "pixel " << x << "," << y;
  }
}

TEST(D3DRasterizer, ViewportScissorsEveryEdge) {
  TestScene s;
  ViewportDesc vp{4, 6, 20, 16, 10, 8, 1, 1};
  ASSERT_EQ(s.device.SetViewport(vp), kOk);
  ASSERT_EQ(s.Run(ScreenTriangle(-100, -100, kWhite, 200, -100, kWhite, -100, 200, kWhite)), kOk);
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      // The viewport starts at (4, 6) and is 20 by 16, so its last column is 23 and its last row
      // 21. The triangle covers the whole target, which leaves only the viewport to limit it.
      bool inside = x >= 4 && x < 24 && y >= 6 && y < 22;
      ASSERT_EQ(s.Raw(x, y) != 0, inside) << x << "," << y;
    }
  }
}

// A quad covering the target with texture coordinates 0..1.
ExecuteBlockWriter TexturedQuad(uint32_t texture, std::initializer_list<std::pair<uint32_t, uint32_t>> states,
                               uint32_t color = kWhite, float size = 32) {
  ExecuteBlockWriter w;
  w.ScreenVertex(0, 0, 0.5f, 1, color, 0, 0);
  w.ScreenVertex(size, 0, 0.5f, 1, color, 1, 0);
  w.ScreenVertex(size, size, 0.5f, 1, color, 1, 1);
  w.ScreenVertex(0, size, 0.5f, 1, color, 0, 1);
  w.States(kOpStateRender, {{kRenderTextureHandle, texture}});
  if (states.size()) w.States(kOpStateRender, states);
  w.ProcessVertices(kProcessCopy, 0, 0, 4);
  // Both triangles contain the diagonal from vertex 0 to vertex 2, so together they cover the quad
  // without a gap.
  TriangleRecord t[2] = {{0, 1, 2, 0}, {0, 2, 3, 0}};
  w.Triangles(t);
  w.Exit();
  return w;
}

struct Texture {
  std::vector<uint16_t> texels;
  TextureSource source;
  // The source points into this object's own texels, so the object has to live until the texture
  // has been created or loaded from it. To make a variant, construct a new one from the texels: a
  // copied struct would still point at the first one's vector.
  Texture(int width, int height, std::vector<uint16_t> pixels) : texels(std::move(pixels)) {
    source.pixels.bits = reinterpret_cast<uint8_t*>(texels.data());
    source.pixels.width = width;
    source.pixels.height = height;
    source.pixels.pitch = width * 2;
    source.format = PixelFormat::Rgb565;
  }
};

TEST(D3DRasterizer, NearestTexturingPicksTheTexelOfEachQuadrant) {
  TestScene s;
  // Texels run row by row from the top left: red and green above, blue and white below.
  Texture checker(2, 2, {0xF800, 0x07E0, 0x001F, 0xFFFF});
  uint32_t handle;
  ASSERT_EQ(s.device.CreateTexture(checker.source, &handle), kOk);
  ASSERT_EQ(s.Run(TexturedQuad(handle, {})), kOk);
  EXPECT_EQ(s.At(3, 3), (Rgb{255, 0, 0}));
  EXPECT_EQ(s.At(28, 3), (Rgb{0, 255, 0}));
  EXPECT_EQ(s.At(3, 28), (Rgb{0, 0, 255}));
  EXPECT_EQ(s.At(28, 28), (Rgb{255, 255, 255}));
  // At 32 pixels for 2 texels the boundary is u = 0.5. Pixel 15 is sampled at 15.5 / 32 = 0.484
  // and pixel 16 at 16.5 / 32 = 0.516, so they fall on either side of it.
  EXPECT_EQ(s.At(15, 15), (Rgb{255, 0, 0})) << "texel boundary falls between pixels 15 and 16";
  EXPECT_EQ(s.At(16, 16), (Rgb{255, 255, 255}));
}

TEST(D3DRasterizer, TextureIsModulatedByVertexColour) {
  TestScene s;
  Texture white(1, 1, {0xFFFF});
  uint32_t handle;
  ASSERT_EQ(s.device.CreateTexture(white.source, &handle), kOk);
  s.Run(TexturedQuad(handle, {}, 0xFF808040u));
  EXPECT_TRUE(Near(s.At(10, 10), {128, 128, 64}, 4));
}

TEST(D3DRasterizer, BilinearFilteringBlendsNeighbouringTexels) {
  TestScene s;
  // Black and white columns; wrapping makes the outer halves mix too.
  Texture stripes(2, 1, {0x0000, 0xFFFF});
  uint32_t handle;
  ASSERT_EQ(s.device.CreateTexture(stripes.source, &handle), kOk);
  s.Run(TexturedQuad(handle, {{kRenderTextureMag, kFilterLinear}, {kRenderTextureMin, kFilterLinear}}));
  // Texel centres lie at x = 8 and x = 24. Pixel 8 is sampled at 8.5, slightly past the centre, so
  // about 3 percent of white mixes in: 8 of 255.
  EXPECT_TRUE(Near(s.At(8, 5), {8, 8, 8}, 10)) << "black texel centre";
  EXPECT_TRUE(Near(s.At(24, 5), {247, 247, 247}, 10)) << "white texel centre";
  EXPECT_TRUE(Near(s.At(16, 5), {128, 128, 128}, 12)) << "between the two";
  TestScene nearest;
  ASSERT_EQ(nearest.device.CreateTexture(stripes.source, &handle), kOk);
  nearest.Run(TexturedQuad(handle, {}));
  EXPECT_EQ(nearest.At(15, 5), (Rgb{0, 0, 0}));
  EXPECT_EQ(nearest.At(16, 5), (Rgb{255, 255, 255}));
}

// The red channel of the texel drawn at the middle of a quad whose left
// edge is at w = 1 and right edge at w = 9, with u running 0..1 across a
// 16-texel ramp (texel i has red 16 i).
int RampTexelAtMiddle(bool perspective) {
  TestScene s;
  std::vector<uint16_t> ramp;
  // Red has five bits in 565, so a level of 2 i stands for 16 i in eight bits and tells all 16
  // texels apart.
  for (int i = 0; i < 16; ++i) ramp.push_back(uint16_t((i * 2) << 11));
  Texture texture(16, 1, ramp);
  uint32_t handle;
  s.device.CreateTexture(texture.source, &handle);
  ExecuteBlockWriter w;
  w.ScreenVertex(0, 0, 0.5f, 1, kWhite, 0, 0);
  // The fourth argument is 1/w, so the right edge at w = 9 gets 1/9 and the left edge gets 1.
  w.ScreenVertex(32, 0, 0.5f, 1.0f / 9, kWhite, 1, 0);
  w.ScreenVertex(32, 32, 0.5f, 1.0f / 9, kWhite, 1, 1);
  w.ScreenVertex(0, 32, 0.5f, 1, kWhite, 0, 1);
  w.States(kOpStateRender, {{kRenderTextureHandle, handle}, {kRenderTexturePerspective, perspective ? 1u : 0u}});
  w.ProcessVertices(kProcessCopy, 0, 0, 4);
  TriangleRecord t[2] = {{0, 1, 2, 0}, {0, 2, 3, 0}};
  w.Triangles(t);
  EXPECT_EQ(s.Run(w), kOk);
  return s.Raw(16, 16) >> 11;  // 2 i
}

TEST(D3DRasterizer, PerspectiveCorrectTexturingFollowsOneOverW) {
  // At the screen middle u = (0.5 x 0 + 0.5 x 1/9) / (0.5 + 0.5 / 9) = 0.1:
  // texel 1 (u 0.103 at the pixel centre); drawn affinely, texel 8.
  EXPECT_EQ(RampTexelAtMiddle(true), 2 * 1);
  // Affine drawing ignores w: u = 16.5 / 32 = 0.516, times 16 texels is 8.25, hence texel 8.
  EXPECT_EQ(RampTexelAtMiddle(false), 2 * 8);
}

// Two fogged, Gouraud-shaded, textured triangles on a 37 x 13 target (a
// width no multiple of eight), reaching its right edge, with texture
// coordinates that wrap, over a depth buffer whose stripes hide some pixels.
void DrawOpaqueScene(TestScene& s, const Texture* texture, const std::vector<std::pair<uint32_t, uint32_t>>& states) {
  // A marker colour, so that the caller can tell pixels that were left alone from drawn ones, even
  // from black ones.
  s.Fill(0x1234);
  for (int y = 0; y < s.height; ++y) {
    // Depth 0 hides the triangles, 0xFFFF lets them through. Row 0 hides x 0..2 and 12..14, row 1
    // hides 9..11, so hidden runs of three shift from row to row and groups of eight pixels come
    // out partly masked.
    for (int x = 0; x < s.width; ++x) s.depth[size_t(y) * s.width + x] = (x / 3 + y) % 4 == 0 ? 0 : 0xFFFF;
  }
  uint32_t handle = 0;
  if (texture) { ASSERT_EQ(s.device.CreateTexture(texture->source, &handle), kOk); }
  ExecuteBlockWriter w;
  // The last argument carries the fog factor in its top byte. It differs at each vertex, so fog
  // varies across the triangles.
  w.ScreenVertex(1.3f, 0.7f, 0.2f, 1.0f, 0xFFF08020u, -0.4f, 0.1f, 0x20000000u);
  w.ScreenVertex(40.0f, 2.2f, 0.6f, 0.3f, 0xFF20F080u, 2.7f, -0.3f, 0xF0000000u);
  w.ScreenVertex(20.5f, 12.9f, 0.4f, 0.7f, 0xFF8020F0u, 1.1f, 1.9f, 0x80000000u);
  w.ScreenVertex(3.1f, 11.6f, 0.3f, 0.9f, 0xFFFFFFFFu, 0.2f, 2.3f, 0xFF000000u);
  w.States(kOpStateRender, {{kRenderTextureHandle, handle}, {kRenderFogEnable, 1}, {kRenderFogColor, 0x3060C0}});
  // One instruction for each state, because States takes an initializer list and a vector cannot
  // be turned into one.
  for (const auto& state : states) w.States(kOpStateRender, {state});
  w.ProcessVertices(kProcessCopy, 0, 0, 4);
  TriangleRecord t[2] = {{0, 1, 2, 0}, {0, 2, 3, 0}};
  w.Triangles(t);
  w.Exit();
  ASSERT_EQ(s.Run(w), kOk);
}

TEST(D3DRasterizer, OpaquePixelsDrawnEightAtATimeMatchTheOnePixelPath) {
  // Opaque pixels under the usual depth test are drawn eight at a time; a
  // strict depth test takes the one-pixel path, which must draw the same
  // pixels here (no depth in the buffer equals a triangle's).
  Texture checker(4, 4, {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x8410, 0xFFE0, 0x07FF, 0xF81F,
                         0x0000, 0x7BEF, 0x4208, 0xC618, 0x001F, 0xF800, 0xFFFF, 0x07E0});
  // Built from the checker's texels so that only the key differs. The key colour occurs twice
  // among them, at index 1 and 15.
  Texture keyed(4, 4, checker.texels);
  keyed.source.hasColorKey = true;
  keyed.source.colorKey = 0x07E0;
  struct Case {
    const char* name;
    const Texture* texture;
    uint32_t filter;
  };
  for (Case c : {Case{"untextured", nullptr, kFilterNearest}, Case{"nearest", &checker, kFilterNearest},
                 Case{"bilinear", &checker, kFilterLinear}, Case{"keyed nearest", &keyed, kFilterNearest},
                 Case{"keyed bilinear", &keyed, kFilterLinear}}) {
    std::vector<std::pair<uint32_t, uint32_t>> states = {
        {kRenderZEnable, 1}, {kRenderZWriteEnable, 1}, {kRenderTextureMag, c.filter}, {kRenderTextureMin, c.filter}};
    if (c.texture == &keyed) {
      // Blending ONE, ZERO stays opaque and applies the colour key.
      states.insert(states.end(),
                    {{kRenderAlphaBlendEnable, 1}, {kRenderSrcBlend, kBlendOne}, {kRenderDestBlend, kBlendZero}});
    }
    TestScene groups(37, 13), single(37, 13);
    // Added last on purpose: the second draw changes only this entry, through back(), so the two
    // scenes differ in nothing but the depth function.
    states.push_back({kRenderZFunc, kCmpLessEqual});
    DrawOpaqueScene(groups, c.texture, states);
    states.back().second = kCmpLess;
    DrawOpaqueScene(single, c.texture, states);
    int drawn = 0;
    for (int y = 0; y < 13; ++y) {
      for (int x = 0; x < 37; ++x) {
        ASSERT_EQ(groups.Depth(x, y), single.Depth(x, y)) << c.name << " depth at " << x << "," << y;
        ASSERT_EQ(groups.Raw(x, y) == 0x1234, single.Raw(x, y) == 0x1234) << c.name << " at " << x << "," << y;
        // The paths round Gouraud levels and bilinear blends a little
        // differently: at most one step of a 565 channel.
        const uint16_t a = groups.Raw(x, y), b = single.Raw(x, y);
        // Splits each pixel into its 5-bit red, 6-bit green and 5-bit blue and takes the largest
        // difference. Comparing the raw values would make one step of red count as 2048.
        const int steps = std::max({std::abs((a >> 11) - (b >> 11)), std::abs(((a >> 5) & 63) - ((b >> 5) & 63)),
                                    std::abs((a & 31) - (b & 31))});
        ASSERT_LE(steps, 1) << c.name << " at " << x << "," << y;
        drawn += groups.Raw(x, y) != 0x1234;
      }
    }
    // Keeps the comparison from passing because neither path drew much: over 150 of the 481 pixels
    // must have changed.
    EXPECT_GT(drawn, 150) << c.name;
    // 37 is 4 x 8 + 5, so this column lies in the rest that does not fill a group of eight.
    EXPECT_EQ(groups.Raw(36, 3) != 0x1234, true) << c.name << ": the last column is drawn";
  }
}

TEST(D3DRasterizer, TexturesAreReloadedAndDeletedByHandle) {
  TestScene s;
  Texture red(1, 1, {0xF800}), blue(1, 1, {0x001F});
  uint32_t handle;
  ASSERT_EQ(s.device.CreateTexture(red.source, &handle), kOk);
  s.Run(TexturedQuad(handle, {}, kWhite, 8));
  EXPECT_EQ(s.At(2, 2), (Rgb{255, 0, 0}));
  // The handle stays the same and only its texels are replaced, so the next draw must not use
  // anything kept from the red ones.
  ASSERT_EQ(s.device.LoadTexture(handle, blue.source), kOk);
  s.Run(TexturedQuad(handle, {}, kWhite, 8));
  EXPECT_EQ(s.At(2, 2), (Rgb{0, 0, 255}));
  ASSERT_EQ(s.device.DeleteTexture(handle), kOk);
  EXPECT_EQ(s.device.LoadTexture(handle, blue.source), kErrTextureLoadFailed);
  s.Run(TexturedQuad(handle, {}, 0xFF00FF00u, 8));
  EXPECT_EQ(s.At(2, 2), (Rgb{0, 255, 0})) << "a deleted handle draws untextured";
}

TEST(D3DRasterizer, DeletingTheCurrentTextureLeavesNothingPointingAtIt) {
  // The texture goes while it is the one drawn with; a new viewport makes
  // the next draw take up the render target again before its own states.
  TestScene s;
  Texture red(1, 1, {0xF800});
  uint32_t handle;
  ASSERT_EQ(s.device.CreateTexture(red.source, &handle), kOk);
  ASSERT_EQ(s.Run(TexturedQuad(handle, {{kRenderAlphaBlendEnable, 1}})), kOk);
  EXPECT_EQ(s.At(2, 2), (Rgb{255, 0, 0}));
  ASSERT_EQ(s.device.DeleteTexture(handle), kOk);
  ASSERT_EQ(s.device.SetViewport({0, 0, 16, 16, 8, 8, 1, 1}), kOk);
  // This buffer sets no texture state, so the deleted handle is still the last one that was set,
  // and green shows that it is no longer sampled.
  ASSERT_EQ(s.Run(ScreenTriangle(0, 0, kGreen, 16, 0, kGreen, 0, 16, kGreen)), kOk);
  EXPECT_EQ(s.At(2, 2), (Rgb{0, 255, 0}));
  EXPECT_EQ(s.At(20, 20), (Rgb{255, 0, 0})) << "outside the new viewport";
}

TEST(D3DRasterizer, ColourKeyedTexelsAreDiscardedWhileBlendingIsOn) {
  for (uint32_t filter : {kFilterNearest, kFilterLinear}) {
    Texture keyed(2, 2, {0x001F, 0xF800, 0xF800, 0xF800});
    keyed.source.hasColorKey = true;
    keyed.source.colorKey = 0x001F;
    TestScene blended, opaque;
    blended.Fill(0x07E0);
    opaque.Fill(0x07E0);
    uint32_t h1, h2;
    ASSERT_EQ(blended.device.CreateTexture(keyed.source, &h1), kOk);
    ASSERT_EQ(opaque.device.CreateTexture(keyed.source, &h2), kOk);
    // Only the magnification filter is set, since each texel spreads over 16 pixels. With linear
    // filtering the probe at (4, 4) also blends in wrapped red neighbours, as it lies off the
    // texel's centre, and must still be dropped.
    blended.Run(TexturedQuad(h1, {{kRenderAlphaBlendEnable, 1}, {kRenderTextureMag, filter}}));
    opaque.Run(TexturedQuad(h2, {{kRenderTextureMag, filter}}));
    EXPECT_EQ(blended.At(4, 4), (Rgb{0, 255, 0})) << "keyed texel leaves the background, filter " << filter;
    EXPECT_TRUE(Near(blended.At(27, 27), {255, 0, 0})) << "filter " << filter;
    EXPECT_FALSE(Near(opaque.At(4, 4), {0, 255, 0})) << "without blending the key colour is drawn";
  }
}

TEST(D3DRasterizer, BlendModesMixSourceAndDestination) {
  struct Case {
    uint32_t src, dest;
    Rgb expected;  // 50% alpha red over green
  };
  // Alpha 0x80 is about one half, so source alpha and its inverse give 128 of red and 127 of
  // green. In the third case the source factor alone selects that same mix, and the ZERO given for
  // the destination has no effect.
  const Case cases[] = {
      {kBlendOne, kBlendZero, {255, 0, 0}},
      {kBlendSrcAlpha, kBlendInvSrcAlpha, {128, 128, 0}},
      {kBlendBothSrcAlpha, kBlendZero, {128, 128, 0}},
      {kBlendOne, kBlendOne, {255, 255, 0}},
      {kBlendZero, kBlendOne, {0, 255, 0}},
      {kBlendSrcAlpha, kBlendOne, {128, 255, 0}},
  };
  for (const Case& c : cases) {
    TestScene s;
    s.Fill(0x07E0);
    const uint32_t halfRed = 0x80FF0000u;
    s.Run(ScreenTriangle(0, 0, halfRed, 32, 0, halfRed, 0, 32, halfRed,
                         {{kRenderAlphaBlendEnable, 1}, {kRenderSrcBlend, c.src}, {kRenderDestBlend, c.dest}}));
    EXPECT_TRUE(Near(s.At(5, 5), c.expected, 10)) << "src " << c.src << " dest " << c.dest;
  }
  TestScene off;
  off.Fill(0x07E0);
  off.Run(ScreenTriangle(0, 0, 0x80FF0000u, 32, 0, 0x80FF0000u, 0, 32, 0x80FF0000u,
                         {{kRenderSrcBlend, kBlendSrcAlpha}, {kRenderDestBlend, kBlendInvSrcAlpha}}));
  EXPECT_EQ(off.At(5, 5), (Rgb{255, 0, 0})) << "blend factors do nothing while blending is off";
}

TEST(D3DRasterizer, AlphaTestRejectsFailingPixels) {
  TestScene s;
  s.Fill(0x07E0);
  // Alpha 0x40 is 64, not greater than the reference 128, so the green background stays. The
  // second triangle's 0xC0 is 192 and passes.
  s.Run(ScreenTriangle(0, 0, 0x40FF0000u, 32, 0, 0x40FF0000u, 0, 32, 0x40FF0000u,
                       {{kRenderAlphaTestEnable, 1}, {kRenderAlphaFunc, kCmpGreater}, {kRenderAlphaRef, 0x80}}));
  EXPECT_EQ(s.At(5, 5), (Rgb{0, 255, 0}));
  s.Run(ScreenTriangle(0, 0, 0xC0FF0000u, 32, 0, 0xC0FF0000u, 0, 32, 0xC0FF0000u));
  EXPECT_EQ(s.At(5, 5), (Rgb{255, 0, 0}));
}

TEST(D3DRasterizer, FogFromScreenVerticesUsesTheSpecularAlpha) {
  TestScene s;
  ExecuteBlockWriter w;
  // The specular alpha is the share of the vertex colour that remains: 0x80 keeps 128 of 255 of
  // the red, and the other 127 comes from the blue fog.
  for (auto [x, y] : {std::pair{0.f, 0.f}, {32.f, 0.f}, {0.f, 32.f}}) w.ScreenVertex(x, y, 0.5f, 1, kRed, 0, 0, 0x80000000u);
  w.States(kOpStateRender, {{kRenderFogEnable, 1}, {kRenderFogColor, 0x0000FF}});
  w.ProcessVertices(kProcessCopy, 0, 0, 3);
  TriangleRecord t{0, 1, 2, 0};
  w.Triangles({&t, 1});
  ASSERT_EQ(s.Run(w), kOk);
  EXPECT_TRUE(Near(s.At(5, 5), {128, 0, 127}, 10));
}

}  // namespace
}  // namespace platform::d3d::testing
