// The scrap book: the covers and the ring of ten picture pages, walked by
// their "next" and "exit" buttons, and the lights under the cursor.

#include <gtest/gtest.h>

#include "career/retirement/scrap_book_layout.h"
#include "core/game.h"
#include "core/page_ids.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/id_printing.h"

namespace kelvo_test {
namespace {

// Clicks and hovers over the scrap book's covers and picture pages and checks which page each
// click reaches and which buttons light. Click finds a spot in the page's layout, dispatches a
// click inside it and asks Ck_pg_sw where that leads, so a test can feed the answer into the next
// click and walk the book. Two tests use fixed screen points instead, which ties them to what lies
// at that place and not to a spot's name. The last test reads the page records directly.
class ScrapBookTest : public MenuEngineTest {
 protected:
  // Clicks the spot of that name on the page; the page reached.
  PageId Click(PageId pageId, const char* name) {
    const GridPageLayout* layout = ScrapBookLayout(pageId);
    for (const GridSpot& spot : layout->Spots) {
      if (spot.Name != name) continue;
      DispatchPageClick(FindPage(pageId), Packed((spot.Rect.left + spot.Rect.right) / 2, spot.Rect.top + 2),
                        &world_.game);
      return Ck_pg_sw(pageId);
    }
    ADD_FAILURE() << "no spot " << name;
    // The failure does not end the test, so the caller receives kNoPage as the page reached.
    return kNoPage;
  }
  void Hover(PageId pageId, int x, int y) {
    CMenuPage* page = FindPage(pageId);
    DispatchPageHover(page, CMenuPage::HitTest(page, Packed(x, y)), &world_.game);
  }
};

TEST_F(ScrapBookTest, ElevenNextClicksGoRoundTheRing) {
  std::vector<PageId> shown;
  PageId page = US_SCRAP_BOOK_PAGE_ID;
  // Ten picture pages and the return to the cover make eleven clicks, each made on the page the
  // last one reached.
  for (int i = 0; i < 11; ++i) {
    page = Click(page, "next");
    shown.push_back(page);
  }
  // The walk passes from the fifth US page straight to the first RUS page, so the RUS cover is not
  // part of the ring.
  EXPECT_EQ(shown, (std::vector<PageId>{PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 0), PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 1),
                                        PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 2), PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 3),
                                        PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 4), PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, 0),
                                        PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, 1), PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, 2),
                                        PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, 3), PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, 4),
                                        US_SCRAP_BOOK_PAGE_ID}));
  EXPECT_EQ(Posted(SOUND_CUE_MESSAGE_CLASS).size(), 11u) << "a single click each";
}

TEST_F(ScrapBookTest, ExitGoesOnePageBackAndTheCoversToTheRetiredMenu) {
  struct Case {
    PageId page;
    const char* spot;
    PageId reached;
  };
  // The RUS cover leads into the middle of the ring, but "exit" on the first RUS page goes back to
  // the fifth US page and not to that cover. The RUS cover is clicked twice, so the answer must
  // follow the latest click.
  for (const Case& c : {Case{RUS_SCRAP_BOOK_PAGE_ID, "next", RUS_SCRAP_BOOK_FIRST_PAGE_ID},
                        Case{RUS_SCRAP_BOOK_FIRST_PAGE_ID, "exit", PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 4)},
                        Case{US_SCRAP_BOOK_FIRST_PAGE_ID, "exit", US_SCRAP_BOOK_PAGE_ID},
                        Case{US_SCRAP_BOOK_PAGE_ID, "exit", RETIRED_MENU_PAGE_ID},
                        Case{RUS_SCRAP_BOOK_PAGE_ID, "exit", RETIRED_MENU_PAGE_ID},
                        Case{PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, 4), "next", US_SCRAP_BOOK_PAGE_ID}}) {
    EXPECT_EQ(Click(c.page, c.spot), c.reached) << c.page << " " << c.spot;
  }
}

TEST_F(ScrapBookTest, TheCoverPictureOpensTheBook) {
  // The point lies high on the picture, far from the "exit" button near the bottom edge.
  DispatchPageClick(FindPage(US_SCRAP_BOOK_PAGE_ID), Packed(320, 100), &world_.game);
  EXPECT_EQ(Ck_pg_sw(US_SCRAP_BOOK_PAGE_ID), US_SCRAP_BOOK_FIRST_PAGE_ID);
}

TEST_F(ScrapBookTest, ButtonsLightUnderTheCursor) {
  // This is the point whose click opens the book, so a spot can lead on without lighting a button.
  Hover(US_SCRAP_BOOK_PAGE_ID, 320, 100);
  EXPECT_EQ(CMenuPage::GetItemState(FindPage(US_SCRAP_BOOK_PAGE_ID), "exit"), 0) << "the cover picture lights nothing";
  Hover(US_SCRAP_BOOK_PAGE_ID, 320, 450);
  EXPECT_EQ(CMenuPage::GetItemState(FindPage(US_SCRAP_BOOK_PAGE_ID), "exit"), 1);
  Hover(PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 3), 600, 460);
  EXPECT_EQ(CMenuPage::GetItemState(FindPage(PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 3)), "next"), 1);
  Hover(PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 3), 60, 460);
  EXPECT_EQ(CMenuPage::GetItemState(FindPage(PageAfter(US_SCRAP_BOOK_FIRST_PAGE_ID, 3)), "exit"), 1);
}

TEST_F(ScrapBookTest, RecordsFollowTheRingTable) {
  CMenuPage* cover = FindPage(RUS_SCRAP_BOOK_PAGE_ID);
  EXPECT_STREQ(cover->szPageName, "RUS retired Scrap Book page");
  EXPECT_STREQ(cover->szBackground[0], "relartwork\\ScrapBook Cover.bmp");
  EXPECT_EQ(cover->NextPageId, RUS_SCRAP_BOOK_FIRST_PAGE_ID);
  // One item serves two spots: "exit" has a picture to light, while the cover picture's spot has
  // none.
  EXPECT_EQ(cover->NumItems, 1);
  EXPECT_EQ(cover->HotSpots.NumSpots, 2);
  // Offset 4 is the fifth RUS page, hence "page 5" in its name, and the tenth picture page after
  // the five US ones, hence "Page 10h".
  CMenuPage* page = FindPage(PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, 4));
  EXPECT_STREQ(page->szPageName, "RUS retired Scrap Book page 5");
  EXPECT_STREQ(page->szBackground[0], "relartwork\\Page 10h.bmp");
  // The picture is taller than the 480 rows of the screen, and the extra rows hold the lit button
  // pictures.
  EXPECT_EQ(page->PageHeight, 640);
  EXPECT_EQ(page->PrevPageId, PageAfter(RUS_SCRAP_BOOK_FIRST_PAGE_ID, 3));
  // The record names the RUS cover here, although a click on "next" from this page reaches the US
  // cover, so the click's target is not this stored value.
  EXPECT_EQ(page->NextPageId, RUS_SCRAP_BOOK_PAGE_ID);
  // The first index is the frame and the second the item: [0][0] is the exit button at rest,
  // [1][0] the same button lit. The last index picks the corner, 0 for left and 1 for top.
  EXPECT_EQ(page->FrameRect[0][0][0], 4) << "the exit corner rests on the page's own picture";
  EXPECT_GE(page->FrameRect[1][0][1], 480) << "its lit picture lies below the screen";
}

}  // namespace
}  // namespace kelvo_test
