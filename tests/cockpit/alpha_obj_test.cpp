// The black-out overlay: the level of an intensity, one post a frame with
// the frame's last level and its picture, none without an intensity or
// without the picture, the missing-art failure, and a cockpit frame darkened
// by the screen layer.

#include <gtest/gtest.h>

#include <memory>

#include "cockpit/alpha_obj.h"
#include "core/blackout_messages.h"
#include "core/process_ids.h"
#include "core/screen_messages.h"
#include "tests/cockpit/cockpit_fixture.h"

namespace kelvo_test {
namespace {

// Feeds black-out intensities to CAlphaObj through the post office and checks the overlay message
// it leaves in the screen layer's inbox. Each test that needs the object builds it itself, after
// SetUp has written the art, because construction already loads the pictures. Execute then handles
// the waiting intensities, and TakeOverlayPosts empties the inbox so that the next check starts
// clean. The last test goes on to the drawn screen and compares pixels.
class AlphaObjTest : public CockpitTest {
 protected:
  void SetUp() override {
    CockpitTest::SetUp();
    WriteArt(CockpitFamily::F86, 0);
  }

  // The overlay is built on the fixture's game, execute list and post office, so it is destroyed
  // before the base class takes its own processes down.
  void DeleteProcesses() override {
    alpha_.reset();
    CockpitTest::DeleteProcesses();
  }

  // Passing another id sends a message of the same class that the overlay has to ignore.
  void Intensity(int32_t value, int32_t id = kBlackOutLevel) {
    postOffice_->Post(BLACKOUT_MESSAGE_CLASS, id, MessageValue::FromInt(value));
  }

  // The black-out posts waiting in the screen layer's inbox, taken out.
  std::vector<ProcessMsg> TakeOverlayPosts() {
    std::vector<ProcessMsg> posts;
    for (const ProcessMsg& message : screen_->Inbox) {
      if (message.MsgId == SCREEN_OVERLAY) posts.push_back(message);
    }
    // This drops messages of other ids too, so a later call sees only what arrived after this one.
    screen_->Inbox.clear();
    return posts;
  }

  std::unique_ptr<CAlphaObj> alpha_;
};

TEST_F(AlphaObjTest, LevelIsTheIntensityOverTwentyWithinZeroToFive) {
  struct Case {
    int32_t intensity, level;
  };
  // The pairs 19 and 20, 39 and 1000000 show the division and the limit: 39 / 20 gives 1, and
  // 1000000 / 20 gives 50000, held to 5. Negative values end at 0.
  for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{1, 0}, Case{19, 0}, Case{20, 1}, Case{39, 1}, Case{80, 4},
                        Case{99, 4}, Case{100, 5}, Case{109, 5}, Case{1000000, 5}, Case{-1000000, 0}}) {
    EXPECT_EQ(BlackOutLevel(c.intensity), c.level) << c.intensity;
  }
}

TEST_F(AlphaObjTest, OnePostAFrameWithTheLastLevelAndNoneWithout) {
  alpha_ = std::make_unique<CAlphaObj>(game_, executeList_, postOffice_, handle_);
  ASSERT_EQ(alpha_->bFailed, 0);
  Intensity(45);
  // 45 alone would give level 2 and 99 gives 4, so the level 4 below shows that the last intensity
  // wins.
  Intensity(99);
  ASSERT_EQ(alpha_->Execute(), 1);
  std::vector<ProcessMsg> posts = TakeOverlayPosts();
  ASSERT_EQ(posts.size(), 1u) << "two intensities, one post";
  EXPECT_EQ(posts[0].MsgClass, int32_t(SCREEN_MESSAGE_CLASS));
  EXPECT_EQ(posts[0].Value1, 4);
  EXPECT_EQ(posts[0].Value2, 0);
  EXPECT_EQ(posts[0].pData, alpha_->BlackOutSurfaces[4]);

  ASSERT_EQ(alpha_->Execute(), 1);
  EXPECT_TRUE(TakeOverlayPosts().empty()) << "no intensity, no overlay";
  EXPECT_EQ(alpha_->Level, 4) << "the level stays";

  // With the right id 100 would give level 5, so a level still at 4 shows the message was passed
  // over.
  Intensity(100, 2);
  alpha_->Execute();
  EXPECT_TRUE(TakeOverlayPosts().empty()) << "other ids change nothing";
  EXPECT_EQ(alpha_->Level, 4);

  // A negative intensity is held to level 0, which still posts its own picture; only the absence
  // of an intensity posts nothing.
  Intensity(-5);
  alpha_->Execute();
  posts = TakeOverlayPosts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Value1, 0);
  EXPECT_EQ(posts[0].pData, alpha_->BlackOutSurfaces[0]);
}

TEST_F(AlphaObjTest, ALevelWhosePictureIsGonePostsNothing) {
  alpha_ = std::make_unique<CAlphaObj>(game_, executeList_, postOffice_, handle_);
  // The pictures are released and loaded again on the same object, this time with the one for
  // level 3 left out of the art.
  alpha_->ReleaseDirectXObjects();
  WriteArt(CockpitFamily::F86, 0, "BlackOutOverlay3.bmp");
  testing::internal::CaptureStderr();
  EXPECT_EQ(alpha_->InitDirectXObjects(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "CAlphaObj: Unable to load BlackOutOvly from-Artwork\\Geffects\\BlackOutOverlay3.bmp"),
            std::string::npos);
  EXPECT_NE(alpha_->BlackOutSurfaces[2], nullptr) << "the levels before it stay";
  // 60 / 20 is level 3, whose picture is missing, while 50 / 20 below is level 2, which was loaded
  // before the failure and still posts.
  Intensity(60);
  alpha_->Execute();
  EXPECT_TRUE(TakeOverlayPosts().empty());
  Intensity(50);
  alpha_->Execute();
  EXPECT_EQ(TakeOverlayPosts().size(), 1u);
}

TEST_F(AlphaObjTest, MissingArtFailsTheOverlay) {
  WriteArt(CockpitFamily::F86, 0, "BlackOutOverlay0.bmp");
  // Capturing starts before construction because the constructor itself reports the missing
  // picture.
  testing::internal::CaptureStderr();
  alpha_ = std::make_unique<CAlphaObj>(game_, executeList_, postOffice_, handle_);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("BlackOutOverlay0.bmp"), std::string::npos);
  EXPECT_EQ(alpha_->bFailed, 1);
  Intensity(50);
  // A failed overlay returns 0 from Execute and posts nothing, even with an intensity waiting.
  EXPECT_EQ(alpha_->Execute(), 0);
  EXPECT_TRUE(TakeOverlayPosts().empty());
}

TEST_F(AlphaObjTest, TheScreenLayerDarkensTheCockpitFrameByLevel) {
  StartFlight(kF86TypeCode);
  alpha_ = std::make_unique<CAlphaObj>(game_, executeList_, postOffice_, handle_);
  Frame();
  // These pixels come from a frame drawn before any intensity, to be compared with the frame after
  // the black-out ends.
  const uint16_t clearCorner = Screen(2, 2);
  const uint16_t clearPanel = Screen(320, 390);
  for (int32_t level : {1, 3, 5}) {
    // This gives 25, 65 and 105, which divide down to levels 1, 3 and 5 without sitting on a
    // boundary.
    Intensity(level * 20 + 5);
    // Execute comes first so that its post is waiting when the frame is drawn, and the pixels are
    // read only after DrawTextMessages.
    ASSERT_EQ(alpha_->Execute(), 1);
    Frame();
    ASSERT_EQ(screen_->DrawTextMessages(), 1);
    Capture("blackout-level" + std::to_string(level));
    EXPECT_EQ(Screen(2, 2), 0) << "the corners black at level " << level;
    if (level < 5) { EXPECT_EQ(Screen(320, 200), kSkyColour) << "the middle clear at level " << level; }
  }
  EXPECT_EQ(Screen(320, 200), 0) << "all black at level 5";
  // No intensity is waiting now, so nothing is posted and the redrawn frame has to match the
  // pixels kept at the start.
  alpha_->Execute();
  Frame();
  ASSERT_EQ(screen_->DrawTextMessages(), 1);
  EXPECT_EQ(Screen(2, 2), clearCorner) << "gone with the intensities";
  EXPECT_EQ(Screen(320, 390), clearPanel);
}

}  // namespace
}  // namespace kelvo_test
