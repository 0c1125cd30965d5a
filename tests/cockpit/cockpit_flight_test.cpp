// The cockpit's picture devices in a built flight worked by scripted keys:
// the F-51's right-front view shows the gun flash while the guns fire and
// loses it when they stop. Frames are captured into the capture folder
// (KELVO_CAPTURE, else the test's own folder).

#include <gtest/gtest.h>

#include "cockpit/overlay.h"
#include "platform/window/frame_capture.h"
#include "tests/render/framework_fixture.h"
#include "tests/shell/test_flight_fixture.h"

namespace kelvo_test {
namespace {

constexpr int kRightFrontView = 3;

class CockpitFlightTest : public TestFlightShell {
 protected:
  // The sea test flight with the player in an aircraft of that type code.
  void Fly(AircraftTypeCode typeCode, const char* script) {
    CMissionFile mission = writers::SeaTestMission();
    mission.Slots[0].TypeCode = typeCode;
    StartTestFlight(mission, script);
    if (HasFatalFailure()) return;
    overlay_ = static_cast<COverlay*>(GetGame()->FindProcess(OVERLAY_PROCESS_ID));
    ASSERT_NE(overlay_, nullptr);
    pass_ = kPassesToBuild;
  }

  void RunTo(int pass) {
    while (pass_ < pass) {
      ASSERT_EQ(RunPasses(1), 1);
      ++pass_;
    }
  }

  uint16_t OverlayPixel(int x, int y) { return PixelAt(overlay_->pOverlaySurface, x, y); }

  COverlay* overlay_ = nullptr;
  int pass_ = 0;
};

TEST_F(CockpitFlightTest, TheF51RightFrontViewFlashesWhileTheGunsFire) {
  Fly(kF51TypeCode,
      "10 key NUMPAD6 press\n"
      "20 key SPACE down\n"
      "60 key SPACE up\n");
  // The middle of the flash pictures, the sill of the view without them.
  const int x = (175 + 379) / 2, y = (299 + 398) / 2;
  const uint16_t flash = Rgb565(255, 240, 120);
  RunTo(18);
  ASSERT_EQ(overlay_->CurView, kRightFrontView);
  const uint16_t sill = OverlayPixel(x, y);
  EXPECT_NE(sill, flash);
  int flashing = 0;
  for (int pass = 19; pass <= 60; ++pass) {
    RunTo(pass);
    if (OverlayPixel(x, y) != flash) continue;
    if (flashing++ == 0) {
      EXPECT_TRUE(platform::CaptureShownFrame(uint64_t(pass)));
    }
  }
  EXPECT_GT(flashing, 30) << "the flash shows while the guns fire";
  RunTo(70);
  EXPECT_EQ(OverlayPixel(x, y), sill) << "and goes when they stop";
  EXPECT_TRUE(platform::CaptureShownFrame(70));
}

}  // namespace
}  // namespace kelvo_test
