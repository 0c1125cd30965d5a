// The training menu (39) and the training text page (51) through the
// engine: the flight each service, training, trainer and weapon choice sets
// up, the weather published, the pages reached, the "DUMMY" round trips
// that keep the choices, and the return from each training flight.

#include <string>
#include <vector>

#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "menus/menu_page_obj.h"
#include "menus/training_menu_pages.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/id_printing.h"
#include "tests/support/registered_pages.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/menu_art.h"

namespace {

// Fixture shared by the page tests: a front-end world with one pilot per service. A test enters
// page 39 with EnterWith, presses hot spots with Click and polls with Leave until the page
// changes. Leave only reports the page reached, so a test that goes on there must dispatch the
// enter event itself.
class TrainingPagesTest : public kelvo_test::FrontEndPageTest {
 protected:
  void SetUp() override {
    FrontEndPageTest::SetUp();
    // The choices sit outside the page records, so rebuilding the page list does not clear them.
    // Without this reset a test would start with the weather and trainer left by the one before.
    TrainingChoices() = {};
    // The fixture owns these three pilots and TearDown deletes them. They live through a whole
    // test, so a loop that flies several cases has to put the career aircraft back after each one.
    world_.game.pAFPilot = new CAFPlayerData;
    world_.game.pNavyPilot = new CNavyPlayerData;
    world_.game.pRusPilot = new CRusPlayerData;
    world_.game.pAFPilot->CurAircraft = kCareerF80;   // the F-80 of a career
    world_.game.pRusPilot->CurAircraft = kCareerMig15;  // the MiG-15
  }
  void TearDown() override {
    delete world_.game.pAFPilot;
    delete world_.game.pNavyPilot;
    delete world_.game.pRusPilot;
    FrontEndPageTest::TearDown();
  }

  // Any service other than the Air Force gets the Russian pilot, the Navy included, so callers
  // must keep the Navy out. The cast gives both arms of the conditional a common type, since the
  // two pilot classes do not convert to each other.
  CPlayerData* Pilot(ServiceId service) {
    return service == kAirForceService ? static_cast<CPlayerData*>(world_.game.pAFPilot) : world_.game.pRusPilot;
  }
  // Page 39 entered with a training request, as the training choice page
  // leaves it.
  CMenuPage* EnterWith(ServiceId service, const char* training, int32_t trained = 0) {
    world_.game.Service = service;
    // For a takeoff request, 0 leaves the pilot with the primary trainer and no choice, while 1
    // offers both trainers with the advanced one preselected.
    if (service != kNavyService) Pilot(service)->TrainingStatus = trained;
    // The request has to be queued before the enter event, because the page takes it while
    // entering. A null training queues nothing.
    if (training) CMenuPage::PushRequest(2, training, 0, 0);
    CMenuPage* page = FindPage(TRAINING_MENU_PAGE_ID);
    DispatchPageEnter(page, &world_.game);
    return page;
  }
  // Presses the spots in order with no time passing in between, so a later choice acts on the
  // state the earlier one left.
  void Click(PageId pageId, const std::vector<const char*>& spots) {
    for (const char* name : spots) ClickSpot(pageId, name);
  }
  // Waits out the page's leave delay; the page reached.
  PageId Leave(PageId pageId) {
    // Polls 200 times, 10 ms apart, and checks before advancing, so a page that switches at once
    // costs no time. If the page is not left, its own id comes back and the caller's comparison
    // fails instead of the loop hanging.
    for (int ms = 0; ms < 2000; ms += 10) {
      const PageId reached = Ck_pg_sw(pageId);
      if (reached != pageId) return reached;
      Advance(10);
    }
    return pageId;
  }
  int32_t Load(int index) { return world_.game.TrainingStores[size_t(index)]; }
  // An item's state is the number of the frame it shows, so the expected values in the tests below
  // are frame numbers.
  int32_t State(PageId pageId, const char* item) { return CMenuPage::GetItemState(FindPage(pageId), item); }
  bool Shown(PageId pageId, const char* item) {
    const CMenuPage* page = FindPage(pageId);
    return page->bVisible[CMenuPage::FindItem(page, item)] != 0;
  }
};

TEST_F(TrainingPagesTest, RecordsDrawTheirPicturesFromTheAssociatedSurfaces) {
  const CMenuPage* menu = FindPage(TRAINING_MENU_PAGE_ID);
  EXPECT_STREQ(menu->szPageName, "training menu");
  EXPECT_EQ(menu->PageHeight, 960);
  EXPECT_EQ(menu->NumItems, 19);
  EXPECT_EQ(menu->HotSpots.NumSpots, 20);
  EXPECT_EQ(menu->NextPageId, NOT_AVL_PAGE_ID);
  EXPECT_EQ(menu->PrevPageId, TRAIN_AF_SELECT_PAGE_ID);
  EXPECT_STREQ(menu->szAsscSurf[1], "relartwork\\train_type.bmp");
  EXPECT_STREQ(menu->szAsscSurf[9], "relartwork\\train_GRD_YAK.bmp");
  const int32_t view = CMenuPage::FindItem(menu, "AC view");
  const int32_t title = CMenuPage::FindItem(menu, "train type");
  // Surface 1 holds the titles, so the eight aircraft pictures are shifted by two: frame 0 comes
  // from surface 2 and frame 7 from surface 9.
  for (int32_t frame = 0; frame < 8; ++frame) EXPECT_EQ(menu->FrameSurf[view][frame], frame + 2);
  EXPECT_EQ(menu->FrameSurf[title][3], 1);
  // The first index of FrameRect picks the edge, then come item and frame. The tops of title
  // frames 2 and 3 lie 28 apart, one title below the other.
  EXPECT_EQ(menu->FrameRect[1][title][3] - menu->FrameRect[1][title][2], 28) << "the titles stacked in one surface";
  // The record starts with the weapon items hidden. Entering with a ground attack request is what
  // shows them.
  for (const char* hidden : {"napalm", "bombs", "rockets", "bombs only", "weapons sign"}) {
    EXPECT_EQ(menu->bVisible[CMenuPage::FindItem(menu, hidden)], 0) << hidden;
  }
  const CMenuPage* text = FindPage(TRAINING_TEXT_PAGE_ID);
  EXPECT_STREQ(text->szPageName, "Training Text");
  EXPECT_EQ(text->NumItems, 6);
  EXPECT_EQ(text->HotSpots.NumSpots, 5);
  EXPECT_EQ(text->PrevPageId, TRAINING_MENU_PAGE_ID);
  EXPECT_STREQ(text->szAsscSurf[6], "relartwork\\Training NAV Route.bmp");
  const int32_t picture = CMenuPage::FindItem(text, "training text");
  EXPECT_EQ(text->FrameSurf[picture][7], 8);
  EXPECT_EQ(text->FrameRect[2][picture][7], 640);
  EXPECT_EQ(text->FrameRect[3][picture][7], 357);
}

TEST_F(TrainingPagesTest, EachChoiceFliesItsTrainingFlight) {
  // The last four fields are the aircraft number and the three loads expected after confirm. For
  // the F-51, bombs give 0 rockets and 2 stores, napalm 0 and 200, rockets 8 and 0, so each weapon
  // choice replaces the one before. Clicks on spots that the training does not offer must change
  // nothing: "adv AC" with trained 0 still flies the T-6, aircraft 8.
  struct Case {
    ServiceId service;
    const char* training;
    int32_t trained;
    std::vector<const char*> clicks;
    GameModeId mode;
    int32_t aircraft, ammo, rockets, stores;
  } cases[] = {
      {kAirForceService, "navigation", 1, {}, kNavigationT6, 8, 0, 0, 0},
      {kSovietService, "navigation", 1, {}, kNavigationYak18, 10, 0, 0, 0},
      {kAirForceService, "takeoff", 0, {"adv AC"}, kTakeoffT6, 8, 0, 0, 0},  // no trainer choice yet
      {kAirForceService, "takeoff", 1, {}, kTakeoffT33, 9, 0, 0, 0},          // the advanced trainer preselected
      {kAirForceService, "takeoff", 1, {"pr AC"}, kTakeoffT6, 8, 0, 0, 0},
      {kAirForceService, "takeoff", 1, {"pr AC", "adv AC"}, kTakeoffT33, 9, 0, 0, 0},
      {kSovietService, "takeoff", 0, {"adv AC"}, kTakeoffYak18, 10, 0, 0, 0},
      {kSovietService, "takeoff", 1, {}, kTakeoffMig15Uti, 11, 0, 0, 0},
      {kSovietService, "takeoff", 1, {"pr AC"}, kTakeoffYak18, 10, 0, 0, 0},
      {kAirForceService, "ground attack", 0, {}, kGroundAttackF51, 0, 1600, 0, 2},  // bombs preselected
      {kAirForceService, "ground attack", 0, {"napalm btn"}, kGroundAttackF51, 0, 1600, 0, 200},
      {kAirForceService, "ground attack", 0, {"rocket btn"}, kGroundAttackF51, 0, 1600, 8, 0},
      {kAirForceService, "ground attack", 0, {"rocket btn", "bomb btn"}, kGroundAttackF51, 0, 1600, 0, 2},
      {kSovietService, "ground attack", 0, {}, kGroundAttackYak9, 6, 800, 0, 2},
      {kSovietService, "ground attack", 0, {"napalm btn", "rocket btn"}, kGroundAttackYak9, 6, 800, 0, 2},  // refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(ServiceNumber(c.service)) + " " + c.training + " " + std::to_string(c.clicks.size()));
    // Fresh page records for each case, as item frames and visibility would otherwise carry over
    // from the last one.
    delete world_.game.pPageList;
    kelvo_test::BuildRegisteredPages(&world_.game);
    // The previous case ended with the exit code at fly. Unless it is put back, the check at the
    // end would pass even if confirm did nothing.
    SetMenuExitCode(kMenuExitStay);
    world_.game.GameMode = kCareerMode;
    // Loads of 5 match no expected value, so a 0 in the table shows that confirm wrote it and did
    // not merely leave it alone.
    world_.game.TrainingStores = {5, 5, 5};
    CPlayerData* pilot = Pilot(c.service);
    // Read before the page is entered, since confirm moves this aircraft to PrevAircraft and puts
    // the training aircraft in CurAircraft.
    const CareerAircraftCode career = pilot->CurAircraft;
    EnterWith(c.service, c.training, c.trained);
    Click(TRAINING_MENU_PAGE_ID, c.clicks);
    EXPECT_EQ(world_.game.GameMode, kCareerMode) << "nothing flies before confirm";
    ClickSpot(TRAINING_MENU_PAGE_ID, "confirm");
    // A second confirm that got through would advance the aircraft again and overwrite
    // PrevAircraft with the trainer, losing the career aircraft. The PrevAircraft check below
    // guards against that.
    ClickSpot(TRAINING_MENU_PAGE_ID, "confirm");  // during the animation: refused
    EXPECT_EQ(world_.game.GameMode, c.mode);
    EXPECT_EQ(CareerAircraftNumber(pilot->CurAircraft), c.aircraft);
    EXPECT_EQ(pilot->PrevAircraft, career) << "advanced once, the career aircraft kept";
    EXPECT_EQ(Load(CGame::kTrainAmmo), c.ammo);
    EXPECT_EQ(Load(CGame::kTrainRockets), c.rockets);
    EXPECT_EQ(Load(CGame::kTrainStores), c.stores);
    // Running the confirm animation out leads to no menu page. The flight is announced through the
    // exit code checked next.
    EXPECT_EQ(FinishConfirm(TRAINING_MENU_PAGE_ID), ERROR_PAGE_ID) << "260 is no page";
    EXPECT_EQ(GetMenuExitCode(), kMenuExitFly);
    // The pilot is reused by later cases, which must again start from the career aircraft.
    pilot->RestorePrevAircraft();
  }
}

TEST_F(TrainingPagesTest, TheTrainingShowsItsTitleTrainerButtonsAndWeapons) {
  // Title frames are 0 takeoff, 1 navigation, 2 ground attack and 3 carrier qualification. Trainer
  // frames match the aircraft flown: 0 T-33, 2 MiG-15 UTI, 3 T-6, 5 Yak-18, 6 F-51 and 7 Yak-9. An
  // untrained Air Force takeoff therefore shows frame 3 without buttons, a trained one frame 0
  // with them.
  struct Case {
    ServiceId service;
    const char* training;
    int32_t trained;
    int32_t title, trainer;
    bool trainerButtons, weapons, bombsOnly;
  } cases[] = {
      {kAirForceService, "navigation", 1, 1, 3, false, false, false}, {kSovietService, "navigation", 0, 1, 5, false, false, false},
      {kAirForceService, "takeoff", 1, 0, 0, true, false, false},     {kSovietService, "takeoff", 1, 0, 2, true, false, false},
      {kAirForceService, "takeoff", 0, 0, 3, false, false, false},    {kAirForceService, "ground attack", 0, 2, 6, false, true, false},
      {kSovietService, "ground attack", 0, 2, 7, false, false, true}, {kAirForceService, "carrier qual", 1, 3, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(ServiceNumber(c.service)) + " " + c.training);
    delete world_.game.pPageList;
    kelvo_test::BuildRegisteredPages(&world_.game);
    EnterWith(c.service, c.training, c.trained);
    EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "train type"), c.title);
    EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "AC view"), c.trainer);
    EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "AC text"), c.trainer);
    EXPECT_EQ(Shown(TRAINING_MENU_PAGE_ID, "prm but"), c.trainerButtons);
    EXPECT_EQ(Shown(TRAINING_MENU_PAGE_ID, "adv but"), c.trainerButtons);
    if (c.trainerButtons) {
      // State 1 marks the pressed button: the advanced trainer is preselected whenever there is a
      // choice.
      EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "adv but"), 1);
    }
    for (const char* weapon : {"napalm", "bombs", "rockets"}) EXPECT_EQ(Shown(TRAINING_MENU_PAGE_ID, weapon), c.weapons) << weapon;
    if (c.weapons) {
      EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "bombs"), 1);
    }
    EXPECT_EQ(Shown(TRAINING_MENU_PAGE_ID, "bombs only"), c.bombsOnly);
    // The sign goes with either kind of load, the three weapon buttons of the F-51 or the fixed
    // bombs of the Yak-9.
    EXPECT_EQ(Shown(TRAINING_MENU_PAGE_ID, "weapons sign"), c.weapons || c.bombsOnly);
    // Code 2 also carries the lesson's name to the text page, so a request left here could be
    // mistaken for that one.
    EXPECT_EQ(CMenuPage::FindRequest(2), -1) << "the request is taken";
  }
}

TEST_F(TrainingPagesTest, TheWeatherIsPublishedAfterEveryEvent) {
  // By day the sky frame equals the cloud choice; night shows 5, dusk and dawn 10. Clouds and a
  // time other than day exclude each other, and the later click wins: "cld-sixK" then "tod-dusk"
  // goes from clouds 3 to time 1 with clouds 0 and sky 10, while "tod-night" then "cld-sixK" ends
  // at time 0 with clouds 3.
  struct Case {
    std::vector<const char*> clicks;
    int32_t time, clouds, published, sky;
  } cases[] = {
      {{}, 0, 0, 0, 0},
      {{"cld-oneK"}, 0, 1, 2, 1},  // 1,000 ft flies the 3,000-ft layer
      {{"cld-threeK"}, 0, 2, 2, 2},
      {{"cld-tenK"}, 0, 4, 4, 4},
      {{"tod-night"}, 2, 0, 0, 5},
      {{"tod-dusk"}, 1, 0, 0, 10},
      {{"tod-dawn"}, 3, 0, 0, 10},
      {{"cld-sixK", "tod-dusk"}, 1, 0, 0, 10},   // another time of day clears the clouds
      {{"tod-night", "cld-sixK"}, 0, 3, 3, 3},   // a cloud layer brings the day back
      {{"cld-tenK", "cld-clr"}, 0, 0, 0, 0},
      {{"tod-dawn", "tod-day"}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicks.empty() ? "entry" : c.clicks.back());
    delete world_.game.pPageList;
    kelvo_test::BuildRegisteredPages(&world_.game);
    // 7 is no expected value, so the entry case with no clicks proves that entering alone already
    // publishes both settings.
    world_.game.CCombatSettings[CGame::kMsnTimeOfDay] = 7;
    world_.game.CCombatSettings[CGame::kVisibility] = 7;
    EnterWith(kAirForceService, "navigation");
    Click(TRAINING_MENU_PAGE_ID, c.clicks);
    EXPECT_EQ(TrainingChoices().TrainTimeOfDay, c.time);
    EXPECT_EQ(TrainingChoices().TrainClouds, c.clouds);
    EXPECT_EQ(world_.game.CCombatSettings[CGame::kMsnTimeOfDay], c.time);
    EXPECT_EQ(world_.game.CCombatSettings[CGame::kVisibility], c.published);
    EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "sky pics"), c.sky);
    // The button follows the layer chosen, not the one published: at 1,000 ft it shows 1 while the
    // visibility setting holds 2.
    EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "cld elv but"), c.clouds);
  }
}

TEST_F(TrainingPagesTest, PageGraph) {
  // Going on to the main, set-up or text page makes the page just left its previous page. Going
  // back leaves the back link of the page reached as it was, which is why the selection pages must
  // still point to the logon page.
  struct Case {
    ServiceId service;
    PageId page;
    const char* click;
    PageId reached;
    PageId previousAfter;  // PrevPageId of the page reached
  } cases[] = {
      {kAirForceService, TRAINING_MENU_PAGE_ID, "previous", TRAIN_AF_SELECT_PAGE_ID, LOGON_PAGE_ID},
      {kSovietService, TRAINING_MENU_PAGE_ID, "previous", TRAIN_RUS_SELECT_PAGE_ID, LOGON_PAGE_ID},
      {kAirForceService, TRAINING_MENU_PAGE_ID, "main", MAIN_MENU_PAGE_ID, TRAINING_MENU_PAGE_ID},
      {kAirForceService, TRAINING_MENU_PAGE_ID, "setup", SETUP_MENU_PAGE_ID, TRAINING_MENU_PAGE_ID},
      {kAirForceService, TRAINING_MENU_PAGE_ID, "combat", USAF_BASE_PAGE_ID, TRAIN_AF_SELECT_PAGE_ID},
      {kSovietService, TRAINING_MENU_PAGE_ID, "combat", RUS_BASE_PAGE_ID, TRAIN_AF_SELECT_PAGE_ID},
      {kAirForceService, TRAINING_MENU_PAGE_ID, "view text", TRAINING_TEXT_PAGE_ID, TRAINING_MENU_PAGE_ID},
      {kAirForceService, TRAINING_TEXT_PAGE_ID, "previous", TRAINING_MENU_PAGE_ID, TRAIN_AF_SELECT_PAGE_ID},
      {kAirForceService, TRAINING_TEXT_PAGE_ID, "return", TRAINING_MENU_PAGE_ID, TRAIN_AF_SELECT_PAGE_ID},
      {kAirForceService, TRAINING_TEXT_PAGE_ID, "main", MAIN_MENU_PAGE_ID, TRAINING_TEXT_PAGE_ID},
      {kSovietService, TRAINING_TEXT_PAGE_ID, "setup", SETUP_MENU_PAGE_ID, TRAINING_TEXT_PAGE_ID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(PageNumber(c.page)) + " " + c.click);
    delete world_.game.pPageList;
    kelvo_test::BuildRegisteredPages(&world_.game);
    // Gives both selection pages a known back link, so that the check after "previous" can tell
    // whether the trip overwrote it.
    FindPage(TRAIN_AF_SELECT_PAGE_ID)->PrevPageId = FindPage(TRAIN_RUS_SELECT_PAGE_ID)->PrevPageId = LOGON_PAGE_ID;
    EnterWith(c.service, "takeoff");
    // The text page is reached through "view text" rather than entered directly, so its request
    // and back link are those page 39 sets up.
    if (c.page == TRAINING_TEXT_PAGE_ID) {
      ClickSpot(TRAINING_MENU_PAGE_ID, "view text");
      ASSERT_EQ(Leave(TRAINING_MENU_PAGE_ID), TRAINING_TEXT_PAGE_ID);
      DispatchPageEnter(FindPage(TRAINING_TEXT_PAGE_ID), &world_.game);
    }
    ClickSpot(c.page, c.click);
    EXPECT_EQ(Leave(c.page), c.reached);
    EXPECT_EQ(FindPage(c.reached)->PrevPageId, c.previousAfter);
  }
}

TEST_F(TrainingPagesTest, TripsToTheTextAndSetupPagesKeepTheChoices) {
  EnterWith(kAirForceService, "takeoff", 1);
  // Both choices differ from what an entry would preselect, the T-33 and day, so a reset on the
  // way back cannot go unnoticed.
  Click(TRAINING_MENU_PAGE_ID, {"pr AC", "tod-dawn"});
  ClickSpot(TRAINING_MENU_PAGE_ID, "view text");
  ASSERT_EQ(Leave(TRAINING_MENU_PAGE_ID), TRAINING_TEXT_PAGE_ID);
  const int32_t text = CMenuPage::FindRequest(2);
  ASSERT_NE(text, -1);
  EXPECT_STREQ(CMenuPage::GetRequestName(text), "T6");
  EXPECT_EQ(CMenuPage::GetRequestValue(text), 3);
  DispatchPageEnter(FindPage(TRAINING_TEXT_PAGE_ID), &world_.game);
  EXPECT_EQ(State(TRAINING_TEXT_PAGE_ID, "training text"), 3);
  ClickSpot(TRAINING_TEXT_PAGE_ID, "return");
  EXPECT_EQ(State(TRAINING_TEXT_PAGE_ID, "return"), 1);
  ASSERT_EQ(Leave(TRAINING_TEXT_PAGE_ID), TRAINING_MENU_PAGE_ID);
  DispatchPageEnter(FindPage(TRAINING_MENU_PAGE_ID), &world_.game);
  // If the mark stayed queued, a later ordinary entry would be taken for a return and keep the old
  // weather.
  EXPECT_EQ(CMenuPage::FindRequest(3), -1) << "the DUMMY is taken";
  // The pages are not rebuilt in this test, so the frames checked here are the ones the re-entry
  // left. That includes "view text", which was pressed on the way out and must be up again.
  auto expectKept = [&](const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "prm but"), 1);
    EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "AC view"), 3);
    EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "time_of_day"), 3);
    EXPECT_EQ(TrainingChoices().TrainTimeOfDay, 3);
    EXPECT_EQ(world_.game.CCombatSettings[CGame::kMsnTimeOfDay], 3);
    EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "view text"), 0) << "released";
  };
  expectKept("the text page's return");
  ClickSpot(TRAINING_MENU_PAGE_ID, "setup");
  ASSERT_EQ(Leave(TRAINING_MENU_PAGE_ID), SETUP_MENU_PAGE_ID);
  // The set-up page is never entered here, so keeping the choices cannot depend on anything its
  // own handlers do.
  DispatchPageEnter(FindPage(TRAINING_MENU_PAGE_ID), &world_.game);
  expectKept("the set-up page");
  // An entry from the choice page without a request: time and clouds anew,
  // the training and the trainer as before.
  DispatchPageEnter(FindPage(TRAINING_MENU_PAGE_ID), &world_.game);
  EXPECT_EQ(TrainingChoices().TrainTimeOfDay, 0);
  EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "time_of_day"), 0);
  EXPECT_EQ(State(TRAINING_MENU_PAGE_ID, "AC view"), 3);
  EXPECT_EQ(TrainingChoices().TrainingType, kTakeoff);
}

// "view text" opens the text of the training and trainer shown, and the text
// page's confirm flies that lesson.
TEST_F(TrainingPagesTest, EachTrainingShownOpensItsOwnText) {
  // The text field is the frame of the text page. Each row expects a different flight mode, so a
  // mode left over from the row before cannot satisfy the check.
  struct Case {
    ServiceId service;
    const char* training;
    std::vector<const char*> clicks;
    int32_t text;
    GameModeId mode;
  } cases[] = {
      {kAirForceService, "navigation", {}, 5, kNavigationT6},  {kSovietService, "navigation", {}, 5, kNavigationYak18},
      {kAirForceService, "takeoff", {}, 2, kTakeoffT33},       {kAirForceService, "takeoff", {"pr AC"}, 3, kTakeoffT6},
      {kSovietService, "takeoff", {}, 0, kTakeoffMig15Uti},    {kSovietService, "takeoff", {"pr AC"}, 4, kTakeoffYak18},
      {kAirForceService, "ground attack", {}, 6, kGroundAttackF51}, {kSovietService, "ground attack", {}, 7, kGroundAttackYak9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(ServiceNumber(c.service)) + " " + c.training + " " + std::to_string(c.clicks.size()));
    delete world_.game.pPageList;
    kelvo_test::BuildRegisteredPages(&world_.game);
    // Trained is 1 for every row, so a takeoff without clicks opens the advanced trainer's text;
    // with 0 the Air Force row would show the T-6.
    EnterWith(c.service, c.training, 1);
    Click(TRAINING_MENU_PAGE_ID, c.clicks);
    ClickSpot(TRAINING_MENU_PAGE_ID, "view text");
    ASSERT_EQ(Leave(TRAINING_MENU_PAGE_ID), TRAINING_TEXT_PAGE_ID);
    DispatchPageEnter(FindPage(TRAINING_TEXT_PAGE_ID), &world_.game);
    EXPECT_EQ(State(TRAINING_TEXT_PAGE_ID, "training text"), c.text);
    ClickSpot(TRAINING_TEXT_PAGE_ID, "confirm");
    EXPECT_EQ(world_.game.GameMode, c.mode);
    EXPECT_EQ(FinishConfirm(TRAINING_TEXT_PAGE_ID), ERROR_PAGE_ID);
    Pilot(c.service)->RestorePrevAircraft();
  }
}

TEST_F(TrainingPagesTest, TheTextPageStartsTheSameFlight) {
  // Here the text page is entered without page 39, so the service and the request's name must be
  // enough to set up the flight. The request's value is 0 throughout, so the name alone picks the
  // frame.
  struct Case {
    ServiceId service;
    const char* text;
    int32_t frame;
    GameModeId mode;
    int32_t aircraft, ammo, stores;
  } cases[] = {
      {kAirForceService, "NAV T6", 5, kNavigationT6, 8, 0, 0},  {kAirForceService, "T6", 3, kTakeoffT6, 8, 0, 0},   {kAirForceService, "T33", 2, kTakeoffT33, 9, 0, 0},
      {kAirForceService, "F51", 6, kGroundAttackF51, 0, 1600, 200},  // the napalm chosen on page 39 stays
      {kSovietService, "NAV Yak18", 5, kNavigationYak18, 10, 0, 0}, {kSovietService, "Yak18", 4, kTakeoffYak18, 10, 0, 0}, {kSovietService, "Mig15", 0, kTakeoffMig15Uti, 11, 0, 0},
      {kSovietService, "Yak9", 7, kGroundAttackYak9, 6, 800, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    delete world_.game.pPageList;
    kelvo_test::BuildRegisteredPages(&world_.game);
    world_.game.Service = c.service;
    // 200 is the napalm load. The F-51 keeps it, the Yak-9 replaces it with its 2 bombs and the
    // unarmed training flights clear it to 0.
    world_.game.TrainingStores = {0, 0, 200};
    CMenuPage::PushRequest(2, c.text, 0, 0);
    DispatchPageEnter(FindPage(TRAINING_TEXT_PAGE_ID), &world_.game);
    EXPECT_EQ(State(TRAINING_TEXT_PAGE_ID, "training text"), c.frame);
    ClickSpot(TRAINING_TEXT_PAGE_ID, "confirm");
    EXPECT_EQ(world_.game.GameMode, c.mode);
    EXPECT_EQ(CareerAircraftNumber(Pilot(c.service)->CurAircraft), c.aircraft);
    EXPECT_EQ(Load(CGame::kTrainAmmo), c.ammo);
    EXPECT_EQ(Load(CGame::kTrainStores), c.stores);
    EXPECT_EQ(FinishConfirm(TRAINING_TEXT_PAGE_ID), ERROR_PAGE_ID);
    Pilot(c.service)->RestorePrevAircraft();
  }
  // The SNJ's text and an empty name change nothing.
  for (const char* name : {"SNJ", ""}) {
    world_.game.Service = kAirForceService;
    // The last case left frame 7 showing, and the page is not rebuilt, so frame 6 is set by hand
    // to have a known picture that must survive the entry.
    FindPage(TRAINING_TEXT_PAGE_ID)->CurFrame[CMenuPage::FindItem(FindPage(TRAINING_TEXT_PAGE_ID), "training text")] =
        6;
    CMenuPage::PushRequest(2, name, 0, 0);
    DispatchPageEnter(FindPage(TRAINING_TEXT_PAGE_ID), &world_.game);
    EXPECT_EQ(State(TRAINING_TEXT_PAGE_ID, "training text"), 6) << name;
    // The request is taken off the queue even when its name selects no text.
    EXPECT_EQ(CMenuPage::FindRequest(2), -1);
  }
}

// The Navy has no training here: both handlers return 0, the request stays at index 0 of the
// queue, and confirm starts neither the animation nor a flight.
TEST_F(TrainingPagesTest, OtherServicesGetNothing) {
  CMenuPage* page = EnterWith(kNavyService, "navigation");
  EXPECT_EQ(CMenuPage::FindRequest(2), 0) << "left in the queue";
  EXPECT_EQ(sel_TrainingMenu(kPageEventEnter, nullptr, page, &world_.game), 0);
  EXPECT_EQ(sel_TrainingText(kPageEventEnter, nullptr, FindPage(TRAINING_TEXT_PAGE_ID), &world_.game), 0);
  ClickSpot(TRAINING_MENU_PAGE_ID, "confirm");
  EXPECT_EQ(page->bConfirmAnim, 0);
  EXPECT_EQ(world_.game.GameMode, kCareerMode);
}

// After a training flight the menus come back to page 39 with the flown
// training queued and the pilot's own aircraft restored.
TEST(TrainingReturn, EachModeShowsTheSameTrainingAgain) {
  kelvo_test::TempFolder folder;
  std::string error;
  const PageId noPages[] = {kNoPage};
  ASSERT_TRUE(writers::WriteMenuData(".", noPages, error)) << error;
  struct Case {
    GameModeId mode;
    ServiceId service;
    int32_t title;
  } cases[] = {{kNavigationYak18, kSovietService, 1}, {kNavigationT6, kAirForceService, 1}, {kTakeoffYak18, kSovietService, 0}, {kTakeoffMig15Uti, kSovietService, 0},
               {kTakeoffT6, kAirForceService, 0}, {kTakeoffT33, kAirForceService, 0}, {kGroundAttackYak9, kSovietService, 2}, {kGroundAttackF51, kAirForceService, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    kelvo_test::CoreWorld world;
    // The globals point into this case's world, which dies at the end of the loop body; they are
    // cleared there for that reason.
    SetGlobals(&world.postOffice, &world.game, &world.gameHandle, world.executeList.get());
    world.game.pAFPilot = new CAFPlayerData;
    world.game.pRusPilot = new CRusPlayerData;
    world.game.GameMode = c.mode;
    world.game.Service = c.service;
    // The fly page together with a training mode is how the menus see that a training flight has
    // just ended.
    world.game.CurrentPage = FLY_PAGE_ID;
    CPlayerData* pilot = c.service == kAirForceService ? static_cast<CPlayerData*>(world.game.pAFPilot) : world.game.pRusPilot;
    // The same pair of aircraft serves every mode, since what counts is that PrevAircraft comes
    // back into CurAircraft and replaces the trainer.
    pilot->CurAircraft = kTrainerT33;
    pilot->PrevAircraft = kCareerF86;
    RegisterEveryPage();
    auto* menus = new CMenuPageObj(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle, nullptr);
    // No event has been dispatched yet, so the page and the restored aircraft are the
    // constructor's work. The enter event below then takes the queued training, and the title
    // shows which one it was.
    EXPECT_EQ(world.game.CurrentPage, TRAINING_MENU_PAGE_ID);
    EXPECT_EQ(pilot->CurAircraft, kCareerF86) << "the pilot's own aircraft";
    DispatchPageEnter(FindPage(TRAINING_MENU_PAGE_ID), &world.game);
    EXPECT_EQ(CMenuPage::GetItemState(FindPage(TRAINING_MENU_PAGE_ID), "train type"), c.title);
    // The menu object holds pointers into the world, so it goes first, then the pilots, and the
    // globals are cleared last.
    delete menus;
    delete world.game.pAFPilot;
    delete world.game.pRusPilot;
    SetGlobals(nullptr, nullptr, nullptr, nullptr);
  }
}

}  // namespace
