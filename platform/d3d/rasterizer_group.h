#pragma once
// Eight neighbouring opaque pixels of a span at once, one pixel to a 16-bit
// lane: one compare makes the depth test of all eight, a group whose pixels
// all fail is passed over before any texel is read, and the others are
// shaded channel by channel (blue, green, red and fog each in a register of
// their own) and written with one masked store. Every lane does the
// arithmetic of the one-pixel path, so both draw the same pixels.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/d3d/rasterizer_pixel.h"

namespace platform::d3d::fill {

constexpr int kGroup = 8;

// A value at the eight pixels of a group: lanes hold pixels 0..3 (`lo`) and
// 4..7 (`hi`).
struct Ramp8 {
  __m128i lo, hi;

  // The eight values shifted right by `Shift` and saturated to 16 bits.
  template <int Shift>
  KELVO_INLINE __m128i Signed16() const {
    return _mm_packs_epi32(_mm_srai_epi32(lo, Shift), _mm_srai_epi32(hi, Shift));
  }
  // The values `step` further on in every lane.
  KELVO_INLINE void Advance(__m128i step) {
    lo = _mm_add_epi32(lo, step);
    hi = _mm_add_epi32(hi, step);
  }
};

// How a value steps from pixel to pixel, modulo 2^32 as the one-pixel path
// steps it: 0, 1, 2 and 3 steps, and 4 and 8 steps in every lane.
struct LaneSteps {
  __m128i offsets, step4, step8;

  static KELVO_INLINE LaneSteps Of(uint32_t step) { return Of(_mm_set1_epi32(int32_t(step))); }
  // From the step in every lane.
  static KELVO_INLINE LaneSteps Of(__m128i step) {
    // 0, 1, 2 and 3 steps as (step or 0) + (2 steps or 0), masked rather
    // than shuffled: shuffles are the scarcer instructions in the pixel loops.
    const __m128i step2 = _mm_add_epi32(step, step), step4 = _mm_add_epi32(step2, step2);
    const __m128i odd = _mm_setr_epi32(0, -1, 0, -1), upper = _mm_setr_epi32(0, 0, -1, -1);
    return {_mm_add_epi32(_mm_and_si128(step, odd), _mm_and_si128(step2, upper)), step4, _mm_add_epi32(step4, step4)};
  }
  // The group's values from the first pixel's value in every lane.
  KELVO_INLINE Ramp8 From(__m128i first) const {
    const __m128i lo = _mm_add_epi32(first, offsets);
    return {lo, _mm_add_epi32(lo, step4)};
  }
};

// Blue, green and red of eight pixels, each channel in one register.
struct Channels8 {
  __m128i b, g, r;
};

// A group's values and how they step to the next group. Depth and the
// texel coordinates (16.16) are held at each of the eight pixels, depth
// less 2^31 (modulo 2^32) so that its upper half is the 16-bit depth less
// 0x8000 as a signed number; the shade at the first pixel.
struct GroupValues {
  Ramp8 z, s, t;
  __m128i shade;  // blue, green, red, fog in 16.16
};
struct GroupSteps {
  __m128i z8, s8, t8;  // eight pixels' steps in every lane
  // For blue, green, red and fog: each pixel's level (16.16 shifted right
  // by 9) less the first pixel's, in 16-bit lanes.
  const __m128i* levelOffsets;
};

KELVO_INLINE __m128i DepthBias16() { return _mm_set1_epi16(int16_t(0x8000)); }

// 0xFFFF in the first `count` (1..8) 16-bit lanes.
KELVO_INLINE __m128i ValidLanes(int count) {
  if (count == kGroup) return _mm_set1_epi32(-1);
  return _mm_cmpgt_epi16(_mm_set1_epi16(int16_t(count)), _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7));
}

KELVO_INLINE __m128i Select(__m128i mask, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

// Loads and stores of `count` (1..8) 16-bit pixels, never touching memory
// past the last; a group near the row's end reads and writes only the
// pixels the row holds.
KELVO_INLINE __m128i LoadPixels(const uint16_t* p, int count) {
  if (count == kGroup) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  alignas(16) uint16_t part[kGroup] = {};
  std::memcpy(part, p, sizeof(uint16_t) * size_t(count));
  return _mm_load_si128(reinterpret_cast<const __m128i*>(part));
}
KELVO_INLINE void StorePixels(uint16_t* p, __m128i v, int count) {
  if (count == kGroup) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    return;
  }
  alignas(16) uint16_t part[kGroup];
  _mm_store_si128(reinterpret_cast<__m128i*>(part), v);
  std::memcpy(p, part, sizeof(uint16_t) * size_t(count));
}

// Blue, green and red of eight texels of the 16-bit-lane copy from their
// lanes interleaved by pixel pairs: q01 holds b0 b1 g0 g1 r0 r1 a0 a1.
KELVO_INLINE Channels8 Planes(__m128i q01, __m128i q23, __m128i q45, __m128i q67) {
  const __m128i bg03 = _mm_unpacklo_epi32(q01, q23), ra03 = _mm_unpackhi_epi32(q01, q23);
  const __m128i bg47 = _mm_unpacklo_epi32(q45, q67), ra47 = _mm_unpackhi_epi32(q45, q67);
  return {_mm_unpacklo_epi64(bg03, bg47), _mm_unpackhi_epi64(bg03, bg47), _mm_unpacklo_epi64(ra03, ra47)};
}

// Eight texels of the 16-bit-lane copy (channels as 2 c + 1) turned from
// one texel a register into one channel a register.
KELVO_INLINE Channels8 GatherLanes(const uint64_t* lanes, const uint32_t index[kGroup]) {
  auto at = [lanes](uint32_t i) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&lanes[i])); };
  return Planes(_mm_unpacklo_epi16(at(index[0]), at(index[1])), _mm_unpacklo_epi16(at(index[2]), at(index[3])),
                _mm_unpacklo_epi16(at(index[4]), at(index[5])), _mm_unpacklo_epi16(at(index[6]), at(index[7])));
}

// One channel of eight texel pairs, the pairs of pixels 0..3 (`lo`) and
// 4..7 (`hi`), each pair its left and right texel side by side.
struct PairRamp {
  __m128i lo, hi;
};
struct PairChannels8 {
  PairRamp b, g, r;
};

// Eight entries of DeviceTexture::pairLanes, turned from one pair a
// register into one channel's pairs a register. The entries are addressed
// by index: byte offsets worked out beforehand save a shift a load, but made
// the AVX-512 fills about a sixth slower.
KELVO_INLINE PairChannels8 GatherPairs(const DeviceTexture::PairLanes* pairs, const uint32_t index[kGroup]) {
  auto at = [pairs](uint32_t i)
                KELVO_INLINE_LAMBDA { return _mm_load_si128(reinterpret_cast<const __m128i*>(pairs[i].lanes)); };
  // Four pixels' pairs: b0 b1 g0 g1 and r0 r1 a0 a1 from two, then by channel.
  auto four = [&](int first, __m128i* b, __m128i* g, __m128i* r) KELVO_INLINE_LAMBDA {
    const __m128i p0 = at(index[first]), p1 = at(index[first + 1]);
    const __m128i p2 = at(index[first + 2]), p3 = at(index[first + 3]);
    const __m128i bg01 = _mm_unpacklo_epi32(p0, p1), ra01 = _mm_unpackhi_epi32(p0, p1);
    const __m128i bg23 = _mm_unpacklo_epi32(p2, p3), ra23 = _mm_unpackhi_epi32(p2, p3);
    *b = _mm_unpacklo_epi64(bg01, bg23);
    *g = _mm_unpackhi_epi64(bg01, bg23);
    *r = _mm_unpacklo_epi64(ra01, ra23);
  };
  PairChannels8 c;
  four(0, &c.b.lo, &c.g.lo, &c.r.lo);
  four(4, &c.b.hi, &c.g.hi, &c.r.hi);
  return c;
}

// The byte at `Shift` of eight texels (in `lo` and `hi`) as 2 c + 1.
template <int Shift>
KELVO_INLINE __m128i TexelChannel(__m128i lo, __m128i hi) {
  const __m128i byte = _mm_set1_epi32(0xFF);
  const __m128i c = _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(lo, Shift), byte),
                                    _mm_and_si128(_mm_srli_epi32(hi, Shift), byte));
  return _mm_or_si128(_mm_slli_epi16(c, 1), _mm_set1_epi16(1));
}

// Eight 0xAARRGGBB texels as colour channels holding 2 c + 1.
KELVO_INLINE Channels8 SplitTexels(const uint32_t texels[kGroup]) {
  const __m128i lo = _mm_load_si128(reinterpret_cast<const __m128i*>(texels));
  const __m128i hi = _mm_load_si128(reinterpret_cast<const __m128i*>(texels + 4));
  return {TexelChannel<0>(lo, hi), TexelChannel<8>(lo, hi), TexelChannel<16>(lo, hi)};
}

// a + (b - a) w / 64 in every lane, floored as the one-pixel bilinear blend
// does it, from `weight512` = 512 w: the high half of 2 (b - a) x 512 w is
// (b - a) w / 64 floored, with no shift.
KELVO_INLINE __m128i Lerp16(__m128i a, __m128i b, __m128i weight512) {
  const __m128i difference = _mm_sub_epi16(b, a);
  return _mm_add_epi16(a, _mm_mulhi_epi16(_mm_add_epi16(difference, difference), weight512));
}

// The 6-bit bilinear weights of eight 16.16 texel coordinates (`lo` and
// `hi`), the top six of their eight fraction bits, shifted left by `Up`
// (at most 9) as they are taken out, in 16-bit lanes.
template <int Up>
KELVO_INLINE __m128i BilinearWeights(__m128i lo, __m128i hi) {
  static_assert(Up >= 0 && Up <= 9);
  const __m128i mask = _mm_set1_epi32(63 << Up);
  return _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(lo, 10 - Up), mask),
                         _mm_and_si128(_mm_srli_epi32(hi, 10 - Up), mask));
}

// Texel addresses of a group, from 16.16 texel coordinates.
struct TexelAddressing {
  __m128i wmask, hmask, shift;

  explicit TexelAddressing(const DeviceTexture& tex)
      : wmask(_mm_set1_epi32(tex.width - 1)),
        hmask(_mm_set1_epi32(tex.height - 1)),
        shift(_mm_cvtsi32_si128(tex.widthShift)) {}

  KELVO_INLINE __m128i Column(__m128i s) const { return _mm_and_si128(_mm_srli_epi32(s, 16), wmask); }
  KELVO_INLINE __m128i Row(__m128i t) const { return _mm_and_si128(_mm_srli_epi32(t, 16), hmask); }
  KELVO_INLINE __m128i Index(__m128i column, __m128i row) const {
    return _mm_or_si128(_mm_sll_epi32(row, shift), column);
  }
};

KELVO_INLINE void StoreIndices(uint32_t* out, __m128i lo, __m128i hi) {
  _mm_store_si128(reinterpret_cast<__m128i*>(out), lo);
  _mm_store_si128(reinterpret_cast<__m128i*>(out + 4), hi);
}

// A texture and its addressing constants, fixed along a span.
struct GroupTexture {
  const DeviceTexture& tex;
  TexelAddressing address;

  explicit GroupTexture(const DeviceTexture& texture) : tex(texture), address(texture) {}
};

// The texels of a group (channels of 2 c + 1) and which of them are keyed
// (0xFFFF lanes).
template <int Tex>
KELVO_INLINE Channels8 GroupTexels(const GroupTexture& texture, const Ramp8& s, const Ramp8& t, __m128i* keyed) {
  const DeviceTexture& tex = texture.tex;
  const TexelAddressing& address = texture.address;
  if constexpr (Tex == kNearest) {
    alignas(16) uint32_t index[kGroup];
    StoreIndices(index, address.Index(address.Column(s.lo), address.Row(t.lo)),
                 address.Index(address.Column(s.hi), address.Row(t.hi)));
    return GatherLanes(tex.lanes.data(), index);
  } else if constexpr (Tex == kBilinear) {
    const __m128i half = _mm_set1_epi32(0x8000);
    const __m128i s0lo = _mm_sub_epi32(s.lo, half), s0hi = _mm_sub_epi32(s.hi, half);
    const __m128i t0lo = _mm_sub_epi32(t.lo, half), t0hi = _mm_sub_epi32(t.hi, half);
    alignas(16) uint32_t index[kGroup];
    StoreIndices(index, address.Index(address.Column(s0lo), address.Row(t0lo)),
                 address.Index(address.Column(s0hi), address.Row(t0hi)));
    // Each pixel's upper texel pair, and the lower pair a row further.
    const PairChannels8 upper = GatherPairs(tex.pairLanes.data(), index);
    const PairChannels8 lower = GatherPairs(tex.pairLanes.data() + tex.width, index);
    const __m128i wx = BilinearWeights<0>(s0lo, s0hi);
    const __m128i wy512 = BilinearWeights<9>(t0lo, t0hi);
    // Down the columns first, each pixel's weight for both texels of its
    // pair; then across, left x (64 - wx) + right x wx in one multiply-add.
    const __m128i wyLo = _mm_unpacklo_epi16(wy512, wy512), wyHi = _mm_unpackhi_epi16(wy512, wy512);
    const __m128i wxLeft = _mm_sub_epi16(_mm_set1_epi16(64), wx);
    const __m128i wxLo = _mm_unpacklo_epi16(wxLeft, wx), wxHi = _mm_unpackhi_epi16(wxLeft, wx);
    auto blend = [&](PairRamp PairChannels8::*c) KELVO_INLINE_LAMBDA {
      const __m128i lo = _mm_madd_epi16(Lerp16((upper.*c).lo, (lower.*c).lo, wyLo), wxLo);
      const __m128i hi = _mm_madd_epi16(Lerp16((upper.*c).hi, (lower.*c).hi, wyHi), wxHi);
      return _mm_packs_epi32(_mm_srai_epi32(lo, 6), _mm_srai_epi32(hi, 6));
    };
    return {blend(&PairChannels8::b), blend(&PairChannels8::g), blend(&PairChannels8::r)};
  } else {
    // Keyed textures take the one-pixel sampler lane by lane.
    alignas(16) uint32_t sv[kGroup], tv[kGroup], texels[kGroup];
    alignas(16) uint16_t keys[kGroup];
    StoreIndices(sv, s.lo, s.hi);
    StoreIndices(tv, t.lo, t.hi);
    for (int i = 0; i < kGroup; ++i) {
      bool key = false;
      texels[i] = Sample<Tex>(tex, sv[i], tv[i], &key);
      keys[i] = key ? 0xFFFF : 0;
    }
    *keyed = _mm_load_si128(reinterpret_cast<const __m128i*>(keys));
    return SplitTexels(texels);
  }
}

// The first of a span's values as the fill routines step them.
struct SpanStart {
  int x0, x1;
  int rowEnd;  // pixels of the rows: colour and depth rows hold at least these
  uint16_t* color;
  uint16_t* depth;
  uint32_t z, zStep;
  __m128i shade;  // blue, green, red, fog in 16.16
  uint32_t alpha, alphaStep;
  float fx0, fy;  // the first pixel centre relative to the first vertex
};

template <int Tex, bool Fog, int Z>
struct Group {
  static constexpr bool kKeyed = Tex == kNearestKeyed || Tex == kBilinearKeyed;

  // The depth test of `count` (1..8) pixels from x with depths `z` (as
  // GroupValues holds them): 0xFFFF in the lanes of the pixels that pass,
  // with the depths as 16-bit values less 0x8000 and the depths the buffer
  // holds (pixels up to the group's end where the row has them).
  static KELVO_INLINE __m128i DepthTest(const SpanStart& span, int x, int count, const Ramp8& z, __m128i* zBiased,
                                        __m128i* oldDepth) {
    const __m128i valid = ValidLanes(count);
    // Depths biased by 0x8000 so that a signed compare orders them unsigned.
    *zBiased = z.Signed16<16>();
    *oldDepth = LoadPixels(span.depth + x, std::min(kGroup, span.rowEnd - x));
    return _mm_andnot_si128(_mm_cmpgt_epi16(*zBiased, _mm_xor_si128(*oldDepth, DepthBias16())), valid);
  }

  // Whether any of `count` (1..8) pixels from x passes the depth test.
  static KELVO_INLINE bool AnyPasses(const SpanStart& span, int x, int count, const Ramp8& z) {
    __m128i zBiased, oldDepth;
    return _mm_movemask_epi8(DepthTest(span, x, count, z, &zBiased, &oldDepth)) != 0;
  }

  // Draws `count` (1..8) pixels from x of the span's row. The pixels after
  // them up to the group's end are read and written back unchanged where
  // the row holds them, so that whole groups move in one load and store.
  static KELVO_INLINE void Draw(const SpanConstants& k, const GroupTexture* texture, const SpanStart& span, int x,
                                int count, const GroupValues& values, const GroupSteps& steps) {
    const int reach = std::min(kGroup, span.rowEnd - x);
    uint16_t* const color = span.color + x;
    uint16_t* const depth = Z != kZOff ? span.depth + x : nullptr;
    __m128i zBiased = _mm_setzero_si128(), oldDepth = _mm_setzero_si128(), pass = ValidLanes(count);
    if constexpr (Z == kZLessEqualWrite) {
      pass = DepthTest(span, x, count, values.z, &zBiased, &oldDepth);
      if (_mm_movemask_epi8(pass) == 0) return;
    }

    const __m128i zero = _mm_setzero_si128();
    // Levels 0..32767 for 0..256 (colour) or 0..1 (fog): the first pixel's,
    // exact, plus each pixel's offset, saturated.
    // Each first level twice in a 32-bit lane: b b g g r r f f.
    const __m128i firstLevels = _mm_packs_epi32(_mm_srai_epi32(values.shade, 9), zero);
    const __m128i doubled = _mm_unpacklo_epi16(firstLevels, firstLevels);
    const __m128i levels[4] = {_mm_shuffle_epi32(doubled, _MM_SHUFFLE(0, 0, 0, 0)),
                               _mm_shuffle_epi32(doubled, _MM_SHUFFLE(1, 1, 1, 1)),
                               _mm_shuffle_epi32(doubled, _MM_SHUFFLE(2, 2, 2, 2)),
                               _mm_shuffle_epi32(doubled, _MM_SHUFFLE(3, 3, 3, 3))};
    auto level = [&](int c) KELVO_INLINE_LAMBDA {
      return _mm_max_epi16(_mm_adds_epi16(levels[c], steps.levelOffsets[c]), zero);
    };
    __m128i b = level(0), g = level(1), r = level(2);
    __m128i write = pass;
    if constexpr (Tex == kNoTexture) {
      b = _mm_srli_epi16(b, 7);
      g = _mm_srli_epi16(g, 7);
      r = _mm_srli_epi16(r, 7);
    } else {
      __m128i keyed = zero;
      const Channels8 texel = GroupTexels<Tex>(*texture, values.s, values.t, &keyed);
      // (2t + 1) x m / 65536 = t x c / 256, rounded.
      b = _mm_mulhi_epu16(texel.b, b);
      g = _mm_mulhi_epu16(texel.g, g);
      r = _mm_mulhi_epu16(texel.r, r);
      if constexpr (kKeyed) write = _mm_andnot_si128(keyed, pass);
    }
    if constexpr (Fog) {
      // fog colour + (colour - fog colour) x f, the product floored as the
      // one-pixel path floors it: (2 d f) / 65536 = ((128 d f) / 65536) / 64.
      // With f below 32768 the floor of a negative product is never below
      // d, so the result never falls below the colour, nor below 0.
      const __m128i f = level(3);
      auto fog = [&](__m128i c, __m128i fogColor) KELVO_INLINE_LAMBDA {
        const __m128i difference = _mm_sub_epi16(c, fogColor);
        return _mm_add_epi16(fogColor, _mm_mulhi_epi16(_mm_add_epi16(difference, difference), f));
      };
      b = fog(b, k.fogB);
      g = fog(g, k.fogG);
      r = fog(r, k.fogR);
    }
    // Round to 5, 6 and 5 bits, (c levels + 128) / 256, and shift into
    // place: red and green keep the rounded value's upper byte where it is
    // and move it once.
    const __m128i round = _mm_set1_epi16(128), upperByte = _mm_set1_epi16(int16_t(0xFF00));
    auto scaled = [&](__m128i c, int16_t levels)
                      KELVO_INLINE_LAMBDA { return _mm_add_epi16(_mm_mullo_epi16(c, _mm_set1_epi16(levels)), round); };
    const __m128i red = _mm_slli_epi16(_mm_and_si128(scaled(r, 31), upperByte), 3);
    const __m128i green = _mm_srli_epi16(_mm_and_si128(scaled(g, 63), upperByte), 3);
    const __m128i pixels = _mm_or_si128(_mm_or_si128(red, green), _mm_srli_epi16(scaled(b, 31), 8));

    // A group whose eight pixels are all written needs none of the old ones.
    if (reach == kGroup && _mm_movemask_epi8(write) == 0xFFFF) {
      StorePixels(color, pixels, kGroup);
    } else {
      StorePixels(color, Select(write, pixels, LoadPixels(color, reach)), reach);
    }
    if constexpr (Z == kZLessEqualWrite) {
      StorePixels(depth, Select(write, _mm_xor_si128(zBiased, DepthBias16()), oldDepth), reach);
    }
  }
};

}  // namespace platform::d3d::fill
