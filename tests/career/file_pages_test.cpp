// The file pages: the file cabinets and lead files, the personnel files and
// the retirement files, on the built page list: the file rules with the
// Parts' cases, the ways out, and the records' shapes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "career/files/file_layouts.h"
#include "career/grid_layouts.h"
#include "core/game.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "tests/career/career_page_fixture.h"
#include "tests/support/id_printing.h"

namespace kelvo_test {
namespace {

// A decoration line: description frame and award count (ones, tens; -1
// hidden), -1 for a hidden line.
struct Line {
  int32_t description, ones, tens;
  // Lets whole vectors of lines be compared in one check.
  bool operator==(const Line&) const = default;
};
// Gives the test framework a readable form for a line, so a mismatch prints as {6 0 1} and not as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Line& l) {
  return out << "{" << l.description << " " << l.ones << " " << l.tens << "}";
}

// Adds to the career fixture the means to find, click and hover over a spot by its name and to
// read a file's decoration lines. The usual path is to change af_ or rus_, call Enter so that the
// page works out its items again, and read them with Shown or Lines.
class FilePagesTest : public CareerPageTest {
 protected:
  // The page must be one that FileLayout knows, since its result is used without a check. For an
  // unknown name the failure is recorded and the first spot returned, just so that there is
  // something to refer to.
  const GridSpot& Spot(PageId pageId, const std::string& name) {
    for (const GridSpot& spot : FileLayout(pageId)->Spots)
      if (spot.Name == name) return spot;
    ADD_FAILURE() << "no spot " << name;
    return FileLayout(pageId)->Spots[0];
  }
  void Click(PageId pageId, const std::string& name) {
    const LayoutRect& r = Spot(pageId, name).Rect;
    DispatchPageClick(FindPage(pageId), Packed((r.left + r.right) / 2, (r.top + r.bottom) / 2), &world_.game);
  }
  // Goes through HitTest as a moving mouse would, so the spot's rectangle is tested along with the
  // reaction to it.
  void Hover(PageId pageId, const std::string& name) {
    const LayoutRect& r = Spot(pageId, name).Rect;
    CMenuPage* page = FindPage(pageId);
    DispatchPageHover(page, CMenuPage::HitTest(page, Packed((r.left + r.right) / 2, (r.top + r.bottom) / 2)), &world_.game);
  }
  // Item names count from 1, while the returned vector counts from 0: "desc medal1" is element 0.
  // Pages without a tens digit pass false and get -1 there, so both services' lines compare as the
  // same type.
  std::vector<Line> Lines(PageId pageId, int32_t count, bool tens) {
    std::vector<Line> lines;
    for (int32_t n = 1; n <= count; ++n) {
      const std::string k = std::to_string(n);
      lines.push_back({Shown(pageId, "desc medal" + k), Shown(pageId, "1s digit medal" + k),
                       tens ? Shown(pageId, "10s digit medal" + k) : -1});
    }
    return lines;
  }
};

constexpr Line kHidden{-1, -1, -1};

TEST_F(FilePagesTest, RecordsHoldTheirItemsAndSpotsAndTheArtHoldsTheirFrames) {
  struct Case {
    PageId page;
    int32_t items, spots, height;
  };
  // The USAF files hold 13 decoration lines of three items, 39 in all, and the Soviet ones 10
  // lines of two, 20 in all. That difference of 19 is the one between 60 and 41 items, and between
  // 53 and 34.
  for (const Case& c : {Case{AF_FILE_CAB_PAGE_ID, 10, 11, 697}, Case{RUS_FILE_CAB_PAGE_ID, 10, 11, 697},
                        Case{AF_LEAD_FILE_PAGE_ID, 11, 10, 554}, Case{RUS_LEAD_FILE_PAGE_ID, 11, 10, 554},
                        Case{USAF_YOURFILE_PAGE_ID, 60, 10, 639}, Case{RUS_YOURFILE_PAGE_ID, 41, 10, 639},
                        Case{US_RETIREMENT_FILE_PAGE_ID, 53, 3, 639}, Case{RUS_RETIREMENT_FILE_PAGE_ID, 34, 3, 639}}) {
    CMenuPage* page = FindPage(c.page);
    EXPECT_EQ(page->NumItems, c.items) << c.page;
    EXPECT_EQ(page->HotSpots.NumSpots, c.spots) << c.page;
    EXPECT_EQ(page->PageHeight, c.height) << c.page;
  }
  for (const GridPageLayout* layout : GridPageLayouts()) {
    EXPECT_LE(GridCellsBottom(*layout), layout->PageHeight) << layout->PageId << ": the cells fit the art";
  }
}

// A new USAF pilot: 15 completed missions, none successful, no victory,
// only the national defence medal.
TEST_F(FilePagesTest, TheNewUSAFPilotsFile) {
  // The number shown is the mission about to be flown, so 15 completed missions read as 16. A
  // single-digit success count hides its tens, while no victories show one 0 in the middle place.
  // A medal held once has no count beside it.
  Enter(USAF_YOURFILE_PAGE_ID);
  EXPECT_EQ(Shown(USAF_YOURFILE_PAGE_ID, "current msn 10s"), 1);
  EXPECT_EQ(Shown(USAF_YOURFILE_PAGE_ID, "current msn 1s"), 6);
  EXPECT_EQ(Shown(USAF_YOURFILE_PAGE_ID, "sucess msn 10s"), -1);
  EXPECT_EQ(Shown(USAF_YOURFILE_PAGE_ID, "sucess msn 1s"), 0);
  EXPECT_EQ(Shown(USAF_YOURFILE_PAGE_ID, "vics 100s"), -1);
  EXPECT_EQ(Shown(USAF_YOURFILE_PAGE_ID, "vics 10s"), 0);
  EXPECT_EQ(Shown(USAF_YOURFILE_PAGE_ID, "vics 1s"), -1);
  EXPECT_EQ(Shown(USAF_YOURFILE_PAGE_ID, "rank"), 2);
  EXPECT_EQ(Shown(USAF_YOURFILE_PAGE_ID, "squadron"), 2);
  std::vector<Line> expected(13, kHidden);
  expected[0] = {8, -1, -1};
  EXPECT_EQ(Lines(USAF_YOURFILE_PAGE_ID, 13, true), expected);
}

TEST_F(FilePagesTest, VictoriesStandLeftAlignedInThreePlaces) {
  struct Case {
    int32_t v, hundreds, tens, ones;
  };
  // The item names give places on the page and not always the value of the digit. 7 stands in the
  // "10s" item, and 27 puts its 2 in "100s" and its 7 in "10s"; three digits fill all three.
  for (const Case& c : {Case{0, -1, 0, -1}, Case{7, -1, 7, -1}, Case{27, 2, 7, -1}, Case{42, 4, 2, -1},
                        Case{127, 1, 2, 7}, Case{250, 2, 5, 0}}) {
    // Both pilots get the same number, so the four pages below can share one expectation whichever
    // service they belong to.
    af_->num_vics = rus_->num_vics = c.v;
    for (PageId pageId :
         {USAF_YOURFILE_PAGE_ID, RUS_YOURFILE_PAGE_ID, US_RETIREMENT_FILE_PAGE_ID, RUS_RETIREMENT_FILE_PAGE_ID}) {
      Enter(pageId);
      EXPECT_EQ(Shown(pageId, "vics 100s"), c.hundreds) << pageId << " " << c.v;
      EXPECT_EQ(Shown(pageId, "vics 10s"), c.tens) << pageId << " " << c.v;
      EXPECT_EQ(Shown(pageId, "vics 1s"), c.ones) << pageId << " " << c.v;
    }
  }
}

TEST_F(FilePagesTest, USAFDecorationsFillTheLinesWithTheirAwardCounts) {
  // A new pilot already holds a medal, so the array is cleared before the test gives its own.
  af_->earnedMedal.fill(0);
  af_->earnedMedal[2] = 1;  // silver star, 2 devices: 3 awards
  af_->medalDevices[2] = 2;
  af_->earnedMedal[7] = 1;  // air medal, 9 devices: 10 awards
  af_->medalDevices[7] = 9;
  for (PageId pageId : {USAF_YOURFILE_PAGE_ID, US_RETIREMENT_FILE_PAGE_ID}) {
    Enter(pageId);
    std::vector<Line> expected(13, kHidden);
    // The award itself counts as one on top of its devices: 1 + 2 shows a lone 3 with the tens
    // hidden, and 1 + 9 shows ones 0 and tens 1. The description frame need not equal the medal's
    // place in the record: medal 7 uses frame 6.
    expected[0] = {2, 3, -1};
    expected[1] = {6, 0, 1};
    EXPECT_EQ(Lines(pageId, 13, true), expected) << pageId;
  }
  // Fewer decorations at the next visit: the lines beyond are hidden again.
  af_->earnedMedal[7] = 0;
  // The lines are worked out at entry, so the page has to be entered again before the lost medal
  // can disappear.
  Enter(USAF_YOURFILE_PAGE_ID);
  EXPECT_EQ(Lines(USAF_YOURFILE_PAGE_ID, 13, true)[1], kHidden);
}

// The words the art gives frame `frame` of a decoration line's description.
std::string DescriptionWords(PageId pageId, int32_t frame) {
  // The frame must be a visible one, 0 or more, because it is used directly as an index into the
  // labels. The words come from the first line's grid, even when the frame was read from another
  // line.
  const GridPageLayout& layout = *FileLayout(pageId);
  for (const GridItem& item : layout.Items)
    if (item.Name == "desc medal1") return layout.Grids[size_t(item.Grid)].Labels[size_t(frame)];
  return {};
}

// The personnel file lists the Distinguished Flying Cross before the Purple
// Heart, whatever their places in the record.
TEST_F(FilePagesTest, USAFDecorationsStandInTheFilesOrder) {
  af_->earnedMedal.fill(0);
  // The two are given in the opposite order to the one expected on the page. Comparing words and
  // not frame numbers keeps the test valid if the frames are rearranged.
  af_->earnedMedal[size_t(MedalNumber(kPurpleHeart))] = 1;
  af_->earnedMedal[size_t(MedalNumber(kDistinguishedFlyingCross))] = 1;
  for (PageId pageId : {USAF_YOURFILE_PAGE_ID, US_RETIREMENT_FILE_PAGE_ID}) {
    Enter(pageId);
    EXPECT_EQ(DescriptionWords(pageId, Shown(pageId, "desc medal1")), "Distinguished Flying Cross") << pageId;
    EXPECT_EQ(DescriptionWords(pageId, Shown(pageId, "desc medal2")), "Purple Heart") << pageId;
  }
}

TEST_F(FilePagesTest, SovietGroupsCountTheirOrders) {
  struct Case {
    const char* what;
    std::vector<int> medals;
    std::vector<Line> lines;  // the first lines; the rest hidden
  };
  // Medals 2, 3 and 4 are the Lenin orders, 6, 7 and 10 red stars, and 0 and 1 gold stars. Each
  // group takes one line, and its count appears from the second award on, so the six medals of the
  // fifth row become two lines reading 3 and 3.
  const Case cases[] = {
      {"order of lenin3 alone", {4}, {{1, -1, -1}}},
      {"lenin 1 and 3", {2, 4}, {{1, 2, -1}}},
      {"lenin 2 and 3", {3, 4}, {{1, 2, -1}}},
      {"two Lenin orders", {2, 3}, {{1, 2, -1}}},
      {"three Lenin orders and three red stars", {2, 3, 4, 6, 7, 10}, {{1, 3, -1}, {3, 3, -1}}},
      {"one gold star, then a red banner", {0, 5}, {{0, -1, -1}, {2, -1, -1}}},
      {"both gold stars", {0, 1}, {{0, 2, -1}}},
  };
  for (const Case& c : cases) {
    rus_->earnedMedal.fill(0);
    for (int medal : c.medals) rus_->earnedMedal[size_t(medal)] = 1;
    for (PageId pageId : {RUS_YOURFILE_PAGE_ID, RUS_RETIREMENT_FILE_PAGE_ID}) {
      Enter(pageId);
      std::vector<Line> expected = c.lines;
      // Padding to all ten lines makes the comparison also catch a line that should have stayed
      // hidden.
      expected.resize(10, kHidden);
      EXPECT_EQ(Lines(pageId, 10, false), expected) << c.what << " on " << pageId;
    }
  }
}

// Merit (17) and valor (13): the personnel file lists merit first, the
// retirement file valor first.
TEST_F(FilePagesTest, EachSovietFileFollowsItsOwnOrder) {
  rus_->earnedMedal.fill(0);
  // Both pages answer with frames 7 and 8, so the numbers alone cannot show the difference in
  // order. It is in the words: frame 7 is the merit medal in the personnel file and the valor
  // medal in the retirement file.
  rus_->earnedMedal[13] = rus_->earnedMedal[17] = 1;
  Enter(RUS_YOURFILE_PAGE_ID);
  EXPECT_EQ(Shown(RUS_YOURFILE_PAGE_ID, "desc medal1"), 7);
  EXPECT_EQ(Shown(RUS_YOURFILE_PAGE_ID, "desc medal2"), 8);
  Enter(RUS_RETIREMENT_FILE_PAGE_ID);
  EXPECT_EQ(Shown(RUS_RETIREMENT_FILE_PAGE_ID, "desc medal1"), 7);
  EXPECT_EQ(Shown(RUS_RETIREMENT_FILE_PAGE_ID, "desc medal2"), 8);
  const GridPageLayout& yours = *FileLayout(RUS_YOURFILE_PAGE_ID);
  const GridPageLayout& retired = *FileLayout(RUS_RETIREMENT_FILE_PAGE_ID);
  const auto description = [](const GridPageLayout& layout, int frame) {
    for (const GridItem& item : layout.Items)
      if (item.Name == "desc medal1") return layout.Grids[size_t(item.Grid)].Labels[size_t(frame)];
    return std::string();
  };
  EXPECT_EQ(description(yours, 7), "Medal for Meritorious Service");
  EXPECT_EQ(description(retired, 7), "Medal for Valor");
}

TEST_F(FilePagesTest, TheMissionNumberStopsAt99AndTheRetirementFileHidesIt) {
  // With 99 missions completed the next would be number 100, which two digits cannot show, so the
  // display stays at 99.
  af_->num_CompleteMsns = 99;
  Enter(USAF_YOURFILE_PAGE_ID);
  EXPECT_EQ(Shown(USAF_YOURFILE_PAGE_ID, "current msn 10s"), 9);
  EXPECT_EQ(Shown(USAF_YOURFILE_PAGE_ID, "current msn 1s"), 9);
  Enter(US_RETIREMENT_FILE_PAGE_ID);
  EXPECT_EQ(Shown(US_RETIREMENT_FILE_PAGE_ID, "current msn 10s"), -1);
  EXPECT_EQ(Shown(US_RETIREMENT_FILE_PAGE_ID, "current msn 1s"), -1);
}

TEST_F(FilePagesTest, CabinetFoldersZoomAndOpen) {
  // The pointer moves straight from one folder to the other, so the second hover must replace the
  // first one's zoom frame.
  Hover(AF_FILE_CAB_PAGE_ID, "lead file");
  EXPECT_EQ(Shown(AF_FILE_CAB_PAGE_ID, "zoom window"), 1);
  Hover(AF_FILE_CAB_PAGE_ID, "your file");
  EXPECT_EQ(Shown(AF_FILE_CAB_PAGE_ID, "zoom window"), 2);
  Click(AF_FILE_CAB_PAGE_ID, "lead file");
  EXPECT_EQ(Ck_pg_sw(AF_FILE_CAB_PAGE_ID), AF_LEAD_FILE_PAGE_ID);
  Click(RUS_FILE_CAB_PAGE_ID, "maint lite");
  EXPECT_EQ(Ck_pg_sw(RUS_FILE_CAB_PAGE_ID), NOT_AVL_PAGE_ID);
  Click(RUS_LEAD_FILE_PAGE_ID, "hangar lite");
  EXPECT_EQ(Ck_pg_sw(RUS_LEAD_FILE_PAGE_ID), NOT_AVL_PAGE_ID);
}

TEST_F(FilePagesTest, LeadFilesShowTheLeadersOfTheTour) {
  struct Case {
    PageId page;
    int32_t tour, frame;
  };
  // The last tour of each service, 2 for the USAF and 1 for the Soviets, has no leaders picture
  // and hides the item.
  for (const Case& c :
       {Case{AF_LEAD_FILE_PAGE_ID, 0, 0}, Case{AF_LEAD_FILE_PAGE_ID, 1, 1}, Case{AF_LEAD_FILE_PAGE_ID, 2, -1},
        Case{RUS_LEAD_FILE_PAGE_ID, 0, 0}, Case{RUS_LEAD_FILE_PAGE_ID, 1, -1}}) {
    af_->aircraft = rus_->aircraft = TourOfNumber(c.tour);
    Enter(c.page);
    EXPECT_EQ(Shown(c.page, "flt leaders"), c.frame) << c.page << " tour " << c.tour;
  }
}

TEST_F(FilePagesTest, FlightLineLampsLeadToTheToursFlightLine) {
  struct Case {
    PageId page;
    const char* lamp;
    int32_t tour;
    PageId reached;
  };
  // The cabinet spells its lamp "flt line lite" and the other pages "fltline lite"; the names must
  // match the layouts exactly, or Spot reports a failure.
  for (const Case& c : {Case{AF_LEAD_FILE_PAGE_ID, "fltline lite", 0, F51_FLTLINE_PAGE_ID},
                        Case{AF_LEAD_FILE_PAGE_ID, "fltline lite", 1, F80_FLTLINE_PAGE_ID},
                        Case{AF_FILE_CAB_PAGE_ID, "flt line lite", 2, F86_FLTLINE_PAGE_ID},
                        Case{USAF_YOURFILE_PAGE_ID, "fltline lite", 1, F80_FLTLINE_PAGE_ID},
                        Case{RUS_LEAD_FILE_PAGE_ID, "fltline lite", 0, YAK_FLTLINE_PAGE_ID},
                        Case{RUS_LEAD_FILE_PAGE_ID, "fltline lite", 1, MIG_FLTLINE_PAGE_ID},
                        Case{RUS_YOURFILE_PAGE_ID, "fltline lite", 1, MIG_FLTLINE_PAGE_ID}}) {
    af_->aircraft = rus_->aircraft = TourOfNumber(c.tour);
    // The page is not entered again between rows, although the same lamp has to lead elsewhere
    // once the tour changes. The target therefore cannot be one fixed at an earlier entry.
    Click(c.page, c.lamp);
    EXPECT_EQ(Ck_pg_sw(c.page), c.reached) << c.page << " tour " << c.tour;
  }
}

// Cabinet, lead file, "return", then "previous" on the cabinet: back to the
// operations room.
TEST_F(FilePagesTest, TheCabinetLoopReturnsToTheOperationsRoom) {
  PageId current = USAF_OPS_PAGE_ID;
  // Clicks, then asks for a page switch every 10 ms until one comes. The limit of 600 ms leaves
  // room for a button that waits 500 before leaving. The switch is checked before the clock moves,
  // so a spot without a delay leaves on the first pass. The click expects current to be the page
  // already, or the loop does not run.
  auto go = [&](PageId page, const char* spot) {
    Click(page, spot);
    for (int ms = 0; ms < 600 && current == page; ms += 10) {
      current = Ck_pg_sw(page);
      Advance(10);
    }
    return current;
  };
  // Leaves the operations room by setting the page's own fields, without a click there. The
  // cabinet must be reached this way, through a page switch, for "previous" to have a room to
  // return to.
  FindPage(USAF_OPS_PAGE_ID)->NextPageId = AF_FILE_CAB_PAGE_ID;
  FindPage(USAF_OPS_PAGE_ID)->bLeavePage = 1;
  current = Ck_pg_sw(USAF_OPS_PAGE_ID);
  ASSERT_EQ(current, AF_FILE_CAB_PAGE_ID);
  EXPECT_EQ(go(AF_FILE_CAB_PAGE_ID, "lead file"), AF_LEAD_FILE_PAGE_ID);
  Enter(AF_LEAD_FILE_PAGE_ID);
  EXPECT_EQ(go(AF_LEAD_FILE_PAGE_ID, "return"), AF_FILE_CAB_PAGE_ID);
  // The lead file was the page seen last, yet "previous" has to lead past it; otherwise the player
  // would go round between cabinet and lead file.
  EXPECT_EQ(go(AF_FILE_CAB_PAGE_ID, "previous"), USAF_OPS_PAGE_ID);
}

TEST_F(FilePagesTest, ReturnButtonsPressAndLeaveAfterTheirDelay) {
  struct Case {
    PageId page;
    const char* spot;
    const char* button;
    int32_t delay;
    PageId reached;
  };
  for (const Case& c : {Case{USAF_YOURFILE_PAGE_ID, "file button box", "files button", 500, AF_FILE_CAB_PAGE_ID},
                        Case{US_RETIREMENT_FILE_PAGE_ID, "return", "return", 100, RETIRED_MENU_PAGE_ID},
                        Case{RUS_RETIREMENT_FILE_PAGE_ID, "return", "return", 100, RETIRED_MENU_PAGE_ID},
                        Case{RUS_LEAD_FILE_PAGE_ID, "return", "return", 500, RUS_FILE_CAB_PAGE_ID}}) {
    // The button must show pressed at once, while the leaving itself is just prepared: the delay
    // and the target are read from the page and the time is not waited out.
    Click(c.page, c.spot);
    EXPECT_EQ(Shown(c.page, c.button), 1) << c.page;
    EXPECT_EQ(FindPage(c.page)->LeaveDelay, c.delay) << c.page;
    EXPECT_EQ(FindPage(c.page)->NextPageId, c.reached) << c.page;
  }
}

}  // namespace
}  // namespace kelvo_test
