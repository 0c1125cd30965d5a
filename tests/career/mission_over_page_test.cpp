// The mission-over page (80): the picture and voice of the outcome for the
// service, the Soviet water rescue's message, a click that stops the voice
// and leaves (where it leads after each kind of flight is the menu process's
// choice, tests/menus/menu_process_test.cpp), and, in a started shell, a stay
// as long as the voice is played whatever the length of a pass.

#include "career/flight_result/mission_over_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/aircraft_type_table.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/page_ids.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"
#include "menus/page_switch.h"
#include "platform/clock.h"
#include "platform/input/window_messages.h"
#include "tests/menus/menu_fixture.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/id_printing.h"
#include "tools/writers/stand_in_streams.h"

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
    GameModeId mode = kCareerMode;
    AircraftTypeCode flown = kNoTypeCode;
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
      // A network or modem game names the nation of the aircraft flown,
      // whatever service the menus last held.
      {"network game, MiG-15 pilot killed", &MsnResultBlock::bKIA, nullptr, kAirForceService, 1, kSovietKilledVoice,
       kNetworkMode, kMig15TypeCode},
      {"network game, F-86 pilot killed", &MsnResultBlock::bKIA, nullptr, kSovietService, 0, kUsKilledVoice,
       kNetworkMode, kF86TypeCode},
      {"modem game, Yak-9 pilot captured", &MsnResultBlock::bPOW, nullptr, kAirForceService, 3, kSovietCapturedVoice,
       kModemMode, kYak9TypeCode},
      {"modem game, F-51 pilot rescued", &MsnResultBlock::bRescuedLand, nullptr, kSovietService, 5, kUsRescuedVoice,
       kModemMode, kF51TypeCode},
      {"custom combat keeps the service", &MsnResultBlock::bKIA, nullptr, kAirForceService, 0, kUsKilledVoice,
       kCustomCombatMode, kMig15TypeCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Game().Service = c.service;
    Game().GameMode = c.mode;
    Game().MsnResult = MsnResultBlock{};
    Game().OwnPlaneType() = TypeCodeNumber(c.flown);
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

// The shell on a fixed clock of `stepMs` a pass, with the stand-in voice of a
// US Air Force pilot killed in action and the art of the mission-over page
// and of the debrief it leads to.
class MissionOverStayTest : public ShellTest {
 protected:
  MissionOverStayTest() { menuPages_.insert(menuPages_.end(), {MSN_OVER_PAGE_ID, DEBRIEF_PAGE_ID}); }

  void StartShell(uint32_t stepMs) {
    platform::SetFixedClockStep(stepMs);
    ResetPageSwitchState();
    std::vector<writers::NamedSound> voice;
    for (const writers::SoundSource& source : writers::StandInStreamSoundSources()) {
      if (source.name == "USAKIA.esc") voice.push_back({source.name, source.make()});
    }
    ASSERT_EQ(voice.size(), 1u);
    voiceSeconds_ = double(voice[0].sound.samples.size()) / voice[0].sound.format.avgBytesPerSec;
    std::string error;
    ASSERT_TRUE(writers::WriteSounds(".", voice, error)) << error;
    ShellTest::SetUp();
    started_ = true;
    RunPasses(5);
    ASSERT_EQ(GetGame()->CurrentPage, DEMO_MAIN_MENU_PAGE_ID);
  }
  void StopShell() {
    if (started_) ShellTest::TearDown();
    started_ = false;
    platform::SetFixedClockStep(0);
  }
  void SetUp() override {}
  void TearDown() override { StopShell(); }

  // The menus turn to the mission-over page after a flight in which the
  // pilot was killed; the passes until they leave it, at most `limit`, or -1
  // when the page never came. A click comes `clickPass` passes after the
  // page came, when that is not negative.
  int PassesOnTheMissionOverPage(int limit, int clickPass) {
    CGame* game = GetGame();
    game->Service = kAirForceService;
    game->MsnResult = MsnResultBlock{};
    game->MsnResult.bKIA = 1;
    CMenuPage* shown = FindPage(DEMO_MAIN_MENU_PAGE_ID);
    shown->NextPageId = MSN_OVER_PAGE_ID;
    shown->bLeavePage = 1;
    for (int pass = 0; pass < 10 && game->CurrentPage != MSN_OVER_PAGE_ID; ++pass) RunPasses(1);
    if (game->CurrentPage != MSN_OVER_PAGE_ID) return -1;
    int passes = 0;
    while (game->CurrentPage == MSN_OVER_PAGE_ID && passes < limit) {
      if (passes == clickPass) Click(320, 240);
      if (RunPasses(1) != 1) break;
      ++passes;
    }
    return passes;
  }

  static void Click(int x, int y) {
    const platform::LPARAM at = platform::MakeMouseLParam(x, y);
    platform::PostWindowMessage({platform::WM_MOUSEMOVE, 0, at});
    platform::PostWindowMessage({platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, at});
    platform::PostWindowMessage({platform::WM_LBUTTONUP, 0, at});
  }

  double voiceSeconds_ = 0;
  bool started_ = false;
};

// The sound is mixed each pass for the time the pass stands for, so a short
// pass and a long one alike keep the page up until the whole voice has been
// played (and then at most the streamed buffer's tail of silence, about a
// second, and a few passes longer), never for a count of passes. A click a
// second into the voice leaves within the passes that take its three
// messages and silences the voice.
TEST_F(MissionOverStayTest, ThePageStaysForItsVoiceOrUntilAClickWhateverThePassLength) {
  struct Case {
    uint32_t stepMs;
    bool click;
  };
  const Case cases[] = {{8, false}, {16, false}, {40, false}, {100, false}, {16, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stepMs) + " ms a pass" + (c.click ? ", a click" : ""));
    StartShell(c.stepMs);
    const int clickPass = c.click ? int(1000 / c.stepMs) : -1;
    const int passes = PassesOnTheMissionOverPage(int(20000 / c.stepMs), clickPass);
    EXPECT_NE(GetGame()->CurrentPage, MSN_OVER_PAGE_ID);
    if (c.click) {
      EXPECT_GE(passes, clickPass);
      EXPECT_LE(passes, clickPass + 5);
      RunPasses(2);
      EXPECT_EQ(GetGame()->FindProcess(STREAM_SOUND_PROCESS_ID), nullptr) << "the voice still plays";
    } else {
      const double stayed = passes * c.stepMs / 1000.0;
      EXPECT_GE(stayed, voiceSeconds_);
      EXPECT_LE(stayed, voiceSeconds_ + 1.5);
    }
    StopShell();
  }
}

}  // namespace
}  // namespace kelvo_test
