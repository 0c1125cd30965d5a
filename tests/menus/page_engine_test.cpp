// The page list, the dispatch, the page switch, timed pages, hover and the
// animations, on the built list with a fixed clock.

#include <cstdio>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "career/grid_layouts.h"
#include "core/page_ids.h"
#include "core/sound_ids.h"
#include "menus/page_dispatch.h"
#include "menus/front_end_layout.h"
#include "menus/page_layout.h"
#include "net/lobby/lobby_layouts.h"
#include "net/pages/multiplayer_layouts.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::MenuEngineTest;
using kelvo_test::Packed;

// The list holds every page once, in the table's order: FindPage walks it
// and stops at the first record of an id, and falls back to the second
// record, which must be the error page.
TEST_F(MenuEngineTest, EightySevenRecordsInTableOrderEachFoundByItsId) {
  const std::span<const PageTableRow> rows = PageTable().Rows();
  int count = 0;
  int movies = 0;
  const CMenuPage* previous = nullptr;
  // The back links are checked on the same walk: the first page must have a null previous page,
  // and each later one must point to the page just visited.
  for (CMenuPage* page = GetFirstPage(); page; page = page->pNextPage, ++count) {
    // The flag is summed as a number, so it has to be 0 or 1 for the layout count below to come
    // out right.
    movies += page->bMovieOnly;
    // This stops the test before `rows` is indexed past its end, and it also ends the walk if the
    // links ever form a ring.
    ASSERT_LT(count, kNumMenuPages);
    EXPECT_EQ(page->PageId, rows[size_t(count)].PageId) << count;
    EXPECT_NE(rows[size_t(count)].Define, nullptr) << page->PageId << ": every page is registered by its owner";
    EXPECT_EQ(FindPage(page->PageId), page) << page->PageId << ": an id met twice hides its second page";
    EXPECT_EQ(page->pPrevPage, previous);
    EXPECT_STRNE(page->szPageName, "") << page->PageId;
    EXPECT_STRNE(page->szBackground[0], "") << page->PageId;
    previous = page;
  }
  EXPECT_EQ(count, kNumMenuPages);
  EXPECT_EQ(GetDefaultPage()->PageId, ERROR_PAGE_ID);
  // The four layout sets plus the 8 pages laid out elsewhere must equal the pages left after
  // taking off 3 and the movies. A page added without a layout, or one laid out by its own code,
  // upsets the sum, so the constants have to change together with the page list.
  EXPECT_EQ(FrontEndLayouts().size() + MultiplayerLayouts().size() + LobbyLayouts().size() +
                GridPageLayouts().size() + 8,
            size_t(kNumMenuPages - 3 - movies))
      << "every page but the error, not-available and loading pages and the movies has a layout (the logon, "
         "set-up, joystick, mission-over, custom-combat, aircraft list and aircraft information pages their own)";
}

TEST_F(MenuEngineTest, FindPageFallsBackToTheErrorPage) {
  // Neither of these two ids has a record, so both lookups end at the fallback. FLY_PAGE_ID can
  // still stand in a page's NextPageId, as the knob test shows.
  EXPECT_EQ(FindPage(PageOfNumber(2))->PageId, ERROR_PAGE_ID);
  EXPECT_EQ(FindPage(FLY_PAGE_ID)->PageId, ERROR_PAGE_ID);
  EXPECT_EQ(FindPage(DEMO_MAIN_MENU_PAGE_ID)->PageId, DEMO_MAIN_MENU_PAGE_ID);
  EXPECT_STREQ(FindPage(DEMO_MAIN_MENU_PAGE_ID)->szPageName, "main menu");
  EXPECT_STREQ(FindPage(ERROR_PAGE_ID)->szBackground[0], "relartwork\\errorpg.bmp");
  EXPECT_STREQ(FindPage(NOT_AVL_PAGE_ID)->szBackground[0], "relartwork\\NotImp.bmp");
  EXPECT_EQ(FindPage(NOT_AVL_PAGE_ID)->NextPageId, STANDALONE_PAGE_ID);
  EXPECT_STREQ(FindPage(LOADING_PAGE_ID)->szPageName, "Loading");
}

// Each subsystem's registration fills exactly its pages' rows; a page whose
// owner has not registered it has no row to dispatch to, and a build on such
// a table keeps every id in order, reports the gap and defines nothing else.
void DefineNamed(CMenuPage* page) { std::snprintf(page->szPageName, sizeof page->szPageName, "named"); }
// The table tests compare this function's address to see which handler a row holds; they never
// dispatch a click to it.
int CountClicks(int32_t, HotSpotHit*, CMenuPage*) { return 1; }
// The ids are copied out in row order, so the order before and after a registration can be
// compared as two plain vectors.
std::vector<PageId> IdsOf(const CPageTable& table) {
  std::vector<PageId> ids;
  for (const PageTableRow& row : table.Rows()) ids.push_back(row.PageId);
  return ids;
}

TEST(PageTable, APageLookedUpBeforeItsRegistrationHasNoRow) {
  CPageTable table;
  // The size is asserted first because the test reads `order[1]` further down.
  ASSERT_EQ(table.Rows().size(), size_t(kNumMenuPages));
  const std::vector<PageId> order = IdsOf(table);
  EXPECT_EQ(std::set<PageId>(order.begin(), order.end()).size(), order.size()) << "no id twice";
  EXPECT_EQ(order[1], ERROR_PAGE_ID) << "the error page is the fallback, the second record";
  for (PageId id : order) EXPECT_EQ(table.Find(id), nullptr) << id;
  // Register answers false for an id without a row and does not add one, so the lookup that
  // follows still finds nothing.
  EXPECT_FALSE(table.Register(FormA(PageOfNumber(2), DefineNamed, CountClicks))) << "an id the table does not hold";
  EXPECT_EQ(table.Find(PageOfNumber(2)), nullptr);
  ASSERT_TRUE(table.Register(FormA(USAF_BASE_PAGE_ID, DefineNamed, CountClicks)));
  ASSERT_NE(table.Find(USAF_BASE_PAGE_ID), nullptr);
  EXPECT_EQ(table.Find(USAF_BASE_PAGE_ID)->HandlerA, CountClicks);
  EXPECT_EQ(table.Find(RUS_BASE_PAGE_ID), nullptr);
  EXPECT_EQ(IdsOf(table), order) << "a registration moves no page";
}

TEST(PageTable, ABuildOverUnregisteredPagesKeepsTheirIdsAndReportsThem) {
  CPageTable table;
  // One of the 87 rows is now registered, which leaves the 86 that the report must name.
  table.Register(FormA(USAF_BASE_PAGE_ID, DefineNamed, CountClicks));
  CGame game;
  // The report goes to stderr while the list is built, so the capture has to begin before
  // BuildMenuPages and be collected right after it.
  testing::internal::CaptureStderr();
  BuildMenuPages(&game, table);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("86 menu pages have no registered definition, the first is page 1"), std::string::npos)
      << report;
  int count = 0;
  for (const CMenuPage* page = game.pPageList; page; page = page->pNextPage, ++count) {
    ASSERT_LT(count, kNumMenuPages);
    EXPECT_EQ(page->PageId, table.Rows()[size_t(count)].PageId);
    // DefineNamed runs for the registered page alone; the others must keep the empty name they
    // were constructed with.
    EXPECT_STREQ(page->szPageName, page->PageId == USAF_BASE_PAGE_ID ? "named" : "") << page->PageId;
  }
  EXPECT_EQ(count, kNumMenuPages);
  // Each record owns the one after it, so deleting the head frees the whole list.
  delete game.pPageList;
}

TEST_F(MenuEngineTest, TheEnginesOwnPagesLeaveToTheStandaloneAtAClick) {
  for (PageId id : {ERROR_PAGE_ID, NOT_AVL_PAGE_ID}) {
    CMenuPage* page = FindPage(id);
    DispatchPageClick(page, Packed(5, 5), &world_.game);
    EXPECT_EQ(page->bLeavePage, 1) << id;
    EXPECT_EQ(Ck_pg_sw(id), STANDALONE_PAGE_ID) << id;
    // An ordinary switch records the page being left as the previous page of the page it goes to.
    EXPECT_EQ(FindPage(STANDALONE_PAGE_ID)->PrevPageId, id);
  }
}

// The centre of button `index` of a stand-in page.
TEST_F(MenuEngineTest, AircraftListClicksReportTheRow) {
  CMenuPage* list = FindPage(ALL_AC_LIST_PAGE_ID);
  // The list goes back to the page it was opened from, so its previous page is set by hand in
  // place of a real switch.
  list->PrevPageId = CUSTOM_COMBAT_PAGE_ID;
  // The y is a top of 59, five rows of 30 and 10 more: 219, and (219 - 59) / 30 gives row 5.
  DispatchPageClick(list, Packed(100, 59 + 5 * 30 + 10), &world_.game);  // row 5, the F-86
  const int32_t request = CMenuPage::FindRequest(1);
  // FindRequest answers -1 when no request of the kind is queued, and that must not be used as an
  // index in the reads below.
  ASSERT_NE(request, -1);
  EXPECT_STREQ(CMenuPage::GetRequestName(request), "f86");
  EXPECT_EQ(CMenuPage::GetRequestValue(request), 5);
  EXPECT_EQ(Ck_pg_sw(ALL_AC_LIST_PAGE_ID), CUSTOM_COMBAT_PAGE_ID);
  EXPECT_EQ(FindPage(CUSTOM_COMBAT_PAGE_ID)->PrevPageId, STANDALONE_PAGE_ID)
      << "the list is not recorded as the previous page";

  CMenuPage* personal = FindPage(PERSONAL_AC_LIST_PAGE_ID);
  personal->PrevPageId = CUSTOM_COMBAT_PAGE_ID;
  DispatchPageClick(personal, Packed(100, 100), &world_.game);  // row 1, the F-80
  // FindRequest stops at the first entry of a kind, so the personal list's entry is read one index
  // after it.
  EXPECT_STREQ(CMenuPage::GetRequestName(CMenuPage::FindRequest(1) + 1), "PLIST");
  EXPECT_EQ(CMenuPage::GetRequestValue(CMenuPage::FindRequest(1) + 1), 1);
  // The queue is emptied first, since a request left from the clicks above could be found again
  // and hide what "exit" does.
  CMenuPage::ResetRequests();
  DispatchPageClick(personal, Packed(600, 400), &world_.game);  // "exit"
  EXPECT_EQ(CMenuPage::FindRequest(1), -1) << "exit pushes nothing";
  EXPECT_EQ(personal->bLeavePage, 1);
}

TEST_F(MenuEngineTest, LeaveDelayRunsDownOnceAndSwitchFlagsDecideThePrevious) {
  CMenuPage* page = FindPage(STANDALONE_PAGE_ID);
  page->NextPageId = START_CAREER_PAGE_ID;
  page->bLeavePage = 1;
  page->LeaveDelay = 500;
  // This call is the first to see the leave flag and starts the delay before the clock moves, so
  // `ms` in the loop counts from here.
  Ck_pg_sw(STANDALONE_PAGE_ID);
  // It stays 0 if the switch never comes, and the lower bound below then fails.
  int switchedAfter = 0;
  // The clock moves in steps of 16, so a delay of 500 is first seen as over at 512 (32 steps). The
  // upper bound of 532 allows one step more, 528.
  for (int ms = 16; ms <= 1000; ms += 16) {
    Advance(16);
    if (Ck_pg_sw(STANDALONE_PAGE_ID) == START_CAREER_PAGE_ID) {
      switchedAfter = ms;
      break;
    }
  }
  EXPECT_GE(switchedAfter, 500);
  EXPECT_LE(switchedAfter, 532);
  // Only the flag is raised again, not LeaveDelay, so the immediate switch shows that the first
  // leave used the delay up.
  page->bLeavePage = 1;
  EXPECT_EQ(Ck_pg_sw(STANDALONE_PAGE_ID), START_CAREER_PAGE_ID) << "no delay the next time";

  // 55 is no page id: a mark that shows whether the next page's previous id was replaced.
  constexpr PageId kMark = PageOfNumber(55);
  // With bPassPrevOn the next page inherits this page's own previous id. With only bSkipPrevOnce
  // the next page keeps the id it had, here the mark. With neither, this page itself becomes the
  // previous one.
  struct Case {
    int32_t passPrev, skipPrev;
    PageId expectedPrev;
  } cases[] = {{1, 1, USAF_YOURFILE_PAGE_ID}, {0, 1, kMark}, {0, 0, STANDALONE_PAGE_ID}};
  for (const Case& c : cases) {
    page->PrevPageId = USAF_YOURFILE_PAGE_ID;
    page->bPassPrevOn = c.passPrev;
    page->bSkipPrevOnce = c.skipPrev;
    FindPage(START_CAREER_PAGE_ID)->PrevPageId = kMark;
    GoToNextPage(STANDALONE_PAGE_ID);
    EXPECT_EQ(FindPage(START_CAREER_PAGE_ID)->PrevPageId, c.expectedPrev) << c.passPrev << c.skipPrev;
    // The skip flag is cleared only when it decided the outcome: {0, 1} ends with 0, while {1, 1}
    // keeps its 1 because passing the id on came first.
    EXPECT_EQ(page->bSkipPrevOnce, c.passPrev ? c.skipPrev : 0);
  }
}

TEST_F(MenuEngineTest, TimedPagesLeaveAfterTheirDelayOrAtAClickAndOnlyThemselves) {
  CMenuPage* intro = FindPage(INTRO_PAGE_ID);
  intro->bTimedPage = 1;
  intro->TimedDelay = 3000;
  // The first check after a restart starts the timer. The delay then ends exactly at 3000: at 2999
  // the page stays, and one millisecond later it leaves.
  CMenuPage::CheckEntryDelay(intro, 0);
  Advance(2999);
  CMenuPage::CheckEntryDelay(intro, 0);
  EXPECT_EQ(intro->bLeavePage, 0);
  Advance(1);
  CMenuPage::CheckEntryDelay(intro, 0);
  EXPECT_EQ(intro->bLeavePage, 1);
  EXPECT_EQ(Posted(STOP_STREAMS_MESSAGE_CLASS).size(), 1u) << "streamed sounds stop";

  intro->bLeavePage = 0;
  // Without the restart the 3000 ms already run down could make the page leave by time, and the
  // check after only 10 ms would prove nothing about the click.
  RestartEntryTimer();
  CMenuPage::CheckEntryDelay(intro, 0);
  Advance(10);
  CMenuPage::CheckEntryDelay(intro, 6);
  EXPECT_EQ(intro->bLeavePage, 1) << "a click leaves at once";

  // A timer left running does not leave the next page.
  intro->bLeavePage = 0;
  RestartEntryTimer();
  CMenuPage::CheckEntryDelay(intro, 0);
  CMenuPage* menu = FindPage(MAIN_MENU_PAGE_ID);
  CMenuPage::CheckEntryDelay(menu, 0);
  // 4000 ms is past the intro's 3000, so a timer that did not belong to one page would make the
  // menu leave here.
  Advance(4000);
  CMenuPage::CheckEntryDelay(menu, 0);
  EXPECT_EQ(menu->bLeavePage, 0);
  // Entering the timed page again restarts its timer.
  RestartEntryTimer();
  CMenuPage::CheckEntryDelay(intro, 0);
  // Counted from the earlier start, 6000 ms would now have passed and the page would leave;
  // counted from the restart it is 2000, still short of 3000.
  Advance(2000);
  CMenuPage::CheckEntryDelay(intro, 0);
  EXPECT_EQ(intro->bLeavePage, 0);
}

TEST_F(MenuEngineTest, HoverLightsTheSpotUnderTheCursorAndRestsTheOthers) {
  CMenuPage* page = FindPage(MAIN_MENU_PAGE_ID);  // lit buttons "view credits" (spot 4) and "setup" (spot 5)
  const int32_t credits = CMenuPage::FindItem(page, "view credits");
  const int32_t setup = CMenuPage::FindItem(page, "setup");
  const int32_t atCredits = Packed(448, 406), atSetup = Packed(576, 406);
  EXPECT_EQ(CMenuPage::TrackHover(page, 1, atCredits, &world_.game), 1);
  EXPECT_EQ(page->CurFrame[credits], 1);
  // Adding 1 to a packed position moves x by one pixel, because x is in the low half.
  EXPECT_EQ(CMenuPage::TrackHover(page, 0, atCredits + 1, &world_.game), 0)
      << "moving within the spot lights it again but needs no redraw";
  // The second argument is 0 here, so the answer of 1 comes from the change of spot and not from
  // what was passed in.
  EXPECT_EQ(CMenuPage::TrackHover(page, 0, atSetup, &world_.game), 1);
  EXPECT_EQ(page->CurFrame[credits], 0);
  EXPECT_EQ(page->CurFrame[setup], 1);
  EXPECT_EQ(CMenuPage::TrackHover(page, 0, Packed(320, 100), &world_.game), 1);
  EXPECT_EQ(page->CurFrame[setup], 0) << "off every spot all rest";

  // A pinned spot keeps its highlight until another hover spot is reached.
  CMenuPage::SetItemState(page, "setup", 1);
  // PinnedSpot holds a hot spot index, while CurFrame and bHoverEnabled are indexed by item. The
  // two numberings are separate, so `setup` cannot be used here.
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
  CMenuPage* page = FindPage(CUSTOM_COMBAT_PAGE_ID);
  DispatchPageClick(page, Packed(157, 424), &world_.game);  // "confirm"
  // The loop below runs only while this flag is set, so without it there would be no steps to
  // measure.
  ASSERT_EQ(page->bConfirmAnim, 1);
  EXPECT_EQ(SoundOfNumber(Posted(SOUND_CUE_MESSAGE_CLASS).back().MsgId), kDoubleClickSound);
  DispatchPageClick(page, Packed(60, 417), &world_.game);  // "previous"
  EXPECT_EQ(page->bLeavePage, 0) << "no clicks during the animation";
  const int32_t confirm = CMenuPage::FindItem(page, "confirm");
  std::vector<int32_t> stepTimes;
  // The limit of 2000 ms ends the loop even if the animation never finishes.
  for (int32_t ms = 0; ms < 2000 && page->bConfirmAnim; ms += 10) {
    if (CMenuPage::AnimateConfirm(page)) stepTimes.push_back(ms);
    // The frame equals the number of steps only while the animation runs; the last step clears the
    // flag and puts the frame back to 0.
    if (page->bConfirmAnim) { EXPECT_EQ(page->CurFrame[confirm], static_cast<int32_t>(stepTimes.size())); }
    Advance(10);
  }
  ASSERT_EQ(stepTimes.size(), 7u);
  EXPECT_EQ(stepTimes[0], 0) << "the first step is immediate";
  // Seven steps have six gaps between them, and 6 * 76 = 456. It is a lower bound because polling
  // every 10 ms can only notice a step late.
  EXPECT_GE(stepTimes[6] - stepTimes[0], 456);
  EXPECT_EQ(GetMenuExitCode(), kMenuExitFly);
  EXPECT_EQ(page->bLeavePage, 1);
  EXPECT_EQ(page->CurFrame[confirm], 0);
}

TEST_F(MenuEngineTest, ItemAnimationsLoopOrRunOnce) {
  CMenuPage* page = FindPage(STANDALONE_PAGE_ID);
  page->NumItems = 2;
  for (int32_t i = 0; i < 2; ++i) {
    page->bAnimating[i] = 1;
    page->FrameDelay[i] = 50;
    page->NumFrames[i] = 3;
    // After its last frame the loop resumes here and not at 0, so frame 0 shows only once, before
    // the first step.
    page->RestartFrame[i] = 1;
    page->CurFrame[i] = 0;
    page->LastFrameTick[i] = 0;
  }
  page->LastFrame[0] = 99;  // beyond NumFrames: loops for ever
  page->LastFrame[1] = 2;   // below: runs once
  // A new record has this flag on, so it must be cleared for the item to stay on its last frame.
  page->bRewindAtEnd[1] = 0;
  std::vector<int32_t> frames;
  int32_t redraw = 0;
  // Eleven steps of 50 ms take 550 ms, so 600 polls are enough for them. The comparison below
  // reads just the first eleven, and a twelfth does no harm.
  for (int ms = 0; ms < 600; ++ms) {
    const int32_t before = page->CurFrame[0];
    CMenuPage::AnimateItems(page, &redraw);
    if (page->CurFrame[0] != before) frames.push_back(page->CurFrame[0]);
    Advance(1);
  }
  // The loop never resets `redraw`, so this shows that at least one call asked for a redraw, not
  // how many did.
  EXPECT_EQ(redraw, 1);
  const std::vector<int32_t> expected = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2};
  EXPECT_EQ(std::vector<int32_t>(frames.begin(), frames.begin() + 11), expected);
  EXPECT_EQ(page->bAnimating[0], 1);
  EXPECT_EQ(page->bAnimating[1], 0);
  EXPECT_EQ(page->CurFrame[1], 2) << "held on its last frame";
}

TEST_F(MenuEngineTest, TheKnobChoosesASpotValue) {
  CMenuPage* page = FindPage(MAIN_MENU_PAGE_ID);
  // The knob item's current frame is used as a hot spot index, and the value of that spot becomes
  // the next page.
  CMenuPage::SetItemState(page, "knob", 2);
  CMenuPage::SetNextPageFromKnob(page);
  EXPECT_EQ(page->NextPageId, FLY_PAGE_ID) << "spot 2 of the main menu flies";
  CMenuPage::SetItemState(page, "knob", 40);
  // A recognisable id is put in first, so that an unwanted write by the call below would show.
  page->NextPageId = PageOfNumber(5);
  CMenuPage::SetNextPageFromKnob(page);
  EXPECT_EQ(page->NextPageId, PageOfNumber(5)) << "a knob beyond the spots changes nothing";
}

}  // namespace
