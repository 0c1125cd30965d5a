// The nose-art albums (24 career, 93 retired): the nose art of every
// picture on both sheets saved into the pilot's row at once, the rank gates,
// the sheets, the ways out and the lamps.

#include <algorithm>
#include <string>
#include <vector>

#include "career/albums/nose_art_album_pages.h"
#include "career/pages/room_controls.h"
#include "core/page_ids.h"
#include "core/sound_ids.h"
#include "menus/menu_page.h"
#include "menus/page_switch.h"
#include "tests/career/filed_pilot_fixture.h"

namespace kelvo_test {
namespace {

// Passed to FileField to read the choice back from the player file, so a test can tell a saved
// picture from one changed in af_ alone.
constexpr size_t kNoseArtField = 2308;  // the last field of a USAF row
// One hot spot on both albums turns the sheet either way: from 1 to 2, and from 2 back to 1.
constexpr int32_t kNxPrv = 18;

class AlbumTest : public FiledPilotTest {
 protected:
  // File the pilot before EnterAlbum, because the rank decides what the page shows on entry. The
  // tour picks the flight line to return to, and noseArt is the value that a refused choice must
  // leave alone.
  void FileAlbumPilot(int32_t rank, int32_t tour, int32_t noseArt = 0) {
    writers::PilotRecord pilot = writers::NewPilot(writers::kAirForce, "Painter");
    pilot.rank = rank;
    pilot.aircraft = TourOfNumber(tour);
    pilot.NoseArt = noseArt;
    FilePilot(writers::kAirForce, pilot);
  }
  void EnterAlbum(PageId pageId) {
    Settle(pageId);
    Enter(pageId);
  }
};

TEST_F(AlbumTest, EveryPictureOfBothSheetsIsSavedIntoTheRowAtOnce) {
  for (PageId pageId : {NOSE_ART_ALBUM_PAGE_ID, RETIRED_NOSE_ART_ALBUM_PAGE_ID}) {
    for (int32_t sheet : {1, 2}) {
      for (int32_t spot = 1; spot <= kPicturesPerSheet; ++spot) {
        SCOPED_TRACE(std::to_string(PageNumber(pageId)) + " sheet " + std::to_string(sheet) + " spot " + std::to_string(spot));
        // Rank 3 passes the gates of both albums, and tour 2 is one on which a choice is saved.
        // Filing anew resets NoseArt to 0, so an id left by the previous picture cannot pass.
        FileAlbumPilot(3, 2);
        EnterAlbum(pageId);
        // The album opens on sheet 1, so a single turn reaches sheet 2.
        if (sheet == 2) ClickSpotNumber(pageId, kNxPrv);
        EXPECT_EQ(AlbumStateOf(pageId).AlbumSheet, sheet);
        ClickSpotNumber(pageId, spot);
        // Ids run on across the sheets and start at 1: spot 1 of sheet 2 is kPicturesPerSheet + 1.
        const int32_t id = (sheet - 1) * kPicturesPerSheet + spot;
        EXPECT_EQ(af_.NoseArt, id);
        EXPECT_EQ(FileField(writers::kAirForce, kNoseArtField), id) << "the choice is in the player file";
        EXPECT_EQ(Sounds(), std::vector<int32_t>{SoundNumber(kClickSound)});
        // The career album returns to the flight line of the pilot's tour, here tour 2's F86 page,
        // while the retired album has a single flight line of its own.
        EXPECT_EQ(Page(pageId)->NextPageId, pageId == NOSE_ART_ALBUM_PAGE_ID ? F86_FLTLINE_PAGE_ID : US_RETIRED_FLTLINE_PAGE_ID);
        EXPECT_EQ(Page(pageId)->bLeavePage, 1);
        EXPECT_EQ(Page(pageId)->bSkipPrevOnce, 0) << "the flight line records the album as its previous page";
      }
    }
  }
}

struct GateCase {
  PageId page;
  int32_t rank;
  int32_t notice;  // the notice's frame, -1 hidden
  int32_t choose;  // bChooseAllowed
};

// Page 24 opens from 1st Lt., page 93 from Captain; below that the notice
// shows the rank's frame, and on page 93 a 1st Lt.'s frame draws nothing
// while he still chooses.
const GateCase kGates[] = {
    {NOSE_ART_ALBUM_PAGE_ID, 0, 0, 0},          {NOSE_ART_ALBUM_PAGE_ID, 1, -1, 1},
    {NOSE_ART_ALBUM_PAGE_ID, 2, -1, 1},         {NOSE_ART_ALBUM_PAGE_ID, 9, -1, 1},
    {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 0, 0, 0},  {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 1, 1, 1},
    {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 2, -1, 1}, {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 5, -1, 1},
};

// Each pilot starts with picture 5 and clicks spot 4 on the first sheet, so the value afterwards,
// in memory and in the file, tells whether the click counted: 4 if he may choose, 5 if not.
TEST_F(AlbumTest, TheRankGatesShowTheNoticeAndLetOnlyAllowedPilotsChoose) {
  for (const GateCase& c : kGates) {
    SCOPED_TRACE(std::to_string(PageNumber(c.page)) + " rank " + std::to_string(c.rank));
    FileAlbumPilot(c.rank, 1, 5);
    CMenuPage* page = Page(c.page);
    // The button is put in its pressed frame before entry, so that a reset on entry can be seen.
    CMenuPage::SetItemState(page, "return button", 1);
    EnterAlbum(c.page);
    EXPECT_EQ(Visible(c.page, "zoom window"), c.notice >= 0 ? 1 : 0);
    if (c.notice >= 0) { EXPECT_EQ(Frame(c.page, "zoom window"), c.notice); }
    EXPECT_EQ(AlbumStateOf(c.page).bChooseAllowed, c.choose);
    // The reset goes with a hidden notice, not with the right to choose: a 1st Lt. on page 93 may
    // choose, yet his notice counts as shown and the button keeps frame 1.
    EXPECT_EQ(Frame(c.page, "return button"), c.notice == -1 ? 0 : 1) << "only an open album resets the button";
    ClickSpotNumber(c.page, 4);
    const bool chose = c.choose == 1;
    EXPECT_EQ(Sounds(), chose ? std::vector<int32_t>{SoundNumber(kClickSound)} : std::vector<int32_t>{});
    EXPECT_EQ(page->bLeavePage, chose ? 1 : 0);
    const int32_t expected = chose && c.rank >= 1 ? 4 : 5;
    EXPECT_EQ(af_.NoseArt, expected);
    EXPECT_EQ(FileField(writers::kAirForce, kNoseArtField), expected);
  }
  // The notice's second frame is an empty rectangle.
  CMenuPage* retired = Page(RETIRED_NOSE_ART_ALBUM_PAGE_ID);
  const int32_t notice = CMenuPage::FindItem(retired, "zoom window");
  // Frame 1 starts and ends at the same coordinate, so the notice can be marked visible for a 1st
  // Lt. without covering the page.
  EXPECT_EQ(retired->NumFrames[notice], 1);
  EXPECT_EQ(retired->FrameRect[2][notice][1] - retired->FrameRect[0][notice][1], 0);
}

// The sheet is turned three times, 1 to 2 to 1 to 2, so the album is on sheet 2 when it is entered
// again. Only then does finding sheet 1 prove that entry resets it. The "Pages" item is visible
// just while sheet 2 is up.
TEST_F(AlbumTest, TheSheetsTurnAndEveryEntryOpensOnTheFirst) {
  for (PageId pageId : {NOSE_ART_ALBUM_PAGE_ID, RETIRED_NOSE_ART_ALBUM_PAGE_ID}) {
    FileAlbumPilot(2, 2);
    EnterAlbum(pageId);
    EXPECT_EQ(Visible(pageId, "Pages"), 0);
    ClickSpotNumber(pageId, kNxPrv);
    EXPECT_EQ(AlbumStateOf(pageId).AlbumSheet, 2);
    EXPECT_EQ(Visible(pageId, "Pages"), 1);
    EXPECT_EQ(Frame(pageId, "Pages"), 0);
    ClickSpotNumber(pageId, kNxPrv);
    EXPECT_EQ(AlbumStateOf(pageId).AlbumSheet, 1);
    EXPECT_EQ(Visible(pageId, "Pages"), 0);
    ClickSpotNumber(pageId, kNxPrv);
    EXPECT_TRUE(Sounds().empty()) << "turning a sheet makes no sound";
    EXPECT_EQ(Page(pageId)->bLeavePage, 0);
    EnterAlbum(pageId);
    EXPECT_EQ(AlbumStateOf(pageId).AlbumSheet, 1);
    EXPECT_EQ(Visible(pageId, "Pages"), 0);
  }
}

struct AlbumClick {
  PageId page;
  int32_t tour;
  const char* spot;
  PageId next;   // kPageNotGiven: the page stays
  int32_t sound;  // 0 none
  bool pressed = false;  // "return button" pressed, 500 ms, previous page kept
};

// For a pilot on tour 2 this differs from the page "return" leads to, so the two buttons cannot be
// mistaken for each other.
constexpr PageId kBack = F80_FLTLINE_PAGE_ID;
const AlbumClick kClicks[] = {
    {NOSE_ART_ALBUM_PAGE_ID, 2, "return", F86_FLTLINE_PAGE_ID, 3, true},
    {NOSE_ART_ALBUM_PAGE_ID, 1, "return", F80_FLTLINE_PAGE_ID, 3, true},
    {NOSE_ART_ALBUM_PAGE_ID, 0, "return", F51_FLTLINE_PAGE_ID, 3, true},
    {NOSE_ART_ALBUM_PAGE_ID, 7, "return", MSN_OVER_PAGE_ID, 3,
     true},  // no flight line for the tour: the page NextPageId holds
    {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 2, "return", US_RETIRED_FLTLINE_PAGE_ID, 3, true},
    {NOSE_ART_ALBUM_PAGE_ID, 2, "previous", kBack, 3},
    {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 2, "previous", kBack, 3},
    {NOSE_ART_ALBUM_PAGE_ID, 2, "main", MAIN_MENU_PAGE_ID, 3},
    {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 2, "main", MAIN_MENU_PAGE_ID, 3},
    {NOSE_ART_ALBUM_PAGE_ID, 2, "setup", SETUP_MENU_PAGE_ID, 3},
    {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 2, "setup", SETUP_MENU_PAGE_ID, 3},
    {NOSE_ART_ALBUM_PAGE_ID, 2, "confirm", FLY_PAGE_ID, 4},
    {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 2, "confirm", kPageNotGiven, 0},
    {NOSE_ART_ALBUM_PAGE_ID, 2, "ops lite", USAF_OPS_PAGE_ID, 3},
    {NOSE_ART_ALBUM_PAGE_ID, 2, "training lite", TRAIN_AF_SELECT_PAGE_ID, 3},
    {NOSE_ART_ALBUM_PAGE_ID, 2, "brief lite", USAF_BRIEF_PAGE_ID, 3},
    {NOSE_ART_ALBUM_PAGE_ID, 2, "barracks lite", USAF_BARRACKS_PAGE_ID, 3},
    {NOSE_ART_ALBUM_PAGE_ID, 2, "afbase lite", USAF_BASE_PAGE_ID, 3},
    {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 2, "ops lite", kPageNotGiven, 0},
    {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 2, "afbase lite", kPageNotGiven, 0},
    {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 2, "barracks lite", kPageNotGiven, 0},
};

TEST_F(AlbumTest, TheButtonsAndLampsLeaveForTheirPages) {
  for (const AlbumClick& c : kClicks) {
    SCOPED_TRACE(std::to_string(PageNumber(c.page)) + " " + c.spot + " tour " + std::to_string(c.tour));
    // The filed pilot gets a tour of at most 2. The next line then puts the case's real tour, such
    // as 7, into the record in memory, which is the one the page reads.
    FileAlbumPilot(2, std::min(c.tour, 2));
    af_.aircraft = TourOfNumber(c.tour);
    EnterAlbum(c.page);
    CMenuPage* page = Page(c.page);
    // Both links are planted after entry, so that entering cannot overwrite them. "previous" must
    // then lead to kBack, and "return" on tour 7, finding no flight line, must leave NextPageId at
    // MSN_OVER_PAGE_ID.
    page->PrevPageId = kBack;
    page->NextPageId = MSN_OVER_PAGE_ID;
    // Messages from entering are dropped, so the sounds checked below come from the click alone.
    recorder_->Inbox.clear();
    Click(c.page, c.spot);
    EXPECT_EQ(Sounds(), c.sound ? std::vector<int32_t>{c.sound} : std::vector<int32_t>{});
    if (c.next == kPageNotGiven) {
      // The sum is 0 only if neither way out has begun, the plain leave or the confirm animation.
      EXPECT_EQ(page->bLeavePage + page->bConfirmAnim, 0);
      continue;
    }
    EXPECT_EQ(page->NextPageId, c.next);
    // "confirm" leaves through its animation flag, the other buttons and lamps through bLeavePage.
    EXPECT_EQ(c.next == FLY_PAGE_ID ? page->bConfirmAnim : page->bLeavePage, 1);
    // Going back, by "return" or "previous", sets the flag so that the album is not recorded as
    // the next page's previous one. Lamps and menu buttons leave it at 0.
    EXPECT_EQ(page->bSkipPrevOnce, c.pressed || c.next == kBack ? 1 : 0);
    EXPECT_EQ(page->LeaveDelay, c.pressed ? 500 : 0);
    if (c.pressed) {
      EXPECT_EQ(Frame(c.page, "return button"), 1);
      EXPECT_EQ(Visible(c.page, "return button"), 1);
    }
  }
}

// Rank 3 would allow the choice, so it is tour 0 that keeps picture 6 in memory and in the file.
// The click still sounds and still sends the pilot to his flight line.
TEST_F(AlbumTest, APictureOnTheF51TourSavesNothingNewAndStillLeaves) {
  FileAlbumPilot(3, 0, 6);
  EnterAlbum(NOSE_ART_ALBUM_PAGE_ID);
  ClickSpotNumber(NOSE_ART_ALBUM_PAGE_ID, 2);
  EXPECT_EQ(af_.NoseArt, 6);
  EXPECT_EQ(FileField(writers::kAirForce, kNoseArtField), 6);
  EXPECT_EQ(Page(NOSE_ART_ALBUM_PAGE_ID)->NextPageId, F51_FLTLINE_PAGE_ID);
  EXPECT_EQ(Sounds(), std::vector<int32_t>{SoundNumber(kClickSound)});
}

TEST_F(AlbumTest, OnlyButtonsAndLampsLightAndOnTheRetiredPageOnlyPreviousAndMain) {
  FileAlbumPilot(2, 2);
  for (PageId pageId : {NOSE_ART_ALBUM_PAGE_ID, RETIRED_NOSE_ART_ALBUM_PAGE_ID}) {
    EnterAlbum(pageId);
    CMenuPage* page = Page(pageId);
    // Frames are cleared first, so a frame of 1 below can come only from pointing at the spot.
    for (int32_t i = 0; i < page->NumItems; ++i) page->CurFrame[i] = 0;
    for (const char* spot : {"previous", "main"}) {
      Point(pageId, spot);
      EXPECT_EQ(Frame(pageId, spot), 1) << pageId << " " << spot;
    }
    // The pictures, the sheet button and "return" take no hover: their
    // linked items are no items (item 0) or do not light; on page 93 no
    // more than "previous" and "main" do.
    std::vector<int32_t> dark = {0, 1, 5, 9, kNxPrv, 19};
    if (pageId == RETIRED_NOSE_ART_ALBUM_PAGE_ID) dark.insert(dark.end(), {10, 11, 12, 13, 14, 17});
    for (int32_t spot : dark) {
      // The spot is followed to its item by name, because the hover flag belongs to the item and
      // not to the spot.
      const int32_t item = CMenuPage::FindItem(page, page->HotSpots.szSpotItem[spot]);
      EXPECT_EQ(page->bHoverEnabled[item], 0) << pageId << " spot " << spot;
    }
  }
  // Page 24 was cleared in the loop above, so these frames come from the two calls here. "ops
  // lite" is checked after the pointer has moved on to "setup" and is still on frame 1.
  Point(NOSE_ART_ALBUM_PAGE_ID, "ops lite");
  Point(NOSE_ART_ALBUM_PAGE_ID, "setup");
  EXPECT_EQ(Frame(NOSE_ART_ALBUM_PAGE_ID, "ops lite"), 1);
  EXPECT_EQ(Frame(NOSE_ART_ALBUM_PAGE_ID, "setup"), 1);
}

}  // namespace
}  // namespace kelvo_test
