// Frame statistics on the framework: counted every frame, nothing shown while
// the two switches are off, texts and their rectangles when they are on.

#include <gtest/gtest.h>

#include "render/view/frame_stats.h"
#include "tests/render/framework_fixture.h"

namespace kelvo_test {
namespace {

class FrameStatsTest : public FrameworkTest {
 protected:
  // The mode is set before the surfaces are made, because the checks below count on a 640 x 400
  // back buffer.
  void SetUp() override {
    FrameworkTest::SetUp();
    ASSERT_EQ(D3DAppSetFullscreenMode(1), 1);  // the 640 x 400 flight mode
    ASSERT_EQ(CreateFrameStatsSurfaces(), 1) << D3DAppLastErrorString();
    ResetFrameStats();
  }
  // Runs at the start of the fixture's TearDown, while the framework still exists. The two
  // switches are globals, so they are cleared here to keep one test from showing text in the next.
  void DeleteProcesses() override {
    ReleaseFrameStatsSurfaces();
    bShowFrameRate = 0;
    bShowInfo = 0;
  }
};

// Right and bottom edges are exclusive. PixelAt answers a failed lock with 0xDEAD, which would
// count as a drawn pixel.
int CountNonBlack(platform::Surface* surface, const D3DAppRect& area) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += PixelAt(surface, x, y) != 0;
  }
  return count;
}

TEST_F(FrameStatsTest, CountedEveryFrameButShownOnlyWithTheSwitches) {
  // 250 frames measure at 100 and at 200, which leaves 50 on both counters.
  for (int frame = 0; frame < 250; ++frame) ASSERT_EQ(UpdateFrameStats(), 1);
  EXPECT_EQ(CurrentFrameStats().FrameCounter, 50);
  EXPECT_EQ(CurrentFrameStats().FramesMeasured, 50);
  Fill(app_->pBackBuffer, 0);
  D3DAppRectList rects;
  ASSERT_EQ(BlitFrameStats(rects), 1);
  EXPECT_EQ(rects.Count, 0) << "the system's switches are off";
  EXPECT_EQ(CountNonBlack(app_->pBackBuffer, {0, 0, 640, 400}), 0);

  bShowFrameRate = 1;
  bShowInfo = 1;
  ASSERT_EQ(BlitFrameStats(rects), 1);
  EXPECT_EQ(rects.Count, 1) << "no rate measured while its switch was off: an empty text is not shown";
  // Emptied so that the two rectangles checked next come from one blit.
  rects.Count = 0;
  ASSERT_EQ(DrawFrameRateText(40.0f, 20000), 1);
  ASSERT_EQ(BlitFrameStats(rects), 1);
  ASSERT_EQ(rects.Count, 2);
  const D3DAppRect& rate = rects.Rects[0];
  const D3DAppRect& info = rects.Rects[1];
  EXPECT_EQ(rate.top, 0);
  EXPECT_EQ(info.bottom, 400) << "the mode line sits on the bottom edge";
  // Half of the 640 pixels of width, with one pixel allowed for the integer division.
  EXPECT_NEAR((rate.left + rate.right) / 2, 320, 1) << "centred";
  EXPECT_GE(info.bottom - info.top, 20) << "the 24-pixel font above 600 pixels of client width";
  EXPECT_GT(CountNonBlack(app_->pBackBuffer, info), 20) << "the mode text is drawn";
  EXPECT_GT(CountNonBlack(app_->pBackBuffer, rate), 20) << "the rate text is drawn";
}

TEST_F(FrameStatsTest, LostTextSurfacesAreRestored) {
  app_->pDD->MarkSurfacesLost();
  EXPECT_EQ(RestoreFrameStatsSurfaces(), 1);
  bShowInfo = 1;
  D3DAppRectList rects;
  // The display marked its surfaces lost, so the test restores the back buffer itself before text
  // is blitted onto it.
  app_->pBackBuffer->Restore();
  ASSERT_EQ(BlitFrameStats(rects), 1);
  EXPECT_EQ(rects.Count, 1);
}

}  // namespace
}  // namespace kelvo_test
