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
// Attributes come from plane equations evaluated at the start of each span
// and stepped in fixed point by the triangle's gradients; colour channels and
// the fog factor are saturated where they are used, depth is clamped per
// span. Opaque pixels are drawn eight at a time (rasterizer_group.h), the
// others one by one. Texture coordinates are divided by the interpolated 1/w
// at every 16th pixel of a span and at its last, four divisions at once, and
// stepped linearly in between; they are interpolated relative to the first
// vertex, so a coordinate that is the same at all three vertices stays
// exactly that value.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "platform/d3d/rasterizer.h"
#include "platform/d3d/rasterizer_group.h"
#include "platform/d3d/rasterizer_pixel.h"

namespace platform::d3d::fill {

constexpr int kSegment = 16;  // pixels between perspective divisions: two groups
constexpr int kShortSpan = 4;  // opaque spans this long and longer go by groups

// Whether a state combination draws its spans eight pixels at a time.
template <int Blend, int Z>
inline constexpr bool kByGroups = Blend == kOpaque && Z != kZGeneric;

// ceil(v) clamped into [lo, hi], NaN giving lo.
inline int32_t CeilToInt(float v, int32_t lo, int32_t hi) {
  if (!(v > float(lo))) return lo;
  if (!(v <= float(hi - 1))) return hi;
  const int32_t truncated = int32_t(v);
  return truncated + (float(truncated) < v ? 1 : 0);
}

// CeilToInt of both values at once, in vector lanes: clamping first leaves
// ceil unchanged inside [lo, hi] and gives lo for NaN (maxps returns its
// second operand when the first is NaN).
KELVO_INLINE void CeilPairToInt(float a, float b, int32_t lo, int32_t hi, int* ceilA, int* ceilB) {
  const __m128 v = _mm_min_ps(_mm_max_ps(_mm_setr_ps(a, b, 0, 0), _mm_set1_ps(float(lo))), _mm_set1_ps(float(hi)));
  const __m128i truncated = _mm_cvttps_epi32(v);
  const __m128i ceil = _mm_sub_epi32(truncated, _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(truncated), v)));
  *ceilA = _mm_cvtsi128_si32(ceil);
  *ceilB = _mm_cvtsi128_si32(_mm_srli_si128(ceil, 4));
}

// a(x, y) = at0 + dx (x - x0) + dy (y - y0)
struct Plane {
  float at0, dx, dy;
  float At(float fx, float fy) const { return at0 + dx * fx + dy * fy; }
};

// Four planes side by side.
struct Planes4 {
  __m128 at0, dx, dy;
  KELVO_INLINE __m128 At(__m128 fx, __m128 fy) const {
    return _mm_add_ps(at0, _mm_add_ps(_mm_mul_ps(dx, fx), _mm_mul_ps(dy, fy)));
  }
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
  float x0, y0;       // the first vertex
  float u0, v0;       // its texture coordinates
  Plane z, a;
  Planes4 shade;      // blue, green, red, fog, already in 16.16 units
  // (u - u0) / w, (v - v0) / w and 1 / w, each plane in all four lanes.
  Planes4 texU, texV, texQ;
  __m128 texelScaleS, texelScaleT;  // texture width and height in 16.16
  // Per-pixel steps along x, in the fixed-point units of the pixel loop.
  __m128i shadeStep;
  int64_t zStep;
  int32_t alphaStep;
  // Each shade channel's level offsets within a group (GroupSteps), and all
  // four channels' steps from one group to the next.
  __m128i levelOffsets[4];
  __m128i shadeStep8;
};

// (b - a) / n for 16.16 coordinates that wrap modulo 2^32, n in 1..16.
struct Reciprocals {
  int32_t of[kSegment + 1];  // 65536 / n
};
constexpr Reciprocals MakeReciprocals() {
  Reciprocals r{};
  for (int n = 1; n <= kSegment; ++n) r.of[n] = 65536 / n;
  return r;
}
inline constexpr Reciprocals kReciprocals = MakeReciprocals();

KELVO_INLINE int32_t SegmentStep(uint32_t a, uint32_t b, int n) {
  int32_t difference = int32_t(b - a);
  if (n == kSegment) return difference / kSegment;
  return int32_t(int64_t(difference) * kReciprocals.of[n] >> 16);
}

// Depth steps along a span by the triangle's gradient; only when that would
// leave the depth range (a triangle beyond the far end of the projection) is
// the span's last value clamped and the step recomputed.
KELVO_INLINE void DepthRamp(const Setup& st, float fx0, float fx1, float fy, int count, uint32_t* z, uint32_t* step) {
  constexpr float kZScale = 65535.0f * 65536.0f;
  int64_t first = ClampToInt64(st.z.At(fx0, fy) * kZScale, kFixMin, kZMax);
  int64_t last = first + st.zStep * (count - 1);
  *z = uint32_t(first);
  *step = uint32_t(st.zStep);
  if (last < kFixMin || last > int64_t(kZMax)) {
    last = ClampToInt64(st.z.At(fx1, fy) * kZScale, kFixMin, kZMax);
    *step = uint32_t((last - first) / (count > 1 ? count - 1 : 1));
  }
}

// Colour and fog at the span's first pixel; they step by the gradient and
// the pixel loops saturate them.
KELVO_INLINE __m128i ShadeAt(const Setup& st, const SpanStart& span) {
  const __m128 lo = _mm_set1_ps(float(kFixMin)), hi = _mm_set1_ps(float(kColorMax));
  return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(st.shade.At(_mm_set1_ps(span.fx0), _mm_set1_ps(span.fy)), lo), hi));
}

// s and t in 16.16 texels at four pixel offsets `fx` from the first vertex,
// with one division for all four; out-of-range values convert to an
// arbitrary texel, never to a fault.
KELVO_INLINE void TexelsAt(const Setup& st, __m128 fx, __m128 fy, uint32_t* s, uint32_t* t) {
  const __m128 q = _mm_max_ps(st.texQ.At(fx, fy), _mm_set1_ps(1e-20f));
  const __m128 s16 = _mm_mul_ps(_mm_add_ps(_mm_set1_ps(st.u0), _mm_div_ps(st.texU.At(fx, fy), q)), st.texelScaleS);
  const __m128 t16 = _mm_mul_ps(_mm_add_ps(_mm_set1_ps(st.v0), _mm_div_ps(st.texV.At(fx, fy), q)), st.texelScaleT);
  _mm_store_si128(reinterpret_cast<__m128i*>(s), _mm_cvttps_epi32(s16));
  _mm_store_si128(reinterpret_cast<__m128i*>(t), _mm_cvttps_epi32(t16));
}

// Walks a textured span in segments of at most kSegment pixels: s and t are
// exact at each segment's first pixel and at the pixel after it (the span's
// last pixel for the last segment) and stepped linearly in between.
// draw(x, n, s, t, ds, dt) draws the n pixels from x, for the segments of
// `range`: AllSegments or a SegmentRange (a separate type, so that the
// loop over all of them compiles as lean as it can).
struct AllSegments {};
struct SegmentRange {
  int first, end;  // from first to before end
};

template <typename Range, typename DrawSegment>
KELVO_INLINE void ForEachSegment(const Setup& st, float fx0, float fy, int x0, int x1, Range range,
                                 DrawSegment&& draw) {
  const int count = x1 - x0;
  int first = 0, xEnd = x1;
  if constexpr (std::is_same_v<Range, SegmentRange>) {
    first = range.first;
    xEnd = x0 + std::min(count, kSegment * range.end);
  }
  const __m128 fxStart = _mm_set1_ps(fx0), fyv = _mm_set1_ps(fy), last = _mm_set1_ps(float(count - 1));
  const __m128 batchOffsets = _mm_setr_ps(0, kSegment, 2 * kSegment, 3 * kSegment);
  // The points at span offsets min(16 j, count - 1), four at a time.
  alignas(16) uint32_t s[4], t[4];
  int batch = -4;
  auto point = [&](int j) KELVO_INLINE_LAMBDA {
    if (j >= batch + 4) {
      batch = j;
      const __m128 offsets = _mm_min_ps(_mm_add_ps(_mm_set1_ps(float(kSegment * j)), batchOffsets), last);
      TexelsAt(st, _mm_add_ps(fxStart, offsets), fyv, s, t);
    }
    return j - batch;
  };
  int i = point(first);
  uint32_t sStart = s[i], tStart = t[i];
  for (int j = first, x = x0 + kSegment * first; x < xEnd; ++j, x += kSegment) {
    const int n = std::min(kSegment, x1 - x);
    const int endOffset = std::min(kSegment, x1 - 1 - x);
    i = point(j + 1);
    const uint32_t sEnd = s[i], tEnd = t[i];
    const int32_t ds = endOffset > 0 ? SegmentStep(sStart, sEnd, endOffset) : 0;
    const int32_t dt = endOffset > 0 ? SegmentStep(tStart, tEnd, endOffset) : 0;
    draw(x, n, sStart, tStart, ds, dt);
    sStart = sEnd;
    tStart = tEnd;
  }
}

// The segments of kSegment pixels (the last maybe fewer) a span holds.
KELVO_INLINE int SegmentsOf(const SpanStart& span) { return (span.x1 - span.x0 + kSegment - 1) / kSegment; }

// The depths of a group `offset` pixels into a span as GroupValues holds
// them: stepped modulo 2^32 like the one-pixel path, less 2^31.
KELVO_INLINE Ramp8 GroupDepths(const SpanStart& span, const LaneSteps& z, int offset) {
  return z.From(_mm_set1_epi32(int32_t((span.z + uint32_t(offset) * span.zStep) ^ 0x80000000u)));
}

// The segments of a span that hold a pixel passing the depth test: from
// `*first` to before `*end`, none when the span is hidden. A hidden span
// costs no texture set-up, and a span's hidden ends are passed over.
template <int Tex, bool Fog, int Z>
KELVO_INLINE void VisibleSegments(const SpanStart& span, const LaneSteps& z, int* first, int* end) {
  auto visible = [&](int j) KELVO_INLINE_LAMBDA {
    const int x = span.x0 + kSegment * j;
    const Ramp8 depths = GroupDepths(span, z, kSegment * j);
    if (Group<Tex, Fog, Z>::AnyPasses(span, x, std::min(kGroup, span.x1 - x), depths)) return true;
    const int second = x + kGroup;
    if (second >= span.x1) return false;
    Ramp8 next = depths;
    next.Advance(z.step8);
    return Group<Tex, Fog, Z>::AnyPasses(span, second, std::min(kGroup, span.x1 - second), next);
  };
  const int segments = SegmentsOf(span);
  int j = 0;
  while (j < segments && !visible(j)) ++j;
  *first = j;
  int last = segments - 1;
  while (last > j && !visible(last)) --last;
  *end = j < segments ? last + 1 : j;
}

// Opaque spans eight pixels at a time; false when the whole span is hidden.
template <int Tex, bool Fog, int Z>
KELVO_INLINE bool DrawGroups(const Rasterizer& rz, const SpanConstants& k, const Setup& st, const SpanStart& span) {
  using G = Group<Tex, Fog, Z>;
  GroupValues values;
  GroupSteps steps;
  const LaneSteps z = LaneSteps::Of(span.zStep);
  int first = 0, end = SegmentsOf(span);
  if constexpr (Z == kZLessEqualWrite) {
    VisibleSegments<Tex, Fog, Z>(span, z, &first, &end);
    if (first >= end) return false;
  }
  values.z = GroupDepths(span, z, kSegment * first);
  values.shade = ShadeAt(st, span);
  for (int group = 0; group < first * (kSegment / kGroup); ++group) {
    values.shade = _mm_add_epi32(values.shade, st.shadeStep8);
  }
  steps.z8 = z.step8;
  steps.levelOffsets = st.levelOffsets;
  auto next = [&]() KELVO_INLINE_LAMBDA {
    values.z.Advance(steps.z8);
    values.shade = _mm_add_epi32(values.shade, st.shadeStep8);
  };
  if constexpr (Tex == kNoTexture) {
    const int xEnd = span.x0 + std::min(span.x1 - span.x0, kSegment * end);
    for (int x = span.x0 + kSegment * first; x < xEnd; x += kGroup) {
      G::Draw(k, nullptr, span, x, std::min(kGroup, span.x1 - x), values, steps);
      next();
    }
  } else {
    const GroupTexture texture(*rz.State().texture);
    ForEachSegment(st, span.fx0, span.fy, span.x0, span.x1, SegmentRange{first, end},
                   [&](int x, int n, uint32_t s, uint32_t t, int32_t ds, int32_t dt) KELVO_INLINE_LAMBDA {
                     const LaneSteps sSteps = LaneSteps::Of(uint32_t(ds)), tSteps = LaneSteps::Of(uint32_t(dt));
                     values.s = sSteps.From(_mm_set1_epi32(int32_t(s)));
                     values.t = tSteps.From(_mm_set1_epi32(int32_t(t)));
                     steps.s8 = sSteps.step8;
                     steps.t8 = tSteps.step8;
                     // A segment is one group or two.
                     static_assert(kSegment == 2 * kGroup);
                     G::Draw(k, &texture, span, x, std::min(kGroup, n), values, steps);
                     next();
                     if (n > kGroup) {
                       values.s.Advance(steps.s8);
                       values.t.Advance(steps.t8);
                       G::Draw(k, &texture, span, x + kGroup, n - kGroup, values, steps);
                       next();
                     }
                   });
  }
  return true;
}

// Spans that blend or test depth generically, and short opaque spans, one
// pixel at a time.
template <int Tex, bool Fog, int Blend, int Z>
KELVO_INLINE void DrawPixels(const Rasterizer& rz, const SpanConstants& k, const Setup& st, SpanStart span) {
  using P = Pixel<Tex, Fog, Blend, Z>;
  auto step = [&span, &st]() KELVO_INLINE_LAMBDA {
    span.z += span.zStep;
    span.shade = _mm_add_epi32(span.shade, st.shadeStep);
    span.alpha += span.alphaStep;
  };
  if constexpr (Tex == kNoTexture) {
    for (int x = span.x0; x < span.x1; ++x) {
      if (P::DepthPasses(rz, span.depth, x, span.z)) {
        P::Shade(rz, k, span.color, span.depth, x, span.z, span.shade, span.alpha, 0);
      }
      step();
    }
  } else {
    const DeviceTexture& tex = *rz.State().texture;
    ForEachSegment(st, span.fx0, span.fy, span.x0, span.x1, AllSegments{},
                   [&](int x, int n, uint32_t s, uint32_t t, int32_t ds, int32_t dt) KELVO_INLINE_LAMBDA {
                     for (const int end = x + n; x < end; ++x) {
                       if (P::DepthPasses(rz, span.depth, x, span.z)) {
                         bool keyed = false;
                         uint32_t texel = Sample<Tex>(tex, s, t, &keyed);
                         if (!keyed) P::Shade(rz, k, span.color, span.depth, x, span.z, span.shade, span.alpha, texel);
                       }
                       step();
                       s += uint32_t(ds);
                       t += uint32_t(dt);
                     }
                   });
  }
}

// The spans of the states drawn one pixel at a time, in a function of
// their own: inlined into the fill routine, blended keyed textures measured
// half as fast.
template <int Tex, bool Fog, int Blend, int Z>
inline void DrawPixelSpan(const Rasterizer& rz, const SpanConstants& k, const Setup& st, const SpanStart& span) {
  DrawPixels<Tex, Fog, Blend, Z>(rz, k, st, span);
}

// Draws row y's span from x0 to x1; false when it was found hidden whole.
template <int Tex, bool Fog, int Blend, int Z>
KELVO_INLINE bool DrawSpan(const Rasterizer& rz, const Setup& st, const SpanConstants& k, int y, int x0, int x1) {
  const RasterTarget& target = rz.Target();
  SpanStart span;
  span.x0 = x0;
  span.x1 = x1;
  span.fy = float(y) + 0.5f - st.y0;
  span.fx0 = float(x0) + 0.5f - st.x0;
  const int count = x1 - x0;
  const float fx1 = span.fx0 + float(count - 1);
  span.rowEnd = Z != kZOff ? std::min(target.color.width, target.depth.width) : target.color.width;
  span.color = target.color.Row<uint16_t>(y);
  span.depth = Z != kZOff ? target.depth.Row<uint16_t>(y) : nullptr;
  span.z = span.zStep = 0;
  if constexpr (Z != kZOff) DepthRamp(st, span.fx0, fx1, span.fy, count, &span.z, &span.zStep);
  span.alpha = span.alphaStep = 0;  // stepped modulo 2^32, clamped when used
  if constexpr (Blend != kOpaque) {
    span.alpha = uint32_t(ClampToInt(st.a.At(span.fx0, span.fy) * kColorScale, kFixMin, kColorMax));
    span.alphaStep = uint32_t(st.alphaStep);
  }
  if constexpr (kByGroups<Blend, Z>) {
    // A group costs more than a few pixels one by one.
    if (count >= kShortSpan) return DrawGroups<Tex, Fog, Z>(rz, k, st, span);
    span.shade = ShadeAt(st, span);
    DrawPixels<Tex, Fog, Blend, Z>(rz, k, st, span);
  } else {
    span.shade = ShadeAt(st, span);
    DrawPixelSpan<Tex, Fog, Blend, Z>(rz, k, st, span);
  }
  return true;
}

// Asks for the pixels of row y from x0 to x1 (and their depths) ahead of
// drawing there: a triangle's next span lies about under the current one.
template <int Z>
KELVO_INLINE void PrefetchRow(const RasterTarget& target, int y, int x0, int x1) {
  const uint16_t* color = target.color.Row<uint16_t>(y);
  __builtin_prefetch(color + x0, 1);
  __builtin_prefetch(color + x1 - 1, 1);
  if constexpr (Z != kZOff) {
    const uint16_t* depth = target.depth.Row<uint16_t>(y);
    __builtin_prefetch(depth + x0, 1);
    __builtin_prefetch(depth + x1 - 1, 1);
  }
}

inline Plane MakePlane(float a0, float a1, float a2, float dx1, float dy1, float dx2, float dy2, float inverseArea) {
  float d1 = a1 - a0, d2 = a2 - a0;
  return {a0, (d1 * dy2 - d2 * dy1) * inverseArea, (d2 * dx1 - d1 * dx2) * inverseArea};
}

inline Planes4 MakePlanes4(const Plane& a, const Plane& b, const Plane& c, const Plane& d, float scaleA = 1,
                           float scaleB = 1, float scaleC = 1, float scaleD = 1) {
  return {_mm_setr_ps(a.at0 * scaleA, b.at0 * scaleB, c.at0 * scaleC, d.at0 * scaleD),
          _mm_setr_ps(a.dx * scaleA, b.dx * scaleB, c.dx * scaleC, d.dx * scaleD),
          _mm_setr_ps(a.dy * scaleA, b.dy * scaleB, c.dy * scaleC, d.dy * scaleD)};
}

// The pixels a triangle may draw lie in this rectangle: its rows, and its
// vertices' columns with a pixel to spare for the rounding of its edges.
inline Rect DrawnArea(const RasterVertex& p0, const RasterVertex& p1, const RasterVertex& p2, const Rect& clip,
                      int yStart, int yEnd) {
  const float left = std::min({p0.x, p1.x, p2.x}), right = std::max({p0.x, p1.x, p2.x});
  return {CeilToInt(left - 2.0f, clip.left, clip.right), yStart, CeilToInt(right + 2.0f, clip.left, clip.right), yEnd};
}

// A 16-bit depth no pixel of `area` gets from the depth plane, or 0: the
// plane's least value at the area's corners (a plane takes its least value
// over a rectangle at a corner), less the rounding of its evaluation and of
// the stepping along a span.
inline uint16_t NearestDepth(const Plane& z, float x0, float y0, const Rect& area) {
  const float fx0 = float(area.left) + 0.5f - x0, fx1 = float(area.right - 1) + 0.5f - x0;
  const float fy0 = float(area.top) + 0.5f - y0, fy1 = float(area.bottom - 1) + 0.5f - y0;
  const float nearest = std::min(std::min(z.At(fx0, fy0), z.At(fx1, fy0)), std::min(z.At(fx0, fy1), z.At(fx1, fy1)));
  const float magnitude = std::fabs(z.at0) + std::fabs(z.dx) * std::max(std::fabs(fx0), std::fabs(fx1)) +
                          std::fabs(z.dy) * std::max(std::fabs(fy0), std::fabs(fy1));
  const float levels = (nearest - magnitude * 1e-6f) * 65535.0f - 2.0f;
  return uint16_t(ClampToInt(levels, 0, 0xFFFF));
}

template <int Tex, bool Fog, int Blend, int Z>
KELVO_INLINE void FillTriangleBody(const Rasterizer& rz, const RasterVertex& va, const RasterVertex& vb,
                                   const RasterVertex& vc) {
  const RasterVertex* v[3] = {&va, &vb, &vc};
  if (v[1]->y < v[0]->y) std::swap(v[0], v[1]);
  if (v[2]->y < v[1]->y) std::swap(v[1], v[2]);
  if (v[1]->y < v[0]->y) std::swap(v[0], v[1]);
  const RasterVertex &p0 = *v[0], &p1 = *v[1], &p2 = *v[2];

  const Rect& clip = rz.Target().scissor;
  const int yStart = CeilToInt(p0.y - 0.5f, clip.top, clip.bottom);
  const int yEnd = CeilToInt(p2.y - 0.5f, clip.top, clip.bottom);
  if (yStart >= yEnd) return;

  const float dx1 = p1.x - p0.x, dy1 = p1.y - p0.y, dx2 = p2.x - p0.x, dy2 = p2.y - p0.y;
  const float area = dx1 * dy2 - dx2 * dy1;
  if (!(std::fabs(area) > 1e-12f)) return;
  const float inv = 1.0f / area;
  auto plane = [&](float RasterVertex::*member) {
    return MakePlane(p0.*member, p1.*member, p2.*member, dx1, dy1, dx2, dy2, inv);
  };

  Setup st;
  st.x0 = p0.x;
  st.y0 = p0.y;
  st.u0 = p0.u;
  st.v0 = p0.v;
  if constexpr (Z != kZOff) st.z = plane(&RasterVertex::z);
  const Rect drawn = DrawnArea(p0, p1, p2, clip, yStart, yEnd);
  if constexpr (Z == kZLessEqualWrite) {
    // A triangle behind all that is drawn where it would draw is passed over.
    if (rz.Depths().AllNearer(drawn, NearestDepth(st.z, st.x0, st.y0, drawn))) return;
  }
  if constexpr (Blend != kOpaque) st.a = plane(&RasterVertex::a);
  const Plane fog = Fog ? plane(&RasterVertex::fog) : Plane{0, 0, 0};
  st.shade = MakePlanes4(plane(&RasterVertex::b), plane(&RasterVertex::g), plane(&RasterVertex::r), fog, kColorScale,
                         kColorScale, kColorScale, kFogScale);
  st.shadeStep = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(st.shade.dx, _mm_set1_ps(-1e8f)), _mm_set1_ps(1e8f)));
  st.zStep = Z != kZOff ? ClampToInt64(st.z.dx * 65535.0f * 65536.0f, -(int64_t(1) << 33), int64_t(1) << 33) : 0;
  st.alphaStep = Blend != kOpaque ? ClampToInt(st.a.dx * kColorScale, -(1 << 26), 1 << 26) : 0;
  if constexpr (Tex != kNoTexture) {
    const bool perspective = rz.State().perspective;
    const float q0 = perspective ? p0.rhw : 1, q1 = perspective ? p1.rhw : 1, q2 = perspective ? p2.rhw : 1;
    auto inAllLanes = [](const Plane& p) { return MakePlanes4(p, p, p, p); };
    st.texU = inAllLanes(MakePlane(0, (p1.u - p0.u) * q1, (p2.u - p0.u) * q2, dx1, dy1, dx2, dy2, inv));
    st.texV = inAllLanes(MakePlane(0, (p1.v - p0.v) * q1, (p2.v - p0.v) * q2, dx1, dy1, dx2, dy2, inv));
    st.texQ = inAllLanes(MakePlane(q0, q1, q2, dx1, dy1, dx2, dy2, inv));
    const DeviceTexture& tex = *rz.State().texture;
    st.texelScaleS = _mm_set1_ps(float(tex.width) * 65536.0f);
    st.texelScaleT = _mm_set1_ps(float(tex.height) * 65536.0f);
  }
  if constexpr (kByGroups<Blend, Z>) {
    alignas(16) uint32_t steps[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(steps), st.shadeStep);
    for (int c = 0; c < 4; ++c) st.levelOffsets[c] = LaneSteps::Of(steps[c]).From(_mm_setzero_si128()).Signed16<9>();
    st.shadeStep8 = _mm_slli_epi32(st.shadeStep, 3);
  }
  SpanConstants k;
  const PixelState& ps = rz.State();
  k.fogColor = _mm_setr_epi16(ps.fogColor[2], ps.fogColor[1], ps.fogColor[0], 0, 0, 0, 0, 0);
  k.fogB = _mm_set1_epi16(ps.fogColor[2]);
  k.fogG = _mm_set1_epi16(ps.fogColor[1]);
  k.fogR = _mm_set1_epi16(ps.fogColor[0]);

  // With the middle vertex right of the long edge, the long edge is the left.
  const bool middleOnRight = area > 0;
  Edge longEdge, upperEdge, lowerEdge;
  longEdge.Set(p0, p2);
  upperEdge.Set(p0, p1);
  lowerEdge.Set(p1, p2);

  bool drewAny = false;
  for (int y = yStart; y < yEnd; ++y) {
    const float yc = float(y) + 0.5f;
    const float xLong = longEdge.XAt(yc);
    const float xShort = yc < p1.y ? upperEdge.XAt(yc) : lowerEdge.XAt(yc);
    const float xl = middleOnRight ? xLong : xShort;
    const float xr = middleOnRight ? xShort : xLong;
    int x0, x1;
    CeilPairToInt(xl - 0.5f, xr - 0.5f, clip.left, clip.right, &x0, &x1);
    if (x0 >= x1) continue;
    if (y + 1 < yEnd) PrefetchRow<Z>(rz.Target(), y + 1, x0, x1);
    drewAny |= DrawSpan<Tex, Fog, Blend, Z>(rz, st, k, y, x0, x1);
  }
  // Depths drawn may be nearer than the bounds of their tiles.
  if (Z == kZLessEqualWrite && drewAny) rz.Depths().Touch(drawn);
}

template <int Tex, bool Fog, int Blend, int Z>
void FillTriangle(const Rasterizer& rz, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
  FillTriangleBody<Tex, Fog, Blend, Z>(rz, a, b, c);
}

#if defined(KELVO_RASTERIZER_AVX512)
// The same routine for processors with AVX-512 (Rasterizer::Avx512Available),
// taken where it pays: for the state combinations drawn by groups.
// Its file is built without contracting products and sums into fused
// multiply-adds, so that every value rounds as in the baseline.
template <int Tex, bool Fog, int Blend, int Z>
__attribute__((target("avx2,bmi,bmi2,avx512f,avx512vl,avx512bw"))) void FillTriangleAvx512(
    const Rasterizer& rz, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
  FillTriangleBody<Tex, Fog, Blend, Z>(rz, a, b, c);
}
#endif

}  // namespace platform::d3d::fill
