// The rasterizer's fill routines built for AVX-512 draw exactly the pixels
// and depths of the baseline ones, in every state combination.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/d3d/device_texture.h"
#include "platform/d3d/rasterizer.h"

namespace platform::d3d {
namespace {

// Draws the same 40 pseudo-random triangles twice for each combination of texturing, fog, blending
// and depth test, once with each set of fill routines, and compares the whole frames. Fixed seeds
// make the triangles, the textures and the starting colours and depths identical for both draws,
// so a difference can only come from the routines. Vertices reach beyond the target, and texture
// coordinates beyond 0..1, so clipping and wrapping are covered too. The 5 x 2 x 3 x 3 states give
// 90 comparisons.
constexpr int kWidth = 150, kHeight = 50;  // spans longer than 64 pixels; no multiple of 8

// A small deterministic generator: the same triangles on every run.
struct Random {
  uint32_t state = 12345;
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    // The low bits of a generator that wraps at a power of two repeat after short periods, so the
    // lowest eight are dropped.
    return state >> 8;
  }
  // The remainder is 0..65535 and is divided by 65535, so both lo and hi can be returned.
  float Between(float lo, float hi) { return lo + (hi - lo) * float(Next() % 65536) / 65535.0f; }
};

struct Frame {
  std::vector<uint16_t> color, depth;
};

Frame StartFrame() {
  Frame f{std::vector<uint16_t>(size_t(kWidth) * kHeight), std::vector<uint16_t>(size_t(kWidth) * kHeight)};
  Random r{777};
  // Varied destination colours let a blend that reads the wrong pixel show up, which a plain
  // background would hide.
  for (auto& c : f.color) c = uint16_t(r.Next());
  for (auto& d : f.depth) d = uint16_t(r.Next() | 0x8000);  // about half the triangles' depths pass
  return f;
}

std::vector<RasterVertex> Triangles() {
  Random r;
  std::vector<RasterVertex> v;
  for (int i = 0; i < 3 * 40; ++i) {
    RasterVertex p;
    p.x = r.Between(-20, kWidth + 20);
    p.y = r.Between(-10, kHeight + 10);
    p.z = r.Between(0, 1);
    // Kept above zero, because perspective correction divides by the interpolated value.
    p.rhw = r.Between(0.05f, 1);
    p.r = r.Between(0, 255);
    p.g = r.Between(0, 255);
    p.b = r.Between(0, 255);
    p.a = r.Between(0, 255);
    p.fog = r.Between(0, 1);
    p.u = r.Between(-2, 3);
    p.v = r.Between(-2, 3);
    v.push_back(p);
  }
  return v;
}

DeviceTexture MakeTexture(bool keyed) {
  std::vector<uint16_t> texels(8 * 8);
  Random r{99};
  for (auto& t : texels) t = uint16_t(r.Next());
  // Three texels get the key colour in both textures, so plain and keyed differ only in whether
  // the key is applied.
  texels[9] = texels[20] = texels[42] = 0x07E0;
  TextureSource source;
  source.pixels.bits = reinterpret_cast<uint8_t*>(texels.data());
  source.pixels.width = 8;
  source.pixels.height = 8;
  // The pitch is in bytes: 8 texels of 2 bytes.
  source.pixels.pitch = 16;
  source.format = PixelFormat::Rgb565;
  source.hasColorKey = keyed;
  source.colorKey = 0x07E0;
  DeviceTexture texture;
  EXPECT_TRUE(ConvertTexture(source, &texture));
  return texture;
}

Frame Draw(RasterInstructions instructions, const PixelState& state, const std::vector<RasterVertex>& v) {
  Frame f = StartFrame();
  Rasterizer rz;
  rz.UseInstructions(instructions);
  rz.SetTarget({PackedPixels16(f.color.data(), kWidth, kHeight), PackedPixels16(f.depth.data(), kWidth, kHeight),
                Rect{0, 0, kWidth, kHeight}});
  rz.SetState(state);
  // Three vertices make one triangle, and an incomplete group at the end would be left out.
  for (size_t i = 0; i + 2 < v.size(); i += 3) rz.DrawTriangle(v[i], v[i + 1], v[i + 2]);
  return f;
}

TEST(D3DRasterizerInstructions, Avx512RoutinesDrawWhatTheBaselineDraws) {
  // Without the instructions the second draw could not use the wide routines, and the comparison
  // would prove nothing.
  if (!Rasterizer::Avx512Available()) GTEST_SKIP() << "this processor has no AVX-512";
  const DeviceTexture plain = MakeTexture(false), keyed = MakeTexture(true);
  const std::vector<RasterVertex> triangles = Triangles();
  struct Texturing {
    const char* name;
    const DeviceTexture* texture;
    bool bilinear;
  };
  enum Blend { kOpaque, kAlphaBlend, kAlphaTest };
  enum Depth { kOff, kLessEqual, kGreater };
  for (Texturing t : {Texturing{"untextured", nullptr, false}, Texturing{"nearest", &plain, false},
                      Texturing{"bilinear", &plain, true}, Texturing{"keyed nearest", &keyed, false},
                      Texturing{"keyed bilinear", &keyed, true}}) {
    for (bool fog : {false, true}) {
      for (Blend blend : {kOpaque, kAlphaBlend, kAlphaTest}) {
        for (Depth depth : {kOff, kLessEqual, kGreater}) {
          PixelState s;
          s.texture = t.texture;
          s.bilinear = t.bilinear;
          s.fog = fog;
          s.fogColor[0] = 40, s.fogColor[1] = 200, s.fogColor[2] = 90;
          // Colour keys apply while blending is on: ONE, ZERO keeps it opaque.
          s.blend = blend == kAlphaBlend || t.texture == &keyed;
          s.srcBlend = blend == kAlphaBlend ? kBlendSrcAlpha : kBlendOne;
          s.destBlend = blend == kAlphaBlend ? kBlendInvSrcAlpha : kBlendZero;
          s.alphaTest = blend == kAlphaTest;
          s.alphaFunc = kCmpGreater;
          // Vertex alphas spread over 0..255, so a reference of 100 lets some pixels pass and
          // rejects others.
          s.alphaRef = 100;
          s.zTest = depth != kOff;
          // Depth writing is requested even with the test off, so the depth comparison below
          // covers that combination as well.
          s.zWrite = true;
          s.zFunc = depth == kGreater ? kCmpGreater : kCmpLessEqual;
          const Frame baseline = Draw(RasterInstructions::kBaseline, s, triangles);
          const Frame wide = Draw(RasterInstructions::kAvx512, s, triangles);
          SCOPED_TRACE(::testing::Message() << t.name << (fog ? ", fog" : "") << ", blend " << blend << ", depth "
                                            << depth);
          // Guards against an empty success: two routines that both drew nothing would also agree.
          EXPECT_NE(baseline.color, StartFrame().color);
          EXPECT_EQ(baseline.color, wide.color);
          EXPECT_EQ(baseline.depth, wide.depth);
        }
      }
    }
  }
}

TEST(D3DRasterizerInstructions, Avx512IsChosenOnlyWhereAvailable) {
  Rasterizer rz;
  rz.UseInstructions(RasterInstructions::kAvx512);
  // An equality, so it checks both directions: the request takes effect where the processor
  // supports it and is not reported as taken where it does not.
  EXPECT_EQ(rz.Instructions() == RasterInstructions::kAvx512, Rasterizer::Avx512Available());
  rz.UseInstructions(RasterInstructions::kBaseline);
  EXPECT_EQ(rz.Instructions(), RasterInstructions::kBaseline);
}

}  // namespace
}  // namespace platform::d3d
