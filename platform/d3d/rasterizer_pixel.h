#pragma once
// The pixel arithmetic of the rasterizer shared by its fill routines: the
// fixed-point ranges, texture sampling, the 565 packing and the one-pixel
// path that every state combination can take (blending, alpha test and the
// generic depth functions go through it).

#include <algorithm>
#include <cstdint>

#include "platform/d3d/rasterizer.h"
#include "platform/d3d/rasterizer_simd.h"

namespace platform::d3d::fill {

// The fill routines' helpers, and every lambda in their loops, are inlined
// at every optimization level: at -O1 (the sanitizers' build) a lambda left
// as a call per group of pixels, its captures checked by AddressSanitizer,
// cost two fifths of a training lesson's processor time.
#define KELVO_INLINE inline __attribute__((always_inline))
#define KELVO_INLINE_LAMBDA __attribute__((always_inline))

enum TexMode { kNoTexture, kNearest, kNearestKeyed, kBilinear, kBilinearKeyed };
enum BlendMode { kOpaque, kAlphaBlend, kGenericBlend };
enum ZMode { kZOff, kZLessEqualWrite, kZGeneric };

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

// Constants of one span's pixel loop.
struct SpanConstants {
  __m128i fogColor;  // 16-bit lanes blue, green, red, then 0
  __m128i fogB, fogG, fogR;  // each fog colour channel in all lanes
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

}  // namespace platform::d3d::fill
