#pragma once
// The fill routines of the rasterizer, one instantiation per state
// combination: texture mode, fog, blend mode and Z mode are template
// parameters, so each pixel loop holds only the work its state needs.
//
// Triangles are walked scanline by scanline. Edge positions are evaluated
// directly from the edge's upper end point, so two triangles sharing an edge
// compute the same x on every scanline; with the ceil(x - 0.5) rule on both
// sides every pixel centre is drawn by exactly one of them.
//
// Attributes come from plane equations evaluated at both ends of each span
// and stepped in fixed point in between. Texture coordinates are divided by
// the interpolated 1/w every 16 pixels and stepped linearly inside; they are
// interpolated relative to the first vertex, so a coordinate that is the
// same at all three vertices stays exactly that value.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/rasterizer.h"

namespace platform::d3d::fill {

enum TexMode { kNoTexture, kNearest, kNearestKeyed, kBilinear, kBilinearKeyed };
enum BlendMode { kOpaque, kAlphaBlend, kGenericBlend };
enum ZMode { kZOff, kZLessEqualWrite, kZGeneric };

constexpr int kSegment = 16;  // pixels between perspective divisions

// Fixed-point ranges: colours and fog 0..256 in 16.16 (so 255 becomes 256 and
// a multiply needs no division), kept inside a small margin so that the
// stepping error of a span can never leave 0..255.
constexpr float kColorScale = 256.0f / 255.0f * 65536.0f;
constexpr int32_t kFixMin = 1024;
constexpr int32_t kColorMax = (256 << 16) - 6000;
constexpr uint32_t kZMax = 0xFFFF0000u;

// 8-bit channel to its 565 field, rounded.
struct PackTables {
  uint16_t red[256], green[256], blue[256];
  uint8_t expand5[32], expand6[64];
};
constexpr PackTables MakePackTables() {
  PackTables t{};
  for (int v = 0; v < 256; ++v) {
    t.red[v] = uint16_t(((v * 31 + 127) / 255) << 11);
    t.green[v] = uint16_t(((v * 63 + 127) / 255) << 5);
    t.blue[v] = uint16_t((v * 31 + 127) / 255);
  }
  for (int v = 0; v < 32; ++v) t.expand5[v] = uint8_t((v << 3) | (v >> 2));
  for (int v = 0; v < 64; ++v) t.expand6[v] = uint8_t((v << 2) | (v >> 4));
  return t;
}
inline constexpr PackTables kPack = MakePackTables();

inline uint16_t Pack565(uint32_t r, uint32_t g, uint32_t b) { return kPack.red[r] | kPack.green[g] | kPack.blue[b]; }

// Float to int with NaN and overflow mapped into [lo, hi].
inline int32_t ClampToInt(float v, int32_t lo, int32_t hi) {
  if (!(v > float(lo))) return lo;
  if (!(v < float(hi))) return hi;
  return int32_t(v);
}
inline int64_t ClampToInt64(double v, int64_t lo, int64_t hi) {
  if (!(v > double(lo))) return lo;
  if (!(v < double(hi))) return hi;
  return int64_t(v);
}

// A texture coordinate in 16.16 texels, wrapped modulo 2^32 (the texture
// sides are powers of two, so wrapping keeps the address).
inline uint32_t WrapFixed(float texels) {
  return uint32_t(ClampToInt64(double(texels) * 65536.0, -(int64_t(1) << 52), int64_t(1) << 52));
}

// a(x, y) = at0 + dx (x - x0) + dy (y - y0)
struct Plane {
  float at0, dx, dy;
  float At(float fx, float fy) const { return at0 + dx * fx + dy * fy; }
};

struct Edge {
  float x0 = 0, y0 = 0, slope = 0;
  void Set(const RasterVertex& top, const RasterVertex& bottom) {
    x0 = top.x;
    y0 = top.y;
    float dy = bottom.y - top.y;
    slope = dy > 0 ? (bottom.x - top.x) / dy : 0.0f;
  }
  float XAt(float y) const { return x0 + (y - y0) * slope; }
};

struct Setup {
  const RasterVertex* v0;
  Plane z, r, g, b, a, fog, uq, vq, q;
};

// Linear fixed-point stepping from the first to the last pixel of a span.
struct Ramp {
  int32_t value, step;
};
inline Ramp MakeRamp(float first, float last, float inverseSteps, float scale, int32_t lo, int32_t hi) {
  int32_t a = ClampToInt(first * scale, lo, hi);
  int32_t b = ClampToInt(last * scale, lo, hi);
  return {a, int32_t(float(b - a) * inverseSteps)};
}

inline uint32_t Lerp2(uint32_t a, uint32_t b, uint32_t f) {
  uint32_t rb = (((a & 0x00FF00FFu) * (256 - f) + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
  uint32_t ag = (((a >> 8) & 0x00FF00FFu) * (256 - f) + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}

inline bool Compare(uint32_t func, uint32_t value, uint32_t reference) {
  switch (func) {
    case kCmpNever: return false;
    case kCmpLess: return value < reference;
    case kCmpEqual: return value == reference;
    case kCmpLessEqual: return value <= reference;
    case kCmpGreater: return value > reference;
    case kCmpNotEqual: return value != reference;
    case kCmpGreaterEqual: return value >= reference;
    default: return true;
  }
}

// Blend factor 0..256 for the generic path.
inline uint32_t Factor(uint32_t blend, uint32_t alpha256, bool source) {
  switch (blend) {
    case kBlendZero: return 0;
    case kBlendSrcAlpha: return alpha256;
    case kBlendInvSrcAlpha: return 256 - alpha256;
    case kBlendBothSrcAlpha: return source ? alpha256 : 256 - alpha256;
    default: return 256;  // ONE and the factors this device does not offer
  }
}

template <int Tex>
inline uint32_t Sample(const DeviceTexture& tex, uint32_t s, uint32_t t, bool* keyed) {
  const uint32_t wmask = uint32_t(tex.width - 1), hmask = uint32_t(tex.height - 1);
  const int shift = tex.widthShift;
  const uint32_t* texels = tex.texels.data();
  if constexpr (Tex == kNearest || Tex == kNearestKeyed) {
    uint32_t texel = texels[(((t >> 16) & hmask) << shift) | ((s >> 16) & wmask)];
    if constexpr (Tex == kNearestKeyed) *keyed = texel == 0;
    return texel;
  } else {
    uint32_t s0 = s - 0x8000u, t0 = t - 0x8000u;
    uint32_t x0 = (s0 >> 16) & wmask, y0 = (t0 >> 16) & hmask;
    uint32_t x1 = (x0 + 1) & wmask, y1 = (y0 + 1) & hmask;
    uint32_t fx = (s0 >> 8) & 0xFF, fy = (t0 >> 8) & 0xFF;
    uint32_t t00 = texels[(y0 << shift) | x0], t10 = texels[(y0 << shift) | x1];
    uint32_t t01 = texels[(y1 << shift) | x0], t11 = texels[(y1 << shift) | x1];
    if constexpr (Tex == kBilinearKeyed) {
      // The texel nearest the sample decides the key; keyed neighbours take
      // its colour so that no key colour bleeds into the edge.
      uint32_t nearest = fy < 128 ? (fx < 128 ? t00 : t10) : (fx < 128 ? t01 : t11);
      *keyed = nearest == 0;
      t00 = t00 ? t00 : nearest;
      t10 = t10 ? t10 : nearest;
      t01 = t01 ? t01 : nearest;
      t11 = t11 ? t11 : nearest;
    }
    return Lerp2(Lerp2(t00, t10, fx), Lerp2(t01, t11, fx), fy);
  }
}

// Per-span state handed to the pixel loop.
struct SpanState {
  uint16_t* color;
  uint16_t* depth;
  uint32_t z, zStep;  // 16.16, stepped modulo 2^32
  Ramp r, g, b, a, fog;
};

template <int Tex, bool Fog, int Blend, int Z>
struct Pixel {
  // Shades one pixel with texel `texel` (ignored without a texture).
  static inline void Shade(const Rasterizer& rz, const SpanState& s, int x, uint32_t texel) {
    const PixelState& ps = rz.State();
    uint32_t z16 = s.z >> 16;
    if constexpr (Z == kZLessEqualWrite) {
      if (z16 > s.depth[x]) return;
    } else if constexpr (Z == kZGeneric) {
      if (!Compare(ps.zFunc, z16, s.depth[x])) return;
    }
    uint32_t red, green, blue, alpha;
    if constexpr (Tex == kNoTexture) {
      red = uint32_t(s.r.value) >> 16;
      green = uint32_t(s.g.value) >> 16;
      blue = uint32_t(s.b.value) >> 16;
      alpha = uint32_t(s.a.value) >> 16;
    } else {
      red = (((texel >> 16) & 0xFF) * (uint32_t(s.r.value) >> 8) + 0x8000) >> 16;
      green = (((texel >> 8) & 0xFF) * (uint32_t(s.g.value) >> 8) + 0x8000) >> 16;
      blue = ((texel & 0xFF) * (uint32_t(s.b.value) >> 8) + 0x8000) >> 16;
      alpha = ((texel >> 24) * (uint32_t(s.a.value) >> 8) + 0x8000) >> 16;
    }
    if constexpr (Fog) {
      uint32_t f = uint32_t(s.fog.value) >> 8, nf = 65536 - f;
      red = (red * f + ps.fogColor[0] * nf) >> 16;
      green = (green * f + ps.fogColor[1] * nf) >> 16;
      blue = (blue * f + ps.fogColor[2] * nf) >> 16;
    }
    if constexpr (Blend != kOpaque) {
      if constexpr (Blend == kGenericBlend) {
        if (!rz.alphaPass[alpha]) return;
      }
      uint16_t d = s.color[x];
      uint32_t dr = kPack.expand5[d >> 11], dg = kPack.expand6[(d >> 5) & 63], db = kPack.expand5[d & 31];
      uint32_t a256 = alpha + (alpha >> 7);
      uint32_t sf = a256, df = 256 - a256;
      if constexpr (Blend == kGenericBlend) {
        if (ps.blend) {
          sf = Factor(ps.srcBlend, a256, true);
          df = Factor(ps.destBlend, a256, false);
          if (ps.srcBlend == kBlendBothSrcAlpha) df = 256 - a256;
        } else {
          sf = 256;
          df = 0;
        }
      }
      red = std::min<uint32_t>((red * sf + dr * df) >> 8, 255);
      green = std::min<uint32_t>((green * sf + dg * df) >> 8, 255);
      blue = std::min<uint32_t>((blue * sf + db * df) >> 8, 255);
    }
    s.color[x] = Pack565(red, green, blue);
    if constexpr (Z == kZLessEqualWrite) {
      s.depth[x] = uint16_t(z16);
    } else if constexpr (Z == kZGeneric) {
      if (ps.zWrite) s.depth[x] = uint16_t(z16);
    }
  }

  static inline void Step(SpanState& s) {
    if constexpr (Z != kZOff) s.z += s.zStep;
    s.r.value += s.r.step;
    s.g.value += s.g.step;
    s.b.value += s.b.step;
    if constexpr (Tex != kNoTexture || Blend != kOpaque) s.a.value += s.a.step;
    if constexpr (Fog) s.fog.value += s.fog.step;
  }
};

template <int Tex, bool Fog, int Blend, int Z>
inline void DrawSpan(const Rasterizer& rz, const Setup& st, int y, int x0, int x1) {
  using P = Pixel<Tex, Fog, Blend, Z>;
  const RasterTarget& target = rz.Target();
  const float fy = float(y) + 0.5f - st.v0->y;
  const float fx0 = float(x0) + 0.5f - st.v0->x;
  const float fx1 = float(x1 - 1) + 0.5f - st.v0->x;
  const int count = x1 - x0;
  const float inverseSteps = count > 1 ? 1.0f / float(count - 1) : 0.0f;

  SpanState s;
  s.color = target.color.Row<uint16_t>(y);
  s.depth = Z != kZOff ? target.depth.Row<uint16_t>(y) : nullptr;
  s.z = 0;
  s.zStep = 0;
  if constexpr (Z != kZOff) {
    // Depth in 16.16 of 0..65535, kept unsigned for the full range.
    double first = double(st.z.At(fx0, fy)) * 65535.0 * 65536.0;
    double last = double(st.z.At(fx1, fy)) * 65535.0 * 65536.0;
    int64_t a = ClampToInt64(first, kFixMin, kZMax);
    int64_t b = ClampToInt64(last, kFixMin, kZMax);
    s.z = uint32_t(a);
    s.zStep = uint32_t(int64_t(double(b - a) * double(inverseSteps)));
  }
  s.r = MakeRamp(st.r.At(fx0, fy), st.r.At(fx1, fy), inverseSteps, kColorScale, kFixMin, kColorMax);
  s.g = MakeRamp(st.g.At(fx0, fy), st.g.At(fx1, fy), inverseSteps, kColorScale, kFixMin, kColorMax);
  s.b = MakeRamp(st.b.At(fx0, fy), st.b.At(fx1, fy), inverseSteps, kColorScale, kFixMin, kColorMax);
  s.a = MakeRamp(st.a.At(fx0, fy), st.a.At(fx1, fy), inverseSteps, kColorScale, kFixMin, kColorMax);
  s.fog = {0, 0};
  if constexpr (Fog) {
    s.fog = MakeRamp(st.fog.At(fx0, fy), st.fog.At(fx1, fy), inverseSteps, 256.0f * 65536.0f, kFixMin, kColorMax);
  }

  if constexpr (Tex == kNoTexture) {
    for (int x = x0; x < x1; ++x) {
      P::Shade(rz, s, x, 0);
      P::Step(s);
    }
  } else {
    const DeviceTexture& tex = *rz.State().texture;
    const float scaleU = float(tex.width), scaleV = float(tex.height);
    // Texel coordinates at pixel x (relative to the span start).
    auto texelsAt = [&](float fx, uint32_t* s16, uint32_t* t16) {
      float q = st.q.At(fx, fy);
      float w = q > 1e-20f ? 1.0f / q : 1e20f;
      *s16 = WrapFixed((st.v0->u + st.uq.At(fx, fy) * w) * scaleU);
      *t16 = WrapFixed((st.v0->v + st.vq.At(fx, fy) * w) * scaleV);
    };
    uint32_t sCoord, tCoord;
    texelsAt(fx0, &sCoord, &tCoord);
    int x = x0;
    while (x < x1) {
      int remaining = x1 - x;
      int n = remaining > kSegment ? kSegment : remaining;
      // A full segment ends where the next begins; the last one ends on the
      // span's last pixel.
      int endOffset = remaining > kSegment ? kSegment : remaining - 1;
      uint32_t sEnd = sCoord, tEnd = tCoord;
      int32_t ds = 0, dt = 0;
      if (endOffset > 0) {
        texelsAt(fx0 + float(x - x0 + endOffset), &sEnd, &tEnd);
        ds = int32_t(int64_t(int32_t(sEnd - sCoord)) / endOffset);
        dt = int32_t(int64_t(int32_t(tEnd - tCoord)) / endOffset);
      }
      for (int i = 0; i < n; ++i, ++x) {
        bool keyed = false;
        uint32_t texel = Sample<Tex>(tex, sCoord, tCoord, &keyed);
        if (!keyed) P::Shade(rz, s, x, texel);
        P::Step(s);
        sCoord += uint32_t(ds);
        tCoord += uint32_t(dt);
      }
      sCoord = sEnd;
      tCoord = tEnd;
    }
  }
}

inline Plane MakePlane(float a0, float a1, float a2, float dx1, float dy1, float dx2, float dy2, float inverseArea) {
  float d1 = a1 - a0, d2 = a2 - a0;
  return {a0, (d1 * dy2 - d2 * dy1) * inverseArea, (d2 * dx1 - d1 * dx2) * inverseArea};
}

template <int Tex, bool Fog, int Blend, int Z>
void FillTriangle(const Rasterizer& rz, const RasterVertex& va, const RasterVertex& vb, const RasterVertex& vc) {
  const RasterVertex* v[3] = {&va, &vb, &vc};
  if (v[1]->y < v[0]->y) std::swap(v[0], v[1]);
  if (v[2]->y < v[1]->y) std::swap(v[1], v[2]);
  if (v[1]->y < v[0]->y) std::swap(v[0], v[1]);
  const RasterVertex &p0 = *v[0], &p1 = *v[1], &p2 = *v[2];

  const Rect& clip = rz.Target().scissor;
  const int yStart = ClampToInt(std::ceil(p0.y - 0.5f), clip.top, clip.bottom);
  const int yEnd = ClampToInt(std::ceil(p2.y - 0.5f), clip.top, clip.bottom);
  if (yStart >= yEnd) return;

  const float dx1 = p1.x - p0.x, dy1 = p1.y - p0.y, dx2 = p2.x - p0.x, dy2 = p2.y - p0.y;
  const float area = dx1 * dy2 - dx2 * dy1;
  if (!(std::fabs(area) > 1e-12f)) return;
  const float inv = 1.0f / area;
  auto plane = [&](auto member) { return MakePlane(p0.*member, p1.*member, p2.*member, dx1, dy1, dx2, dy2, inv); };

  Setup st;
  st.v0 = &p0;
  if constexpr (Z != kZOff) st.z = plane(&RasterVertex::z);
  st.r = plane(&RasterVertex::r);
  st.g = plane(&RasterVertex::g);
  st.b = plane(&RasterVertex::b);
  st.a = plane(&RasterVertex::a);
  if constexpr (Fog) st.fog = plane(&RasterVertex::fog);
  if constexpr (Tex != kNoTexture) {
    if (rz.State().perspective) {
      st.q = plane(&RasterVertex::rhw);
      st.uq = MakePlane(0, (p1.u - p0.u) * p1.rhw, (p2.u - p0.u) * p2.rhw, dx1, dy1, dx2, dy2, inv);
      st.vq = MakePlane(0, (p1.v - p0.v) * p1.rhw, (p2.v - p0.v) * p2.rhw, dx1, dy1, dx2, dy2, inv);
    } else {
      st.q = {1.0f, 0.0f, 0.0f};
      st.uq = MakePlane(0, p1.u - p0.u, p2.u - p0.u, dx1, dy1, dx2, dy2, inv);
      st.vq = MakePlane(0, p1.v - p0.v, p2.v - p0.v, dx1, dy1, dx2, dy2, inv);
    }
  }

  // With the middle vertex right of the long edge, the long edge is the left.
  const bool middleOnRight = area > 0;
  Edge longEdge, upperEdge, lowerEdge;
  longEdge.Set(p0, p2);
  upperEdge.Set(p0, p1);
  lowerEdge.Set(p1, p2);

  for (int y = yStart; y < yEnd; ++y) {
    const float yc = float(y) + 0.5f;
    const float xLong = longEdge.XAt(yc);
    const float xShort = yc < p1.y ? upperEdge.XAt(yc) : lowerEdge.XAt(yc);
    const float xl = middleOnRight ? xLong : xShort;
    const float xr = middleOnRight ? xShort : xLong;
    const int x0 = ClampToInt(std::ceil(xl - 0.5f), clip.left, clip.right);
    const int x1 = ClampToInt(std::ceil(xr - 0.5f), clip.left, clip.right);
    if (x0 < x1) DrawSpan<Tex, Fog, Blend, Z>(rz, st, y, x0, x1);
  }
}

}  // namespace platform::d3d::fill
