// The page list, the dispatch, the page switch, timed pages, hover and the
// animations, on the built list with a fixed clock.

#include <cstring>

#include "career/pages/career_layouts.h"
#include "career/grid_layouts.h"
#include "core/sound_ids.h"
#include "menus/page_dispatch.h"
#include "menus/front_end_layout.h"
#include "menus/page_layout.h"
#include "net/lobby/lobby_layouts.h"
#include "net/pages/multiplayer_layouts.h"
#include "tests/menus/menu_fixture.h"

namespace {

using kelvo_test::MenuEngineTest;
using kelvo_test::Packed;

// The page ids of the list in build order.
constexpr int32_t kBuildOrder[kNumMenuPages] = {
    1,  12, 104, 109, 3,  11, 7,  47, 9,  15, 16, 17, 18, 19, 20, 21, 27, 28, 22, 29, 23, 45,
    24, 25, 10,  33,  32, 38, 40, 39, 42, 41, 51, 46, 52, 53, 54, 44, 60, 61, 62, 63, 64, 65,
    66, 67, 68,  70,  71, 72, 73, 74, 75, 76, 77, 69, 80, 81, 82, 83, 78, 79, 84, 85, 86, 87,
    88, 89, 90,  91,  92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 105, 108, 36, 4, 106};

TEST_F(MenuEngineTest, EightySevenRecordsInBuildOrder) {
  int count = 0;
  int movies = 0;
  const CMenuPage* previous = nullptr;
  for (CMenuPage* page = GetFirstPage(); page; page = page->pNextPage, ++count) {
    movies += page->bMovieOnly;
    ASSERT_LT(count, kNumMenuPages);
    EXPECT_EQ(page->PageId, kBuildOrder[count]) << count;
    EXPECT_EQ(page->pPrevPage, previous);
    EXPECT_STRNE(page->szPageName, "") << page->PageId;
    EXPECT_STRNE(page->szBackground[0], "") << page->PageId;
    previous = page;
  }
  EXPECT_EQ(count, kNumMenuPages);
  EXPECT_EQ(GetDefaultPage()->PageId, 12);
  EXPECT_EQ(FrontEndLayouts().size() + MultiplayerLayouts().size() + LobbyLayouts().size() +
                CareerPageLayouts().size() + GridPageLayouts().size() + 8,
            size_t(kNumMenuPages - 3 - movies))
      << "every page but the error, not-available and loading pages and the movies has a layout (the logon, "
         "set-up, joystick, mission-over, custom-combat, aircraft list and aircraft information pages their own)";
}

TEST_F(MenuEngineTest, FindPageFallsBackToTheErrorPage) {
  EXPECT_EQ(FindPage(2)->PageId, 12);
  EXPECT_EQ(FindPage(260)->PageId, 12);
  EXPECT_EQ(FindPage(109)->PageId, 109);
  EXPECT_STREQ(FindPage(109)->szPageName, "main menu");
  EXPECT_STREQ(FindPage(12)->szBackground[0], "relartwork\\errorpg.bmp");
  EXPECT_STREQ(FindPage(11)->szBackground[0], "relartwork\\NotImp.bmp");
  EXPECT_EQ(FindPage(11)->NextPageId, 3);
  EXPECT_STREQ(FindPage(72)->szPageName, "Loading");
}

TEST_F(MenuEngineTest, TheEnginesOwnPagesLeaveToTheStandaloneAtAClick) {
  for (int32_t id : {12, 11}) {
    CMenuPage* page = FindPage(id);
    DispatchPageClick(page, Packed(5, 5), &world_.game);
    EXPECT_EQ(page->bLeavePage, 1) << id;
    EXPECT_EQ(Ck_pg_sw(id), 3) << id;
    EXPECT_EQ(FindPage(3)->PrevPageId, id);
  }
}

// The centre of button `index` of a stand-in page.
TEST_F(MenuEngineTest, AircraftListClicksReportTheRow) {
  CMenuPage* list = FindPage(16);
  list->PrevPageId = 9;
  DispatchPageClick(list, Packed(100, 59 + 5 * 30 + 10), &world_.game);  // row 5, the F-86
  const int32_t request = CMenuPage::FindRequest(1);
  ASSERT_NE(request, -1);
  EXPECT_STREQ(CMenuPage::GetRequestName(request), "f86");
  EXPECT_EQ(CMenuPage::GetRequestValue(request), 5);
  EXPECT_EQ(Ck_pg_sw(16), 9);
  EXPECT_EQ(FindPage(9)->PrevPageId, 3) << "the list is not recorded as the previous page";

  CMenuPage* personal = FindPage(15);
  personal->PrevPageId = 9;
  DispatchPageClick(personal, Packed(100, 100), &world_.game);  // row 1, the F-80
  EXPECT_STREQ(CMenuPage::GetRequestName(CMenuPage::FindRequest(1) + 1), "PLIST");
  EXPECT_EQ(CMenuPage::GetRequestValue(CMenuPage::FindRequest(1) + 1), 1);
  CMenuPage::ResetRequests();
  DispatchPageClick(personal, Packed(600, 400), &world_.game);  // "exit"
  EXPECT_EQ(CMenuPage::FindRequest(1), -1) << "exit pushes nothing";
  EXPECT_EQ(personal->bLeavePage, 1);
}

TEST_F(MenuEngineTest, LeaveDelayRunsDownOnceAndSwitchFlagsDecideThePrevious) {
  CMenuPage* page = FindPage(3);
  page->NextPageId = 7;
  page->bLeavePage = 1;
  page->LeaveDelay = 500;
  Ck_pg_sw(3);
  int switchedAfter = 0;
  for (int ms = 16; ms <= 1000; ms += 16) {
    Advance(16);
    if (Ck_pg_sw(3) == 7) {
      switchedAfter = ms;
      break;
    }
  }
  EXPECT_GE(switchedAfter, 500);
  EXPECT_LE(switchedAfter, 532);
  page->bLeavePage = 1;
  EXPECT_EQ(Ck_pg_sw(3), 7) << "no delay the next time";

  struct Case {
    int32_t passPrev, skipPrev, expectedPrev;
  } cases[] = {{1, 1, 40}, {0, 1, 55}, {0, 0, 3}};
  for (const Case& c : cases) {
    page->PrevPageId = 40;
    page->bPassPrevOn = c.passPrev;
    page->bSkipPrevOnce = c.skipPrev;
    FindPage(7)->PrevPageId = 55;
    GoToNextPage(3);
    EXPECT_EQ(FindPage(7)->PrevPageId, c.expectedPrev) << c.passPrev << c.skipPrev;
    EXPECT_EQ(page->bSkipPrevOnce, c.passPrev ? c.skipPrev : 0);
  }
}

TEST_F(MenuEngineTest, TimedPagesLeaveAfterTheirDelayOrAtAClickAndOnlyThemselves) {
  CMenuPage* intro = FindPage(1);
  intro->bTimedPage = 1;
  intro->TimedDelay = 3000;
  CMenuPage::CheckEntryDelay(intro, 0);
  Advance(2999);
  CMenuPage::CheckEntryDelay(intro, 0);
  EXPECT_EQ(intro->bLeavePage, 0);
  Advance(1);
  CMenuPage::CheckEntryDelay(intro, 0);
  EXPECT_EQ(intro->bLeavePage, 1);
  EXPECT_EQ(Posted(0x400).size(), 1u) << "streamed sounds stop";

  intro->bLeavePage = 0;
  RestartEntryTimer();
  CMenuPage::CheckEntryDelay(intro, 0);
  Advance(10);
  CMenuPage::CheckEntryDelay(intro, 6);
  EXPECT_EQ(intro->bLeavePage, 1) << "a click leaves at once";

  // A timer left running does not leave the next page.
  intro->bLeavePage = 0;
  RestartEntryTimer();
  CMenuPage::CheckEntryDelay(intro, 0);
  CMenuPage* menu = FindPage(104);
  CMenuPage::CheckEntryDelay(menu, 0);
  Advance(4000);
  CMenuPage::CheckEntryDelay(menu, 0);
  EXPECT_EQ(menu->bLeavePage, 0);
  // Entering the timed page again restarts its timer.
  RestartEntryTimer();
  CMenuPage::CheckEntryDelay(intro, 0);
  Advance(2000);
  CMenuPage::CheckEntryDelay(intro, 0);
  EXPECT_EQ(intro->bLeavePage, 0);
}

TEST_F(MenuEngineTest, HoverLightsTheSpotUnderTheCursorAndRestsTheOthers) {
  CMenuPage* page = FindPage(104);  // lit buttons "view credits" (spot 4) and "setup" (spot 5)
  const int32_t credits = CMenuPage::FindItem(page, "view credits");
  const int32_t setup = CMenuPage::FindItem(page, "setup");
  const int32_t atCredits = Packed(448, 406), atSetup = Packed(576, 406);
  EXPECT_EQ(CMenuPage::TrackHover(page, 1, atCredits, &world_.game), 1);
  EXPECT_EQ(page->CurFrame[credits], 1);
  EXPECT_EQ(CMenuPage::TrackHover(page, 0, atCredits + 1, &world_.game), 0)
      << "moving within the spot lights it again but needs no redraw";
  EXPECT_EQ(CMenuPage::TrackHover(page, 0, atSetup, &world_.game), 1);
  EXPECT_EQ(page->CurFrame[credits], 0);
  EXPECT_EQ(page->CurFrame[setup], 1);
  EXPECT_EQ(CMenuPage::TrackHover(page, 0, Packed(320, 100), &world_.game), 1);
  EXPECT_EQ(page->CurFrame[setup], 0) << "off every spot all rest";

  // A pinned spot keeps its highlight until another hover spot is reached.
  CMenuPage::SetItemState(page, "setup", 1);
  page->PinnedSpot = 5;
  EXPECT_EQ(CMenuPage::TrackHover(page, 0, atSetup, &world_.game), 0);
  EXPECT_EQ(page->CurFrame[setup], 1);
  page->bHoverEnabled[credits] = 0;
  CMenuPage::TrackHover(page, 0, atCredits, &world_.game);
  EXPECT_EQ(page->PinnedSpot, 5) << "a spot whose item does not hover keeps the pin";
  EXPECT_EQ(page->CurFrame[setup], 1);
  page->bHoverEnabled[credits] = 1;
  CMenuPage::TrackHover(page, 0, atCredits + 2, &world_.game);
  EXPECT_EQ(page->PinnedSpot, -1);
  EXPECT_EQ(page->CurFrame[credits], 1);
  EXPECT_EQ(page->CurFrame[setup], 0);
}

TEST_F(MenuEngineTest, ConfirmStepsEverySeventySixMsThenLeavesForAFlight) {
  CMenuPage* page = FindPage(9);
  DispatchPageClick(page, Packed(157, 424), &world_.game);  // "confirm"
  ASSERT_EQ(page->bConfirmAnim, 1);
  EXPECT_EQ(Posted(SOUND_CUE_MESSAGE_CLASS).back().MsgId, kDoubleClickSound);
  DispatchPageClick(page, Packed(60, 417), &world_.game);  // "previous"
  EXPECT_EQ(page->bLeavePage, 0) << "no clicks during the animation";
  const int32_t confirm = CMenuPage::FindItem(page, "confirm");
  std::vector<int32_t> stepTimes;
  for (int32_t ms = 0; ms < 2000 && page->bConfirmAnim; ms += 10) {
    if (CMenuPage::AnimateConfirm(page)) stepTimes.push_back(ms);
    if (page->bConfirmAnim) { EXPECT_EQ(page->CurFrame[confirm], static_cast<int32_t>(stepTimes.size())); }
    Advance(10);
  }
  ASSERT_EQ(stepTimes.size(), 7u);
  EXPECT_EQ(stepTimes[0], 0) << "the first step is immediate";
  EXPECT_GE(stepTimes[6] - stepTimes[0], 456);
  EXPECT_EQ(GetMenuExitCode(), kMenuExitFly);
  EXPECT_EQ(page->bLeavePage, 1);
  EXPECT_EQ(page->CurFrame[confirm], 0);
}

TEST_F(MenuEngineTest, ItemAnimationsLoopOrRunOnce) {
  CMenuPage* page = FindPage(3);
  page->NumItems = 2;
  for (int32_t i = 0; i < 2; ++i) {
    page->bAnimating[i] = 1;
    page->FrameDelay[i] = 50;
    page->NumFrames[i] = 3;
    page->RestartFrame[i] = 1;
    page->CurFrame[i] = 0;
    page->LastFrameTick[i] = 0;
  }
  page->LastFrame[0] = 99;  // beyond NumFrames: loops for ever
  page->LastFrame[1] = 2;   // below: runs once
  page->bRewindAtEnd[1] = 0;
  std::vector<int32_t> frames;
  int32_t redraw = 0;
  for (int ms = 0; ms < 600; ++ms) {
    const int32_t before = page->CurFrame[0];
    CMenuPage::AnimateItems(page, &redraw);
    if (page->CurFrame[0] != before) frames.push_back(page->CurFrame[0]);
    Advance(1);
  }
  EXPECT_EQ(redraw, 1);
  const std::vector<int32_t> expected = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2};
  EXPECT_EQ(std::vector<int32_t>(frames.begin(), frames.begin() + 11), expected);
  EXPECT_EQ(page->bAnimating[0], 1);
  EXPECT_EQ(page->bAnimating[1], 0);
  EXPECT_EQ(page->CurFrame[1], 2) << "held on its last frame";
}

TEST_F(MenuEngineTest, TheKnobChoosesASpotValue) {
  CMenuPage* page = FindPage(104);
  CMenuPage::SetItemState(page, "knob", 2);
  CMenuPage::SetNextPageFromKnob(page);
  EXPECT_EQ(page->NextPageId, 260) << "spot 2 of the main menu flies";
  CMenuPage::SetItemState(page, "knob", 40);
  page->NextPageId = 5;
  CMenuPage::SetNextPageFromKnob(page);
  EXPECT_EQ(page->NextPageId, 5) << "a knob beyond the spots changes nothing";
}

}  // namespace
