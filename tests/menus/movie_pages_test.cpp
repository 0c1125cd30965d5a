// The movie pages: their records, and the menu process playing them on a
// fixed 16 ms clock with the stand-in movies (15 frames at 15 a second): the
// start-up movies lead to the demo main menu without input, FFmpeg's
// libraries held from the first movie to the second, a click skips a
// movie within a frame time (but not the publisher movie of the first run),
// the credits end the program, and a page that follows a scene movie
// inherits the movie page's previous page.

#include "menus/movie_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/movie_player.h"
#include "core/control_messages.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/process_ids.h"
#include "core/quit_request.h"
#include "core/stop_streams_messages.h"
#include "menus/menu_page.h"
#include "menus/menu_page_obj.h"
#include "menus/page_dispatch.h"
#include "menus/page_list.h"
#include "menus/page_switch.h"
#include "platform/clock.h"
#include "shell/page_registrations.h"
#include "tests/core/core_fixture.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/id_printing.h"
#include "tests/support/movie_libraries_loaded.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/settings_writer.h"
#include "tools/writers/stand_in_movies.h"

namespace {

using kelvo_test::MenuEngineTest;
using kelvo_test::Packed;

TEST_F(MenuEngineTest, MoviePageRecords) {
  // Several records share one szPageName: five scene and intro pages are called "Tamrel_IN_anim"
  // and both parades "US Go Home Animation". A page can therefore be told apart by its id but not
  // by its name. The scenes and parades pass their previous page on, the first four rows do not.
  struct Case {
    PageId page;
    const char* name;
    const char* movie;
    PageId next;
    int32_t passPrevOn;
  } cases[] = {
      {OLVANE_IN_ANIM_PAGE_ID, "Olvane_IN_anim", "KelvoData\\olvane.smk", LOGO_IN_ANIM_PAGE_ID, 0},
      {LOGO_IN_ANIM_PAGE_ID, "Logo_IN_anim", "KelvoData\\logo.smk", DEMO_MAIN_MENU_PAGE_ID, 0},
      {CREDITS_ANIM_PAGE_ID, "Credits_anim", "KelvoData\\credits.smk", STANDALONE_PAGE_ID, 0},
      {TAMREL_IN_ANIM_PAGE_ID, "Tamrel_IN_anim", "KelvoData\\intro.smk", MAIN_MENU_PAGE_ID, 0},
      {F51_SCENE_ANIM_PAGE_ID, "F51_SCENE_anim", "KelvoData\\f51wsnd.smk", USAF_BASE_PAGE_ID, 1},
      {F51_SCENE_PAGE_ID, "Tamrel_IN_anim", "KelvoData\\f51wsnd.smk", USAF_BASE_PAGE_ID, 1},
      {F80_SCENE_PAGE_ID, "Tamrel_IN_anim", "KelvoData\\F80wsnd.smk", USAF_BASE_PAGE_ID, 1},
      {F86_SCENE_PAGE_ID, "Tamrel_IN_anim", "KelvoData\\f86wsnd.smk", USAF_BASE_PAGE_ID, 1},
      {YAK_SCENE_PAGE_ID, "Tamrel_IN_anim", "KelvoData\\Yakwsnd.smk", RUS_BASE_PAGE_ID, 1},
      {MIG_SCENE_PAGE_ID, "Tamrel_IN_anim", "KelvoData\\Migwsnd.smk", RUS_BASE_PAGE_ID, 1},
      {US_GO_HOME_ANIM_PAGE_ID, "US Go Home Animation", "KelvoData\\US_VictoryParade.smk", RETIRED_MENU_PAGE_ID, 1},
      {USSR_GO_HOME_ANIM_PAGE_ID, "US Go Home Animation", "KelvoData\\USSR_VictoryParade.smk", RETIRED_MENU_PAGE_ID, 1},
  };
  std::vector<std::string> standInMovies;
  for (const writers::NamedMovie& movie : writers::StandInMovies(1)) standInMovies.push_back("KelvoData\\" + movie.name);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    const CMenuPage* page = FindPage(c.page);
    // Stops here if the id leads to another record, since the checks below would then describe the
    // wrong page.
    ASSERT_EQ(page->PageId, c.page);
    EXPECT_STREQ(page->szPageName, c.name);
    EXPECT_STREQ(page->szMoviePath, c.movie);
    EXPECT_NE(std::find(standInMovies.begin(), standInMovies.end(), c.movie), standInMovies.end())
        << "the data set has it";
    EXPECT_EQ(page->NextPageId, c.next);
    EXPECT_EQ(page->bPassPrevOn, c.passPrevOn);
    EXPECT_EQ(page->bMoviePage, 1);
    EXPECT_EQ(page->bMovieOnly, 1);
    // The missing background is the four-letter text "NULL" and not a null pointer, so code that
    // reads the field has to compare strings.
    EXPECT_STREQ(page->szBackground[0], "NULL");
    EXPECT_EQ(page->NumItems, 0);
    EXPECT_EQ(page->HotSpots.NumSpots, 0);
    EXPECT_EQ(page->bTimedPage, 0);
    EXPECT_EQ(page->PageWidth, 640);
    EXPECT_EQ(page->PageHeight, 480);
  }
}

TEST_F(MenuEngineTest, AVictoryParadeLeadsToTheRetiredMenu) {
  for (PageId id : {US_GO_HOME_ANIM_PAGE_ID, USSR_GO_HOME_ANIM_PAGE_ID}) {
    CMenuPage* page = FindPage(id);
    // A wrong next page is put in first, so the check after entering shows that the enter handler
    // writes the retired menu itself.
    page->NextPageId = USAF_BASE_PAGE_ID;
    DispatchPageEnter(page, &world_.game);
    EXPECT_EQ(page->NextPageId, RETIRED_MENU_PAGE_ID) << id;
    // The click handler is called directly. It answers 1, asks to leave and posts one request to
    // stop the streams.
    EXPECT_EQ(sel_GoHomeAnim(kPageEventClick, nullptr, page, &world_.game), 1);
    EXPECT_EQ(page->bLeavePage, 1);
    // An assertion, because the next line reads the first element.
    ASSERT_EQ(Posted(STOP_STREAMS_MESSAGE_CLASS).size(), 1u) << "every streamed sound stops";
    EXPECT_EQ(Posted(STOP_STREAMS_MESSAGE_CLASS)[0].MsgId, kStopStreams);
    // The recorder keeps what it received, so without this the second parade would count two
    // requests.
    recorder_->Inbox.clear();
    // The parades pass their previous page on: with USAF_OPS_PAGE_ID set here, the switch hands
    // that page to the retired menu instead of the parade's own id.
    page->PrevPageId = USAF_OPS_PAGE_ID;
    EXPECT_EQ(Ck_pg_sw(id), RETIRED_MENU_PAGE_ID);
    EXPECT_EQ(FindPage(RETIRED_MENU_PAGE_ID)->PrevPageId, USAF_OPS_PAGE_ID)
        << "the retired menu's previous page is the one before the parade";
  }
}

TEST_F(MenuEngineTest, TheIntroLeavesForTheMainMenuAfterThreeSecondsOrAClick) {
  CMenuPage* intro = FindPage(INTRO_PAGE_ID);
  EXPECT_STREQ(intro->szPageName, "Intro");
  EXPECT_STREQ(intro->szBackground[0], "relartwork\\KelvoA2_6_96.bmp");
  EXPECT_EQ(intro->NumItems, 0);
  EXPECT_EQ(intro->HotSpots.NumSpots, 0);
  EXPECT_EQ(intro->bMoviePage, 0);
  // The waiting case checks both sides of the limit: nothing at 2990 ms, the leave at 3000. The
  // clicked case leaves after 100 ms, long before it. Both use the same page record, so the second
  // relies on the leave flag being 0 again after the first switch.
  for (bool click : {false, true}) {
    SCOPED_TRACE(click ? "clicked" : "waited");
    // The entry time has to be restarted for each case, as the clock runs on from the case before.
    RestartEntryTimer();
    CMenuPage::CheckEntryDelay(intro, 0);
    Advance(click ? 100 : 2990);
    CMenuPage::CheckEntryDelay(intro, 0);
    EXPECT_EQ(intro->bLeavePage, 0);
    if (click) {
      DispatchPageClick(intro, Packed(320, 240), &world_.game);
      CMenuPage::CheckEntryDelay(intro, 6);
    } else {
      Advance(10);
      CMenuPage::CheckEntryDelay(intro, 0);
    }
    EXPECT_EQ(intro->bLeavePage, 1);
    EXPECT_EQ(Ck_pg_sw(INTRO_PAGE_ID), MAIN_MENU_PAGE_ID);
  }
}

TEST_F(MenuEngineTest, TheSmokePageIsDrawnWithAKnobAndPlaysNoMovie) {
  CMenuPage* smoke = FindPage(SMOKE_ANIM_PAGE_ID);
  EXPECT_STREQ(smoke->szPageName, "smoke_anim");
  EXPECT_STREQ(smoke->szBackground[0], "relartwork\\OPTcom.bmp");
  // Marked as a movie page but not as movie-only, which is why it has a background, items and hot
  // spots, unlike the records checked above.
  EXPECT_EQ(smoke->bMoviePage, 1);
  EXPECT_EQ(smoke->bMovieOnly, 0);
  EXPECT_EQ(smoke->NextPageId, STANDALONE_PAGE_ID);
  EXPECT_EQ(smoke->PrevPageId, STANDALONE_PAGE_ID);
  EXPECT_EQ(smoke->NumItems, 5);
  EXPECT_EQ(smoke->NumPositions[CMenuPage::FindItem(smoke, "lite")], 4);
  EXPECT_EQ(smoke->FrameDelay[CMenuPage::FindItem(smoke, "confirm")], 100);
  EXPECT_EQ(smoke->HotSpots.NumSpots, 7);
  const char* names[] = {"stand alone", "modem", "online", "network", "setup", "view credits", "confirm"};
  const int32_t values[] = {3, 13, 11, 14, 70, 11, 0};
  // The spots must lie in just this order, as the index found by name has to equal the loop
  // counter. The values are a separate matter: "modem" is spot 1 with the value 13.
  for (int32_t i = 0; i < 7; ++i) {
    const int32_t index = CMenuPage::FindHotSpot(smoke, names[i]);
    EXPECT_EQ(index, i) << names[i];
    EXPECT_EQ(smoke->HotSpots.SpotValue[index], values[i]) << names[i];
  }
  // The point is a spot's, yet the page has no click handler, so the click must not make it leave.
  DispatchPageClick(smoke, Packed(270, 164), &world_.game);
  EXPECT_EQ(smoke->bLeavePage, 0) << "no handler";
}

// Kept outside the fixture because the quit handler is a lambda without captures and can reach
// only variables such as this one. SetUp empties it for each test.
std::vector<int> quitRequests;

// The menu process alone (no screen layer) on the stand-in movies, with the
// run counter stored before its start.
class MoviePlaybackTest : public ::testing::Test {
 protected:
  // The menu data and movies are written and the globals set before a test calls Start, because
  // the process built there uses them at once.
  void SetUp() override {
    std::string error;
    const PageId noPages[] = {kNoPage};
    ASSERT_TRUE(writers::WriteMenuData(".", noPages, error)) << error;
    ASSERT_TRUE(writers::WriteStandInMovies(".", error)) << error;
    SetGlobals(&world_.postOffice, &world_.game, &world_.gameHandle, world_.executeList.get());
    platform::SetFixedClockStep(16);
    ResetPageSwitchState();
    quitRequests.clear();
    SetQuitRequestHandler([](int code) { quitRequests.push_back(code); });
  }
  // The menus go first, while the globals still point at the world, and the movie is closed before
  // the pilots are freed. A test that has deleted its menus leaves menus_ null, and deleting null
  // does nothing.
  void TearDown() override {
    delete menus_;
    SmackClose(&world_.game);
    delete world_.game.pAFPilot;
    delete world_.game.pNavyPilot;
    delete world_.game.pRusPilot;
    SetQuitRequestHandler(nullptr);
    platform::SetFixedClockStep(0);
    SetGlobals(nullptr, nullptr, nullptr, nullptr);
  }

  // The menus start on `page` (0: a fresh start) after `runs` earlier runs.
  void Start(int32_t runs, PageId page = kNoPage) {
    std::string error;
    // The run count reaches the process through the settings files, so they must be written before
    // it is constructed.
    ASSERT_TRUE(writers::WriteSettingsFiles("PlayerData", kDefaultSetupVars, DefaultJoyMap(), runs, error)) << error;
    world_.game.CurrentPage = page;
    RegisterEveryPage();
    // Overwrites menus_ without freeing it, so a test that starts twice has to delete the old
    // process first.
    menus_ = new CMenuPageObj(&world_.game, world_.executeList.get(), &world_.postOffice, &world_.gameHandle, nullptr);
  }
  // One turn of the program without a shell: the clock moves 16 ms, then the menu process runs
  // once.
  void Pass() {
    platform::AdvanceClockOnePass();
    menus_->Execute();
  }
  // Posts the click straight to the processes, as there is no window here. The centre of the page
  // packs to 240 in the high half and 320 in the low one, 0x00F00140, and the next Pass acts on
  // it.
  void Click() { PostGlobal(CONTROL_MESSAGE_CLASS, kLeftClick, MessageValue::FromInt(Packed(320, 240))); }
  // Passes until the current page is no longer `page`; how many.
  int PassesOn(PageId page) {
    // The limit of 500 turns a page that never ends into a wrong count instead of an endless loop.
    int passes = 0;
    while (world_.game.CurrentPage == page && passes < 500) {
      Pass();
      ++passes;
    }
    return passes;
  }

  // Declared first and so destroyed last, which keeps the files in place while the world is taken
  // down.
  kelvo_test::TempFolder folder_;
  kelvo_test::CoreWorld world_;
  CMenuPageObj* menus_ = nullptr;
};

// 15 frames at 15 a second: the last falls due at 933 ms, the 59th pass.
constexpr int kWholeMovie = 59;

TEST_F(MoviePlaybackTest, AFreshStartPlaysBothMoviesToTheDemoMainMenu) {
  Start(0);
  ASSERT_EQ(world_.game.CurrentPage, OLVANE_IN_ANIM_PAGE_ID);
  // Pass 58 ends at 928 ms, just short of the last frame at 933, and pass 59 at 944 is the first
  // beyond it.
  EXPECT_EQ(PassesOn(OLVANE_IN_ANIM_PAGE_ID), kWholeMovie);
  EXPECT_EQ(world_.game.CurrentPage, LOGO_IN_ANIM_PAGE_ID);
  EXPECT_EQ(world_.game.pMovie, nullptr);
  EXPECT_TRUE(kelvo_test::MovieLibrariesLoaded()) << "held between the two movies";
  EXPECT_EQ(PassesOn(LOGO_IN_ANIM_PAGE_ID), kWholeMovie + 1) << "and one pass that clears the finished flag";
  EXPECT_EQ(world_.game.CurrentPage, DEMO_MAIN_MENU_PAGE_ID);
  EXPECT_EQ(world_.game.pMovie, nullptr);
  EXPECT_TRUE(quitRequests.empty());
}

TEST_F(MoviePlaybackTest, AClickSkipsAMovieButNotThePublishersOnTheFirstRun) {
  // The first two rows differ in the run count alone, which shows that the count protects the
  // publisher movie. The last two show that the count 0 protects no other movie tested here.
  struct Case {
    int32_t runs;
    PageId page;
    bool skipped;
  } cases[] = {
      {0, OLVANE_IN_ANIM_PAGE_ID, false},  // the first run: the publisher movie plays whole
      {1, OLVANE_IN_ANIM_PAGE_ID, true},
      {0, LOGO_IN_ANIM_PAGE_ID, true},
      {0, F51_SCENE_PAGE_ID, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.runs) + " runs, page " + std::to_string(PageNumber(c.page)));
    Start(c.runs, c.page);
    ASSERT_EQ(world_.game.CurrentPage, c.page);
    // Nine passes put the click 144 ms into the movie, well before its end, so an early finish can
    // only be the click's doing.
    for (int pass = 0; pass < 9; ++pass) Pass();
    Click();
    const int passes = PassesOn(c.page);
    if (c.skipped) {
      // Five passes are 80 ms, the first multiple of 16 that covers the 66 ms of one frame.
      EXPECT_LE(passes, 5) << "within a frame time (66 ms) of the click";
    } else {
      // The unskipped movie needs 50 passes more after the nine already run, just as if nobody had
      // clicked.
      EXPECT_EQ(passes + 9, kWholeMovie);
    }
    EXPECT_EQ(world_.game.pMovie, nullptr);
    // The next Start makes a new process, and the null keeps TearDown from deleting this one a
    // second time.
    delete menus_;
    menus_ = nullptr;
  }
}

TEST_F(MoviePlaybackTest, TheCreditsQuitAtTheirEndOrAtAClick) {
  for (bool click : {false, true}) {
    SCOPED_TRACE(click ? "clicked" : "played to the end");
    quitRequests.clear();
    Start(3, CREDITS_ANIM_PAGE_ID);
    // One pass gets the movie going before the click. It is added back as the + 1 in the count
    // below.
    Pass();
    if (click) Click();
    const int passes = PassesOn(CREDITS_ANIM_PAGE_ID) + 1;
    if (click) {
      EXPECT_LE(passes, 7);
    } else {
      EXPECT_EQ(passes, kWholeMovie);
    }
    // Compares the whole list: played to the end it is a single 0, with the click it is two, and 0
    // is the exit code in both.
    EXPECT_EQ(quitRequests, std::vector<int>(click ? 2 : 1, 0)) << "the click and the end both ask";
    delete menus_;
    menus_ = nullptr;
  }
}

TEST_F(MoviePlaybackTest, ASceneMoviePassesItsPreviousPageOn) {
  Start(3, F86_SCENE_PAGE_ID);
  // Set after Start, because the page records are built with the menu process. The F86 scene
  // passes its previous page on, so the air base receives LOGON_PAGE_ID and not the scene.
  FindPage(F86_SCENE_PAGE_ID)->PrevPageId = LOGON_PAGE_ID;
  PassesOn(F86_SCENE_PAGE_ID);
  EXPECT_EQ(world_.game.CurrentPage, USAF_BASE_PAGE_ID);
  EXPECT_EQ(FindPage(USAF_BASE_PAGE_ID)->PrevPageId, LOGON_PAGE_ID) << "\"previous\" on the air base skips the movie";
}

}  // namespace
