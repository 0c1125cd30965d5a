// The retired awards pages (87, 88): mini medals by the record, the zooms a
// click opens (earned, ghosted, devices), the hover that closes them, and
// the ways out.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "career/retirement/retired_awards_layout.h"
#include "core/game.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "tests/career/career_page_fixture.h"

namespace kelvo_test {
namespace {

// Drives the two awards pages the way a pointer would: a spot's name is looked up in the page's
// layout, turned into a point, and sent through the page's own hit test and dispatch. The tests
// set up the pilot's record first, then enter, click or hover, and read the result as item frames,
// where -1 stands for an item not on show.
class RetiredAwardsTest : public CareerPageTest {
 protected:
  // Tests the point two pixels in from the spot's top left corner, so the result is whatever the
  // page finds there, which need not be the spot named. It dispatches nothing, so it can also be
  // called just to read a spot's index. An unknown name records a failure and gives null; ASSERT
  // can't be used here because the function returns a value.
  HotSpotHit* Hit(PageId pageId, const std::string& name) {
    for (const GridSpot& spot : RetiredAwardsLayout(pageId)->Spots) {
      if (spot.Name != name) continue;
      return CMenuPage::HitTest(FindPage(pageId), Packed(spot.Rect.left + 2, spot.Rect.top + 2));
    }
    ADD_FAILURE() << "no spot " << name;
    return nullptr;
  }
  // Checks that the page finds the named spot at that point before clicking, so an overlapping
  // spot fails here instead of taking the click. A failed ASSERT ends only this helper; the
  // calling test runs on.
  void Click(PageId pageId, const std::string& name) {
    const HotSpotHit* hit = Hit(pageId, name);
    ASSERT_NE(hit, nullptr);
    ASSERT_STREQ(hit->szName, name.c_str());
    for (const GridSpot& spot : RetiredAwardsLayout(pageId)->Spots)
      if (spot.Name == name) DispatchPageClick(FindPage(pageId), Packed(spot.Rect.left + 2, spot.Rect.top + 2), &world_.game);
  }
};

TEST_F(RetiredAwardsTest, RecordsHoldTheirItemsAndSpots) {
  for (auto [pageId, items, spots] : {std::tuple{US_VIEW_AWARDS_PAGE_ID, 26, 18}, std::tuple{RUS_VIEW_AWARDS_PAGE_ID, 30, 29}}) {
    EXPECT_EQ(FindPage(pageId)->NumItems, items);
    EXPECT_EQ(FindPage(pageId)->HotSpots.NumSpots, spots);
  }
  EXPECT_EQ(Shown(RUS_VIEW_AWARDS_PAGE_ID, "zoom wings"), 0) << "visible at build";
  EXPECT_EQ(Shown(US_VIEW_AWARDS_PAGE_ID, "zoom wings"), -1);
}

// The record counts medals from 0 and the item names from 1: entries 2 and 7 light "mini medal3"
// and "mini medal8". The record is set before Enter so that the page entered can show it.
TEST_F(RetiredAwardsTest, MiniMedalsShowTheAwardsEarned) {
  af_->earnedMedal.fill(0);
  af_->earnedMedal[2] = af_->earnedMedal[7] = 1;
  Enter(US_VIEW_AWARDS_PAGE_ID);
  for (int32_t n = 1; n <= 13; ++n)
    EXPECT_EQ(Shown(US_VIEW_AWARDS_PAGE_ID, "mini medal" + std::to_string(n)), n == 3 || n == 8 ? 0 : -1) << n;
  rus_->earnedMedal[3] = 1;
  rus_->rank = 2;
  Enter(RUS_VIEW_AWARDS_PAGE_ID);
  EXPECT_EQ(Shown(RUS_VIEW_AWARDS_PAGE_ID, "mini medal4"), 0);
  EXPECT_EQ(Shown(RUS_VIEW_AWARDS_PAGE_ID, "mini medal5"), -1);
  EXPECT_EQ(Shown(RUS_VIEW_AWARDS_PAGE_ID, "rank left"), 2);
}

// Devices go to one of two items: silver star to "oak devices", air medal to "numbered devices".
// Oak frames equal the count up to 8, so 3 gives 3 and 10 gives 8. Numbered frames are one below
// the count, so 3 gives 2, but 22 gives 20, not 21. With no devices both stay hidden.
TEST_F(RetiredAwardsTest, USAFZoomsShowTheirDevices) {
  struct Case {
    const char* spot;
    int32_t devices;
    const char* zoom;
    int32_t zoomFrame;
    int32_t oak, numbered;
  };
  for (const Case& c : {Case{"air medal", 3, "zoom earned medals", 7, -1, 2},
                        Case{"silver star", 3, "zoom earned medals", 2, 3, -1},
                        Case{"air medal", 22, "zoom earned medals", 7, -1, 20},
                        Case{"silver star", 10, "zoom earned medals", 2, 8, -1},
                        Case{"nat defense", 0, "zoom earned medals", 8, -1, -1},
                        Case{"medal honor", 0, "zoom ghosted medals", 1, -1, -1}}) {
    // Both medals get the count, so one line serves the air medal (7) and the silver star (2)
    // rows, and each case overwrites the last one's count.
    af_->medalDevices[7] = af_->medalDevices[2] = c.devices;
    af_->earnedMedal[7] = af_->earnedMedal[2] = 1;
    Enter(US_VIEW_AWARDS_PAGE_ID);
    DispatchPageHover(FindPage(US_VIEW_AWARDS_PAGE_ID), Hit(US_VIEW_AWARDS_PAGE_ID, c.spot), &world_.game);
    Click(US_VIEW_AWARDS_PAGE_ID, c.spot);
    EXPECT_EQ(Shown(US_VIEW_AWARDS_PAGE_ID, c.zoom), c.zoomFrame) << c.spot;
    EXPECT_EQ(Shown(US_VIEW_AWARDS_PAGE_ID, "oak devices"), c.oak) << c.spot;
    EXPECT_EQ(Shown(US_VIEW_AWARDS_PAGE_ID, "numbered devices"), c.numbered) << c.spot;
    EXPECT_EQ(Shown(US_VIEW_AWARDS_PAGE_ID, "zoom msgs"), -1) << c.spot;
    EXPECT_EQ(FindPage(US_VIEW_AWARDS_PAGE_ID)->PinnedSpot, Hit(US_VIEW_AWARDS_PAGE_ID, c.spot)->Index);
    // The pointer has to move to a spot other than the pinned one for the zoom to close and the
    // message to come back.
    DispatchPageHover(FindPage(US_VIEW_AWARDS_PAGE_ID), Hit(US_VIEW_AWARDS_PAGE_ID, "rank box"), &world_.game);
    EXPECT_EQ(Shown(US_VIEW_AWARDS_PAGE_ID, c.zoom), -1) << "the next hover closes it";
    EXPECT_EQ(Shown(US_VIEW_AWARDS_PAGE_ID, "zoom msgs"), 3);
  }
}

TEST_F(RetiredAwardsTest, SovietRepeatAwardsShareAPictureEarnedOrGhosted) {
  // No Enter follows this change, so the click itself has to go by the record as it now stands.
  rus_->earnedMedal[3] = 1;
  Click(RUS_VIEW_AWARDS_PAGE_ID, "order of lenin2");
  EXPECT_EQ(Shown(RUS_VIEW_AWARDS_PAGE_ID, "zoom earned medals"), 3);
  Click(RUS_VIEW_AWARDS_PAGE_ID, "order of lenin3");
  EXPECT_EQ(Shown(RUS_VIEW_AWARDS_PAGE_ID, "zoom ghosted medals"), 4);
  Click(RUS_VIEW_AWARDS_PAGE_ID, "wings box");
  EXPECT_EQ(Shown(RUS_VIEW_AWARDS_PAGE_ID, "zoom wings"), 0);
  Enter(RUS_VIEW_AWARDS_PAGE_ID);
  EXPECT_EQ(Shown(RUS_VIEW_AWARDS_PAGE_ID, "zoom ghosted medals"), -1) << "entering closes an open zoom";
  EXPECT_EQ(Shown(RUS_VIEW_AWARDS_PAGE_ID, "zoom wings"), -1);
}

TEST_F(RetiredAwardsTest, WaysOut) {
  Click(US_VIEW_AWARDS_PAGE_ID, "return");
  EXPECT_EQ(Shown(US_VIEW_AWARDS_PAGE_ID, "return"), 1);
  EXPECT_EQ(FindPage(US_VIEW_AWARDS_PAGE_ID)->LeaveDelay, 100);
  EXPECT_EQ(FindPage(US_VIEW_AWARDS_PAGE_ID)->NextPageId, RETIRED_MENU_PAGE_ID);
  Click(RUS_VIEW_AWARDS_PAGE_ID, "ops lite");
  EXPECT_EQ(FindPage(RUS_VIEW_AWARDS_PAGE_ID)->bLeavePage, 0) << "the lights do nothing";
  Click(RUS_VIEW_AWARDS_PAGE_ID, "setup");
  EXPECT_EQ(FindPage(RUS_VIEW_AWARDS_PAGE_ID)->bLeavePage, 0);
  // Set by hand because the test opens the page directly, and "previous" needs a page to go back
  // to. The spots that must not leave are clicked earlier, while bLeavePage is still 0.
  FindPage(RUS_VIEW_AWARDS_PAGE_ID)->PrevPageId = RETIRED_MENU_PAGE_ID;
  Click(RUS_VIEW_AWARDS_PAGE_ID, "previous");
  EXPECT_EQ(FindPage(RUS_VIEW_AWARDS_PAGE_ID)->bSkipPrevOnce, 1);
  EXPECT_EQ(Ck_pg_sw(RUS_VIEW_AWARDS_PAGE_ID), RETIRED_MENU_PAGE_ID);
}

}  // namespace
}  // namespace kelvo_test
