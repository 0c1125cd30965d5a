// The gunsight tells the truth: in a built flight, for each cockpit that
// shows a pipper, the player's rounds, fired from the type's own guns and
// flown by the ordnance as in any flight, pass the point the pipper's centre
// shows on the screen at the guns' convergence range. The pipper's point is
// taken through the cockpit view's own camera, projection and cut viewport,
// so a sight that looks lower than the guns (or higher) shows here in feet.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "cockpit/overlay.h"
#include "core/aircraft_type_table.h"
#include "cockpit/panels/panel_device.h"
#include "platform/d3d/d3d_device.h"
#include "render/view/view_obj.h"
#include "sim/ordnance/ordnance_kinds.h"
#include "sim/ordnance/ordnance_obj.h"
#include "tests/shell/test_flight_fixture.h"
#include "tests/support/id_printing.h"

namespace kelvo_test {
namespace {

// The guns sit 50 ft ahead of the eye and converge 800 ft ahead of
// themselves.
constexpr float kConvergenceDepth = 850.0f;
// Rounds that pass no further than this from the pipper's point hit an
// aircraft the pipper covers.
constexpr float kHitTolerance = 5.0f;

struct Point2 {
  float x, y;
};

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 FromFloats(const float* v) { return {v[0], v[1], v[2]}; }

// A point in the camera's axes: right, up, ahead.
Vec3 InCamera(const CWorld& world, const Vec3& p) {
  const Vec3 eye = FromFloats(world.CameraPosition());
  const Vec3 f = FromFloats(world.CameraForward()), r = FromFloats(world.CameraRight());
  const Vec3 u = Cross(r, f);
  const Vec3 d = Minus(p, eye);
  return {Dot(d, r), Dot(d, u), Dot(d, f)};
}

class GunsightHarmonyTest : public TestFlightShell, public testing::WithParamInterface<AircraftTypeCode> {
 protected:
  // The main panel's pipper device of the cockpit on screen.
  static CPanelDevice* MainPanel(COverlay& overlay) {
    CPanelDevice* found = nullptr;
    overlay.Views[size_t(overlay.CurView)].Devices.ForEach([&found](CDevice* device) {
      auto* panel = dynamic_cast<CPanelDevice*>(device);
      if (panel && panel->nPanel == 0) found = panel;
    });
    return found;
  }

  // The screen point at the pipper's centre, as drawn now.
  static Point2 PipperCentre(CPanelDevice& panel) {
    const IndicatorRecord& pipper = panel.Record(PanelIndicator::Pipper);
    const PanelRect& picture = pipper.rects[0];
    const int32_t mode = panel.Record(PanelIndicator::Sight).nLastState;
    return {float(pipper.x) + 0.5f * float(picture.right - picture.left),
            float(pipper.y + PipperOffset(mode, panel.nModelIndex)) + 0.5f * float(picture.bottom - picture.top)};
  }

  // The pipper's line of sight in the camera's axes: (right, up) per foot
  // ahead, through the view's projection and the viewport the cockpit cut.
  static Point2 PipperSlope(const Point2& pipper) {
    const auto* device = static_cast<platform::d3d::Device*>(GetGame()->pViewport);
    const auto* view = static_cast<CViewObj*>(GetGame()->FindProcess(VIEW_PROCESS_ID));
    const platform::d3d::ViewportDesc& vp = device->GetViewport();
    const float centreX = float(vp.x) + 0.5f * float(vp.width), centreY = float(vp.y) + 0.5f * float(vp.height);
    return {(pipper.x - centreX) / (vp.scaleX * view->Projection.m[0][0]),
            (centreY - pipper.y) / (vp.scaleY * view->Projection.m[1][1])};
  }
};

// Once the flight has settled from its start, holds the trigger for a
// second and measures, for every round of the player's that reaches the
// convergence depth, how far it passes from the pipper's point there (right
// and up, in feet).
TEST_P(GunsightHarmonyTest, RoundsPassThroughThePipperAtTheConvergenceRange) {
  const AircraftTypeCode typeCode = GetParam();
  CMissionFile mission = writers::SeaTestMission();
  mission.Slots[0].TypeCode = typeCode;
  StartTestFlight(mission,
                  "150 key SPACE down\n"
                  "210 key SPACE up\n");
  if (HasFatalFailure()) return;
  auto* overlay = static_cast<COverlay*>(GetGame()->FindProcess(OVERLAY_PROCESS_ID));
  auto* world = static_cast<CWorld*>(GetGame()->FindProcess(WORLD_PROCESS_ID));
  CPlaneObject* player = PlaneInSlot(0);
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(world, nullptr);
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(player->nAircraftType, typeCode);

  std::map<const COrdnanceObj*, Vec3> lastSeen;  // the last pass's rounds, in the camera's axes
  std::vector<Point2> misses;
  for (int pass = kPassesToBuild; pass < 300; ++pass) {
    ASSERT_EQ(RunPasses(1), 1);
    CPanelDevice* panel = MainPanel(*overlay);
    ASSERT_NE(panel, nullptr);
    const Point2 slope = PipperSlope(PipperCentre(*panel));
    std::map<const COrdnanceObj*, Vec3> seenNow;
    for (auto* node = world->Objects.pHead; node; node = node->pNext) {
      if (node->pItem->nKind != kKindOrdnance) continue;
      const auto* round = static_cast<const COrdnanceObj*>(node->pItem);
      if (round->Owner != player->nPlaneId) continue;
      if (round->Kind != kOrdnanceBullet && round->Kind != kOrdnanceShell) continue;
      const Vec3 now = InCamera(*world, round->vPosition);
      auto seen = lastSeen.find(round);
      if (seen != lastSeen.end() && seen->second.z < kConvergenceDepth && now.z >= kConvergenceDepth) {
        const Vec3& before = seen->second;
        const float k = (kConvergenceDepth - before.z) / (now.z - before.z);
        const float right = before.x + k * (now.x - before.x), up = before.y + k * (now.y - before.y);
        misses.push_back({right - slope.x * kConvergenceDepth, up - slope.y * kConvergenceDepth});
      }
      seenNow[round] = now;
    }
    lastSeen = std::move(seenNow);
  }
  ASSERT_GE(misses.size(), 3u) << "rounds fired and reached the convergence range";
  for (const Point2& miss : misses) {
    EXPECT_LT(std::hypot(miss.x, miss.y), kHitTolerance)
        << "type " << typeCode << ": the round passes " << miss.x << " ft right and " << miss.y
        << " ft above the pipper's point";
  }
}

// Every type with forward guns whose cockpit shows a pipper: the F-86,
// F-80 and MiG-15 cockpits, the Yak-9's, and the F-51's, from which the
// other types are flown (the F-94 shares the F9F's airframe but not its
// cockpit). The IL-10's fourth gun, which keeps the plane's default
// station, is not laid on any sight.
INSTANTIATE_TEST_SUITE_P(Cockpits, GunsightHarmonyTest,
                         testing::Values(kF86TypeCode, kF51TypeCode, kF80TypeCode, kF9FTypeCode, kMig15TypeCode,
                                         kYak9TypeCode, kF84TypeCode, kF94TypeCode, kAD4TypeCode, kF4UTypeCode,
                                         kF82TypeCode, kF3DTypeCode, kF2HTypeCode, kF7FTypeCode, kLa7TypeCode,
                                         kB26TypeCode, kPBM5TypeCode, kTu2TypeCode));

}  // namespace
}  // namespace kelvo_test
