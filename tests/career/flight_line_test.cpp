// The flight lines of the active careers (21, 27, 28 US Air Force; 62, 63
// Soviet): the counter a click on the marks opens and the hover that closes
// it, the marks and stars at and past each page's cap, the nose art by rank
// and choice with its zoom, and the ways out.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "career/pages/flight_line_pages.h"
#include "core/game.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "tests/career/career_page_fixture.h"

namespace kelvo_test {
namespace {

// Puts victory and mission counts, rank and nose art straight into the pilots, enters a flight
// line page, sends it clicks and hovers, and reads back the frame each named item shows. A frame
// of -1 stands for a hidden item, so the same read covers both what is shown and what is not.
// Spots are found by name in the page's layout and reached through their coordinates. Cases share
// the same pages, so a case that depends on a fresh state has to enter the page again or clear the
// flags it checks.
constexpr PageId kPages[] = {F51_FLTLINE_PAGE_ID, F80_FLTLINE_PAGE_ID, F86_FLTLINE_PAGE_ID, YAK_FLTLINE_PAGE_ID,
                              MIG_FLTLINE_PAGE_ID};

class FlightLineTest : public CareerPageTest {
 protected:
  // Looks the spot up by name and gives a packed point on it, so clicks and hovers keep working if
  // a spot moves in the layout.
  int32_t Point(PageId pageId, const std::string& name) { return SpotPoint(*FlightLineLayout(pageId), name); }
  void Click(PageId pageId, const std::string& name) { DispatchPageClick(FindPage(pageId), Point(pageId, name), &world_.game); }
  void Hover(PageId pageId, const std::string& name) {
    // The spot is found again from the point by HitTest, so a hover reaches whatever spot the page
    // has at that place.
    DispatchPageHover(FindPage(pageId), CMenuPage::HitTest(FindPage(pageId), Point(pageId, name)), &world_.game);
  }
  // Both pilots get the same counts, so a loop over the US and Soviet pages need not ask whose
  // record a page reads.
  void SetCounts(int32_t victories, int32_t missions) {
    af_->num_vics = rus_->num_vics = victories;
    af_->num_SucessMsns = rus_->num_SucessMsns = missions;
  }
  // The counter's digits as shown: victories, a slash, missions.
  std::string Counter(PageId pageId) {
    // A digit's frame is its value, and a hidden digit has a negative frame and adds nothing. With
    // 7 victories and 12 missions the two upper victory digits are hidden and the result is
    // "7/12"; a closed counter gives a bare "/".
    std::string shown;
    for (const char* item : {"vics 100s pos", "vics 10s pos", "vics 1s pos", "/", "missions 10s pos", "missions 1s pos"}) {
      if (std::string(item) == "/") shown += "/";
      else if (const int32_t d = Shown(pageId, item); d >= 0) shown += std::to_string(d);
    }
    return shown;
  }
  // The caption item has one name on the F-80 and F-86 pages and another on the remaining three.
  static const char* Window(PageId pageId) {
    return pageId == F80_FLTLINE_PAGE_ID || pageId == F86_FLTLINE_PAGE_ID ? "zoom msgs" : "zoom window";
  }
};

TEST_F(FlightLineTest, RecordsHoldTheirItemsSpotsAndArt) {
  struct Case {
    PageId page;
    int32_t items, spots, height;
    const char* art;
    const char* firstSpot;
  };
  for (const Case& c : {Case{F51_FLTLINE_PAGE_ID, 19, 10, 960, "relartwork\\fltlinef51.bmp", "confirm"},
                        Case{F80_FLTLINE_PAGE_ID, 20, 12, 1025, "relartwork\\fltlinef80.bmp", "confirm"},
                        Case{F86_FLTLINE_PAGE_ID, 21, 13, 1060, "relartwork\\fltlineF86.bmp", "msn vics box"},
                        Case{YAK_FLTLINE_PAGE_ID, 17, 10, 871, "relartwork\\fltlineYAK.bmp", "confirm"},
                        Case{MIG_FLTLINE_PAGE_ID, 18, 10, 857, "relartwork\\fltlineMIG.bmp", "confirm"}}) {
    CMenuPage* page = FindPage(c.page);
    EXPECT_EQ(page->NumItems, c.items) << c.page;
    EXPECT_EQ(page->HotSpots.NumSpots, c.spots) << c.page;
    EXPECT_EQ(page->PageHeight, c.height) << c.page;
    EXPECT_STREQ(page->szBackground[0], c.art);
    EXPECT_STREQ(page->HotSpots.szSpotName[0], c.firstSpot);
    const bool noseArt = c.page == F80_FLTLINE_PAGE_ID || c.page == F86_FLTLINE_PAGE_ID;
    // Surface 1 holds nose art on the F-80 and F-86 pages; the others must leave both its file
    // name and its in-use flag empty.
    EXPECT_STREQ(page->szAsscSurf[1], noseArt ? "relartwork\\Nose Art.bmp" : "") << c.page;
    EXPECT_EQ(page->bAsscInUse[1], noseArt ? 1 : 0) << c.page;
  }
}

TEST_F(FlightLineTest, TheCounterShowsTheFullCountsWithoutLeadingZeros) {
  struct Case {
    int32_t victories, missions;
    const char* shown;
  };
  // The pairs cover a lone zero that must stay ("0/0"), a zero inside a number (105), a zero at
  // its end (250) and the widest values the digits can hold, three for victories and two for
  // missions.
  for (const Case& c : {Case{0, 0, "0/0"}, Case{7, 12, "7/12"}, Case{12, 7, "12/7"}, Case{40, 40, "40/40"},
                        Case{105, 99, "105/99"}, Case{250, 0, "250/0"}, Case{999, 10, "999/10"}}) {
    SetCounts(c.victories, c.missions);
    for (PageId pageId : kPages) {
      Enter(pageId);
      // Entering another spot closes the counter, so this hover gives a closed one to start from
      // even if the case before left it open.
      Hover(pageId, "main");
      EXPECT_EQ(Counter(pageId), "/") << "hidden until a click";
      Click(pageId, "msn vics box");
      EXPECT_EQ(Counter(pageId), c.shown) << pageId;
      EXPECT_EQ(Shown(pageId, Window(pageId)), -1) << pageId;
      // The clicked spot is pinned by its index, which is compared with the spot HitTest finds at
      // the same point.
      EXPECT_EQ(FindPage(pageId)->PinnedSpot, CMenuPage::HitTest(FindPage(pageId), Point(pageId, "msn vics box"))->Index);
      if (pageId == F51_FLTLINE_PAGE_ID) {
        EXPECT_EQ(Shown(F51_FLTLINE_PAGE_ID, "msn vics backgd"), 0);
      }
    }
  }
  // The page is not entered again after this change, so 40/12 must come from the click itself;
  // digits left from the last case would read 999/10.
  SetCounts(40, 12);
  Click(F86_FLTLINE_PAGE_ID, "msn vics box1");
  EXPECT_EQ(Counter(F86_FLTLINE_PAGE_ID), "40/12") << "both halves of the F-86's marks open the counter";
}

TEST_F(FlightLineTest, TheCounterStaysUntilTheCursorEntersAnotherSpot) {
  SetCounts(105, 12);
  for (PageId pageId : kPages) {
    Enter(pageId);
    MoveTo(pageId, Point(pageId, "msn vics box"));
    // The caption for the marks is frame 2 on the F-80 and F-86 pages and frame 1 on the others.
    EXPECT_EQ(Shown(pageId, Window(pageId)), pageId == F80_FLTLINE_PAGE_ID || pageId == F86_FLTLINE_PAGE_ID ? 2 : 1)
        << "the marks caption";
    Click(pageId, "msn vics box");
    // One added to the packed point makes a real cursor move that still ends on the same spot.
    MoveTo(pageId, Point(pageId, "msn vics box") + 1);
    EXPECT_EQ(Counter(pageId), "105/12") << pageId << ": resting on the spot";
    // Leaving the marks for empty ground must not close the counter; it takes the entry into
    // another spot, as the next move shows.
    MoveTo(pageId, Packed(600, 300));
    EXPECT_EQ(Counter(pageId), "105/12") << pageId << ": off every spot";
    MoveTo(pageId, Point(pageId, "ops lite"));
    EXPECT_EQ(Counter(pageId), "/") << pageId << ": another spot closes it";
    EXPECT_EQ(Shown(pageId, "ops lite"), 1);
    EXPECT_GE(Shown(pageId, Window(pageId)), 0);
    if (pageId == F51_FLTLINE_PAGE_ID) {
      EXPECT_EQ(Shown(F51_FLTLINE_PAGE_ID, "msn vics backgd"), -1);
    }
    // Parks the cursor off the spots, so the next page's marks are entered from outside.
    MoveTo(pageId, Packed(600, 300));
  }
}

// Frames count from 0, so n marks show frame n - 1 and none shows -1. Where a page has groups of
// five, 23 victories are four groups and three singles: frames 3 and 2.
TEST_F(FlightLineTest, MarksAndStarsStopAtEachPagesCap) {
  struct Case {
    PageId page;
    int32_t missions, victories;
    const char* marks;
    int32_t marksFrame;
    const char* lower;  // "" where the page has one row
    int32_t lowerFrame;
    const char* groups;  // "" where the page has single stars only
    int32_t groupsFrame;
    const char* singles;
    int32_t singlesFrame;
  };
  // The caps on missions are 8, 14, 25, 10 and 20 in the order of kPages, and on victories 24, 54,
  // 109, 45 and 150. Past the cap the picture stays as it was at the cap: 110 on the F-86 keeps 21
  // groups and four singles (frames 20 and 3), not 22 groups. The F-86 splits its missions into 15
  // on top and 10 below, so the 16th is frame 0 of the lower row.
  for (const Case& c : {
           Case{F51_FLTLINE_PAGE_ID, 0, 0, "ac msn marks", -1, "", 0, "ac 5 star", -1, "ac star", -1},
           Case{F51_FLTLINE_PAGE_ID, 8, 24, "ac msn marks", 7, "", 0, "ac 5 star", 3, "ac star", 3},
           Case{F51_FLTLINE_PAGE_ID, 9, 30, "ac msn marks", 7, "", 0, "ac 5 star", 3, "ac star", 3},
           Case{F80_FLTLINE_PAGE_ID, 14, 54, "ac msn marks", 13, "", 0, "ac 5 star", 9, "ac star", 3},
           Case{F80_FLTLINE_PAGE_ID, 15, 60, "ac msn marks", 13, "", 0, "ac 5 star", 9, "ac star", 3},
           Case{F80_FLTLINE_PAGE_ID, 3, 5, "ac msn marks", 2, "", 0, "ac 5 star", 0, "ac star", -1},
           Case{F86_FLTLINE_PAGE_ID, 15, 4, "ac msn marks top", 14, "ac msn marks btm", -1, "ac 5 star", -1, "ac star",
                3},
           Case{F86_FLTLINE_PAGE_ID, 16, 109, "ac msn marks top", 14, "ac msn marks btm", 0, "ac 5 star", 20, "ac star",
                3},
           Case{F86_FLTLINE_PAGE_ID, 25, 110, "ac msn marks top", 14, "ac msn marks btm", 9, "ac 5 star", 20, "ac star",
                3},
           Case{F86_FLTLINE_PAGE_ID, 30, 999, "ac msn marks top", 14, "ac msn marks btm", 9, "ac 5 star", 20, "ac star",
                3},
           Case{YAK_FLTLINE_PAGE_ID, 10, 45, "ac msn marks", 9, "", 0, "", 0, "ac star marks", 44},
           Case{YAK_FLTLINE_PAGE_ID, 12, 50, "ac msn marks", 9, "", 0, "", 0, "ac star marks", 44},
           Case{YAK_FLTLINE_PAGE_ID, 0, 0, "ac msn marks", -1, "", 0, "", 0, "ac star marks", -1},
           Case{MIG_FLTLINE_PAGE_ID, 20, 23, "ac msn marks", 19, "", 0, "ac 5 star", 3, "ac star marks", 2},
           Case{MIG_FLTLINE_PAGE_ID, 25, 150, "ac msn marks", 19, "", 0, "ac 5 star", 29, "ac star marks", -1},
           Case{MIG_FLTLINE_PAGE_ID, 1, 999, "ac msn marks", 0, "", 0, "ac 5 star", 29, "ac star marks", -1},
       }) {
    SetCounts(c.victories, c.missions);
    // The counts have to be in place before the entry, since no click or hover follows that could
    // bring the marks up to date.
    Enter(c.page);
    const std::string what = std::to_string(PageNumber(c.page)) + ": " + std::to_string(c.missions) + " missions, " +
                             std::to_string(c.victories) + " victories";
    EXPECT_EQ(Shown(c.page, c.marks), c.marksFrame) << what;
    if (*c.lower) { EXPECT_EQ(Shown(c.page, c.lower), c.lowerFrame) << what; }
    if (*c.groups) { EXPECT_EQ(Shown(c.page, c.groups), c.groupsFrame) << what; }
    EXPECT_EQ(Shown(c.page, c.singles), c.singlesFrame) << what;
  }
}

TEST_F(FlightLineTest, TheNoseArtFollowsRankAndChoice) {
  struct Case {
    PageId page;
    int32_t rank, noseArt;
    int32_t shown, idleCaption;
  };
  // The choice counts from 1 and the frame from 0, so choice 18 shows frame 17 and choice 0 shows
  // nothing. Rank 0 hides the art whatever the choice is, and without art the idle caption is
  // frame 1 instead of 0.
  for (const Case& c : {Case{F80_FLTLINE_PAGE_ID, 0, 5, -1, 1}, Case{F80_FLTLINE_PAGE_ID, 1, 0, -1, 1},
                        Case{F80_FLTLINE_PAGE_ID, 1, 5, 4, 0}, Case{F86_FLTLINE_PAGE_ID, 0, 18, -1, 1},
                        Case{F86_FLTLINE_PAGE_ID, 3, 18, 17, 0}, Case{F86_FLTLINE_PAGE_ID, 2, 1, 0, 0}}) {
    af_->rank = c.rank;
    af_->NoseArt = c.noseArt;
    Enter(c.page);
    const std::string what = std::to_string(PageNumber(c.page)) + ": rank " + std::to_string(c.rank) + ", art " +
                             std::to_string(c.noseArt);
    EXPECT_EQ(Shown(c.page, "nose art"), c.shown) << what;
    EXPECT_EQ(Shown(c.page, "zoom msgs"), c.idleCaption) << what;
    CMenuPage* page = FindPage(c.page);
    // The rest frame must agree with the caption on show, or a later return to rest would bring up
    // the wrong one.
    EXPECT_EQ(page->RestFrame[CMenuPage::FindItem(page, "zoom msgs")], c.idleCaption) << what;
  }
}

TEST_F(FlightLineTest, AClickZoomsTheChosenNoseArtSilently) {
  for (PageId pageId : {F80_FLTLINE_PAGE_ID, F86_FLTLINE_PAGE_ID}) {
    af_->rank = 2;
    af_->NoseArt = 0;
    Enter(pageId);
    Hover(pageId, "nose art box");
    EXPECT_EQ(Shown(pageId, "zoom msgs"), 1) << "no nose art: the caption stays idle";
    // Counted before the first click and compared after the zoom, so a click sound posted in
    // between shows up as a larger number.
    const size_t sounds = Posted(SOUND_CUE_MESSAGE_CLASS).size();
    // With no art chosen the click has nothing to enlarge, so the zoom stays hidden and the idle
    // caption remains.
    Click(pageId, "nose art box");
    EXPECT_EQ(Shown(pageId, "zoom nose art"), -1);
    EXPECT_EQ(Shown(pageId, "nose art"), -1);
    EXPECT_EQ(Shown(pageId, "zoom msgs"), 1);
    af_->NoseArt = 9;
    // The new choice is set on the record alone; entering again lets the page take it up.
    Enter(pageId);
    Hover(pageId, "nose art box");
    EXPECT_EQ(Shown(pageId, "zoom msgs"), 3);
    Click(pageId, "nose art box");
    // Choice 9 is frame 8 in the zoom as well, and the zoom takes the place of the caption.
    EXPECT_EQ(Shown(pageId, "zoom nose art"), 8);
    EXPECT_EQ(Shown(pageId, "zoom msgs"), -1);
    EXPECT_EQ(Posted(SOUND_CUE_MESSAGE_CLASS).size(), sounds) << "no click sound";
    // Entering another spot closes the zoom and puts up that spot's own caption.
    Hover(pageId, "album box");
    EXPECT_EQ(Shown(pageId, "zoom nose art"), -1);
    EXPECT_EQ(Shown(pageId, "zoom msgs"), 4);
  }
}

TEST_F(FlightLineTest, AnotherPilotLoggedOnSeesNothingOfTheFirst) {
  af_->rank = 3;
  af_->NoseArt = 7;
  af_->num_vics = 33;
  af_->num_SucessMsns = 20;
  Enter(F86_FLTLINE_PAGE_ID);
  EXPECT_EQ(Shown(F86_FLTLINE_PAGE_ID, "nose art"), 6);
  // NoseArt is left as the constructor sets it. Rank 3 would allow art, so the hidden item shows
  // that the choice comes from this record and not from the first pilot's 7.
  CAFPlayerData second;
  second.rank = 3;
  second.num_vics = 0;
  second.num_SucessMsns = 0;
  world_.game.pAFPilot = &second;
  Enter(F86_FLTLINE_PAGE_ID);
  EXPECT_EQ(Shown(F86_FLTLINE_PAGE_ID, "nose art"), -1);
  EXPECT_EQ(Shown(F86_FLTLINE_PAGE_ID, "zoom msgs"), 1);
  EXPECT_EQ(Shown(F86_FLTLINE_PAGE_ID, "ac msn marks top"), -1);
  EXPECT_EQ(Shown(F86_FLTLINE_PAGE_ID, "ac 5 star"), -1);
  EXPECT_EQ(Shown(F86_FLTLINE_PAGE_ID, "ac star"), -1);
  // The second pilot is a local object, so the game must get its first pilot back before the test
  // returns.
  world_.game.pAFPilot = af_.get();
}

TEST_F(FlightLineTest, WaysOut) {
  struct Case {
    PageId page;
    const char* spot;
    PageId next;
  };
  for (const Case& c :
       {Case{F51_FLTLINE_PAGE_ID, "ops lite", USAF_OPS_PAGE_ID},
        Case{F51_FLTLINE_PAGE_ID, "barracks lite", USAF_BARRACKS_PAGE_ID},
        Case{F80_FLTLINE_PAGE_ID, "album box", NOSE_ART_ALBUM_PAGE_ID},
        Case{F86_FLTLINE_PAGE_ID, "album box", NOSE_ART_ALBUM_PAGE_ID},
        Case{F86_FLTLINE_PAGE_ID, "afbase lite", USAF_BASE_PAGE_ID},
        Case{F80_FLTLINE_PAGE_ID, "training lite", TRAIN_AF_SELECT_PAGE_ID},
        Case{YAK_FLTLINE_PAGE_ID, "barracks lite", RUS_BARRACKS_PAGE_ID},
        Case{MIG_FLTLINE_PAGE_ID, "RUS base lite", RUS_BASE_PAGE_ID},
        Case{MIG_FLTLINE_PAGE_ID, "brief lite", RUS_BRIEF_PAGE_ID},
        Case{YAK_FLTLINE_PAGE_ID, "setup", SETUP_MENU_PAGE_ID}, Case{F51_FLTLINE_PAGE_ID, "main", MAIN_MENU_PAGE_ID}}) {
    CMenuPage* page = FindPage(c.page);
    // Some pages come up in several cases, and a flag left at 1 would let the check below pass
    // without a click.
    page->bLeavePage = 0;
    Click(c.page, c.spot);
    EXPECT_EQ(page->NextPageId, c.next) << c.page << " " << c.spot;
    EXPECT_EQ(page->bLeavePage, 1) << c.page << " " << c.spot;
  }
  for (PageId pageId : kPages) {
    CMenuPage* page = FindPage(pageId);
    // A page none of these spots leads to by itself, so finding it in NextPageId proves that
    // "previous" took it from PrevPageId.
    page->PrevPageId = USAF_MSN_TEXT_PAGE_ID;
    Click(pageId, "previous");
    EXPECT_EQ(page->NextPageId, USAF_MSN_TEXT_PAGE_ID);
    EXPECT_EQ(page->bSkipPrevOnce, 1);
    Click(pageId, "confirm");
    EXPECT_EQ(page->NextPageId, FLY_PAGE_ID);
    // Unlike the spots above, "confirm" is checked for starting its animation, not for leaving at
    // once.
    EXPECT_EQ(page->bConfirmAnim, 1);
    page->bConfirmAnim = 0;
  }
}

}  // namespace
}  // namespace kelvo_test
