// The mission-over page (80): the picture and voice of the outcome for the
// service, the Soviet water rescue's message, and a click that stops the
// voice and leaves (where it leads after each kind of flight is the menu
// process's choice, tests/menus/menu_process_test.cpp).

#include "career/flight_result/mission_over_page.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/page_ids.h"
#include "core/sound_ids.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/id_printing.h"

namespace kelvo_test {
namespace {

class MissionOverPageTest : public MenuEngineTest {
 protected:
  CGame& Game() { return world_.game; }
  CMenuPage* Page() { return FindPage(MSN_OVER_PAGE_ID); }
};

TEST_F(MissionOverPageTest, TheRecordHasNineBackgroundsAndOneWholePageSpot) {
  CMenuPage* page = Page();
  EXPECT_STREQ(page->szPageName, "Msn Over menu page");
  EXPECT_STREQ(page->szBackground[0], "relartwork\\USKIA.bmp");
  EXPECT_STREQ(page->szBackground[8], "relartwork\\RusEndOfTour.bmp");
  EXPECT_EQ(page->NextPageId, DEBRIEF_PAGE_ID);
  EXPECT_EQ(page->PrevPageId, STANDALONE_PAGE_ID);
  EXPECT_EQ(page->NumItems, 1);
  EXPECT_EQ(page->HotSpots.NumSpots, 1);
  EXPECT_EQ(CMenuPage::HitTest(page, Packed(639, 479))->Page(), MSN_OVER_PAGE_ID);
}

TEST_F(MissionOverPageTest, OutcomeAndServiceChooseThePictureAndVoice) {
  struct Case {
    const char* what;
    int32_t MsnResultBlock::*flag;
    int32_t MsnResultBlock::*also;  // a second end flag, or null
    ServiceId service;
    int32_t variant;
    SoundId sound;
  };
  const Case cases[] = {
      {"USAF killed", &MsnResultBlock::bKIA, nullptr, kAirForceService, 0, kUsKilledVoice},
      {"Soviet killed", &MsnResultBlock::bKIA, nullptr, kSovietService, 1, kSovietKilledVoice},
      {"USAF captured", &MsnResultBlock::bPOW, nullptr, kAirForceService, 2, kUsCapturedVoice},
      {"Soviet captured", &MsnResultBlock::bPOW, nullptr, kSovietService, 3, kSovietCapturedVoice},
      {"USAF rescued on land", &MsnResultBlock::bRescuedLand, nullptr, kAirForceService, 5, kUsRescuedVoice},
      {"Soviet rescued on land", &MsnResultBlock::bRescuedLand, nullptr, kSovietService, 4, kSovietRescuedVoice},
      {"USAF rescued at sea", &MsnResultBlock::bRescuedWater, nullptr, kAirForceService, 6, kUsWaterVoice},
      {"killed wins over captured", &MsnResultBlock::bPOW, &MsnResultBlock::bKIA, kAirForceService, 0, kUsKilledVoice},
      {"Navy killed as any other service", &MsnResultBlock::bKIA, nullptr, kNavyService, 1, kSovietKilledVoice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Game().Service = c.service;
    Game().MsnResult = MsnResultBlock{};
    Game().MsnResult.*c.flag = 1;
    if (c.also) Game().MsnResult.*c.also = 1;
    DispatchPageEnter(Page(), &Game());
    EXPECT_EQ(Page()->BackgroundVariant, c.variant);
    EXPECT_EQ(Page()->AwaitStream, c.sound);
    ASSERT_EQ(Posted(SOUND_CUE_MESSAGE_CLASS).size(), 1u);
    EXPECT_EQ(SoundOfNumber(Posted(SOUND_CUE_MESSAGE_CLASS)[0].MsgId), c.sound);
  }
}

TEST_F(MissionOverPageTest, TheSovietWaterRescueReportsAndShowsTheRescue) {
  Game().Service = kSovietService;
  Game().MsnResult.bRescuedWater = 1;
  testing::internal::CaptureStderr();
  DispatchPageEnter(Page(), &Game());
  const std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_NE(shown.find("620: Error, no Russian water rescue"), std::string::npos) << shown;
  EXPECT_EQ(Page()->BackgroundVariant, 4);
  EXPECT_EQ(Page()->AwaitStream, kSovietRescuedVoice);
}

TEST_F(MissionOverPageTest, NoEndFlagChoosesNothing) {
  DispatchPageEnter(Page(), &Game());
  EXPECT_EQ(Page()->BackgroundVariant, 0);
  EXPECT_EQ(Page()->AwaitStream, std::nullopt);
  EXPECT_TRUE(Posted(SOUND_CUE_MESSAGE_CLASS).empty());
}

TEST_F(MissionOverPageTest, AClickAnywhereStopsTheVoiceAndLeaves) {
  Game().MsnResult.bKIA = 1;
  DispatchPageEnter(Page(), &Game());
  DispatchPageClick(Page(), Packed(17, 400), &Game());
  EXPECT_EQ(Posted(STOP_STREAMS_MESSAGE_CLASS).size(), 1u);
  EXPECT_EQ(Page()->bLeavePage, 1);
  EXPECT_EQ(Ck_pg_sw(MSN_OVER_PAGE_ID), DEBRIEF_PAGE_ID);
}

}  // namespace
}  // namespace kelvo_test
