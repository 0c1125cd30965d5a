// The retired flight lines (89, 90): marks and stars by the record, the
// counter a click on the marks opens, the nose art from rank 2 and its zoom,
// and the ways out.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "career/retirement/retired_flight_line_layout.h"
#include "core/game.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "tests/career/career_page_fixture.h"

namespace kelvo_test {
namespace {

// Runs both retired flight line pages through simulated clicks and hovers at named spots and reads
// back the frames their items then show. Most tests write the player records first and then call
// Enter, because the checks expect the page to reflect the record as it stood on entry. A frame of
// -1 means the item is hidden, and other values are zero-based frame numbers. The last test looks
// at the page fields that a click on a way out sets instead of at frames.
class RetiredFlightLineTest : public CareerPageTest {
 protected:
  // The point lies two pixels inside the spot's top left corner. An unknown name fails the test
  // without stopping it, so the caller goes on with point 0.
  int32_t Point(PageId pageId, const std::string& name) {
    for (const GridSpot& spot : RetiredFlightLineLayout(pageId)->Spots)
      if (spot.Name == name) return Packed(spot.Rect.left + 2, spot.Rect.top + 2);
    ADD_FAILURE() << "no spot " << name;
    return 0;
  }
  void Click(PageId pageId, const std::string& name) { DispatchPageClick(FindPage(pageId), Point(pageId, name), &world_.game); }
  void Hover(PageId pageId, const std::string& name) {
    // A hover is dispatched with the spot that HitTest finds, whereas a click is dispatched with
    // the point itself.
    DispatchPageHover(FindPage(pageId), CMenuPage::HitTest(FindPage(pageId), Point(pageId, name)), &world_.game);
  }
  // Hidden digits add nothing to the text, so a hidden counter reads "/" and 7 victories read "7"
  // only if the hundreds and tens are hidden.
  std::string Counter(PageId pageId) {
    std::string shown;
    for (const char* item : {"vics 100s pos", "vics 10s pos", "vics 1s pos", "/", "missions 10s pos", "missions 1s pos"}) {
      if (std::string(item) == "/") shown += "/";
      else if (const int32_t d = Shown(pageId, item); d >= 0) shown += std::to_string(d);
    }
    return shown;
  }
};

TEST_F(RetiredFlightLineTest, TheCounterShowsCountsWithoutLeadingZeros) {
  struct Case {
    int32_t victories, missions;
    const char* shown;
  };
  // 105 needs its inner zero shown while 7 drops both leading places, and zero still shows its
  // last digit.
  for (const Case& c : {Case{250, 30, "250/30"}, Case{105, 7, "105/7"}, Case{7, 10, "7/10"}, Case{0, 0, "0/0"}}) {
    af_->num_vics = rus_->num_vics = c.victories;
    af_->num_SucessMsns = rus_->num_SucessMsns = c.missions;
    for (PageId pageId : {US_RETIRED_FLTLINE_PAGE_ID, RUS_RETIRED_FLTLINE_PAGE_ID}) {
      Enter(pageId);
      EXPECT_EQ(Counter(pageId), "/") << "hidden on entry";
      Click(pageId, "msn vics box");
      EXPECT_EQ(Counter(pageId), c.shown) << pageId;
      Hover(pageId, "main");
      EXPECT_EQ(Counter(pageId), "/") << "the next hover hides it";
    }
  }
}

TEST_F(RetiredFlightLineTest, MarksAndStarsFollowTheRecord) {
  struct Case {
    PageId page;
    int32_t missions, victories;
    const char* marks;
    int32_t marksFrame;
    // The Soviet page has a single marks item, so its cases name the same item twice.
    const char* second;
    int32_t secondFrame, groups, singles;
  };
  // Frames count from zero: 23 victories are four fives and three singles, frames 3 and 2. The US
  // case of 112 expects 20 and 3, the frames 109 would give, and 30 missions fill 15 marks above
  // and 10 below, so the drawing stops short of the record.
  for (const Case& c : {Case{US_RETIRED_FLTLINE_PAGE_ID, 30, 112, "ac msn marks top", 14, "ac msn marks btm", 9, 20, 3},
                        Case{US_RETIRED_FLTLINE_PAGE_ID, 16, 0, "ac msn marks top", 14, "ac msn marks btm", 0, -1, -1},
                        Case{RUS_RETIRED_FLTLINE_PAGE_ID, 25, 23, "ac msn marks", 19, "ac msn marks", 19, 3, 2},
                        Case{RUS_RETIRED_FLTLINE_PAGE_ID, 0, 150, "ac msn marks", -1, "ac msn marks", -1, 29, -1}}) {
    af_->num_SucessMsns = rus_->num_SucessMsns = c.missions;
    af_->num_vics = rus_->num_vics = c.victories;
    Enter(c.page);
    EXPECT_EQ(Shown(c.page, c.marks), c.marksFrame) << c.page << " " << c.missions;
    EXPECT_EQ(Shown(c.page, c.second), c.secondFrame) << c.page << " " << c.missions;
    EXPECT_EQ(Shown(c.page, "ac 5 star"), c.groups) << c.page << " " << c.victories;
    EXPECT_EQ(Shown(c.page, c.page == US_RETIRED_FLTLINE_PAGE_ID ? "ac star" : "ac star marks"), c.singles) << c.page << " " << c.victories;
  }
}

TEST_F(RetiredFlightLineTest, TheNoseArtShowsFromRankTwoAndZoomsAtAClick) {
  // Nose art numbers start at 1, so number 4 is frame 3.
  af_->NoseArt = 4;
  af_->rank = 1;
  Enter(US_RETIRED_FLTLINE_PAGE_ID);
  EXPECT_EQ(Shown(US_RETIRED_FLTLINE_PAGE_ID, "nose art"), -1);
  // The message item has two texts: frame 1 while the nose art is withheld, frame 0 once the rank
  // allows it. The zoom hides both.
  EXPECT_EQ(Shown(US_RETIRED_FLTLINE_PAGE_ID, "zoom msgs"), 1);
  Click(US_RETIRED_FLTLINE_PAGE_ID, "nose art box");
  EXPECT_EQ(Shown(US_RETIRED_FLTLINE_PAGE_ID, "zoom nose art"), 3) << "the zoom works whatever the rank";
  EXPECT_EQ(Shown(US_RETIRED_FLTLINE_PAGE_ID, "zoom msgs"), -1);
  af_->rank = 3;
  Enter(US_RETIRED_FLTLINE_PAGE_ID);
  EXPECT_EQ(Shown(US_RETIRED_FLTLINE_PAGE_ID, "nose art"), 3);
  EXPECT_EQ(Shown(US_RETIRED_FLTLINE_PAGE_ID, "zoom msgs"), 0);
}

TEST_F(RetiredFlightLineTest, WaysOut) {
  for (PageId pageId : {US_RETIRED_FLTLINE_PAGE_ID, RUS_RETIRED_FLTLINE_PAGE_ID}) {
    Click(pageId, "return");
    EXPECT_EQ(Shown(pageId, "return"), 1);
    EXPECT_EQ(FindPage(pageId)->LeaveDelay, 100);
    EXPECT_EQ(FindPage(pageId)->NextPageId, RETIRED_MENU_PAGE_ID);
    // The "return" click has raised this flag, so it is lowered to let the next check see whether
    // the lamps raise it again.
    FindPage(pageId)->bLeavePage = 0;
    Click(pageId, "ops lite");
    EXPECT_EQ(FindPage(pageId)->bLeavePage, 0) << "the lamps do nothing";
  }
  Click(US_RETIRED_FLTLINE_PAGE_ID, "album box");
  EXPECT_EQ(FindPage(US_RETIRED_FLTLINE_PAGE_ID)->NextPageId, RETIRED_NOSE_ART_ALBUM_PAGE_ID);
  Click(US_RETIRED_FLTLINE_PAGE_ID, "setup");
  EXPECT_EQ(FindPage(US_RETIRED_FLTLINE_PAGE_ID)->NextPageId, SETUP_MENU_PAGE_ID);
}

}  // namespace
}  // namespace kelvo_test
