/*
 * Selects the fill routine that DrawTriangle calls. Tables of function pointers for the
 * combinations of texture, fog, blend and Z mode are built at compile time, and SetState reduces
 * the pixel state to four indices into one of them. SetTarget and UseInstructions go back through
 * SetState, because the choice also depends on whether there is a depth buffer and on the
 * instruction set.
 */
#include "platform/d3d/rasterizer.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "platform/d3d/rasterizer_fill.h"

namespace platform::d3d {
namespace {

using namespace fill;

constexpr int kTexModes = 5, kFogModes = 2, kBlendModes = 3, kZModes = 3;

// Every fill routine, indexed [tex][fog][blend][z].
struct FillTable {
  FillFunction entries[kTexModes][kFogModes][kBlendModes][kZModes];
};

// Combinations not drawn by groups get the baseline routine even in the wide table, so no entry is
// left null.
template <bool Wide, int Tex, int Fog, int Blend, int Z>
constexpr void Enter(FillTable& table) {
#if defined(KELVO_RASTERIZER_AVX512)
  if constexpr (Wide && kByGroups<Blend, Z>) {
    table.entries[Tex][Fog][Blend][Z] = &FillTriangleAvx512<Tex, Fog != 0, Blend, Z>;
    return;
  }
#endif
  table.entries[Tex][Fog][Blend][Z] = &FillTriangle<Tex, Fog != 0, Blend, Z>;
}

// Splits a flat index into the four modes, with z running fastest. Index 50 gives z 50 % 3 = 2,
// blend 16 % 3 = 1, fog 5 % 2 = 1 and tex 50 / 18 = 2.
template <bool Wide, int Index>
constexpr void EnterIndex(FillTable& table) {
  constexpr int z = Index % kZModes;
  constexpr int blend = Index / kZModes % kBlendModes;
  constexpr int fog = Index / (kZModes * kBlendModes) % kFogModes;
  constexpr int tex = Index / (kZModes * kBlendModes * kFogModes);
  Enter<Wide, tex, fog, blend, z>(table);
}

template <bool Wide, std::size_t... Indices>
constexpr FillTable MakeTable(std::index_sequence<Indices...>) {
  FillTable table{};
  (EnterIndex<Wide, int(Indices)>(table), ...);
  return table;
}

constexpr auto kAllModes = std::make_index_sequence<kTexModes * kFogModes * kBlendModes * kZModes>();
constexpr FillTable kFills = MakeTable<false>(kAllModes);

#if defined(KELVO_RASTERIZER_AVX512)
constexpr FillTable kAvx512Fills = MakeTable<true>(kAllModes);
#endif

const FillTable& Fills(RasterInstructions instructions) {
#if defined(KELVO_RASTERIZER_AVX512)
  if (instructions == RasterInstructions::kAvx512) return kAvx512Fills;
#endif
  return kFills;
}

int TexModeOf(const PixelState& s) {
  if (!s.texture) return kNoTexture;
  // Colour keys take effect while blending is enabled.
  bool keyed = s.texture->hasColorKey && s.blend;
  if (s.bilinear) return keyed ? kBilinearKeyed : kBilinear;
  return keyed ? kNearestKeyed : kNearest;
}

bool AlphaTestActive(const PixelState& s) { return s.alphaTest && s.alphaFunc != kCmpAlways; }

// The alpha test comes first because only the generic path reads alphaPass, so a tested triangle
// goes there even with blending off. A blend of one and zero just replaces the target pixel and
// counts as opaque.
int BlendModeOf(const PixelState& s) {
  if (AlphaTestActive(s)) return kGenericBlend;
  if (!s.blend) return kOpaque;
  if (s.srcBlend == kBlendOne && s.destBlend == kBlendZero) return kOpaque;
  bool alphaBlend = (s.srcBlend == kBlendSrcAlpha && s.destBlend == kBlendInvSrcAlpha) ||
                    s.srcBlend == kBlendBothSrcAlpha || s.destBlend == kBlendBothSrcAlpha;
  return alphaBlend ? kAlphaBlend : kGenericBlend;
}

int ZModeOf(const PixelState& s, bool hasDepth) {
  // With the test off, depth is not written either, whatever zWrite says.
  if (!s.zTest || !hasDepth) return kZOff;
  if (s.zFunc == kCmpLessEqual && s.zWrite) return kZLessEqualWrite;
  return kZGeneric;
}

bool WritesDepthsFarther(const PixelState& s) { return s.zTest && s.zWrite && s.zFunc != kCmpLessEqual; }

}  // namespace

// Running SetState once gives fill_ and alphaPass their first values, as neither has an
// initialiser.
Rasterizer::Rasterizer() : instructions_(DefaultInstructions()) { SetState(PixelState{}); }

bool Rasterizer::Avx512Available() {
#if defined(KELVO_RASTERIZER_AVX512)
  static const bool available = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                                __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx2") &&
                                __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
  return available;
#else
  return false;
#endif
}

RasterInstructions Rasterizer::DefaultInstructions() {
  // Only the variable's presence counts, so setting it to 0 also selects the baseline. It is read
  // once per process.
  static const bool baseline = std::getenv("KELVO_RASTERIZER_BASELINE") != nullptr;
  return Avx512Available() && !baseline ? RasterInstructions::kAvx512 : RasterInstructions::kBaseline;
}

void Rasterizer::UseInstructions(RasterInstructions instructions) {
  instructions_ = Avx512Available() ? instructions : RasterInstructions::kBaseline;
  SetState(state_);
}

void Rasterizer::SetTarget(const RasterTarget& target) {
  target_ = target;
  // The fill routines clip triangles to the scissor, so it is cut to the area both buffers share.
  // A 640x480 colour buffer with a 512x512 depth buffer leaves at most 512x480.
  Rect& r = target_.scissor;
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, target_.color.width);
  r.bottom = std::min(r.bottom, target_.color.height);
  if (target_.depth.bits) {
    r.right = std::min(r.right, target_.depth.width);
    r.bottom = std::min(r.bottom, target_.depth.height);
  }
  if (!target_.color.bits) r.right = r.left;  // nothing to draw into
  depthBounds_.SetBuffer(target_.depth);
  SetState(state_);
}

// Both states are asked before the old one is replaced: triangles drawn under the old state may
// have left farther depths, and those under the new one may still do so.
void Rasterizer::SetState(const PixelState& state) {
  // Depths written by another function than less-or-equal may be farther.
  if (WritesDepthsFarther(state_) || WritesDepthsFarther(state)) depthBounds_.Forget();
  state_ = state;
  // While the test is on, the table is rebuilt at each call, since the function or reference may
  // have changed. Once it is off, the flag saves filling the table with ones again.
  if (AlphaTestActive(state)) {
    for (int alpha = 0; alpha < 256; ++alpha) alphaPass[alpha] = fill::Compare(state.alphaFunc, alpha, state.alphaRef);
    alphaTableAllPass_ = false;
  } else if (!alphaTableAllPass_) {
    std::fill(std::begin(alphaPass), std::end(alphaPass), uint8_t(1));
    alphaTableAllPass_ = true;
  }
  bool hasDepth = target_.depth.bits != nullptr;
  fill_ = Fills(instructions_).entries[TexModeOf(state)][state.fog ? 1 : 0][BlendModeOf(state)][ZModeOf(state, hasDepth)];
}

}  // namespace platform::d3d
