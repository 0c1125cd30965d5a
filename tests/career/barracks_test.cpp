// The barracks of the active careers (20 US Air Force, 38 Soviet): the
// medal zooms earned and ghosted with their devices, the mini medals,
// insignia and wings by the record, the zoom the clicked spot holds until
// the cursor enters another spot, the captions, and the tour rule of the
// flight line lamp.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "career/grid_layouts.h"
#include "career/medal_zooms.h"
#include "career/pages/barracks_pages.h"
#include "core/game.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "tests/career/career_page_fixture.h"

namespace kelvo_test {
namespace {

// Drives the two barracks pages as a player would: a test fills in the pilot's record, enters the
// page, sends hovers and clicks at named spots, and reads back through Shown which frame an item
// displays, with -1 for a hidden one. A click pins its spot in PinnedSpot, and the pin outlasts
// the click until the cursor enters another spot. Tests that click several spots in a row
// therefore hover over a neutral one in between. The page objects and pilot records are shared
// through world_.game, so state carries over from case to case.
class BarracksTest : public CareerPageTest {
 protected:
  // The layout is dereferenced unchecked, so pageId must be one of the barracks pages.
  int32_t Point(PageId pageId, const std::string& name) { return SpotPoint(*BarracksLayout(pageId), name); }
  // Sends the click alone, without a hover at the same point first, so whatever was pinned before
  // is still pinned when it arrives.
  void Click(PageId pageId, const std::string& name) { DispatchPageClick(FindPage(pageId), Point(pageId, name), &world_.game); }
  void Hover(PageId pageId, const std::string& name) {
    // The hover dispatch takes the result of the hit test, not the point itself.
    DispatchPageHover(FindPage(pageId), CMenuPage::HitTest(FindPage(pageId), Point(pageId, name)), &world_.game);
  }
  // A new pilot already holds a medal, so tests that count medals must clear the record first.
  // Devices are kept in an array of their own and need clearing too.
  void ClearUSMedals() {
    af_->earnedMedal.fill(0);
    af_->medalDevices.fill(0);
  }
};

TEST_F(BarracksTest, RecordsHoldTheirItemsSpotsAndSurfaces) {
  struct Case {
    PageId page;
    int32_t items, spots, height;
    PageId prev;
    const char* art;
    const char* surface3;
  };
  for (const Case& c : {Case{USAF_BARRACKS_PAGE_ID, 32, 24, 802, USAF_BASE_PAGE_ID, "relartwork\\usafbar.bmp",
                             "relartwork\\usafbar3.bmp"},
                        Case{RUS_BARRACKS_PAGE_ID, 35, 29, 960, START_CAREER_PAGE_ID, "relartwork\\Ussrbar.bmp",
                             "relartwork\\Ussrbar3.bmp"}}) {
    const CMenuPage* page = FindPage(c.page);
    EXPECT_EQ(page->NumItems, c.items);
    EXPECT_EQ(page->HotSpots.NumSpots, c.spots);
    EXPECT_EQ(page->PageHeight, c.height);
    EXPECT_EQ(page->PrevPageId, c.prev);
    // No destination is set in the page's record. A click on a lamp or button fills it in.
    EXPECT_EQ(page->NextPageId, NOT_AVL_PAGE_ID);
    EXPECT_STREQ(page->szBackground[0], c.art);
    EXPECT_STREQ(page->szAsscSurf[3], c.surface3);
    for (int32_t s = 1; s <= 3; ++s) EXPECT_EQ(page->bAsscInUse[s], 1) << c.page;
  }
  const CMenuPage* usaf = FindPage(USAF_BARRACKS_PAGE_ID);
  // Both device items start hidden and lie on layer 1 with colour keying on. They appear only when
  // a clicked medal has devices to show.
  for (const char* devices : {"oak devices", "numbered devices"}) {
    const int32_t i = CMenuPage::FindItem(usaf, devices);
    EXPECT_EQ(usaf->ItemLayer[i], 1) << devices;
    EXPECT_EQ(usaf->bVisible[i], 0) << devices;
    EXPECT_EQ(usaf->ItemColorKey[i].bOn, 1) << devices;
  }
  EXPECT_EQ(usaf->FrameDelay[CMenuPage::FindItem(usaf, "confirm")], 100);
  EXPECT_STREQ(usaf->HotSpots.szSpotName[9], "air medal") << "medal i is spot i + 2";
}

// An earned US medal shows its zoom and, by its devices, oak leaves or the
// air medal's numeral; beyond the art's pictures the last one stands.
TEST_F(BarracksTest, MedalZoomsShowEarnedOrGhostedWithTheirDevices) {
  struct Case {
    const char* spot;
    int32_t medal, earned, devices;
    // The earned and ghosted frames carry the medal's own number, and exactly one of the two is
    // shown. Oak leaves use the device count as the frame, up to 8, so 9 or 10 devices still give
    // 8. The air medal uses the count less one, up to 20: 3 devices give numeral frame 2, and both
    // 21 and 22 give 20. With no devices both stay at -1.
    int32_t earnedFrame, ghostedFrame, oak, numeral;
  };
  for (const Case& c : {Case{"dist serv", 0, 0, 0, -1, 0, -1, -1}, Case{"dist serv", 0, 1, 0, 0, -1, -1, -1},
                        Case{"silver star", 2, 1, 1, 2, -1, 1, -1}, Case{"purple heart", 5, 1, 3, 5, -1, 3, -1},
                        Case{"flying x", 6, 1, 8, 6, -1, 8, -1}, Case{"croix d g", 9, 1, 9, 9, -1, 8, -1},
                        Case{"united nat", 12, 1, 10, 12, -1, 8, -1}, Case{"air medal", 7, 1, 1, 7, -1, -1, 0},
                        Case{"air medal", 7, 1, 3, 7, -1, -1, 2}, Case{"air medal", 7, 1, 21, 7, -1, -1, 20},
                        Case{"air medal", 7, 1, 22, 7, -1, -1, 20}, Case{"air medal", 7, 0, 0, -1, 7, -1, -1},
                        Case{"medal honor", 1, 1, 0, 1, -1, -1, -1}, Case{"korean serv", 10, 0, 0, -1, 10, -1, -1}}) {
    ClearUSMedals();
    af_->earnedMedal[size_t(c.medal)] = c.earned;
    af_->medalDevices[size_t(c.medal)] = c.devices;
    // The record is filled in before the page is entered, so that the page is built up from this
    // case's medals.
    Enter(USAF_BARRACKS_PAGE_ID);
    // Releases the spot pinned by the previous case. Several cases in a row click the air medal,
    // and without this the old pin would still be in force.
    Hover(USAF_BARRACKS_PAGE_ID, "rank box");
    Click(USAF_BARRACKS_PAGE_ID, c.spot);
    const std::string what = std::string(c.spot) + " with " + std::to_string(c.devices);
    EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom earned medals"), c.earnedFrame) << what;
    EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom ghosted medals"), c.ghostedFrame) << what;
    EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "oak devices"), c.oak) << what;
    EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "numbered devices"), c.numeral) << what;
    // The caption and the zoom exclude each other: a clicked medal hides the caption.
    EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom msgs"), -1) << what;
    EXPECT_EQ(FindPage(USAF_BARRACKS_PAGE_ID)->PinnedSpot, c.medal + 2) << what;
  }
}

TEST_F(BarracksTest, SovietRepeatAwardsShareOnePicture) {
  rus_->earnedMedal.fill(0);
  rus_->earnedMedal[3] = 1;  // the second order of Lenin
  Enter(RUS_BARRACKS_PAGE_ID);
  const CMenuPage* page = FindPage(RUS_BARRACKS_PAGE_ID);
  for (const char* zoom : {"zoom earned medals", "zoom ghosted medals"}) {
    const int32_t i = CMenuPage::FindItem(page, zoom);
    // The first two FrameRect entries give the corner where a frame's picture starts in the art,
    // so equal corners mean the same picture.
    const auto corner = [&](int32_t frame) { return std::pair(page->FrameRect[0][i][frame], page->FrameRect[1][i][frame]); };
    EXPECT_EQ(corner(3), corner(2)) << zoom;
    EXPECT_EQ(corner(4), corner(2)) << zoom;
    EXPECT_NE(corner(5), corner(2)) << zoom << ": the red banner has its own";
  }
  struct Case {
    const char* spot;
    int32_t earned, ghosted;
  };
  // The frame numbers still follow the single award even where the picture is shared. Only medal 3
  // is held, so the first and third orders of Lenin are ghosted as frames 2 and 4 while the second
  // shows earned as frame 3.
  for (const Case& c : {Case{"order of lenin1", -1, 2}, Case{"order of lenin2", 3, -1}, Case{"order of lenin3", -1, 4},
                        Case{"meritorious service", -1, 17}}) {
    Hover(RUS_BARRACKS_PAGE_ID, "rank box");
    Click(RUS_BARRACKS_PAGE_ID, c.spot);
    EXPECT_EQ(Shown(RUS_BARRACKS_PAGE_ID, "zoom earned medals"), c.earned) << c.spot;
    EXPECT_EQ(Shown(RUS_BARRACKS_PAGE_ID, "zoom ghosted medals"), c.ghosted) << c.spot;
  }
}

// The three classes of the Order of Glory are three orders, not repeat
// awards: each has a picture of its own, apart from its neighbours' too.
TEST_F(BarracksTest, EachOrderOfGloryClassShowsItsOwnPicture) {
  // The range takes in the medal before the three classes and the one after them, so a picture
  // shared with a neighbour would be noticed as well.
  constexpr int32_t kValor = 13, kGlory1 = 14, kGlory3 = 16, kMeritorious = 17;
  rus_->earnedMedal.fill(0);
  // Class 2 is left unearned, so the clicks below cover both the earned and the ghosted art.
  rus_->earnedMedal[kGlory1] = rus_->earnedMedal[kGlory3] = 1;
  Enter(RUS_BARRACKS_PAGE_ID);
  const CMenuPage* page = FindPage(RUS_BARRACKS_PAGE_ID);
  for (const char* zoom : {"zoom earned medals", "zoom ghosted medals"}) {
    const int32_t i = CMenuPage::FindItem(page, zoom);
    std::set<std::pair<int32_t, int32_t>> corners;
    for (int32_t frame = kValor; frame <= kMeritorious; ++frame)
      corners.insert({page->FrameRect[0][i][frame], page->FrameRect[1][i][frame]});
    // The set drops duplicates, so only five different corners for frames 13 to 17 give a size of
    // 17 - 13 + 1 = 5.
    EXPECT_EQ(corners.size(), size_t(kMeritorious - kValor + 1)) << zoom;
  }
  struct Case {
    const char* spot;
    int32_t earned, ghosted;
  };
  // Each class shows the picture the art labels with its class.
  const auto pictureWords = [](const char* zoom, int32_t frame) {
    // Follows a frame to its words: the item's FrameCells turns the frame into a cell of its grid,
    // and the grid's Labels holds the text for that cell. An unknown item name gives an empty
    // string, which matches none of the expected words.
    const GridPageLayout& layout = *FindGridLayout(RUS_BARRACKS_PAGE_ID);
    for (const GridItem& item : layout.Items)
      if (item.Name == zoom) return layout.Grids[size_t(item.Grid)].Labels[size_t(item.FrameCells[size_t(frame)])];
    return std::string();
  };
  struct Picture {
    const char* spot;
    int32_t earned, ghosted;
    const char* words;
  };
  for (const Picture& c : {Picture{"order of glory1", 14, -1, "order of glory 1"},
                           Picture{"order of glory2", -1, 15, "order of glory 2 (not earned)"},
                           Picture{"order of glory3", 16, -1, "order of glory 3"}}) {
    Hover(RUS_BARRACKS_PAGE_ID, "rank box");
    Click(RUS_BARRACKS_PAGE_ID, c.spot);
    EXPECT_EQ(Shown(RUS_BARRACKS_PAGE_ID, "zoom earned medals"), c.earned) << c.spot;
    EXPECT_EQ(Shown(RUS_BARRACKS_PAGE_ID, "zoom ghosted medals"), c.ghosted) << c.spot;
    // Picks the item whose label is compared. Class 2 has -1 in its earned column, so its words
    // come from frame 15 of the ghosted item.
    const bool earned = c.earned >= 0;
    EXPECT_EQ(pictureWords(earned ? "zoom earned medals" : "zoom ghosted medals", earned ? c.earned : c.ghosted),
              c.words)
        << c.spot;
  }
}

TEST_F(BarracksTest, MiniMedalsInsigniaAndWingsFollowTheRecordOfThePilotLoggedOn) {
  ClearUSMedals();
  // Medals count from 0 and the mini medal items from 1, so medals 0, 7 and 12 light items 1, 8
  // and 13.
  for (int32_t medal : {0, 7, 12}) af_->earnedMedal[size_t(medal)] = 1;
  af_->rank = 6;
  af_->wings = 2;
  Enter(USAF_BARRACKS_PAGE_ID);
  for (int32_t n = 1; n <= kNumUSMedals; ++n) {
    EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "mini medal" + std::to_string(n)), n == 1 || n == 8 || n == 13 ? 0 : -1)
        << n;
  }
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "rank left"), 6);
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "rank right"), 6);
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "wings"), 2);
  // Leaves a zoom pinned on the first pilot's medal, so that the checks after the change of pilot
  // can show that nothing of it remains.
  Click(USAF_BARRACKS_PAGE_ID, "air medal");

  CAFPlayerData second;  // a new pilot: rank 2, the national defence medal
  second.wings = 0;
  // The game now points at a local object. The pointer is set back to the fixture's pilot further
  // down, before this one is destroyed at the end of the test.
  world_.game.pAFPilot = &second;
  // Entering another spot drops the pinned zoom, and entering the page again then reads the second
  // pilot's record.
  Hover(USAF_BARRACKS_PAGE_ID, "previous");
  Enter(USAF_BARRACKS_PAGE_ID);
  for (int32_t n = 1; n <= kNumUSMedals; ++n)
    EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "mini medal" + std::to_string(n)), n == 9 ? 0 : -1) << n;
  // Compared with the record and not with a fixed number, so the check holds whatever rank a new
  // pilot starts with.
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "rank left"), second.GetRank());
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "wings"), 0);
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom earned medals"), -1);
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "numbered devices"), -1);
  Click(USAF_BARRACKS_PAGE_ID, "air medal");
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom ghosted medals"), 7) << "the first pilot's air medal is not his";
  world_.game.pAFPilot = af_.get();

  rus_->earnedMedal.fill(0);
  rus_->earnedMedal[17] = 1;
  rus_->wings = 2;
  Enter(RUS_BARRACKS_PAGE_ID);
  for (int32_t n = 1; n <= kNumSovietMedals; ++n)
    EXPECT_EQ(Shown(RUS_BARRACKS_PAGE_ID, "mini medal" + std::to_string(n)), n == 18 ? 0 : -1);
  EXPECT_EQ(Shown(RUS_BARRACKS_PAGE_ID, "rank left"), rus_->GetRank());
  EXPECT_EQ(Shown(RUS_BARRACKS_PAGE_ID, "wings"), -1) << "the Soviet page never shows its wings";
  EXPECT_EQ(Shown(RUS_BARRACKS_PAGE_ID, "zoom wings"), -1);
  // With no zoom open a caption is shown, whichever one it is.
  EXPECT_GE(Shown(RUS_BARRACKS_PAGE_ID, "zoom msgs"), 0);
  Click(RUS_BARRACKS_PAGE_ID, "wings box");
  // The record holds 2 here, while the US page would show that number as its frame.
  EXPECT_EQ(Shown(RUS_BARRACKS_PAGE_ID, "zoom wings"), 0) << "whatever the record's wings";
}

TEST_F(BarracksTest, AClickedZoomStaysUntilTheCursorEntersAnotherSpot) {
  ClearUSMedals();
  af_->earnedMedal[4] = 1;
  // Three devices on a medal other than the air medal give oak leaf frame 3, which must stay and
  // go together with the zoom.
  af_->medalDevices[4] = 3;
  Enter(USAF_BARRACKS_PAGE_ID);
  MoveTo(USAF_BARRACKS_PAGE_ID, Point(USAF_BARRACKS_PAGE_ID, "legion of m"));
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom msgs"), 2) << "the medal caption";
  Click(USAF_BARRACKS_PAGE_ID, "legion of m");
  // A slightly different point in the same spot: movement within the pinned spot must not count as
  // entering one.
  MoveTo(USAF_BARRACKS_PAGE_ID, Point(USAF_BARRACKS_PAGE_ID, "legion of m") + 1);
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom earned medals"), 4) << "resting on the spot";
  // This point lies in no spot. Leaving the medal is not enough to close the zoom, because only
  // entering a different spot does so.
  MoveTo(USAF_BARRACKS_PAGE_ID, Packed(600, 300));
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom earned medals"), 4) << "off every spot";
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "oak devices"), 3);
  MoveTo(USAF_BARRACKS_PAGE_ID, Point(USAF_BARRACKS_PAGE_ID, "rank box"));
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom earned medals"), -1) << "another spot closes it";
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "oak devices"), -1);
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom msgs"), 3) << "the rank caption";
  // The pin is cleared together with the zoom, so the page is ready for the next click.
  EXPECT_EQ(FindPage(USAF_BARRACKS_PAGE_ID)->PinnedSpot, -1);
  Click(USAF_BARRACKS_PAGE_ID, "rank box");
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom rank"), af_->GetRank());
  // The rank zoom follows the same rule as the medals: the wings box closes it and brings up its
  // own caption.
  MoveTo(USAF_BARRACKS_PAGE_ID, Point(USAF_BARRACKS_PAGE_ID, "wings box"));
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom rank"), -1);
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "zoom msgs"), 1) << "the wings caption";
  MoveTo(USAF_BARRACKS_PAGE_ID, Point(USAF_BARRACKS_PAGE_ID, "ops lite"));
  // On a lamp the hover itself changes the picture, to frame 1, without a click.
  EXPECT_EQ(Shown(USAF_BARRACKS_PAGE_ID, "ops lite"), 1);
}

TEST_F(BarracksTest, TheFlightLineLampFollowsTheTour) {
  struct Case {
    PageId page;
    int32_t tour;
    PageId next;
  };
  // The US page has a flight line for tours 0 to 2, and tour 5 leads nowhere. The Soviet page
  // sends tour 0 to the Yak line and both 1 and 4 to the MiG line.
  for (const Case& c :
       {Case{USAF_BARRACKS_PAGE_ID, 0, F51_FLTLINE_PAGE_ID}, Case{USAF_BARRACKS_PAGE_ID, 1, F80_FLTLINE_PAGE_ID},
        Case{USAF_BARRACKS_PAGE_ID, 2, F86_FLTLINE_PAGE_ID}, Case{USAF_BARRACKS_PAGE_ID, 5, NOT_AVL_PAGE_ID},
        Case{RUS_BARRACKS_PAGE_ID, 0, YAK_FLTLINE_PAGE_ID}, Case{RUS_BARRACKS_PAGE_ID, 1, MIG_FLTLINE_PAGE_ID},
        Case{RUS_BARRACKS_PAGE_ID, 4, MIG_FLTLINE_PAGE_ID}}) {
    // Both records get the tour, so each page finds it in whichever pilot it reads.
    af_->aircraft = rus_->aircraft = TourOfNumber(c.tour);
    CMenuPage* page = FindPage(c.page);
    // Cleared first, so that a destination left by the previous case cannot pass for this one's.
    page->NextPageId = NOT_AVL_PAGE_ID;
    Click(c.page, "fltline lite");
    EXPECT_EQ(page->NextPageId, c.next) << c.page << " tour " << c.tour;
    // The page is told to leave even for tour 5, where no destination is available.
    EXPECT_EQ(page->bLeavePage, 1);
    // Nothing here runs the page change that would follow, so the flag is taken back by hand for
    // the next case.
    page->bLeavePage = 0;
  }
  struct Exit {
    PageId page;
    const char* spot;
    PageId next;
  };
  // NextPageId is not cleared between these clicks. Each destination differs from the one before
  // it on the same page, so a click that did nothing would leave the old value and fail.
  for (const Exit& e : {Exit{USAF_BARRACKS_PAGE_ID, "ops lite", USAF_OPS_PAGE_ID},
                        Exit{USAF_BARRACKS_PAGE_ID, "afbase lite", USAF_BASE_PAGE_ID},
                        Exit{USAF_BARRACKS_PAGE_ID, "setup", SETUP_MENU_PAGE_ID},
                        Exit{RUS_BARRACKS_PAGE_ID, "ussr base lite", RUS_BASE_PAGE_ID},
                        Exit{RUS_BARRACKS_PAGE_ID, "training lite", TRAIN_RUS_SELECT_PAGE_ID},
                        Exit{RUS_BARRACKS_PAGE_ID, "main", MAIN_MENU_PAGE_ID}}) {
    Click(e.page, e.spot);
    EXPECT_EQ(FindPage(e.page)->NextPageId, e.next) << e.spot;
  }
  Click(RUS_BARRACKS_PAGE_ID, "confirm");
  EXPECT_EQ(FindPage(RUS_BARRACKS_PAGE_ID)->NextPageId, FLY_PAGE_ID);
  // Confirm also sets the animation flag, besides choosing the fly page.
  EXPECT_EQ(FindPage(RUS_BARRACKS_PAGE_ID)->bConfirmAnim, 1);
}

}  // namespace
}  // namespace kelvo_test
