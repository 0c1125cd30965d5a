// The main menus and the standalone page through the engine: every spot
// clicked with the page reached, the knob and its confirm, the quick flights'
// settings and the requests.

#include <cstring>

#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "menus/front_end_layout.h"
#include "menus/page_dispatch.h"
#include "menus/quick_flights.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/id_printing.h"
#include "tests/support/registered_pages.h"

namespace {

using kelvo_test::Packed;

// Clicks named spots on the registered pages and compares the page state, game settings, request
// queue and exit code that follow. A click is handled at once, but the page changes only when
// FinishConfirm or Ck_pg_sw is called, so checks made between the two show what the click alone
// did. The tests work on one shared world_.game, where knob positions, pending pages and settings
// carry over from click to click; the table tests therefore rebuild the page list or reset the
// fields before each row. The pilot is added because the quick flights replace the pilot's
// aircraft.
class FrontEndPagesTest : public kelvo_test::FrontEndPageTest {
 protected:
  void SetUp() override {
    FrontEndPageTest::SetUp();
    world_.game.pAFPilot = new CAFPlayerData;
    world_.game.pAFPilot->CurAircraft = kCareerF80;
  }
  void TearDown() override {
    // The fixture owns the pilot made in SetUp. It is freed before the base teardown, and the null
    // keeps that teardown from meeting a dangling pointer.
    delete world_.game.pAFPilot;
    world_.game.pAFPilot = nullptr;
    FrontEndPageTest::TearDown();
  }
};

// Each row clicks its spots in order on one page and names the page reached. A row with "confirm"
// alone tests where the knob rests on a fresh page: the main menu then leads to the standalone
// page, just as if "stand alone" had been clicked first.
TEST_F(FrontEndPagesTest, PageGraph) {
  struct Case {
    PageId page;
    std::vector<const char*> clicks;
    PageId reached;
  } cases[] = {
      {MAIN_MENU_PAGE_ID, {"stand alone", "confirm"}, STANDALONE_PAGE_ID},
      {MAIN_MENU_PAGE_ID, {"multiplayer", "confirm"}, MULTIPLAYER_PAGE_ID},
      {MAIN_MENU_PAGE_ID, {"confirm"}, STANDALONE_PAGE_ID},
      {MAIN_MENU_PAGE_ID, {"view credits"}, CREDITS_ANIM_PAGE_ID},
      {MAIN_MENU_PAGE_ID, {"setup"}, SETUP_MENU_PAGE_ID},
      {DEMO_MAIN_MENU_PAGE_ID, {"flymission lite"}, USAF_BRIEF_PAGE_ID},
      {DEMO_MAIN_MENU_PAGE_ID, {"flymulti lite"}, MULTIPLAYER_PAGE_ID},
      {DEMO_MAIN_MENU_PAGE_ID, {"setup lite"}, SETUP_MENU_PAGE_ID},
      {DEMO_MAIN_MENU_PAGE_ID, {"exit lite"}, CREDITS_ANIM_PAGE_ID},
      {STANDALONE_PAGE_ID, {"start career", "confirm"}, START_CAREER_PAGE_ID},
      {STANDALONE_PAGE_ID, {"training", "confirm"}, START_CAREER_PAGE_ID},
      {STANDALONE_PAGE_ID, {"fly custom", "confirm"}, CUSTOM_COMBAT_PAGE_ID},
      {STANDALONE_PAGE_ID, {"a/c info", "confirm"}, ACINFO_PAGE_ID},
      {STANDALONE_PAGE_ID, {"view credits"}, CREDITS_ANIM_PAGE_ID},
      {STANDALONE_PAGE_ID, {"setup"}, SETUP_MENU_PAGE_ID},
      {STANDALONE_PAGE_ID, {"main"}, MAIN_MENU_PAGE_ID},
      {START_CAREER_PAGE_ID, {"airforce", "confirm"}, LOGON_PAGE_ID},
      {START_CAREER_PAGE_ID, {"ussr", "confirm"}, LOGON_PAGE_ID},
      {START_CAREER_PAGE_ID, {"cccp seal", "confirm"}, LOGON_PAGE_ID},
      {START_CAREER_PAGE_ID, {"confirm"}, LOGON_PAGE_ID},
      {START_CAREER_PAGE_ID, {"main"}, MAIN_MENU_PAGE_ID},
      {START_CAREER_PAGE_ID, {"setup"}, SETUP_MENU_PAGE_ID},
      {TRAIN_AF_SELECT_PAGE_ID, {"air combat", "confirm"}, CUSTOM_COMBAT_PAGE_ID},
      {TRAIN_AF_SELECT_PAGE_ID, {"takeoff box", "confirm"}, TRAINING_MENU_PAGE_ID},
      {TRAIN_AF_SELECT_PAGE_ID, {"main"}, MAIN_MENU_PAGE_ID},
      {TRAIN_RUS_SELECT_PAGE_ID, {"navigation box", "confirm"}, TRAINING_MENU_PAGE_ID},
      {TRAIN_RUS_SELECT_PAGE_ID, {"ground attack", "confirm"}, TRAINING_MENU_PAGE_ID},
      {TRAIN_RUS_SELECT_PAGE_ID, {"setup"}, SETUP_MENU_PAGE_ID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicks.front());
    // A knob turned by one row would still be turned in the next, which would spoil the rows that
    // only confirm. The old list is freed first because the rebuild installs a new one.
    delete world_.game.pPageList;
    kelvo_test::BuildRegisteredPages(&world_.game);
    // Looked up after the rebuild, since a pointer from the previous row would refer to a deleted
    // page.
    CMenuPage* page = FindPage(c.page);
    for (const char* name : c.clicks) ClickSpot(c.page, name);
    // Spots that start the confirm animation need it run to its end before the page changes; the
    // others, such as "setup" or "main", switch straight away. The flag is read after the clicks
    // because they are what sets it.
    const PageId reached = page->bConfirmAnim ? FinishConfirm(c.page) : Ck_pg_sw(c.page);
    EXPECT_EQ(reached, c.reached);
    // A forward move records the page that was left, which is what a later "previous" goes back
    // to.
    EXPECT_EQ(FindPage(c.reached)->PrevPageId, c.page);
    EXPECT_EQ(world_.game.GameMode, kCareerMode) << "only the quick flights set the game mode";
    EXPECT_EQ(GetMenuExitCode(), kMenuExitStay);
  }
}

// Turning the knob only stages a choice: the knob goes to state 2, the "lite" item takes frame and
// position 2, and the fly page becomes the pending one. bLeavePage stays 0, so nothing moves until
// confirm is clicked.
TEST_F(FrontEndPagesTest, TheKnobAloneOnlyTurns) {
  CMenuPage* page = FindPage(MAIN_MENU_PAGE_ID);
  ClickSpot(MAIN_MENU_PAGE_ID, "fly now");
  EXPECT_EQ(CMenuPage::GetItemState(page, "knob"), 2);
  const int32_t lite = CMenuPage::FindItem(page, "lite");
  EXPECT_EQ(page->CurFrame[lite], 2);
  EXPECT_EQ(page->PosIndex[lite], 2);
  EXPECT_EQ(page->NextPageId, FLY_PAGE_ID);
  EXPECT_EQ(page->bLeavePage, 0);
  EXPECT_EQ(world_.game.GameMode, kCareerMode) << "nothing written before confirm";
}

// Both quick flights fill the same 32-entry settings block with different numbers; entry 2, for
// example, is 14 from the main menu and 9 from the standalone page. The main menu needs the knob
// and then confirm, while "go fly" does it all in one click.
TEST_F(FrontEndPagesTest, QuickFlightsFromTheMainMenuAndTheStandalonePage) {
  struct Case {
    PageId page;
    std::vector<const char*> clicks;
    int32_t aircraft;
    std::array<int32_t, 32> block;
  } cases[] = {
      {MAIN_MENU_PAGE_ID, {"fly now", "confirm"}, 2, {4, 4, 14, 14, 14, 14, 0, 23, 23, 18, 18, 0, 0, 0, 0, 0, 0, 0,
                                        1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 0, -20000}},
      {STANDALONE_PAGE_ID, {"go fly"}, 0, {4, 4, 9, 9, 9, 9, 0, 17, 17, 17, 17, 0, 0, 0, 0, 0, 1, 0,
                          1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, -20000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // The fields the flight writes start at other values, so a match proves the click wrote them:
    // the block at zero, the service at Soviet where air force is expected. The aircraft is put
    // back because the row before replaced it.
    world_.game.CCombatSettings = {};
    world_.game.Service = kSovietService;
    world_.game.pAFPilot->CurAircraft = kCareerF80;
    // The first row ends with kMenuExitFly, which would let the second row pass its exit check
    // without doing anything.
    SetMenuExitCode(kMenuExitStay);
    for (const char* name : c.clicks) ClickSpot(c.page, name);
    // The standalone page has one confirm item that stands at position 1 after "go fly" and at 0
    // after the main menu's confirm, which tells the two animations apart.
    const int32_t confirm = CMenuPage::FindItem(FindPage(c.page), "confirm");
    EXPECT_EQ(FindPage(c.page)->PosIndex[confirm], c.page == STANDALONE_PAGE_ID ? 1 : 0) << "the lever or the handle";
    EXPECT_EQ(world_.game.GameMode, kQuickCustomCombatMode);
    EXPECT_EQ(world_.game.Service, kAirForceService);
    EXPECT_EQ(world_.game.CCombatSettings, c.block);
    EXPECT_EQ(CareerAircraftNumber(world_.game.pAFPilot->CurAircraft), c.aircraft);
    EXPECT_EQ(world_.game.pAFPilot->PrevAircraft, kCareerF80) << "the career aircraft is kept to be restored";
    // The rows expect aircraft numbers 2 and 0, so at least one differs from the career aircraft.
    // There, saving a second time would put the quick flight's aircraft into PrevAircraft and lose
    // the one to restore.
    ClickSpot(c.page, "confirm");
    EXPECT_EQ(world_.game.pAFPilot->PrevAircraft, kCareerF80) << "a second click during the animation does nothing";
    // The flight leaves the menus through the exit code rather than through a page, so the page
    // switch ends on the error page while the code says fly.
    EXPECT_EQ(FinishConfirm(c.page), ERROR_PAGE_ID) << "260 is no page";
    EXPECT_EQ(GetMenuExitCode(), kMenuExitFly);
  }
}

// FindRequest gives the index of a request with that id, or -1 when there is none. Two confirms
// must leave a single entry at index 0.
TEST_F(FrontEndPagesTest, TrainingSelectionIsQueuedOnceAndDroppedOnReturn) {
  ClickSpot(STANDALONE_PAGE_ID, "training");
  ClickSpot(STANDALONE_PAGE_ID, "confirm");
  ClickSpot(STANDALONE_PAGE_ID, "confirm");
  EXPECT_EQ(CMenuPage::FindRequest(2), 0);
  EXPECT_STREQ(CMenuPage::GetRequestName(0), "Training Selection");
  // With the first entry gone, a duplicate from the second confirm would be found by the next
  // search.
  CMenuPage::RemoveRequest(0);
  EXPECT_EQ(CMenuPage::FindRequest(2), -1) << "the guarded second click queued nothing";
  // A request left over from an earlier visit is put in by hand; entering the standalone page has
  // to drop it, or a stale training choice would stay queued.
  CMenuPage::PushRequest(2, "Training Selection", 0, 0);
  DispatchPageEnter(FindPage(STANDALONE_PAGE_ID), &world_.game);
  EXPECT_EQ(CMenuPage::FindRequest(2), -1);
}

TEST_F(FrontEndPagesTest, MainMenusEmptyTheQueueAndLightTheirButtons) {
  for (PageId id : {MAIN_MENU_PAGE_ID, DEMO_MAIN_MENU_PAGE_ID}) {
    CMenuPage::PushRequest(1, "PLIST", 0, 0);
    // Set beforehand so that the zero after entry shows the menu cleared it.
    world_.game.bAircraftInfo = 1;
    DispatchPageEnter(FindPage(id), &world_.game);
    EXPECT_EQ(CMenuPage::FindRequest(1), -1) << id;
    EXPECT_EQ(world_.game.bAircraftInfo, 0);
  }
  CMenuPage* demo = FindPage(DEMO_MAIN_MENU_PAGE_ID);
  // The layout's third spot is "setup lite". The mouse is placed 5 pixels inside its top left
  // corner, so the test follows the layout if the rectangle moves.
  const LayoutRect setup = FindFrontEndLayout(DEMO_MAIN_MENU_PAGE_ID)->Spots[2].Rect;
  CMenuPage::TrackHover(demo, 1, Packed(setup.left + 5, setup.top + 5), &world_.game);
  EXPECT_EQ(CMenuPage::GetItemState(demo, "setup lite"), 1);
  CMenuPage* main = FindPage(MAIN_MENU_PAGE_ID);
  const LayoutRect line = FindFrontEndLayout(MAIN_MENU_PAGE_ID)->Spots[0].Rect;
  CMenuPage::TrackHover(main, 1, Packed(line.left + 5, line.top + 5), &world_.game);
  EXPECT_EQ(CMenuPage::GetItemState(main, "lite"), 0) << "the knob lines do not hover";
}

// The service follows the knob line, both on a click and on entering the page, and does not wait
// for confirm.
TEST_F(FrontEndPagesTest, StartCareerSetsTheService) {
  CMenuPage* page = FindPage(START_CAREER_PAGE_ID);
  // Starts in the other mode so that entering the page has to change it back.
  world_.game.GameMode = kQuickCustomCombatMode;
  DispatchPageEnter(page, &world_.game);
  EXPECT_EQ(world_.game.GameMode, kCareerMode) << "a career flight";
  EXPECT_EQ(world_.game.Service, kAirForceService);
  ClickSpot(START_CAREER_PAGE_ID, "cccp seal");
  EXPECT_EQ(world_.game.Service, kSovietService) << "at once";
  EXPECT_EQ(CMenuPage::GetItemState(page, "knob"), 2);
  const int32_t seal = CMenuPage::FindItem(page, "seal");
  EXPECT_EQ(page->CurFrame[seal], 2);
  EXPECT_EQ(page->PosIndex[seal], 2);
  EXPECT_EQ(page->bLeavePage, 0) << "the page stays";
  // The service is overwritten while the knob still stands at the Soviet line. Entry must take the
  // service from the knob, not keep the stored value or return to the air force.
  world_.game.Service = kAirForceService;
  DispatchPageEnter(page, &world_.game);
  EXPECT_EQ(world_.game.Service, kSovietService) << "entering with the knob at the Soviet line";
  page->PrevPageId = STANDALONE_PAGE_ID;
  ClickSpot(START_CAREER_PAGE_ID, "previous");
  EXPECT_EQ(Ck_pg_sw(START_CAREER_PAGE_ID), STANDALONE_PAGE_ID);
  // Unlike the forward moves in PageGraph, going back does not record the page that was left.
  EXPECT_EQ(FindPage(STANDALONE_PAGE_ID)->PrevPageId, STANDALONE_PAGE_ID) << "its own, not page 7";
}

// The page pending before confirm is not always the one reached: air combat shows the training
// menu and ends at custom combat, and the Soviet navigation box shows the not-available page and
// ends at the training menu. Confirm settles the destination as well as queueing the request.
TEST_F(FrontEndPagesTest, TrainingChoicesQueueTheirRequest) {
  struct Case {
    PageId page;
    const char* click;
    const char* request;
    int32_t value;
    PageId nextBeforeConfirm;
  } cases[] = {
      {TRAIN_AF_SELECT_PAGE_ID, nullptr, "aircombat", 0, TRAINING_MENU_PAGE_ID},
      {TRAIN_AF_SELECT_PAGE_ID, "ground attack box", "ground attack", 1, TRAINING_MENU_PAGE_ID},
      {TRAIN_RUS_SELECT_PAGE_ID, "navigation box", "navigation", 2, NOT_AVL_PAGE_ID},
      {TRAIN_RUS_SELECT_PAGE_ID, "takeoff", "takeoff", 3, TRAINING_MENU_PAGE_ID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    delete world_.game.pPageList;
    kelvo_test::BuildRegisteredPages(&world_.game);
    // A null click confirms the choice the fresh page starts with, which is request value 0.
    if (c.click) ClickSpot(c.page, c.click);
    EXPECT_EQ(FindPage(c.page)->NextPageId, c.nextBeforeConfirm);
    ClickSpot(c.page, "confirm");
    const int32_t request = CMenuPage::FindRequest(2);
    // Stops here on -1, because the next two calls use the result as an index.
    ASSERT_NE(request, -1);
    EXPECT_STREQ(CMenuPage::GetRequestName(request), c.request);
    EXPECT_EQ(CMenuPage::GetRequestValue(request), c.value);
    // Value 0, air combat, is the one choice that goes to custom combat; 1, 2 and 3 go to the
    // training menu.
    EXPECT_EQ(FinishConfirm(c.page), c.value == 0 ? CUSTOM_COMBAT_PAGE_ID : TRAINING_MENU_PAGE_ID);
  }
}

// A dial spot's number is its position, while a picture spot leads to the position one higher, so
// "pic_spot1" turns to 2. The service then picks the US or Russian page for that position, and the
// navy row gets the Russian one.
TEST_F(FrontEndPagesTest, RetiredDialPositionAndServiceChooseTheKeepsake) {
  struct Case {
    const char* click;  // null: confirm where the dial stands
    ServiceId service;
    int32_t position;
    PageId reached;
  } cases[] = {
      {nullptr, kAirForceService, 0, US_SCRAP_BOOK_PAGE_ID},           {nullptr, kSovietService, 0, RUS_SCRAP_BOOK_PAGE_ID},
      {"dial_spot1", kAirForceService, 1, US_RETIRED_FLTLINE_PAGE_ID}, {"dial_spot1", kSovietService, 1, RUS_RETIRED_FLTLINE_PAGE_ID},
      {"pic_spot1", kAirForceService, 2, US_VIEW_AWARDS_PAGE_ID},      {"pic_spot1", kSovietService, 2, RUS_VIEW_AWARDS_PAGE_ID},
      {"dial_spot3", kAirForceService, 3, US_RETIREMENT_FILE_PAGE_ID}, {"pic_spot2", kNavyService, 3, RUS_RETIREMENT_FILE_PAGE_ID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(ServiceNumber(c.service)) + (c.click ? c.click : "confirm"));
    delete world_.game.pPageList;
    kelvo_test::BuildRegisteredPages(&world_.game);
    world_.game.Service = c.service;
    CMenuPage* page = FindPage(RETIRED_MENU_PAGE_ID);
    DispatchPageEnter(page, &world_.game);
    // Pictures use frames 0 unlit and 1 lit for the air force, 2 and 3 for any other service.
    const int32_t unlit = c.service == kAirForceService ? 0 : 2;
    EXPECT_EQ(CMenuPage::GetItemState(page, "dial_light0"), 1) << "position 0 lit on entry";
    EXPECT_EQ(CMenuPage::GetItemState(page, "dial_pics1"), unlit);
    if (c.click) ClickSpot(RETIRED_MENU_PAGE_ID, c.click);
    for (int32_t light = 0; light < 4; ++light) {
      char name[24];
      std::snprintf(name, sizeof name, "dial_light%d", light);
      EXPECT_EQ(CMenuPage::GetItemState(page, name), light == c.position ? 1 : 0) << name;
    }
    for (int32_t picture = 0; picture < 3; ++picture) {
      char name[24];
      std::snprintf(name, sizeof name, "dial_pics%d", picture);
      // Picture n belongs to position n + 1, and position 0 has none. With the Soviet service at
      // position 2, picture 1 shows 3 and the other two show 2; at position 0 all three stay at 2.
      EXPECT_EQ(CMenuPage::GetItemState(page, name), picture == c.position - 1 ? unlit + 1 : unlit) << name;
    }
    ClickSpot(RETIRED_MENU_PAGE_ID, "confirm");
    EXPECT_EQ(FinishConfirm(RETIRED_MENU_PAGE_ID), c.reached);
  }
}

// Leaving by "previous" also undoes the dial's lit picture, and the logon page keeps start career
// as its own way back.
TEST_F(FrontEndPagesTest, RetiredMenuWaysOut) {
  CMenuPage* page = FindPage(RETIRED_MENU_PAGE_ID);
  ClickSpot(RETIRED_MENU_PAGE_ID, "pic_spot0");
  ClickSpot(RETIRED_MENU_PAGE_ID, "previous");
  EXPECT_EQ(CMenuPage::GetItemState(page, "dial_pics0"), 2) << "pictures back to unlit (Soviet frames)";
  EXPECT_EQ(Ck_pg_sw(RETIRED_MENU_PAGE_ID), LOGON_PAGE_ID);
  EXPECT_EQ(FindPage(LOGON_PAGE_ID)->PrevPageId, START_CAREER_PAGE_ID) << "the retired menu is not recorded";
  ClickSpot(RETIRED_MENU_PAGE_ID, "main");
  EXPECT_EQ(Ck_pg_sw(RETIRED_MENU_PAGE_ID), MAIN_MENU_PAGE_ID);
}

}  // namespace
