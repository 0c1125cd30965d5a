#include "platform/d3d/rasterizer.h"

#include <algorithm>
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

template <int Tex, int Fog, int Blend, int Z>
constexpr void Enter(FillTable& table) {
  table.entries[Tex][Fog][Blend][Z] = &FillTriangle<Tex, Fog != 0, Blend, Z>;
}

template <int Index>
constexpr void EnterIndex(FillTable& table) {
  constexpr int z = Index % kZModes;
  constexpr int blend = Index / kZModes % kBlendModes;
  constexpr int fog = Index / (kZModes * kBlendModes) % kFogModes;
  constexpr int tex = Index / (kZModes * kBlendModes * kFogModes);
  Enter<tex, fog, blend, z>(table);
}

template <std::size_t... Indices>
constexpr FillTable MakeTable(std::index_sequence<Indices...>) {
  FillTable table{};
  (EnterIndex<int(Indices)>(table), ...);
  return table;
}

constexpr FillTable kFills = MakeTable(std::make_index_sequence<kTexModes * kFogModes * kBlendModes * kZModes>());

int TexModeOf(const PixelState& s) {
  if (!s.texture) return kNoTexture;
  // Colour keys take effect while blending is enabled.
  bool keyed = s.texture->hasColorKey && s.blend;
  if (s.bilinear) return keyed ? kBilinearKeyed : kBilinear;
  return keyed ? kNearestKeyed : kNearest;
}

bool AlphaTestActive(const PixelState& s) { return s.alphaTest && s.alphaFunc != kCmpAlways; }

int BlendModeOf(const PixelState& s) {
  if (AlphaTestActive(s)) return kGenericBlend;
  if (!s.blend) return kOpaque;
  if (s.srcBlend == kBlendOne && s.destBlend == kBlendZero) return kOpaque;
  bool alphaBlend = (s.srcBlend == kBlendSrcAlpha && s.destBlend == kBlendInvSrcAlpha) ||
                    s.srcBlend == kBlendBothSrcAlpha || s.destBlend == kBlendBothSrcAlpha;
  return alphaBlend ? kAlphaBlend : kGenericBlend;
}

int ZModeOf(const PixelState& s, bool hasDepth) {
  if (!s.zTest || !hasDepth) return kZOff;
  if (s.zFunc == kCmpLessEqual && s.zWrite) return kZLessEqualWrite;
  return kZGeneric;
}

}  // namespace

Rasterizer::Rasterizer() { SetState(PixelState{}); }

void Rasterizer::SetTarget(const RasterTarget& target) {
  target_ = target;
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
  SetState(state_);
}

void Rasterizer::SetState(const PixelState& state) {
  state_ = state;
  if (AlphaTestActive(state)) {
    for (int alpha = 0; alpha < 256; ++alpha) alphaPass[alpha] = fill::Compare(state.alphaFunc, alpha, state.alphaRef);
    alphaTableAllPass_ = false;
  } else if (!alphaTableAllPass_) {
    std::fill(std::begin(alphaPass), std::end(alphaPass), uint8_t(1));
    alphaTableAllPass_ = true;
  }
  bool hasDepth = target_.depth.bits != nullptr;
  fill_ = kFills.entries[TexModeOf(state)][state.fog ? 1 : 0][BlendModeOf(state)][ZModeOf(state, hasDepth)];
}

}  // namespace platform::d3d
