// The gunsight read as a player reads it: the cockpit frame of each type a
// player flies with a pipper is rendered in the sight mode a flight starts
// in, the pipper is found on screen by its look (a ring with a dot at its
// centre), and its centre is turned into a line of sight through the
// cockpit view's camera, projection and viewport. A target aircraft that
// keeps its place from the player, flying his speed and path, is put on
// that line 600, 800 and 1,000 ft ahead, the trigger is held for a second,
// and every round that strikes it counts as a hit. The player flies level
// under the altitude hold, at speeds and heights a fight is flown at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/aircraft_type_table.h"
#include "platform/d3d/d3d_device.h"
#include "platform/window/frame_capture.h"
#include "render/view/view_obj.h"
#include "sim/ordnance/ordnance_kinds.h"
#include "sim/ordnance/ordnance_obj.h"
#include "sim/plane/plane_object.h"
#include "tests/shell/test_flight_fixture.h"
#include "tools/writers/flight_fixture.h"

namespace {

using kelvo_test::TestFlightShell;

constexpr int32_t kPlayerSlot = 0, kTargetSlot = 4;
constexpr float kRanges[] = {600, 800, 1000};  // ft from the eye along the line of sight

struct SightCase {
  const char* name;
  AircraftTypeCode typeCode;
  double height;   // ft
  float speedMph;  // the mission's start speed
};

struct ScreenPoint {
  float x, y;  // pixels, from the frame's top-left corner
};

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Plus(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 Minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Times(const Vec3& a, float k) { return {a.x * k, a.y * k, a.z * k}; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 FromFloats(const float* v) { return {v[0], v[1], v[2]}; }
Vec3 Unit(const Vec3& v) { return Times(v, 1.0f / Vec3Length(v)); }

// The frame on screen now, 16-bit pixels row by row, as wide and high as the
// window's client area; empty when there is none of that size.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint16_t> pixels;
  uint16_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

Frame ShownFrame(int width, int height) {
  Frame frame{width, height, std::vector<uint16_t>(size_t(width) * size_t(height))};
  if (!platform::CopyShownFrame(platform::PackedPixels16(frame.pixels.data(), width, height))) frame.pixels.clear();
  return frame;
}

// The pipper by its look: a solid 3 x 3 dot with a gap round it and a ring
// of the dot's colour at one distance left and right and one distance above
// and below. Its centre is the middle of the dot's centre pixel; nullopt
// unless exactly one such dot is on screen.
std::optional<ScreenPoint> FindPipper(const Frame& frame) {
  constexpr int kGap = 2, kNearestRing = 8, kFarthestRing = 40;
  if (frame.pixels.empty()) return std::nullopt;
  const auto at = [&frame](int x, int y) { return frame.At(x, y); };
  // Steps from the dot's centre toward (dx, dy) to the first pixel of the
  // colour past the gap; 0 when there is none within reach.
  const auto ringDistance = [&](int x, int y, int dx, int dy, uint16_t colour) {
    for (int d = kGap; d <= kFarthestRing; ++d) {
      const int px = x + d * dx, py = y + d * dy;
      if (px < 0 || py < 0 || px >= frame.width || py >= frame.height) return 0;
      if (at(px, py) == colour) return d >= kNearestRing ? d : 0;
    }
    return 0;
  };
  std::vector<ScreenPoint> found;
  for (int y = 1; y + 1 < frame.height; ++y) {
    for (int x = 1; x + 1 < frame.width; ++x) {
      const uint16_t colour = at(x, y);
      bool solid = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) solid = solid && at(x + dx, y + dy) == colour;
      if (!solid) continue;
      const int left = ringDistance(x, y, -1, 0, colour), right = ringDistance(x, y, 1, 0, colour);
      const int up = ringDistance(x, y, 0, -1, colour), down = ringDistance(x, y, 0, 1, colour);
      if (!left || !right || !up || !down || std::abs(left - right) > 1 || std::abs(up - down) > 1) continue;
      found.push_back({float(x) + 0.5f, float(y) + 0.5f});
    }
  }
  if (found.size() != 1) return std::nullopt;
  return found.front();
}

class SightHitsTest : public TestFlightShell, public ::testing::WithParamInterface<SightCase> {
 protected:
  static constexpr int kPassesPerSecond = 1000 / int(kFrameMs) + 1;
  static constexpr int kBurstPasses = kPassesPerSecond, kRoundsFlightPasses = 2 * kPassesPerSecond;

  // The player alone with the target over the sea, level at the case's
  // height and speed; the target carries no ammunition, so nothing fires
  // back.
  static CMissionFile Mission(const SightCase& c) {
    CMissionFile mission = writers::SeaTestMission();
    for (int32_t slot = 1; slot < kNumMissionSlots; ++slot) {
      if (slot != kTargetSlot) mission.Slots[slot].Controller = -1;
    }
    MsnSlot& player = mission.Slots[kPlayerSlot];
    player.TypeCode = c.typeCode;
    player.Z = -c.height;
    player.Pitch = 0;
    player.Speed = c.speedMph;
    for (MsnNavPoint& nav : player.NavPoint) nav.Z = float(player.Z);
    MsnSlot& target = mission.Slots[kTargetSlot];
    target.TypeCode = kIL10TypeCode;
    target.Ammo = 0;
    target.Z = player.Z - 2000;
    return mission;
  }

  // The line of sight through a screen point in world axes, from the
  // camera, the view's projection and the viewport of the frame on screen.
  static Vec3 LineOfSight(const CWorld& world, const ScreenPoint& p) {
    const auto* device = static_cast<platform::d3d::Device*>(GetGame()->pViewport);
    const auto* view = static_cast<CViewObj*>(GetGame()->FindProcess(VIEW_PROCESS_ID));
    const platform::d3d::ViewportDesc& vp = device->GetViewport();
    const float centreX = float(vp.x) + 0.5f * float(vp.width), centreY = float(vp.y) + 0.5f * float(vp.height);
    const float right = (p.x - centreX) / (vp.scaleX * view->Projection.m[0][0]);
    const float up = (centreY - p.y) / (vp.scaleY * view->Projection.m[1][1]);
    const Vec3 f = FromFloats(world.CameraForward()), r = FromFloats(world.CameraRight());
    return Unit(Plus(f, Plus(Times(r, right), Times(Cross(r, f), up))));
  }

  // Flies the target in formation with the player: it keeps its place
  // from him and his velocity, wings level on his heading.
  static void FlyTarget(CPlaneObject& target, const CPlaneObject& player, const Vec3& offset) {
    const Vec3 at = Plus(player.vPosition, offset);
    target.vPosition = at;
    target.vPositionD[0] = at.x;
    target.vPositionD[1] = at.y;
    target.vPositionD[2] = at.z;
    target.vVelocity = player.vVelocity;
    target.SetOrientation(0, 0, std::atan2(player.vVelocity.y, player.vVelocity.x));
  }

  struct Burst {
    int fired = 0, hits = 0;
  };

  // Holds the target on its place from the player while the trigger is
  // held for a second and the burst's rounds fly on for two more; a round
  // hits when it stops flying by the target (a hit round stays within 10 ft
  // of what it struck). Rounds of an earlier burst are not counted.
  Burst FireAt(CWorld& world, CPlaneObject& player, CPlaneObject& target, const Vec3& offset) {
    constexpr float kStuckDistance = 15;
    constexpr float kNewRoundAge = 0.05f;  // s: a round first seen this young left the gun this pass
    Burst burst;
    std::set<const COrdnanceObj*> flying;
    for (int pass = 0; pass < kBurstPasses + kRoundsFlightPasses; ++pass) {
      FlyTarget(target, player, offset);
      if (RunPasses(1) != 1) break;
      std::set<const COrdnanceObj*> stillFlying;
      for (auto* node = world.Objects.pHead; node; node = node->pNext) {
        if (node->pItem->nKind != kKindOrdnance) continue;
        const auto* round = static_cast<const COrdnanceObj*>(node->pItem);
        if (round->Owner != player.nPlaneId || (round->Kind != kOrdnanceBullet && round->Kind != kOrdnanceShell)) {
          continue;
        }
        const bool ours = flying.count(round) != 0;
        if (!round->bKeyframed && (ours || round->fAge < kNewRoundAge)) {
          if (!ours) ++burst.fired;
          stillFlying.insert(round);
        } else if (ours && Vec3Length(Minus(round->vPosition, target.vPosition)) < kStuckDistance) {
          ++burst.hits;
        }
      }
      flying = std::move(stillFlying);
    }
    return burst;
  }
};

// The pipper is found on screen, and at each range every round of a
// second's burst but one strikes the target its centre covers.
TEST_P(SightHitsTest, RoundsStrikeATargetUnderThePipper) {
  const SightCase& c = GetParam();
  constexpr int kSettle = 8 * kPassesPerSecond;  // under the altitude hold
  std::string script = "20 key A down\n26 key A up\n";
  for (size_t i = 0; i < std::size(kRanges); ++i) {
    const int start = kSettle + 1 + int(i) * (kBurstPasses + kRoundsFlightPasses);
    script += std::to_string(start) + " key SPACE down\n" + std::to_string(start + kBurstPasses) + " key SPACE up\n";
  }
  StartTestFlight(Mission(c), script.c_str());
  if (HasFatalFailure()) return;
  auto* world = static_cast<CWorld*>(GetGame()->FindProcess(WORLD_PROCESS_ID));
  CPlaneObject* player = PlaneInSlot(kPlayerSlot);
  CPlaneObject* target = PlaneInSlot(kTargetSlot);
  ASSERT_NE(world, nullptr);
  ASSERT_NE(player, nullptr);
  ASSERT_NE(target, nullptr);
  ASSERT_EQ(player->nAircraftType, c.typeCode);
  // A target that never goes down: each range counts every round, none
  // lost to a crew bailing out of a downed one.
  target->fStrength = 1e9f;
  ASSERT_EQ(RunPasses(kSettle - kPassesToBuild), kSettle - kPassesToBuild);

  for (float range : kRanges) {
    const std::optional<ScreenPoint> pipper = FindPipper(ShownFrame(GetGame()->ClientWidth, GetGame()->ClientHeight));
    ASSERT_TRUE(pipper.has_value()) << c.name << ": one pipper on the cockpit frame";
    const Vec3 sight = LineOfSight(*world, *pipper);
    const Vec3 offset = Minus(Plus(FromFloats(world->CameraPosition()), Times(sight, range)), player->vPosition);
    // Where a target at the player's own height shows: degrees above the
    // pipper's centre.
    const Vec3 up = Cross(FromFloats(world->CameraRight()), FromFloats(world->CameraForward()));
    const float ownHeight = std::asin(Dot(Unit(player->vVelocity), up)) - std::asin(Dot(sight, up));
    const float speed = Vec3Length(player->vVelocity);
    const Burst burst = FireAt(*world, *player, *target, offset);
    std::printf("%s, %.0f ft/s, %.0f ft ahead: %d hits of %d rounds (pipper at %.1f, %.1f; own height %.1f deg above it)\n",
                c.name, double(speed), double(range), burst.hits, burst.fired, double(pipper->x), double(pipper->y),
                double(ownHeight * 57.29578f));
    EXPECT_GE(burst.fired, 6) << c.name << ": a second's rounds";
    EXPECT_LE(burst.fired, 12) << c.name << ": a second's rounds";
    EXPECT_GE(burst.hits, burst.fired - 1) << c.name << " at " << range << " ft";
  }
}

// The types a player flies that have a pipper, each slow and fast low down
// and at a fight's height. The speeds are the mission's start speeds (mph);
// under the altitude hold the aircraft settle at 350 to 820 ft/s (each
// burst prints the speed it was fired at).
const SightCase kCases[] = {
    {"F86Slow", kF86TypeCode, 3000, 250},  {"F86Fast", kF86TypeCode, 3000, 640},  {"F86High", kF86TypeCode, 20000, 350},
    {"F51Slow", kF51TypeCode, 3000, 230},  {"F51Fast", kF51TypeCode, 3000, 380},  {"F51High", kF51TypeCode, 20000, 300},
    {"F80Slow", kF80TypeCode, 3000, 250},  {"F80Fast", kF80TypeCode, 3000, 640},  {"F80High", kF80TypeCode, 20000, 350},
    {"MiG15Slow", kMig15TypeCode, 3000, 250}, {"MiG15Fast", kMig15TypeCode, 3000, 640},
    {"MiG15High", kMig15TypeCode, 20000, 350}, {"Yak9Slow", kYak9TypeCode, 3000, 230},
    {"Yak9Fast", kYak9TypeCode, 3000, 370},   {"Yak9High", kYak9TypeCode, 20000, 300},
};

INSTANTIATE_TEST_SUITE_P(PlayersSights, SightHitsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SightCase>& info) { return std::string(info.param.name); });

}  // namespace
