/*
 * Answers the ordnance objects' lookups from constant tables: a kind gives its damage, radius, hit
 * test and lifetime, and a kind with a surface gives a range of animation frames. The frame ages
 * sit in one array, built at compile time and indexed by frame number. An impact is played by
 * taking a range and stepping through it until a frame's age lies beyond the object's own, so ages
 * must rise within a range. Unknown kinds and frame numbers yield null, an empty range or 0.
 */
#include "sim/ordnance/ordnance_kinds.h"

#include <array>

#include "sim/plane/plane_object.h"

namespace {

struct KindRow {
  int32_t kind;
  OrdnanceKindInfo info;
};

// Each row gives damage, radius, hit test and lifetime, in that order. A new kind also needs its
// case in ImpactFramesOf, or its impact has no frames.
constexpr KindRow kKinds[] = {
    {kOrdnanceBullet, {2, 5, OrdnanceHitTest::kPath, 6}},
    {kOrdnanceAIBullet, {2, 5, OrdnanceHitTest::kPath, 6}},
    {kOrdnanceShell, {5, 5, OrdnanceHitTest::kPath, 6}},
    {kOrdnanceAIShell, {5, 5, OrdnanceHitTest::kPath, 6}},
    {kOrdnanceRocket, {125, 100, OrdnanceHitTest::kBlast, 20}},
    {kOrdnanceNapalm, {500, 150, OrdnanceHitTest::kBlast, 30}},
    {kOrdnanceDropTank, {0, 0, OrdnanceHitTest::kNone, 20}},
    {kOrdnanceBomb, {500, 150, OrdnanceHitTest::kBlast, 30}},
    {kOrdnanceBurst, {2, 300, OrdnanceHitTest::kBurst, 0}},
    {kOrdnanceFireEffect, {0, 0, OrdnanceHitTest::kNone, 0}},
};

// Fills frames first, first + 1, ... with the ages given.
template <size_t N>
constexpr void Ages(std::array<float, kNumOrdnanceFrames>& table, int32_t first, const float (&ages)[N]) {
  // Runs during compilation, so a list reaching past frame 216 stops the build.
  for (size_t i = 0; i < N; ++i) table[size_t(first) + i] = ages[i];
}

// Fills frames first .. last with ages from `from` in steps of `step`.
constexpr void Steps(std::array<float, kNumOrdnanceFrames>& table, int32_t first, int32_t last, float from,
                     float step) {
  // Both ends are filled: frames 27 to 39 from 0.5 in steps of 0.25 end with frame 39 at 3.5 s.
  for (int32_t frame = first; frame <= last; ++frame) table[size_t(frame)] = from + step * float(frame - first);
}

constexpr std::array<float, kNumOrdnanceFrames> BuildFrameTimes() {
  // Frames not filled below keep age 0.
  std::array<float, kNumOrdnanceFrames> t{};
  constexpr float kSmallImpact[] = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 1.0f, 1.25f};
  Ages(t, 1, kSmallImpact);
  Ages(t, 9, kSmallImpact);
  Steps(t, 17, 19, 0.125f, 0.125f);
  Ages(t, 22, {0.25f, 0.5f, 1.0f});
  Ages(t, 25, {0.125f, 0.25f});
  Steps(t, 27, 39, 0.5f, 0.25f);
  Steps(t, 81, 112, 0.125f, 0.125f);
  Ages(t, 121, {0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f});
  Steps(t, 141, 148, 0.125f, 0.125f);
  Ages(t, 149, {1.25f, 1.5f, 1.75f});
  Steps(t, 152, 161, 2.0f, 0.125f);
  Ages(t, 162, {3.25f, 3.5f, 3.75f});
  Ages(t, 181, {0.125f, 0.25f, 0.5f, 0.75f, 1.25f, 1.75f, 2.0f, 2.25f});
  Steps(t, 201, 208, 0.125f, 0.125f);
  // The last age falls on frame 216, the end of the table, and holds that frame of the burst from
  // 2.5 s to 10 s.
  Ages(t, 209, {1.125f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 10.0f});
  return t;
}

constexpr std::array<float, kNumOrdnanceFrames> kFrameTimes = BuildFrameTimes();

bool IsRound(int32_t kind) {
  return kind == kOrdnanceBullet || kind == kOrdnanceShell || kind == kOrdnanceAIBullet || kind == kOrdnanceAIShell;
}

}  // namespace

// The pointer refers to static data, so callers may keep it and must not free it. It is null for a
// kind without a row.
const OrdnanceKindInfo* FindOrdnanceKind(int32_t kind) {
  for (const KindRow& row : kKinds) {
    if (row.kind == kind) return &row.info;
  }
  return nullptr;
}

// Only rounds have frames of their own for hitting an object; the other kinds treat kObject like
// land.
ImpactFrames ImpactFramesOf(int32_t kind, ImpactSurface surface) {
  const bool water = surface == ImpactSurface::kWater;
  if (IsRound(kind)) {
    if (surface == ImpactSurface::kObject) return {17, 20};
    return water ? ImpactFrames{9, 16} : ImpactFrames{1, 9};
  }
  switch (kind) {
    case kOrdnanceRocket: return water ? ImpactFrames{121, 129} : ImpactFrames{25, 39};
    case kOrdnanceNapalm: return {141, 165};
    // Borrows the first three frames of a round's land impact, 0.375 s in all.
    case kOrdnanceDropTank: return {1, 4};
    case kOrdnanceBomb: return water ? ImpactFrames{181, 189} : ImpactFrames{81, 112};
    case kOrdnanceBurst: return {201, 217};
    case kOrdnanceFireEffect: return {25, 40};
    // With first equal to end, AdvanceImpactFrames asks for deletion at once.
    default: return {0, 0};
  }
}

float OrdnanceFrameTime(int32_t frame) {
  return frame >= 0 && frame < kNumOrdnanceFrames ? kFrameTimes[size_t(frame)] : 0.0f;
}

// The ordnance's density table is the aircraft's, read over the same range.
float OrdnanceAirDensity(float altitude) { return CPlaneObject::AirDensity(altitude); }
