// The read-mail pages (29 US Air Force, 64 Soviet): what every mail id 0..44
// shows on each page, the reading sequences of "next mail box" and
// "previous mail box" with the six reading values, the buttons' flashes, the
// letters removed from the queue in the player file when the page is left,
// and where each way out leads.

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "career/mail/mail_letters.h"
#include "career/mail/read_mail_pages.h"
#include "core/page_ids.h"
#include "core/pilots/medals.h"
#include "menus/menu_page.h"
#include "menus/page_switch.h"
#include "tests/career/filed_pilot_fixture.h"

namespace kelvo_test {
namespace {

constexpr const char* kOverlays[] = {kMedalOverlay, kRankOverlay, kDisciplineOverlay};

struct Shown {
  int32_t letter;   // "mail type" frame
  int32_t overlay;  // index in kOverlays, -1 none
  int32_t frame;
};

// What the page is to show for a mail row.
Shown ShownFor(const MailPicture& picture) {
  int32_t overlay = -1;
  for (int32_t k = 0; k < 3; ++k) {
    if (picture.Overlay != nullptr && std::string(picture.Overlay) == kOverlays[k]) overlay = k;
  }
  return {picture.Letter, overlay, picture.OverlayFrame};
}

class ReadMailTest : public FiledPilotTest {
 protected:
  static int Service(PageId pageId) { return pageId == USAF_READMAIL_PAGE_ID ? writers::kAirForce : writers::kSoviet; }
  CPlayerData& Pilot(PageId pageId) { return pageId == USAF_READMAIL_PAGE_ID ? static_cast<CPlayerData&>(af_) : rus_; }
  // The pilot holds exactly this queue (ids outside 1..43 as a file may
  // hold them).
  void Queue(PageId pageId, const std::vector<int32_t>& ids) {
    CPlayerData& pilot = Pilot(pageId);
    pilot.MailQue.fill(0);
    pilot.NumMail = static_cast<int32_t>(ids.size());
    for (size_t k = 0; k < ids.size(); ++k) pilot.MailQue[k] = ids[k];
  }
  void EnterMail(PageId pageId) {
    Settle(pageId);
    Enter(pageId);
  }
  void ExpectShown(PageId pageId, const Shown& shown) {
    EXPECT_EQ(Frame(pageId, "mail type"), shown.letter);
    for (int32_t k = 0; k < 3; ++k) {
      if (pageId == USAF_READMAIL_PAGE_ID && k == 2) continue;  // page 29 has no discipline step
      EXPECT_EQ(Visible(pageId, kOverlays[k]), k == shown.overlay ? 1 : 0) << kOverlays[k];
      if (k == shown.overlay) {
        EXPECT_EQ(Frame(pageId, kOverlays[k]), shown.frame) << kOverlays[k];
      }
    }
  }
};

TEST_F(ReadMailTest, EveryMailIdShowsItsRowAndAnIdWithoutOneKeepsTheLetterShown) {
  for (PageId pageId : {USAF_READMAIL_PAGE_ID, RUS_READMAIL_PAGE_ID}) {
    for (int32_t id = 0; id <= 44; ++id) {
      SCOPED_TRACE(std::to_string(PageNumber(pageId)) + " mail " + std::to_string(id));
      Queue(pageId, {3});  // a mission letter on show before
      EnterMail(pageId);
      const int32_t before = Frame(pageId, "mail type");
      Page(pageId)->bVisible[CMenuPage::FindItem(Page(pageId), "mail rank type")] = 1;
      Queue(pageId, id == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{id});
      EnterMail(pageId);
      const MailPicture* row = FindMailPicture(pageId, MailOfNumber(id));
      ExpectShown(pageId, row != nullptr ? ShownFor(*row) : Shown{before, -1, 0});
    }
  }
  // The award letter and its medal come from one surface; the promotion
  // letter is the page's own art.
  Queue(USAF_READMAIL_PAGE_ID, {20, 22});
  EnterMail(USAF_READMAIL_PAGE_ID);
  EXPECT_EQ(ShownSurface(USAF_READMAIL_PAGE_ID, "mail type"), "relartwork\\afmailawards.bmp");
  EXPECT_EQ(ShownSurface(USAF_READMAIL_PAGE_ID, "award medal type"), "relartwork\\afmailawards.bmp");
  Click(USAF_READMAIL_PAGE_ID, "next mail box");
  EXPECT_EQ(ShownSurface(USAF_READMAIL_PAGE_ID, "mail type"), "");
  Queue(RUS_READMAIL_PAGE_ID, {5});
  EnterMail(RUS_READMAIL_PAGE_ID);
  EXPECT_EQ(ShownSurface(RUS_READMAIL_PAGE_ID, "mail discipline type"), "relartwork\\RUS_MailDiscipline.bmp");
  EXPECT_EQ(Page(RUS_READMAIL_PAGE_ID)->bAsscInUse[5], 1);
  EXPECT_EQ(Page(USAF_READMAIL_PAGE_ID)->bAsscInUse[9], 0);
}

// A pilot tells his letters apart by their pictures: no two mail ids a page
// has rows for show the same letter with the same overlay frame.
TEST(MailLetters, EachLetterOfAPageShowsAPictureOfItsOwn) {
  for (PageId pageId : {USAF_READMAIL_PAGE_ID, RUS_READMAIL_PAGE_ID}) {
    std::map<std::tuple<int32_t, int32_t, int32_t>, int32_t> seen;
    for (int32_t id = 1; id <= kHighestMailId; ++id) {
      const MailPicture* row = FindMailPicture(pageId, MailOfNumber(id));
      if (row == nullptr) continue;
      const Shown shown = ShownFor(*row);
      const auto [earlier, fresh] = seen.emplace(std::make_tuple(shown.letter, shown.overlay, shown.frame), id);
      EXPECT_TRUE(fresh) << "page " << PageNumber(pageId) << ": mail " << id << " shows mail "
                         << earlier->second << "'s picture";
    }
  }
}

struct ReadingCase {
  const char* name;
  PageId page;
  std::vector<int32_t> queue;
  const char* clicks;             // n: "next mail box", p: "previous mail box"
  std::vector<int32_t> letters;   // "mail type" frame at entry and after each click
  std::vector<int32_t> marks;     // "zoom msg" frame at entry and after each click
  std::vector<int32_t> previous;  // "previous mail button" on show at entry and after each click
  std::vector<int32_t> reading;   // the six values after the clicks
  const char* leave;              // the spot that leaves; null: the last "next" ended the reading
  PageId next;                   // the page left for
  std::vector<int32_t> left;      // the queue in the file afterwards
  int32_t sounds;                 // click sounds in all
};

// Page 29 shows the letters of ids 1..8 as frames 1..8; page 64 its
// discipline letters 4 and 5 as frame 3. The reading values are MailCount,
// MailPos, MailMaxPos, MailBackPos, bMailPagingBack, bPrevMailShown.
const ReadingCase kReadings[] = {
    {"one letter", USAF_READMAIL_PAGE_ID, {7}, "n", {7, 7}, {1, 1}, {0, 0}, {1, 1, 1, 0, 0, 0}, nullptr, USAF_OPS_PAGE_ID, {}, 1},
    {"three read through", USAF_READMAIL_PAGE_ID, {1, 3, 7}, "nnn", {1, 3, 7, 7}, {0, 0, 1, 1}, {0, 1, 1, 1}, {3, 3, 3, 0, 0, 1},
     nullptr, USAF_OPS_PAGE_ID, {}, 3},
    {"next, next, back, next", USAF_READMAIL_PAGE_ID, {1, 3, 7}, "nnpn", {1, 3, 7, 3, 7}, {0, 0, 1, 0, 1}, {0, 1, 1, 1, 1},
     {3, 2, 2, 1, 0, 1}, "previous", USAF_OPS_PAGE_ID, {}, 5},
    {"back to the front", USAF_READMAIL_PAGE_ID, {1, 3, 7, 8}, "npp", {1, 3, 1, 1}, {0, 0, 0, 0}, {0, 1, 0, 0}, {4, 1, 1, 0, 1, 0},
     "main", MAIN_MENU_PAGE_ID, {7, 8}, 3},
    {"main at once", USAF_READMAIL_PAGE_ID, {1, 3, 7}, "", {1}, {0}, {0}, {3, 0, 0, 0, 0, 0}, "main", MAIN_MENU_PAGE_ID, {3, 7}, 1},
    {"empty queue", USAF_READMAIL_PAGE_ID, {}, "n", {4, 4}, {1, 1}, {0, 0}, {0, 1, 1, 0, 0, 0}, "setup", SETUP_MENU_PAGE_ID, {}, 2},
    {"Soviet discipline", RUS_READMAIL_PAGE_ID, {4, 5, 1}, "n", {3, 3}, {0, 0}, {0, 1}, {3, 1, 1, 0, 0, 1}, "training lite", TRAIN_RUS_SELECT_PAGE_ID, {1}, 2},
    {"Soviet past the last", RUS_READMAIL_PAGE_ID, {4, 5}, "nn", {3, 3, 3}, {0, 1, 1}, {0, 1, 1}, {2, 2, 2, 0, 0, 1}, nullptr, RUS_OPS_PAGE_ID,
     {}, 2},
};

TEST_F(ReadMailTest, ReadingSequencesShowTheirLettersAndLeaveTheUnreadInTheFile) {
  for (const ReadingCase& c : kReadings) {
    SCOPED_TRACE(c.name);
    FilePilot(Service(c.page), WithMail(Service(c.page), c.queue));
    CMenuPage::SetItemState(Page(c.page), "mail type", 4);
    EnterMail(c.page);
    Page(c.page)->PrevPageId = c.page == USAF_READMAIL_PAGE_ID ? USAF_OPS_PAGE_ID : RUS_OPS_PAGE_ID;
    const std::string clicks = c.clicks;
    for (size_t k = 0; k <= clicks.size(); ++k) {
      SCOPED_TRACE("after click " + std::to_string(k));
      if (k > 0) Click(c.page, clicks[k - 1] == 'n' ? "next mail box" : "previous mail box");
      EXPECT_EQ(Frame(c.page, "mail type"), c.letters[k]);
      EXPECT_EQ(Frame(c.page, "zoom msg"), c.marks[k]);
      EXPECT_EQ(Visible(c.page, "previous mail button"), c.previous[k]);
    }
    const MailReading& r = MailReadingOf(c.page);
    EXPECT_EQ((std::vector<int32_t>{r.MailCount, r.MailPos, r.MailMaxPos, r.MailBackPos, r.bMailPagingBack,
                                    r.bPrevMailShown}),
              c.reading);
    CMenuPage* page = Page(c.page);
    if (c.leave) {
      EXPECT_EQ(page->bLeavePage, 0);
      Click(c.page, c.leave);
    } else {
      EXPECT_EQ(page->LeaveDelay, 500);
      EXPECT_EQ(page->bSkipPrevOnce, 1);
      EXPECT_EQ(page->bPassPrevOn, 0);
      EXPECT_EQ(Frame(c.page, "next mail button"), 1) << "held pressed while the page leaves";
    }
    EXPECT_EQ(page->bLeavePage, 1);
    EXPECT_EQ(page->NextPageId, c.next);
    EXPECT_EQ(QueueInFile(Service(c.page)), c.left) << "the letters read are gone from the file at once";
    EXPECT_EQ(Pilot(c.page).GetNumMail(), static_cast<int32_t>(c.left.size()));
    EXPECT_EQ(static_cast<int32_t>(Sounds().size()), c.sounds);
  }
}

TEST_F(ReadMailTest, TheMailButtonsShowPressedFor200Milliseconds) {
  Queue(USAF_READMAIL_PAGE_ID, {1, 3, 7});
  EnterMail(USAF_READMAIL_PAGE_ID);
  Advance(10);  // the clock off its start: a tick of 0 restarts the timing
  for (const auto& [spot, button] : {std::pair{"next mail box", "next mail button"},
                                     std::pair{"previous mail box", "previous mail button"}}) {
    SCOPED_TRACE(button);
    Click(USAF_READMAIL_PAGE_ID, spot);
    EXPECT_EQ(Frame(USAF_READMAIL_PAGE_ID, button), 1);
    int32_t redraw = 0;
    CMenuPage::AnimateItems(Page(USAF_READMAIL_PAGE_ID), &redraw);  // the flash's timing starts
    Advance(190);
    CMenuPage::AnimateItems(Page(USAF_READMAIL_PAGE_ID), &redraw);
    EXPECT_EQ(Frame(USAF_READMAIL_PAGE_ID, button), 1);
    Advance(20);
    CMenuPage::AnimateItems(Page(USAF_READMAIL_PAGE_ID), &redraw);
    EXPECT_EQ(Frame(USAF_READMAIL_PAGE_ID, button), 0);
    EXPECT_EQ(redraw, 1);
  }
}

struct LeaveCase {
  PageId page;
  int32_t tour;
  const char* spot;
  PageId next;
  int32_t sound = 3;
};

const LeaveCase kLeaves[] = {
    {USAF_READMAIL_PAGE_ID, 2, "afbase lite", USAF_BASE_PAGE_ID},
    {USAF_READMAIL_PAGE_ID, 2, "training lite", TRAIN_AF_SELECT_PAGE_ID},
    {USAF_READMAIL_PAGE_ID, 2, "brief lite", USAF_BRIEF_PAGE_ID},
    {USAF_READMAIL_PAGE_ID, 2, "barracks lite", USAF_BARRACKS_PAGE_ID},
    {USAF_READMAIL_PAGE_ID, 0, "fltline lite", F51_FLTLINE_PAGE_ID},
    {USAF_READMAIL_PAGE_ID, 1, "fltline lite", F80_FLTLINE_PAGE_ID},
    {USAF_READMAIL_PAGE_ID, 2, "fltline lite", F86_FLTLINE_PAGE_ID},
    {USAF_READMAIL_PAGE_ID, 7, "fltline lite", MSN_OVER_PAGE_ID},  // no flight line: NextPageId as it was
    {USAF_READMAIL_PAGE_ID, 2, "setup", SETUP_MENU_PAGE_ID},
    {USAF_READMAIL_PAGE_ID, 2, "main", MAIN_MENU_PAGE_ID},
    {USAF_READMAIL_PAGE_ID, 2, "confirm", FLY_PAGE_ID, 4},
    {USAF_READMAIL_PAGE_ID, 2, "previous", USAF_OPS_PAGE_ID},
    {RUS_READMAIL_PAGE_ID, 0, "RUS base lite", RUS_BASE_PAGE_ID},
    {RUS_READMAIL_PAGE_ID, 0, "training lite", TRAIN_RUS_SELECT_PAGE_ID},
    {RUS_READMAIL_PAGE_ID, 0, "brief lite", RUS_BRIEF_PAGE_ID},
    {RUS_READMAIL_PAGE_ID, 0, "barracks lite", RUS_BARRACKS_PAGE_ID},
    {RUS_READMAIL_PAGE_ID, 0, "hangar lite", YAK_FLTLINE_PAGE_ID},
    {RUS_READMAIL_PAGE_ID, 1, "hangar lite", MIG_FLTLINE_PAGE_ID},
    {RUS_READMAIL_PAGE_ID, 5, "hangar lite", MIG_FLTLINE_PAGE_ID},
    {RUS_READMAIL_PAGE_ID, 0, "confirm", FLY_PAGE_ID, 4},
    {RUS_READMAIL_PAGE_ID, 0, "previous", RUS_OPS_PAGE_ID},
};

TEST_F(ReadMailTest, EveryWayOutReadsOutTheLetterOnShow) {
  for (const LeaveCase& c : kLeaves) {
    SCOPED_TRACE(std::to_string(PageNumber(c.page)) + " " + c.spot + " tour " + std::to_string(c.tour));
    writers::PilotRecord pilot = WithMail(Service(c.page), {1, 3});
    pilot.aircraft = TourOfNumber(std::min(c.tour, c.page == USAF_READMAIL_PAGE_ID ? 2 : 1));
    FilePilot(Service(c.page), pilot);
    if (c.page == USAF_READMAIL_PAGE_ID) af_.aircraft = TourOfNumber(c.tour);
    else rus_.aircraft = TourOfNumber(c.tour);
    EnterMail(c.page);
    CMenuPage* page = Page(c.page);
    page->PrevPageId = c.page == USAF_READMAIL_PAGE_ID ? USAF_OPS_PAGE_ID : RUS_OPS_PAGE_ID;
    page->NextPageId = MSN_OVER_PAGE_ID;
    recorder_->Inbox.clear();
    Click(c.page, c.spot);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{c.sound});
    EXPECT_EQ(page->NextPageId, c.next);
    EXPECT_EQ(c.next == FLY_PAGE_ID ? page->bConfirmAnim : page->bLeavePage, 1);
    EXPECT_EQ(page->bPassPrevOn, std::string(c.spot) == "previous" ? 0 : 1);
    EXPECT_EQ(page->bSkipPrevOnce, std::string(c.spot) == "previous" ? 1 : 0);
    EXPECT_EQ(QueueInFile(Service(c.page)), std::vector<int32_t>{3});
  }
}

TEST_F(ReadMailTest, ThePageLeftForInheritsTheMailPagesPreviousPage) {
  Queue(USAF_READMAIL_PAGE_ID, {1});
  EnterMail(USAF_READMAIL_PAGE_ID);
  CMenuPage* mail = Page(USAF_READMAIL_PAGE_ID);
  mail->PrevPageId = USAF_OPS_PAGE_ID;
  Click(USAF_READMAIL_PAGE_ID, "main");
  EXPECT_EQ(Ck_pg_sw(USAF_READMAIL_PAGE_ID), MAIN_MENU_PAGE_ID);
  EXPECT_EQ(FindPage(MAIN_MENU_PAGE_ID)->PrevPageId, USAF_OPS_PAGE_ID) << "the read-mail page is never a previous page";

  Queue(USAF_READMAIL_PAGE_ID, {1});
  EnterMail(USAF_READMAIL_PAGE_ID);
  mail->PrevPageId = USAF_OPS_PAGE_ID;
  mail->LeaveDelay = 0;
  FindPage(USAF_OPS_PAGE_ID)->PrevPageId = USAF_BASE_PAGE_ID;
  Click(USAF_READMAIL_PAGE_ID, "previous");
  Ck_pg_sw(USAF_READMAIL_PAGE_ID);
  EXPECT_EQ(FindPage(USAF_OPS_PAGE_ID)->PrevPageId, USAF_BASE_PAGE_ID)
      << "back to the operations room, which keeps its own";
}

TEST_F(ReadMailTest, LampsAndButtonsLightButTheMailButtonsTakeNoHover) {
  const struct {
    PageId page;
    const char* spot;
  } lit[] = {{USAF_READMAIL_PAGE_ID, "afbase lite"}, {USAF_READMAIL_PAGE_ID, "fltline lite"}, {USAF_READMAIL_PAGE_ID, "setup"},       {USAF_READMAIL_PAGE_ID, "training lite"},
             {RUS_READMAIL_PAGE_ID, "hangar lite"}, {RUS_READMAIL_PAGE_ID, "RUS base lite"}, {RUS_READMAIL_PAGE_ID, "barracks lite"}, {RUS_READMAIL_PAGE_ID, "main"}};
  for (const auto& l : lit) {
    Point(l.page, l.spot);
    EXPECT_EQ(Frame(l.page, l.spot), 1) << l.page << " " << l.spot;
  }
  for (PageId pageId : {USAF_READMAIL_PAGE_ID, RUS_READMAIL_PAGE_ID}) {
    CMenuPage* page = Page(pageId);
    for (const char* spot : {"next mail box", "previous mail box", "confirm"}) {
      const int32_t s = CMenuPage::FindHotSpot(page, spot);
      EXPECT_EQ(page->bHoverEnabled[CMenuPage::FindItem(page, page->HotSpots.szSpotItem[s])], 0) << spot;
    }
  }
  EXPECT_TRUE(Sounds().empty());
}

}  // namespace
}  // namespace kelvo_test
