// The debrief page (69) on the built page list: the result's boxes, comments
// and counters, the dial and its preset, the update of the pilot's record at
// the first entry for a posted career result, the return from the set-up
// page, and where "confirm" leads.

#include "career/flight_result/debrief_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "career/career_update.h"
#include "career/flight_result/debrief_decision.h"
#include "career/flight_result/debrief_layout.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/current_pilot.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/record_fields.h"
#include "core/pilots/rus_player_data.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/id_printing.h"
#include "tests/support/temp_folder.h"

namespace kelvo_test {
namespace {

// Drives the debrief page with a mission result and pilot records set by hand. The fixture owns
// the three services' records and the folder for their files, while the game holds plain pointers
// to the records. A test fills Game().MsnResult, calls Enter so that the page decides, reads
// frames and records back, and leaves through Click or Confirm. Tests that walk a table call
// TearDown and SetUp themselves between rows.
class DebriefPageTest : public MenuEngineTest {
 protected:
  void SetUp() override {
    MenuEngineTest::SetUp();
    // The page keeps state from one entry to the next, such as the dial chosen before the set-up
    // page, so it is cleared here. Otherwise one table row's choice could show up in the next.
    ResetDebriefRunState();
    SetMenuExitCode(kMenuExitStay);
    // Each service's pilot logged on from the first row of its player file,
    // which the debrief writes into a folder of the test's own.
    folder_.reset();
    // The old folder is already gone at this point. Without the reset above, make_unique would
    // build the new folder before the assignment destroyed the old one, and two would exist at
    // once.
    folder_ = std::make_unique<TempFolder>();
    af_ = std::make_unique<CAFPlayerData>();
    navy_ = std::make_unique<CNavyPlayerData>();
    rus_ = std::make_unique<CRusPlayerData>();
    // Index 0 is the first row of a player file; -1 stands for no pilot logged on, which a later
    // test uses.
    af_->PlayerIndex = navy_->PlayerIndex = rus_->PlayerIndex = 0;
    Game().pAFPilot = af_.get();
    Game().pNavyPilot = navy_.get();
    Game().pRusPilot = rus_.get();
    Game().Service = kAirForceService;
    Game().GameMode = kCareerMode;
    Game().MsnResult = MsnResultBlock{};
  }
  // The game's pointers are cleared first, because the records themselves live on in the fixture
  // until the next SetUp replaces them or the fixture is destroyed.
  void TearDown() override {
    Game().pAFPilot = nullptr;
    Game().pNavyPilot = nullptr;
    Game().pRusPilot = nullptr;
    folder_.reset();
    MenuEngineTest::TearDown();
  }

  CGame& Game() { return world_.game; }
  CMenuPage* Page() { return FindPage(DEBRIEF_PAGE_ID); }
  int32_t Frame(const char* item) { return CMenuPage::GetItemState(Page(), item); }
  void Enter() { DispatchPageEnter(Page(), &Game()); }
  // Clicks the middle of the named spot's rectangle, so a test does not depend on exact
  // coordinates. An unknown name fails the test but does not stop it, and no click is sent.
  void Click(const char* name) {
    for (const GridSpot& spot : DebriefLayout().Spots) {
      if (spot.Name != name) continue;
      DispatchPageClick(Page(), Packed((spot.Rect.left + spot.Rect.right) / 2, (spot.Rect.top + spot.Rect.bottom) / 2),
                        &Game());
      return;
    }
    ADD_FAILURE() << "no spot " << name;
  }
  // "confirm" and its animation to the end; the page reached, or 260 when
  // the menus are left to fly.
  PageId Confirm() {
    Click("confirm");
    // The limit of 2000 ms, 200 steps of 10, keeps a lever that does not come to rest from hanging
    // the test. The clock has to be advanced by hand, since the animation is stepped here and not
    // by a running menu loop.
    for (int ms = 0; ms < 2000 && Page()->bConfirmAnim; ms += 10) {
      CMenuPage::AnimateConfirm(Page());
      Advance(10);
    }
    // The exit code is looked at first: when the menus are left for a flight, the answer is in
    // that code and not in a page switch. SetUp put it back to "stay", so an earlier row's flight
    // is not seen here.
    return GetMenuExitCode() == kMenuExitFly ? FLY_PAGE_ID : Ck_pg_sw(DEBRIEF_PAGE_ID);
  }
  // A complete, successful mission posted by the director.
  void PostSuccess() {
    // Sets just these three flags and leaves the rest of the result alone, so kills, wounds or
    // outcomes may be filled in before or after the call.
    MsnResultBlock& r = Game().MsnResult;
    r.bMsnComplete = r.bMsnSuccess = r.bResultPosted = 1;
  }

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<CAFPlayerData> af_;
  std::unique_ptr<CNavyPlayerData> navy_;
  std::unique_ptr<CRusPlayerData> rus_;
};

// Read in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// vector, which is why callers check a size or a file count before they trust a comparison.
std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Reads a numbered family of items in one go. The pattern must hold a single %d, and the numbers
// start at 0: "box%d" with a count of 8 reads box0 to box7.
std::vector<int32_t> Frames(CMenuPage* page, const char* pattern, int count) {
  std::vector<int32_t> frames;
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, i);
    frames.push_back(CMenuPage::GetItemState(page, name));
  }
  return frames;
}

TEST_F(DebriefPageTest, TheRecordHoldsTheLayoutsItemsAndSpots) {
  CMenuPage* page = Page();
  EXPECT_STREQ(page->szPageName, "USAF debrief menu page");
  EXPECT_STREQ(page->szBackground[0], "relartwork\\af_debrief.bmp");
  EXPECT_EQ(page->PageHeight, 661);
  EXPECT_EQ(page->NextPageId, DEMO_MAIN_MENU_PAGE_ID);
  EXPECT_EQ(page->NumItems, 28);
  EXPECT_EQ(page->HotSpots.NumSpots, 6);
  EXPECT_STREQ(page->szItemName[0], "confirm");
  EXPECT_EQ(page->NumFrames[CMenuPage::FindItem(page, "comment5")], 17);
  EXPECT_EQ(page->NumFrames[CMenuPage::FindItem(page, "knob_text")], 6);
  EXPECT_EQ(CMenuPage::FindItem(page, "comfirm"), 0) << "the confirm spot's linked name finds the lever";
  // The first index of FrameRect picks the edge, then come item and frame. Each frame must be cut
  // from rows 480 to 661 of the picture and may not pass column 640, or it would reach outside the
  // art.
  for (int i = 0; i < page->NumItems; ++i) {
    for (int f = 0; f < page->NumFrames[i]; ++f) {
      EXPECT_GE(page->FrameRect[1][i][f], 480) << page->szItemName[i];
      EXPECT_LE(page->FrameRect[3][i][f], 661) << page->szItemName[i];
      EXPECT_LE(page->FrameRect[2][i][f], 640) << page->szItemName[i];
    }
  }
}

// The Part's cases: each result's boxes, comments and counters.
TEST_F(DebriefPageTest, BoxesCommentsAndCountersFollowTheResult) {
  // One row gives the result as the flight left it, the disciplinary acts already on the record,
  // and the frames expected for box0 to box7, comment0 to comment5 and count0 to count5.
  struct Case {
    const char* what;
    MsnResultBlock result;
    int32_t disciplineActs;
    std::vector<int32_t> boxes, comments, counters;
    int32_t knobText, dial;
  };
  // Starts from an all-zero block, so a row names just the fields that matter to it.
  auto result = [](auto&& set) {
    MsnResultBlock r{};
    set(r);
    return r;
  };
  // Two rows worth tracing: three earlier acts plus one friendly kill make four, which lights box2
  // for the court-martial and turns the dial preset to 0 although the mission was complete. Twelve
  // ground kills show as 9 in count0.
  const Case cases[] = {
      {"complete and successful", result([](MsnResultBlock& r) { r.bMsnComplete = r.bMsnSuccess = 1; r.NumAirKills = 1; }), 0,
       {0, 0, 0, 0, 0, 1, 1, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0}, 5, 2},
      {"court-martial at four actions", result([](MsnResultBlock& r) { r.bMsnComplete = 1; r.NumFriendlyKills = 1; }), 3,
       {0, 0, 1, 0, 0, 1, 0, 0}, {11, 0, 0, 0, 9, 0}, {0, 0, 0, 0, 0, 1}, 0, 0},
      {"killed, failed", result([](MsnResultBlock& r) { r.bKIA = 1; r.MsnOutcome[2] = 1; }), 0,
       {1, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 0},
      {"not completed, ground targets left", result([](MsnResultBlock& r) { r.MsnOutcome[1] = 1; r.NumGndKills = 12; }), 0,
       {0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 12, 4, 0, 0}, {9, 0, 0, 0, 0, 0}, 0, 0},
      {"not completed with friendly kills", result([](MsnResultBlock& r) { r.NumFriendlyKills = 2; r.MsnOutcome[0] = 1; }), 0,
       {0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 13, 3, 9, 0}, {0, 0, 0, 0, 0, 2}, 0, 0},
      {"border crossed counts a friendly kill", result([](MsnResultBlock& r) { r.bMsnComplete = 1; r.MsnOutcome[6] = 1; }), 0,
       {0, 0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 10, 0}, {0, 0, 0, 0, 0, 1}, 5, 2},
      {"rescued after a kill, the landing at home not made: no escort named",
       result([](MsnResultBlock& r) {
         // Both this row and the next lose aircraft of side 0 and set outcomes 0 and 4. The
         // landing flag is what makes comment3 name the missed landing here instead of a lost
         // escort.
         r.bRescuedLand = r.bLandingMissedOnly = r.NumAirKills = r.NumLostSide0 = 1;
         r.MsnOutcome[0] = r.MsnOutcome[4] = 1;
       }), 0,
       {0, 0, 0, 0, 1, 0, 0, 1}, {0, 0, 12, kCommentLandingMissed, 0, 0}, {0, 1, 0, 1, 0, 0}, 0, 0},
      {"rescued after an escorted aircraft was lost",
       result([](MsnResultBlock& r) {
         r.bRescuedLand = 1;
         r.NumLostSide0 = 2;
         r.MsnOutcome[0] = r.MsnOutcome[4] = 1;
       }), 0,
       {0, 0, 0, 0, 1, 0, 0, 1}, {0, 0, 12, kCommentProtectedLost, 0, 0}, {0, 2, 0, 0, 0, 0}, 0, 0},
      {"rescued on land, aircraft abandoned", result([](MsnResultBlock& r) { r.bRescuedLand = 1; r.MsnOutcome[4] = 1; r.NumLostSide0 = 1; }), 0,
       {0, 0, 0, 0, 1, 0, 0, 1}, {0, 0, 12, 6, 0, 0}, {0, 1, 0, 0, 0, 0}, 0, 0},
      {"put down undamaged", result([](MsnResultBlock& r) { r.bRescuedWater = 1; r.MsnOutcome[4] = 1; r.bUndamagedPutDown = 1; }), 0,
       {0, 0, 0, 0, 1, 0, 0, 1}, {0, 0, 12, 14, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 0},
      {"complete, failed target spared", result([](MsnResultBlock& r) { r.bMsnComplete = 1; r.MsnOutcome[5] = 1; r.NumLostSide1 = 3; }), 0,
       {0, 0, 0, 0, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 3, 0}, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pair stays balanced with the framework's own calls: the first TearDown undoes its SetUp,
    // and its final TearDown undoes the last SetUp made here. Each row so starts with new records,
    // an empty result and a cleared dial.
    TearDown();
    SetUp();
    af_->NumDisciplineAct = c.disciplineActs;
    Game().MsnResult = c.result;
    const CAFPlayerData before = *af_;
    Enter();
    EXPECT_EQ(Frames(Page(), "box%d", 8), c.boxes);
    EXPECT_EQ(Frames(Page(), "comment%d", 6), c.comments);
    EXPECT_EQ(Frames(Page(), "count%d", 6), c.counters);
    EXPECT_EQ(Frame("knob_text"), c.knobText);
    // In these rows the preset is 2 when the mission is complete and no court-martial follows, and
    // 0 otherwise. The knob's text goes with it, 5 for position 2 and 0 for position 0.
    EXPECT_EQ(DebriefDialPosition(), c.dial);
    EXPECT_EQ(Frame("dial_knob"), c.dial);
    EXPECT_EQ(Frames(Page(), "dial_light%d", 3)[size_t(c.dial)], 1);
    // The page writes its court-martial decision back into the result, so the flag must agree with
    // box2.
    EXPECT_EQ(Game().MsnResult.bCourtMartial, c.boxes[2]);
    EXPECT_EQ(af_->CurMsnNum, before.CurMsnNum) << "no posted result: the record stays";
  }
}

TEST_F(DebriefPageTest, ThePostedCareerResultIsAppliedOnceAndSaved) {
  af_->SetName("Maverick");
  PostSuccess();
  Game().MsnResult.NumAirKills = 2;
  Game().MsnResult.bObjListA = 1;
  // The expected record and the number of awards are worked out before Enter, because Enter
  // changes the very record both start from.
  CAFPlayerData expected = *af_;
  // The update and the award count below get the same seven values, which must match what the page
  // draws from the result set above, two air kills among them. A change to one of the three has to
  // be made in all.
  UpdateCareerAfterMission(expected, {1, 1, 2, 0, 0, 1, 0});
  const int awards = CountMissionAwards(Game(), {1, 1, 2, 0, 0, 1, 0});

  Enter();
  EXPECT_EQ(Frame("count2"), awards);
  EXPECT_EQ(Game().MsnResult.bCareerUpdated, 1);
  platform::ByteWriter want;
  EncodeRecord(expected, want);
  std::ifstream file(folder_->Path() / "PlayerData" / "afplayerdata.dat", std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  // The file may be longer than one record, so only its start is compared, where row 0 lies. The
  // size check must stop the test here, as the range below would otherwise run past the end.
  ASSERT_GE(bytes.size(), want.bytes.size());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(want.bytes.size())), want.bytes);
  EXPECT_EQ(af_->CurMsnNum, expected.CurMsnNum);
  EXPECT_EQ(af_->num_vics, expected.num_vics);

  // Out to the set-up page and back: the same page, nothing applied again.
  const auto boxes = Frames(Page(), "box%d", 8);
  const auto counters = Frames(Page(), "count%d", 6);
  // A success presets the dial to 2. Moving it to 1 before leaving lets the checks after the
  // return tell a remembered choice from a fresh preset.
  Click("dial_light1");
  Click("setup");
  EXPECT_EQ(Ck_pg_sw(DEBRIEF_PAGE_ID), SETUP_MENU_PAGE_ID);
  Enter();
  EXPECT_EQ(Frames(Page(), "box%d", 8), boxes);
  EXPECT_EQ(Frames(Page(), "count%d", 6), counters);
  // The result is still posted at this second entry. Applying it again would add the two air kills
  // a second time and move the mission number on.
  EXPECT_EQ(af_->CurMsnNum, expected.CurMsnNum);
  EXPECT_EQ(af_->num_vics, expected.num_vics);
  EXPECT_EQ(DebriefDialPosition(), 1) << "the dial chosen before the set-up page";
  EXPECT_EQ(Frame("dial_light1"), 1);
  EXPECT_EQ(Frame("knob_text"), 1);
}

// A new Soviet pilot's first success with five victories: the first
// completed mission's medal, the first success's, five victories' medal and
// the first red star.
TEST_F(DebriefPageTest, TheAwardCounterShowsTheMedalsTheUpdateGives) {
  // The service decides whose record the update reaches, so it is set before Enter. The pilot is
  // the new record from SetUp, with no medals given by hand.
  Game().Service = kSovietService;
  PostSuccess();
  Game().MsnResult.NumAirKills = 5;
  Game().MsnResult.bWounded = 1;
  Enter();
  EXPECT_EQ(Frame("count2"), 5) << "four by the counts, one for the wound";
  EXPECT_EQ(rus_->num_vics, 5);
}

// What the page decided stays in the result, and the update reads the
// same count: a border crossing is one friendly kill, one disciplinary act.
TEST_F(DebriefPageTest, TheDecisionStaysInTheResultAndReachesTheRecord) {
  // Mission 3 lies in the middle of the tour, so the end of a tour or career does not mix into
  // what is checked.
  af_->aircraft = TourOfNumber(2);
  af_->CurMsnNum = 3;
  PostSuccess();
  Game().MsnResult.MsnOutcome[6] = 1;
  Enter();
  // The result came in with no friendly kills; the 1 is the page's own addition for outcome 6. One
  // act is below the four that bring a court-martial, so that flag stays 0.
  EXPECT_EQ(Game().MsnResult.NumFriendlyKills, 1);
  EXPECT_EQ(Game().MsnResult.bCourtMartial, 0);
  EXPECT_EQ(Game().MsnResult.bTourEnd, 0);
  EXPECT_EQ(af_->NumDisciplineAct, 1);
  EXPECT_EQ(Frame("count5"), 1);
}

TEST_F(DebriefPageTest, OnlyACareerFlightsPostedResultChangesTheRecord) {
  // Each pair breaks one condition and keeps the other: a posted result outside career mode, then
  // a career flight whose result was not posted. CurMsnNum starts at 1, so 1 afterwards means the
  // record was left alone.
  for (auto [mode, posted] : {std::pair{kCustomCombatMode, 1}, std::pair{kCareerMode, 0}}) {
    TearDown();
    SetUp();
    PostSuccess();
    Game().MsnResult.bResultPosted = posted;
    Game().GameMode = mode;
    Enter();
    EXPECT_EQ(af_->CurMsnNum, 1) << mode << posted;
    EXPECT_EQ(Game().MsnResult.bCareerUpdated, 0);
  }
}

// Where "confirm" leads by the dial and the career the result made.
TEST_F(DebriefPageTest, ConfirmFollowsTheDialAndTheCareer) {
  struct Case {
    const char* what;
    ServiceId service;
    int tour, mission;  // of the service's pilot
    bool success;
    const char* light;  // clicked before confirm, or null
    PageId reached;
    bool killed = false;
  };
  // The tour-change and parade rows sit on the last mission of a tour: 8, 7 and 10 for USAF tours
  // 0 to 2, and 10 for both Soviet tours. The last row shows that the end of the career outranks a
  // dial turned by hand.
  const Case cases[] = {
      {"preset, mid-tour USAF: the base", kAirForceService, 2, 3, true, nullptr, USAF_BASE_PAGE_ID},
      {"preset, mid-tour Soviet: the base", kSovietService, 0, 3, true, nullptr, RUS_BASE_PAGE_ID},
      {"preset, USAF tour change: the F-80 movie", kAirForceService, 0, 8, true, nullptr, F80_SCENE_PAGE_ID},
      {"preset, USAF tour change: the F-86 movie", kAirForceService, 1, 7, true, nullptr, F86_SCENE_PAGE_ID},
      {"preset, Soviet tour change: the MiG movie", kSovietService, 0, 10, true, nullptr, MIG_SCENE_PAGE_ID},
      {"preset, USAF last mission: the victory parade", kAirForceService, 2, 10, true, nullptr, US_GO_HOME_ANIM_PAGE_ID},
      {"preset, Soviet last mission: the victory parade", kSovietService, 1, 10, true, nullptr, USSR_GO_HOME_ANIM_PAGE_ID},
      {"position 2 chosen by hand: the credits", kAirForceService, 2, 3, true, "dial_light2", CREDITS_ANIM_PAGE_ID},
      {"failed: position 0 flies again", kAirForceService, 2, 3, false, nullptr, FLY_PAGE_ID},
      {"position 1, USAF: the briefing", kAirForceService, 2, 3, true, "dial_light1", USAF_BRIEF_PAGE_ID},
      {"position 1, Soviet: the base", kSovietService, 0, 3, true, "dial_light1", RUS_BASE_PAGE_ID},
      {"killed, USAF: no flight again, the retired pages", kAirForceService, 2, 1, false, nullptr, RETIRED_MENU_PAGE_ID, true},
      {"killed, Soviet: not the base either", kSovietService, 0, 4, false, "dial_light1", RETIRED_MENU_PAGE_ID, true},
      {"USAF last mission, fly again chosen: the parade", kAirForceService, 2, 10, true, "dial_light0", US_GO_HOME_ANIM_PAGE_ID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Game().Service = c.service;
    if (c.service == kAirForceService) {
      af_->aircraft = TourOfNumber(c.tour);
      af_->CurMsnNum = c.mission;
    } else {
      rus_->aircraft = TourOfNumber(c.tour);
      rus_->CurMsnNum = c.mission;
    }
    // A failed flight is posted too, since an unposted result does not reach the record and a
    // killed pilot would then not be retired.
    if (c.success) PostSuccess();
    else Game().MsnResult.bResultPosted = 1;
    Game().MsnResult.bKIA = c.killed;
    Enter();
    // The click must follow Enter, because the first entry presets the dial. With no light named
    // the preset stands: 2 after a success, 0 after a failure.
    if (c.light) Click(c.light);
    EXPECT_EQ(Confirm(), c.reached);
    const int32_t ended = c.service == kAirForceService ? af_->RetirementStatus : rus_->RetirementStatus;
    if (c.killed) {
      EXPECT_EQ(ended, kKilledInAction) << "the fallen pilot's career is over";
      EXPECT_EQ(Frame("knob_text"), 4) << "the plate says so";
    }
  }
}

// The Navy's tours have no movies: the end of its first and second tours
// leads where a mission in the middle of a tour does, never to another
// service's tour movie.
TEST_F(DebriefPageTest, ANavyTourChangePlaysNoMovie) {
  // Flies one successful Navy mission on a fresh fixture and gives back the page reached together
  // with the tour the record holds afterwards. The rebuild in each call keeps one flight from
  // influencing the next.
  const auto reachedFrom = [&](int32_t tour, int32_t mission) {
    TearDown();
    SetUp();
    Game().Service = kNavyService;
    navy_->aircraft = TourOfNumber(tour);
    navy_->SyncAircraft();
    navy_->CurMsnNum = mission;
    PostSuccess();
    Enter();
    const PageId reached = Confirm();
    return std::pair(reached, navy_->aircraft);
  };
  // The expected page is measured from mission 3 of the first tour and not written down, so the
  // test states just that both cases lead to the same place.
  const PageId midTour = reachedFrom(0, 3).first;
  for (int32_t tour : {0, 1}) {
    SCOPED_TRACE(tour);
    // The tour's number of missions is also the number of its last one, so a success there brings
    // the tour change.
    const auto [reached, tourAfter] = reachedFrom(tour, CareerTour(kNavyService, TourOfNumber(tour)).Missions);
    EXPECT_EQ(TourNumber(tourAfter), tour + 1) << "the tour changed";
    EXPECT_EQ(reached, midTour);
    // Comparing with the mid-tour page alone would still pass if both led to a movie. This loop
    // rules that out for each aircraft in the career table.
    for (const CareerAircraft& aircraft : kCareerAircraft) EXPECT_NE(reached, aircraft.TourMovie) << aircraft.FileStem;
  }
}

// Tour 2 at mission 10 is the USAF pilot's last flight. The same tour at mission 3 leaves bTourEnd
// at 0 in an earlier test, so it is the mission number that makes the difference.
TEST_F(DebriefPageTest, TheLastMissionEndsTheTourAndTheCareer) {
  af_->aircraft = TourOfNumber(2);
  af_->CurMsnNum = 10;
  PostSuccess();
  Enter();
  EXPECT_EQ(Frame("box3"), 1);
  EXPECT_EQ(Frame("comment0"), 16);
  EXPECT_EQ(Frame("knob_text"), 3);
  EXPECT_EQ(Game().MsnResult.bTourEnd, 1);
  EXPECT_EQ(af_->RetirementStatus, 1);
}

// Both pilots stand at the last mission of their last tour before the first check, so switching
// the service is all that changes the answer. The question is asked directly, without entering the
// page.
TEST_F(DebriefPageTest, TheNavyCareerHasNoTourEnd) {
  Game().Service = kNavyService;
  navy_->aircraft = TourOfNumber(2);
  navy_->CurMsnNum = 10;
  rus_->aircraft = TourOfNumber(1);
  rus_->CurMsnNum = 10;
  PostSuccess();
  EXPECT_EQ(IsTourEndPending(&Game()), 0);
  Game().Service = kSovietService;
  EXPECT_EQ(IsTourEndPending(&Game()), 1);
  // bMsnSuccess is still 1 here: success without completion does not end a tour.
  Game().MsnResult.bMsnComplete = 0;
  EXPECT_EQ(IsTourEndPending(&Game()), 0);
}

// The default records of a fresh start belong to no roster row: a career
// flight flown with one (the first page's "fly mission", then "confirm",
// with no logon) goes into no record. Killed in it, its pilot does not fall:
// no player file changes, the default record neither retires nor counts the
// mission, and the debrief leads on as for any failed flight, not to the
// retired pages.
TEST_F(DebriefPageTest, AFlightWithNoPilotLoggedOnGoesInNoRecord) {
  for (ServiceId service : {kAirForceService, kSovietService}) {
    SCOPED_TRACE(int(service));
    TearDown();
    SetUp();
    af_->PlayerIndex = navy_->PlayerIndex = rus_->PlayerIndex = -1;
    Game().Service = service;
    // Player files as earlier runs left them: a pilot in the first row of
    // each, the last one logged on.
    std::map<std::string, std::vector<uint8_t>> before;
    for (ServiceId filed : {kAirForceService, kNavyService, kSovietService}) {
      // The casts give the branches one common type; pointers to three different record classes
      // could not meet in one conditional expression.
      CPlayerData* pilot = filed == kAirForceService ? static_cast<CPlayerData*>(af_.get())
                           : filed == kNavyService   ? static_cast<CPlayerData*>(navy_.get())
                                                     : static_cast<CPlayerData*>(rus_.get());
      // Saving needs a row, so the pilot is given row 0 for the length of the save and then
      // returned to -1. The service is switched as well, because it selects which pilot is saved.
      pilot->PlayerIndex = 0;
      Game().Service = filed;
      ASSERT_EQ(SaveCurrentPilot(Game()), 1);
      pilot->PlayerIndex = -1;
    }
    // The saving loop left the service at Soviet, so the one under test has to be put back before
    // the page is entered.
    Game().Service = service;
    for (const auto& entry : std::filesystem::directory_iterator(folder_->Path() / "PlayerData")) {
      before[entry.path().filename().string()] = FileBytes(entry.path());
    }
    // Guards the comparison below, which would pass without checking anything if the folder held
    // no files.
    ASSERT_EQ(before.size(), 3u);
    const CAFPlayerData afBefore = *af_;
    const CRusPlayerData rusBefore = *rus_;
    Game().MsnResult.bKIA = Game().MsnResult.bResultPosted = 1;

    Enter();
    for (const auto& [name, bytes] : before) EXPECT_EQ(FileBytes(folder_->Path() / "PlayerData" / name), bytes) << name;
    EXPECT_EQ(af_->RetirementStatus, 0);
    EXPECT_EQ(rus_->RetirementStatus, 0);
    EXPECT_EQ(af_->CurMsnNum, afBefore.CurMsnNum);
    EXPECT_EQ(rus_->CurMsnNum, rusBefore.CurMsnNum);
    EXPECT_EQ(Frame("box0"), 1) << "the debrief still shows the death";
    EXPECT_NE(Frame("knob_text"), 4) << "no plate of a career ended";
    EXPECT_EQ(Confirm(), FLY_PAGE_ID) << "a failed flight: the dial's first position flies again";
  }
}

// A logged-on pilot who falls is marked in exactly his own row: the other
// pilots of his player file keep their bytes.
TEST_F(DebriefPageTest, AFallenPilotIsMarkedInHisOwnRowAlone) {
  // Rows follow each other from the start of the file without a gap, so row n begins at n times
  // 2312: Able at 0, Baker at 2312, Charlie at 4624.
  constexpr size_t kRecordSize = 2312;
  const char* names[] = {"Able", "Baker", "Charlie"};
  for (int32_t row = 0; row < 3; ++row) {
    af_->PlayerIndex = row;
    af_->SetName(names[row]);
    ASSERT_EQ(SaveCurrentPilot(Game()), 1);
  }
  // One record object served for all three saves and still carries Charlie's name and row, so both
  // are set back to Baker's before he falls.
  af_->PlayerIndex = 1;
  af_->SetName("Baker");
  const std::filesystem::path file = folder_->Path() / "PlayerData" / "afplayerdata.dat";
  const std::vector<uint8_t> before = FileBytes(file);
  Game().MsnResult.bKIA = Game().MsnResult.bResultPosted = 1;
  Enter();
  const std::vector<uint8_t> after = FileBytes(file);
  ASSERT_EQ(after.size(), before.size());
  // The rows on both sides of Baker are compared whole, so a write that starts too early or runs
  // too long is noticed. The equal sizes checked above keep these ranges inside both buffers.
  for (size_t row : {0u, 2u}) {
    EXPECT_TRUE(std::equal(before.begin() + std::ptrdiff_t(row * kRecordSize),
                           before.begin() + std::ptrdiff_t((row + 1) * kRecordSize),
                           after.begin() + std::ptrdiff_t(row * kRecordSize)))
        << "row " << row << " changed";
  }
  int32_t retired = 0;
  // The status lies 2188 bytes into a record, so Baker's is read at byte 4500. It is copied out
  // because a byte buffer should not be read through an int32_t pointer.
  std::memcpy(&retired, after.data() + kRecordSize + 2188, sizeof retired);
  EXPECT_EQ(retired, kKilledInAction) << "Baker's row marks him killed in action";
}

TEST_F(DebriefPageTest, ButtonsLightAndLeave) {
  Enter();
  CMenuPage* page = Page();
  DispatchPageHover(page, CMenuPage::HitTest(page, Packed(470, 460)), &Game());
  EXPECT_EQ(Frame("main"), 1);
  Click("main");
  EXPECT_EQ(Ck_pg_sw(DEBRIEF_PAGE_ID), DEMO_MAIN_MENU_PAGE_ID);
  // The count covers the entry, the hover and the click together, so hovering may not add a sound
  // of its own.
  EXPECT_EQ(Posted(SOUND_CUE_MESSAGE_CLASS).size(), 1u) << "a single click";
}

}  // namespace
}  // namespace kelvo_test
