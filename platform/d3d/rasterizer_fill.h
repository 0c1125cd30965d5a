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
// and stepped in fixed point by the triangle's gradients; the colour
// channels and the fog factor travel together in one SSE2 register and are
// saturated where they are used, depth is clamped per span. Opaque pixels
// are shaded two at a time. Texture coordinates are divided by the
// interpolated 1/w every 16 pixels and stepped linearly inside; they are
// interpolated relative to the first vertex, so a coordinate that is the
// same at all three vertices stays exactly that value.

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/d3d/rasterizer.h"

namespace platform::d3d::fill {

#define KELVO_INLINE inline __attribute__((always_inline))

enum TexMode { kNoTexture, kNearest, kNearestKeyed, kBilinear, kBilinearKeyed };
enum BlendMode { kOpaque, kAlphaBlend, kGenericBlend };
enum ZMode { kZOff, kZLessEqualWrite, kZGeneric };

constexpr int kSegment = 16;  // pixels between perspective divisions

// Fixed-point ranges: colours and fog 0..256 in 16.16 (so 255 becomes 256 and
// a multiply needs no division), kept inside a small margin so that the
// stepping error of a span can never leave 0..255.
constexpr float kColorScale = 256.0f / 255.0f * 65536.0f;
constexpr float kFogScale = 256.0f * 65536.0f;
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
inline int64_t ClampToInt64(float v, int64_t lo, int64_t hi) {
  if (!(v > float(lo))) return lo;
  if (!(v < float(hi))) return hi;
  return int64_t(v);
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
  Planes4 texture;    // (u - u0) / w, (v - v0) / w, 1 / w, 0
  // Per-pixel steps along x, in the fixed-point units of the pixel loop.
  __m128i shadeStep;
  int64_t zStep;
  int32_t alphaStep;
};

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

// Bilinear blend in 16-bit lanes (values up to 511) with 6-bit weights:
// `top` holds the texels (x0, y0) and (x1, y0), `bottom` those of y1; the
// result is in the four low lanes.
KELVO_INLINE __m128i LerpLanes(__m128i top, __m128i bottom, uint32_t fx, uint32_t fy) {
  __m128i weightY = _mm_set1_epi16(int16_t(fy >> 2)), weightX = _mm_set1_epi16(int16_t(fx >> 2));
  __m128i column = _mm_add_epi16(top, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(bottom, top), weightY), 6));
  __m128i right = _mm_unpackhi_epi64(column, column);
  return _mm_add_epi16(column, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, column), weightX), 6));
}

KELVO_INLINE __m128i BilinearLanes(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fx, uint32_t fy) {
  const __m128i zero = _mm_setzero_si128();
  __m128i top = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int32_t(t00)), _mm_cvtsi32_si128(int32_t(t10))), zero);
  __m128i bottom =
      _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int32_t(t01)), _mm_cvtsi32_si128(int32_t(t11))), zero);
  return LerpLanes(top, bottom, fx, fy);
}

template <int Tex>
KELVO_INLINE uint32_t Sample(const DeviceTexture& tex, uint32_t s, uint32_t t, bool* keyed) {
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
    if constexpr (Tex == kBilinearKeyed) {
      return Lerp2(Lerp2(t00, t10, fx), Lerp2(t01, t11, fx), fy);
    } else {
      __m128i texel = BilinearLanes(t00, t10, t01, t11, fx, fy);
      return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(texel, texel)));
    }
  }
}

// The unkeyed bilinear texel from the 16-bit-lane copy: blue, green, red,
// alpha as 2 c + 1.
KELVO_INLINE __m128i SampleBilinearLanes(const DeviceTexture& tex, uint32_t s, uint32_t t) {
  const uint32_t wmask = uint32_t(tex.width - 1), hmask = uint32_t(tex.height - 1);
  const int shift = tex.widthShift;
  const uint64_t* lanes = tex.lanes.data();
  uint32_t s0 = s - 0x8000u, t0 = t - 0x8000u;
  uint32_t x0 = (s0 >> 16) & wmask, y0 = (t0 >> 16) & hmask;
  uint32_t x1 = (x0 + 1) & wmask, y1 = (y0 + 1) & hmask;
  auto at = [lanes](uint32_t index) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&lanes[index])); };
  return LerpLanes(_mm_unpacklo_epi64(at((y0 << shift) | x0), at((y0 << shift) | x1)),
                   _mm_unpacklo_epi64(at((y1 << shift) | x0), at((y1 << shift) | x1)), (s0 >> 8) & 0xFF,
                   (t0 >> 8) & 0xFF);
}

// Constants of one span's pixel loop.
struct SpanConstants {
  __m128i fogColor;  // 16-bit lanes blue, green, red, 0, twice (two pixels)
};

template <int Tex, bool Fog, int Blend, int Z>
struct Pixel {
  static constexpr bool kAlpha = Blend != kOpaque;

  // The depth test, made before the texture is sampled.
  static KELVO_INLINE bool DepthPasses(const Rasterizer& rz, const uint16_t* depth, int x, uint32_t z) {
    if constexpr (Z == kZLessEqualWrite) {
      return (z >> 16) <= depth[x];
    } else if constexpr (Z == kZGeneric) {
      return Compare(rz.State().zFunc, z >> 16, depth[x]);
    } else {
      return true;
    }
  }

  // Shades pixel x, whose depth passed. `shade` holds blue, green, red and fog in 16.16 lanes;
  // `texel` is ignored without a texture.
  static KELVO_INLINE void Shade(const Rasterizer& rz, const SpanConstants& k, uint16_t* color, uint16_t* depth,
                                 int x, uint32_t z, __m128i shade, uint32_t alphaValue, uint32_t texel) {
    const PixelState& ps = rz.State();
    const uint32_t z16 = z >> 16;
    const __m128i zero = _mm_setzero_si128();
    // 16-bit lanes: blue, green, red, fog as 0..32767 for 0..256 (colour) or 0..1 (fog).
    __m128i m = _mm_max_epi16(_mm_packs_epi32(_mm_srai_epi32(shade, 9), zero), zero);
    __m128i rgb;
    if constexpr (Tex == kNoTexture) {
      rgb = _mm_srli_epi16(m, 7);
    } else {
      __m128i t = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int32_t(texel)), zero);
      // (2t + 1) x m / 65536 = t x c / 256, rounded.
      rgb = _mm_mulhi_epu16(_mm_or_si128(_mm_slli_epi16(t, 1), _mm_set1_epi16(1)), m);
    }
    if constexpr (Fog) {
      // fog colour + (colour - fog colour) x f
      __m128i f = _mm_shufflelo_epi16(m, _MM_SHUFFLE(3, 3, 3, 3));
      __m128i difference = _mm_slli_epi16(_mm_sub_epi16(rgb, k.fogColor), 7);
      rgb = _mm_max_epi16(_mm_add_epi16(k.fogColor, _mm_srai_epi16(_mm_mulhi_epi16(difference, f), 6)), zero);
    }
    if constexpr (!kAlpha) {
      // Round to 5, 6 and 5 bits, then shift into place with one multiply-add.
      __m128i scaled = _mm_srli_epi16(
          _mm_add_epi16(_mm_mullo_epi16(rgb, _mm_setr_epi16(31, 63, 31, 0, 0, 0, 0, 0)), _mm_set1_epi16(128)), 8);
      __m128i placed = _mm_madd_epi16(scaled, _mm_setr_epi16(1, 32, 2048, 0, 0, 0, 0, 0));
      color[x] = uint16_t(_mm_cvtsi128_si32(_mm_add_epi32(placed, _mm_srli_si128(placed, 4))));
    } else {
      uint32_t blue = uint32_t(_mm_extract_epi16(rgb, 0)), green = uint32_t(_mm_extract_epi16(rgb, 1)),
               red = uint32_t(_mm_extract_epi16(rgb, 2));
      uint32_t alpha = uint32_t(std::clamp(int32_t(alphaValue), 0, kColorMax));
      if constexpr (Tex == kNoTexture) {
        alpha >>= 16;
      } else {
        alpha = ((texel >> 24) * (alpha >> 8) + 0x8000) >> 16;
      }
      if constexpr (Blend == kGenericBlend) {
        if (!rz.alphaPass[alpha]) return;
      }
      uint16_t d = color[x];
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
      color[x] = Pack565(red, green, blue);
    }
    if constexpr (Z == kZLessEqualWrite) {
      depth[x] = uint16_t(z16);
    } else if constexpr (Z == kZGeneric) {
      if (ps.zWrite) depth[x] = uint16_t(z16);
    }
  }
};

// Two neighbouring opaque pixels at once: the low four 16-bit lanes carry
// the first, the high four the second. Each is written only when its flag
// says it passed the depth test and its texel is not keyed.
template <int Tex, bool Fog, int Z>
KELVO_INLINE void ShadePair(const SpanConstants& k, uint16_t* color, uint16_t* depth, int x, uint32_t z,
                            uint32_t zStep, __m128i shade, __m128i shadeStep, __m128i texels, bool writeA,
                            bool writeB) {
  const __m128i zero = _mm_setzero_si128();
  __m128i m = _mm_max_epi16(
      _mm_packs_epi32(_mm_srai_epi32(shade, 9), _mm_srai_epi32(_mm_add_epi32(shade, shadeStep), 9)), zero);
  __m128i rgb;
  if constexpr (Tex == kNoTexture) {
    rgb = _mm_srli_epi16(m, 7);
  } else {
    rgb = _mm_mulhi_epu16(texels, m);  // texels hold 2 c + 1
  }
  if constexpr (Fog) {
    __m128i f = _mm_shufflehi_epi16(_mm_shufflelo_epi16(m, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    __m128i difference = _mm_slli_epi16(_mm_sub_epi16(rgb, k.fogColor), 7);
    rgb = _mm_max_epi16(_mm_add_epi16(k.fogColor, _mm_srai_epi16(_mm_mulhi_epi16(difference, f), 6)), zero);
  }
  __m128i scaled = _mm_srli_epi16(
      _mm_add_epi16(_mm_mullo_epi16(rgb, _mm_setr_epi16(31, 63, 31, 0, 31, 63, 31, 0)), _mm_set1_epi16(128)), 8);
  __m128i placed = _mm_madd_epi16(scaled, _mm_setr_epi16(1, 32, 2048, 0, 1, 32, 2048, 0));
  __m128i packed = _mm_add_epi32(placed, _mm_srli_si128(placed, 4));  // pixels in lanes 0 and 2
  if (writeA) {
    color[x] = uint16_t(_mm_cvtsi128_si32(packed));
    if constexpr (Z == kZLessEqualWrite) depth[x] = uint16_t(z >> 16);
  }
  if (writeB) {
    color[x + 1] = uint16_t(_mm_extract_epi16(packed, 4));
    if constexpr (Z == kZLessEqualWrite) depth[x + 1] = uint16_t((z + zStep) >> 16);
  }
}

// (b - a) / n for 16.16 coordinates that wrap modulo 2^32, n in 1..16.
KELVO_INLINE int32_t SegmentStep(uint32_t a, uint32_t b, int n) {
  int32_t difference = int32_t(b - a);
  if (n == kSegment) return difference / kSegment;
  return int32_t(int64_t(difference) * (65536 / n) >> 16);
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

template <int Tex, bool Fog, int Blend, int Z>
inline void DrawSpan(const Rasterizer& rz, const Setup& st, const SpanConstants& k, int y, int x0, int x1) {
  using P = Pixel<Tex, Fog, Blend, Z>;
  const RasterTarget& target = rz.Target();
  const float fy = float(y) + 0.5f - st.y0;
  const float fx0 = float(x0) + 0.5f - st.x0;
  const int count = x1 - x0;
  const float fx1 = fx0 + float(count - 1);

  uint16_t* const color = target.color.Row<uint16_t>(y);
  uint16_t* const depth = Z != kZOff ? target.depth.Row<uint16_t>(y) : nullptr;
  uint32_t z = 0, zStep = 0;
  if constexpr (Z != kZOff) DepthRamp(st, fx0, fx1, fy, count, &z, &zStep);
  // Colour and fog step by the gradient; the pixel loop saturates them.
  const __m128 lo = _mm_set1_ps(float(kFixMin)), hi = _mm_set1_ps(float(kColorMax));
  __m128i shade = _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(st.shade.At(_mm_set1_ps(fx0), _mm_set1_ps(fy)), lo), hi));
  const __m128i shadeStep = st.shadeStep;
  uint32_t alpha = 0, alphaStep = 0;  // stepped modulo 2^32, clamped when used
  if constexpr (P::kAlpha) {
    alpha = uint32_t(ClampToInt(st.a.At(fx0, fy) * kColorScale, kFixMin, kColorMax));
    alphaStep = uint32_t(st.alphaStep);
  }

  // Opaque pixels go in pairs; the generic depth modes and blending one by one.
  constexpr bool kPairs = !P::kAlpha && Z != kZGeneric;
  const __m128i shadeStep2 = _mm_add_epi32(shadeStep, shadeStep);
  if constexpr (Tex == kNoTexture) {
    int x = x0;
    if constexpr (kPairs) {
      for (; x + 1 < x1; x += 2) {
        bool passA = P::DepthPasses(rz, depth, x, z), passB = P::DepthPasses(rz, depth, x + 1, z + zStep);
        if (passA | passB) {
          ShadePair<Tex, Fog, Z>(k, color, depth, x, z, zStep, shade, shadeStep, _mm_setzero_si128(), passA, passB);
        }
        z += 2 * zStep;
        shade = _mm_add_epi32(shade, shadeStep2);
      }
    }
    for (; x < x1; ++x) {
      if (P::DepthPasses(rz, depth, x, z)) P::Shade(rz, k, color, depth, x, z, shade, alpha, 0);
      z += zStep;
      shade = _mm_add_epi32(shade, shadeStep);
      alpha += alphaStep;
    }
  } else {
    const DeviceTexture& tex = *rz.State().texture;
    const __m128 base = _mm_setr_ps(st.u0, st.v0, 0, 0);
    const __m128 scale = _mm_setr_ps(float(tex.width) * 65536.0f, float(tex.height) * 65536.0f, 0, 0);
    const __m128 fyv = _mm_set1_ps(fy);
    // Texel coordinates in 16.16 at pixel offset fx from the first vertex;
    // out-of-range values convert to an arbitrary texel, never to a fault.
    auto texelsAt = [&](float fx, uint32_t* s16, uint32_t* t16) {
      __m128 uvq = st.texture.At(_mm_set1_ps(fx), fyv);
      __m128 q = _mm_shuffle_ps(uvq, uvq, _MM_SHUFFLE(2, 2, 2, 2));
      q = _mm_max_ps(q, _mm_set1_ps(1e-20f));
      __m128 st16 = _mm_mul_ps(_mm_add_ps(base, _mm_div_ps(uvq, q)), scale);
      __m128i fixed = _mm_cvttps_epi32(st16);
      *s16 = uint32_t(_mm_cvtsi128_si32(fixed));
      *t16 = uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(fixed, 4)));
    };
    uint32_t s, t;
    texelsAt(fx0, &s, &t);
    int x = x0;
    while (x < x1) {
      const int remaining = x1 - x;
      // A full segment ends where the next begins; the last one ends on the
      // span's last pixel.
      const int n = remaining > kSegment ? kSegment : remaining;
      const int endOffset = remaining > kSegment ? kSegment : remaining - 1;
      uint32_t sEnd = s, tEnd = t;
      int32_t ds = 0, dt = 0;
      if (endOffset > 0) {
        texelsAt(fx0 + float(x - x0 + endOffset), &sEnd, &tEnd);
        ds = SegmentStep(s, sEnd, endOffset);
        dt = SegmentStep(t, tEnd, endOffset);
      }
      const int end = x + n;
      if constexpr (kPairs) {
        for (; x + 1 < end; x += 2) {
          const uint32_t zB = z + zStep, sB = s + uint32_t(ds), tB = t + uint32_t(dt);
          bool passA = P::DepthPasses(rz, depth, x, z), passB = P::DepthPasses(rz, depth, x + 1, zB);
          if (passA | passB) {
            bool keyedA = false, keyedB = false;
            __m128i texels;
            if constexpr (Tex == kBilinear) {
              texels = _mm_unpacklo_epi64(SampleBilinearLanes(tex, s, t), SampleBilinearLanes(tex, sB, tB));
            } else if constexpr (Tex == kNearest) {
              const uint32_t wmask = uint32_t(tex.width - 1), hmask = uint32_t(tex.height - 1);
              const uint64_t* lanes = tex.lanes.data();
              auto at = [&](uint32_t ss, uint32_t tt) {
                return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(
                    &lanes[(((tt >> 16) & hmask) << tex.widthShift) | ((ss >> 16) & wmask)]));
              };
              texels = _mm_unpacklo_epi64(at(s, t), at(sB, tB));
            } else {
              uint32_t texelA = Sample<Tex>(tex, s, t, &keyedA);
              uint32_t texelB = Sample<Tex>(tex, sB, tB, &keyedB);
              texels = _mm_unpacklo_epi8(
                  _mm_unpacklo_epi32(_mm_cvtsi32_si128(int32_t(texelA)), _mm_cvtsi32_si128(int32_t(texelB))),
                  _mm_setzero_si128());
              texels = _mm_or_si128(_mm_slli_epi16(texels, 1), _mm_set1_epi16(1));
            }
            ShadePair<Tex, Fog, Z>(k, color, depth, x, z, zStep, shade, shadeStep, texels, passA && !keyedA,
                                   passB && !keyedB);
          }
          z = zB + zStep;
          shade = _mm_add_epi32(_mm_add_epi32(shade, shadeStep), shadeStep);
          s = sB + uint32_t(ds);
          t = tB + uint32_t(dt);
        }
      }
      for (; x < end; ++x) {
        if (P::DepthPasses(rz, depth, x, z)) {
          bool keyed = false;
          uint32_t texel = Sample<Tex>(tex, s, t, &keyed);
          if (!keyed) P::Shade(rz, k, color, depth, x, z, shade, alpha, texel);
        }
        z += zStep;
        shade = _mm_add_epi32(shade, shadeStep);
        alpha += alphaStep;
        s += uint32_t(ds);
        t += uint32_t(dt);
      }
      s = sEnd;
      t = tEnd;
    }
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
  auto plane = [&](float RasterVertex::*member) {
    return MakePlane(p0.*member, p1.*member, p2.*member, dx1, dy1, dx2, dy2, inv);
  };

  Setup st;
  st.x0 = p0.x;
  st.y0 = p0.y;
  st.u0 = p0.u;
  st.v0 = p0.v;
  if constexpr (Z != kZOff) st.z = plane(&RasterVertex::z);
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
    st.texture = MakePlanes4(MakePlane(0, (p1.u - p0.u) * q1, (p2.u - p0.u) * q2, dx1, dy1, dx2, dy2, inv),
                             MakePlane(0, (p1.v - p0.v) * q1, (p2.v - p0.v) * q2, dx1, dy1, dx2, dy2, inv),
                             MakePlane(q0, q1, q2, dx1, dy1, dx2, dy2, inv), Plane{0, 0, 0});
  }
  SpanConstants k;
  const PixelState& ps = rz.State();
  k.fogColor = _mm_setr_epi16(ps.fogColor[2], ps.fogColor[1], ps.fogColor[0], 0, ps.fogColor[2], ps.fogColor[1],
                              ps.fogColor[0], 0);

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
    if (x0 < x1) DrawSpan<Tex, Fog, Blend, Z>(rz, st, k, y, x0, x1);
  }
}

}  // namespace platform::d3d::fill
