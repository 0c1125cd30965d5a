// The career rooms (air base, operations, briefing, mission map, recon photo
// and mission text pages of both services): their handler tables for
// clicks, pointing and entry, and the map, photo and text frames over every
// tour and mission.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "career/grid_layouts.h"
#include "career/pages/room_layouts.h"
#include "career/pages/room_panel.h"
#include "core/page_ids.h"
#include "core/screen_messages.h"
#include "menus/menu_page.h"
#include "menus/page_switch.h"
#include "tests/career/career_rooms_fixture.h"

namespace kelvo_test {
namespace {

// Marks a row whose click must leave the page alone. It is compared with the row's target and is
// not itself expected in NextPageId.
constexpr PageId kNoLeave = PageOfNumber(-1);
constexpr PageId kBack = MIG_SCENE_PAGE_ID;  // the previous page the cases give every page

// One click and its expected effect. Tours count from 0: 0, 1 and 2 are the F-51, F-80 and F-86 on
// the US Air Force pages, 0 and 1 the Yak and the MiG on the Soviet ones. Mission and mail matter
// where a spot depends on them, as the recon spots and the mailbox do: a mailbox row leads to the
// letters with mail set, and expects no move and no sound without it.
struct ClickCase {
  PageId page;
  int32_t tour, mission;
  bool mail;
  const char* spot;
  PageId next;   // kNoLeave: the page stays; 260: the confirm animation starts
  int32_t sound;  // 0: none
  // Left out by rows that leave at once. Naming a button here also makes the test expect the 500
  // ms delay and the bSkipPrevOnce flag.
  const char* pressed = nullptr;  // a button pressed for the return delay
};

// Navigation spots leave at once; "previous" keeps the target's previous
// page; the pressed buttons wait 500 ms.
const ClickCase kClicks[] = {
    {USAF_BASE_PAGE_ID, 2, 1, false, "previous", kBack, 3},
    {USAF_BASE_PAGE_ID, 2, 1, false, "main", MAIN_MENU_PAGE_ID, 3},
    {USAF_BASE_PAGE_ID, 2, 1, false, "setup", SETUP_MENU_PAGE_ID, 3},
    {USAF_BASE_PAGE_ID, 2, 1, false, "confirm", FLY_PAGE_ID, 4},
    {USAF_BASE_PAGE_ID, 2, 1, false, "operations", USAF_OPS_PAGE_ID, 3},
    {USAF_BASE_PAGE_ID, 2, 1, false, "ops lite", USAF_OPS_PAGE_ID, 3},
    {USAF_BASE_PAGE_ID, 2, 1, false, "training", TRAIN_AF_SELECT_PAGE_ID, 3},
    {USAF_BASE_PAGE_ID, 2, 1, false, "briefing", USAF_BRIEF_PAGE_ID, 3},
    {USAF_BASE_PAGE_ID, 2, 1, false, "brief lite", USAF_BRIEF_PAGE_ID, 3},
    {USAF_BASE_PAGE_ID, 2, 1, false, "barracks", USAF_BARRACKS_PAGE_ID, 3},
    {USAF_BASE_PAGE_ID, 2, 1, false, "barracks lite", USAF_BARRACKS_PAGE_ID, 3},
    {USAF_BASE_PAGE_ID, 0, 1, false, "view ac", F51_FLTLINE_PAGE_ID, 3},
    {USAF_BASE_PAGE_ID, 1, 1, false, "view ac", F80_FLTLINE_PAGE_ID, 3},
    {USAF_BASE_PAGE_ID, 2, 1, false, "fltline lite", F86_FLTLINE_PAGE_ID, 3},
    {USAF_BASE_PAGE_ID, 5, 1, false, "view ac", MSN_OVER_PAGE_ID, 3},  // no flight line for the tour: the page NextPageId holds
    {RUS_BASE_PAGE_ID, 0, 1, false, "fltline", YAK_FLTLINE_PAGE_ID, 3},
    {RUS_BASE_PAGE_ID, 1, 1, false, "fltline lite", MIG_FLTLINE_PAGE_ID, 3},
    {RUS_BASE_PAGE_ID, 0, 1, false, "bar lite", RUS_BARRACKS_PAGE_ID, 3},
    {RUS_BASE_PAGE_ID, 0, 1, false, "operations", RUS_OPS_PAGE_ID, 3},
    {RUS_BASE_PAGE_ID, 0, 1, false, "training lite", TRAIN_RUS_SELECT_PAGE_ID, 3},
    {RUS_BASE_PAGE_ID, 0, 1, false, "brief lite", RUS_BRIEF_PAGE_ID, 3},
    {RUS_BASE_PAGE_ID, 0, 1, false, "main", MAIN_MENU_PAGE_ID, 3},
    {RUS_BASE_PAGE_ID, 0, 1, false, "confirm", FLY_PAGE_ID, 4},
    {USAF_OPS_PAGE_ID, 2, 1, true, "mailbox", USAF_READMAIL_PAGE_ID, 3},
    {USAF_OPS_PAGE_ID, 2, 1, false, "mailbox", kNoLeave, 0},
    {USAF_OPS_PAGE_ID, 2, 1, false, "file cabinet", AF_FILE_CAB_PAGE_ID, 3},
    {USAF_OPS_PAGE_ID, 2, 1, false, "afbase lite", USAF_BASE_PAGE_ID, 3},
    {USAF_OPS_PAGE_ID, 2, 1, false, "fltline lite", F86_FLTLINE_PAGE_ID, 3},
    {USAF_OPS_PAGE_ID, 0, 1, false, "fltline lite", F51_FLTLINE_PAGE_ID, 3},
    {USAF_OPS_PAGE_ID, 2, 1, false, "confirm", FLY_PAGE_ID, 4},
    {USAF_OPS_PAGE_ID, 2, 1, false, "previous", kBack, 3},
    {RUS_OPS_PAGE_ID, 0, 1, true, "mailbox", RUS_READMAIL_PAGE_ID, 3},
    {RUS_OPS_PAGE_ID, 0, 1, false, "mailbox", kNoLeave, 0},
    {RUS_OPS_PAGE_ID, 0, 1, false, "flt line lite", YAK_FLTLINE_PAGE_ID, 3},
    {RUS_OPS_PAGE_ID, 1, 1, false, "flt line lite", MIG_FLTLINE_PAGE_ID, 3},
    {RUS_OPS_PAGE_ID, 0, 1, false, "RUS base lite", RUS_BASE_PAGE_ID, 3},
    {RUS_OPS_PAGE_ID, 0, 1, false, "file cabinet", RUS_FILE_CAB_PAGE_ID, 3},
    {USAF_BRIEF_PAGE_ID, 0, 2, false, "recon photos", USAF_RECON_MAP_PAGE_ID, 3},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "recon photos", kNoLeave, 0},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "main", DEMO_MAIN_MENU_PAGE_ID, 3},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "mission map", USAF_MAP_PAGE_ID, 3},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "mission text", USAF_MSN_TEXT_PAGE_ID, 3},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "ac info", ACINFO_PAGE_ID, 3},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "squad sign", kNoLeave, 0},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "afbase lite", USAF_BASE_PAGE_ID, 3},
    {USAF_BRIEF_PAGE_ID, 0, 1, false, "fltline lite", F51_FLTLINE_PAGE_ID, 3},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "confirm", FLY_PAGE_ID, 4},
    {RUS_BRIEF_PAGE_ID, 0, 4, false, "recon room", RUS_RECON_MAP_PAGE_ID, 3},
    {RUS_BRIEF_PAGE_ID, 0, 1, false, "recon room", kNoLeave, 0},
    {RUS_BRIEF_PAGE_ID, 0, 1, false, "main", MAIN_MENU_PAGE_ID, 3},
    {RUS_BRIEF_PAGE_ID, 0, 1, false, "ac info", ACINFO_PAGE_ID, 3},
    {RUS_BRIEF_PAGE_ID, 1, 1, false, "hangar lite", MIG_FLTLINE_PAGE_ID, 3},
    {RUS_BRIEF_PAGE_ID, 0, 1, false, "training lite", TRAIN_RUS_SELECT_PAGE_ID, 3},
    {USAF_MAP_PAGE_ID, 0, 6, false, "photo box", USAF_RECON_MAP_PAGE_ID, 3, "view photos"},
    {USAF_MAP_PAGE_ID, 0, 3, false, "photo box", kNoLeave, 0},
    {USAF_MAP_PAGE_ID, 2, 1, false, "brief box", USAF_BRIEF_PAGE_ID, 3, "brief but"},
    {USAF_MAP_PAGE_ID, 2, 1, false, "main", DEMO_MAIN_MENU_PAGE_ID, 3},
    {USAF_MAP_PAGE_ID, 2, 1, false, "base lite", USAF_BASE_PAGE_ID, 3},
    {USAF_MAP_PAGE_ID, 2, 1, false, "fltline lite", F86_FLTLINE_PAGE_ID, 3},
    {USAF_MAP_PAGE_ID, 2, 1, false, "confirm", FLY_PAGE_ID, 4},
    {RUS_MAP_PAGE_ID, 0, 4, false, "photo box", RUS_RECON_MAP_PAGE_ID, 3, "view photos"},
    {RUS_MAP_PAGE_ID, 1, 4, false, "photo box", kNoLeave, 0},
    {RUS_MAP_PAGE_ID, 0, 1, false, "brief box", RUS_BRIEF_PAGE_ID, 3, "brief but"},
    {RUS_MAP_PAGE_ID, 0, 1, false, "main", MAIN_MENU_PAGE_ID, 3},
    {RUS_MAP_PAGE_ID, 0, 1, false, "training lite", TRAIN_RUS_SELECT_PAGE_ID, 3},
    {RUS_MAP_PAGE_ID, 0, 1, false, "fltline lite", YAK_FLTLINE_PAGE_ID, 3},
    {USAF_RECON_MAP_PAGE_ID, 0, 2, false, "map box", USAF_MAP_PAGE_ID, 3, "view maps"},
    {USAF_RECON_MAP_PAGE_ID, 0, 2, false, "brief box", USAF_BRIEF_PAGE_ID, 3, "brief but"},
    {USAF_RECON_MAP_PAGE_ID, 0, 2, false, "main", DEMO_MAIN_MENU_PAGE_ID, 3},
    {USAF_RECON_MAP_PAGE_ID, 1, 4, false, "ops lite", USAF_OPS_PAGE_ID, 3},
    {RUS_RECON_MAP_PAGE_ID, 0, 4, false, "map box", RUS_MAP_PAGE_ID, 3, "view maps"},
    {RUS_RECON_MAP_PAGE_ID, 0, 4, false, "training lite", NOT_AVL_PAGE_ID, 3},
    {RUS_RECON_MAP_PAGE_ID, 1, 8, false, "fltline lite", MIG_FLTLINE_PAGE_ID, 3},
    {RUS_RECON_MAP_PAGE_ID, 0, 4, false, "main", MAIN_MENU_PAGE_ID, 3},
    {RUS_RECON_MAP_PAGE_ID, 0, 4, false, "previous", kBack, 3},
    {USAF_MSN_TEXT_PAGE_ID, 2, 3, false, "rtn brief btn box", USAF_BRIEF_PAGE_ID, 3, "rtn brief btn"},
    {USAF_MSN_TEXT_PAGE_ID, 2, 3, false, "main", DEMO_MAIN_MENU_PAGE_ID, 3},
    {USAF_MSN_TEXT_PAGE_ID, 2, 3, false, "setup", SETUP_MENU_PAGE_ID, 3},
    {USAF_MSN_TEXT_PAGE_ID, 2, 3, false, "afbase lite", USAF_BASE_PAGE_ID, 3},
    {USAF_MSN_TEXT_PAGE_ID, 1, 3, false, "confirm", FLY_PAGE_ID, 4},
    {RUS_MSN_TEXT_PAGE_ID, 0, 3, false, "return box", RUS_BRIEF_PAGE_ID, 3, "return"},
    {RUS_MSN_TEXT_PAGE_ID, 0, 3, false, "main", MAIN_MENU_PAGE_ID, 3},
    {RUS_MSN_TEXT_PAGE_ID, 0, 3, false, "hangar lite", YAK_FLTLINE_PAGE_ID, 3},
    {RUS_MSN_TEXT_PAGE_ID, 1, 3, false, "ops lite", RUS_OPS_PAGE_ID, 3},
};

// Each row starts from page fields set by hand, so its result does not depend on the rows before
// it, which share the same page records and the same two pilots.
TEST_F(CareerRoomTest, ClicksLeaveForTheirPagesWithTheirSounds) {
  for (const ClickCase& c : kClicks) {
    SCOPED_TRACE(std::to_string(PageNumber(c.page)) + " " + c.spot + " tour " + std::to_string(c.tour));
    // Sounds() reads what this inbox has gathered, so cues from the row before must go first or
    // the exact comparison below would count them too.
    recorder_->Inbox.clear();
    SetPilot(c.page, c.tour, c.mission, c.mail);
    CMenuPage* page = Page(c.page);
    // Gives the "previous" spot a known page to go back to. Rows that expect kBack read this value
    // back from NextPageId.
    page->PrevPageId = kBack;
    // An earlier row on the same page may have left these set, and a click that did nothing would
    // then look like one that worked.
    page->bLeavePage = page->bConfirmAnim = page->bSkipPrevOnce = 0;
    // A recognizable value for clicks that set no target. The "view ac" row of tour 5 expects it:
    // the page leaves, but NextPageId still holds MSN_OVER_PAGE_ID because that tour has no flight
    // line.
    page->NextPageId = MSN_OVER_PAGE_ID;
    page->LeaveDelay = 0;
    Click(c.page, c.spot);
    // Compares the whole list, so a second cue fails as well as a wrong one. A sound of 0 stands
    // for an empty list.
    EXPECT_EQ(Sounds(), c.sound ? std::vector<int32_t>{c.sound} : std::vector<int32_t>{});
    // A refused click is checked through both ways out, the leave flag and the confirm animation.
    // NextPageId is not looked at, since without either flag it has no say here.
    if (c.next == kNoLeave) {
      EXPECT_EQ(page->bLeavePage, 0);
      EXPECT_EQ(page->bConfirmAnim, 0);
      continue;
    }
    EXPECT_EQ(page->NextPageId, c.next);
    // The confirm spots expect the animation flag instead of the leave flag, so the flag to check
    // is picked by the target page.
    EXPECT_EQ(c.next == FLY_PAGE_ID ? page->bConfirmAnim : page->bLeavePage, 1);
    // The condition groups as (next is kBack, or a button is named) ? 1 : 0. A "previous" row and
    // the "photo box" row of mission 6 expect 1, while a "main" row expects 0, so that its target
    // will take this page as its previous one.
    EXPECT_EQ(page->bSkipPrevOnce, c.next == kBack || c.pressed ? 1 : 0);
    EXPECT_EQ(page->LeaveDelay, c.pressed ? 500 : 0);
    if (c.pressed) { EXPECT_EQ(Frame(c.page, c.pressed), 1); }
  }
}

// The state expected of one item after pointing. Visible defaults to 1; the Soviet briefing room's
// "ops lite" row is the one that gives 0, because its close-up is hidden there instead of going
// back to a visible frame 0.
struct ItemState {
  const char* item;
  int32_t frame;
  int32_t visible = 1;
};

// One spot pointed at and the items to look at afterwards. Items not listed in the row are not
// checked, so a row names the lamp, the close-up or both.
struct HoverCase {
  PageId page;
  int32_t tour, mission;
  bool mail;
  const char* spot;
  std::vector<ItemState> after;
};

// Pairs of rows on the same spot show what the record changes. The US mailbox gives close-up 2
// without mail and 3 with it, and "recon photos" gives 1 on tour 0, mission 2, which has photos to
// visit, but 6 on tour 2, mission 1, where the click table expects the page to stay.
const HoverCase kHovers[] = {
    {USAF_BASE_PAGE_ID, 2, 1, false, "barracks", {{"barracks lite", 1}, {"zoom window", 1}}},
    {USAF_BASE_PAGE_ID, 1, 1, false, "view ac", {{"fltline lite", 1}, {"zoom window", 2}}},
    {USAF_BASE_PAGE_ID, 2, 1, false, "operations", {{"ops lite", 1}, {"zoom window", 3}}},
    {USAF_BASE_PAGE_ID, 2, 1, false, "brief lite", {{"brief lite", 1}, {"zoom window", 4}}},
    {USAF_BASE_PAGE_ID, 2, 1, false, "training", {{"training lite", 1}, {"zoom window", 5}}},
    {USAF_BASE_PAGE_ID, 2, 1, false, "main", {{"main", 1}, {"zoom window", 0}}},
    {RUS_BASE_PAGE_ID, 0, 1, false, "operations", {{"ops lite", 1}, {"zoom window", 4}}},
    {RUS_BASE_PAGE_ID, 0, 1, false, "briefing", {{"brief lite", 1}, {"zoom window", 3}}},
    {RUS_BASE_PAGE_ID, 0, 1, false, "fltline", {{"fltline lite", 1}, {"zoom window", 2}}},
    {RUS_BASE_PAGE_ID, 0, 1, false, "bar lite", {{"bar lite", 1}, {"zoom window", 1}}},
    {USAF_OPS_PAGE_ID, 2, 1, false, "mailbox", {{"zoom window", 2}}},
    {USAF_OPS_PAGE_ID, 2, 1, true, "mailbox", {{"zoom window", 3}}},
    {USAF_OPS_PAGE_ID, 2, 1, false, "file cabinet", {{"zoom window", 4}}},
    {USAF_OPS_PAGE_ID, 2, 1, false, "brief lite", {{"brief lite", 1}, {"zoom window", 0}}},
    {RUS_OPS_PAGE_ID, 0, 1, true, "mailbox", {{"zoom window", 3}}},
    {RUS_OPS_PAGE_ID, 0, 1, false, "flt line lite", {{"flt line lite", 1}, {"zoom window", 0}}},
    {USAF_BRIEF_PAGE_ID, 0, 2, false, "recon photos", {{"zoom window", 1}}},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "recon photos", {{"zoom window", 6}}},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "ac info", {{"zoom window", 2}}},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "mission text", {{"zoom window", 3}}},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "squad sign", {{"zoom window", 4}}},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "mission map", {{"zoom window", 5}}},
    {USAF_BRIEF_PAGE_ID, 2, 1, false, "ops lite", {{"ops lite", 1}, {"zoom window", 0}}},
    {RUS_BRIEF_PAGE_ID, 0, 4, false, "recon room", {{"zoom window", 5}}},
    {RUS_BRIEF_PAGE_ID, 0, 1, false, "recon room", {{"zoom window", 1}}},
    {RUS_BRIEF_PAGE_ID, 0, 1, false, "ac info", {{"zoom window", 2}}},
    {RUS_BRIEF_PAGE_ID, 0, 1, false, "mission text", {{"zoom window", 3}}},
    {RUS_BRIEF_PAGE_ID, 0, 1, false, "mission map", {{"zoom window", 4}}},
    {RUS_BRIEF_PAGE_ID, 0, 1, false, "ops lite", {{"ops lite", 1}, {"zoom window", 0, 0}}},
    {USAF_MAP_PAGE_ID, 0, 2, false, "photo box", {{"zoom pics", 3}}},
    {USAF_MAP_PAGE_ID, 0, 3, false, "photo box", {{"zoom pics", 2}}},
    {USAF_MAP_PAGE_ID, 0, 3, false, "brief box", {{"zoom pics", 1}}},
    {USAF_MAP_PAGE_ID, 0, 3, false, "setup", {{"setup", 1}, {"zoom pics", 0}}},
    {RUS_MAP_PAGE_ID, 1, 8, false, "photo box", {{"zoom pics", 3}}},
    {RUS_MAP_PAGE_ID, 1, 1, false, "brief box", {{"zoom pics", 1}}},
    {RUS_MAP_PAGE_ID, 1, 1, false, "barracks lite", {{"barracks lite", 1}}},
    {USAF_RECON_MAP_PAGE_ID, 0, 2, false, "map box", {{"zoom pics", 2}}},
    {USAF_RECON_MAP_PAGE_ID, 0, 2, false, "brief box", {{"zoom pics", 1}}},
    {RUS_RECON_MAP_PAGE_ID, 0, 4, false, "map box", {{"zoom pics", 2}}},
    {RUS_RECON_MAP_PAGE_ID, 0, 4, false, "fltline lite", {{"fltline lite", 1}}},
    {USAF_MSN_TEXT_PAGE_ID, 2, 1, false, "training lite", {{"training lite", 1}}},
    {RUS_MSN_TEXT_PAGE_ID, 0, 1, false, "hangar lite", {{"hangar lite", 1}}},
};

TEST_F(CareerRoomTest, PointingLightsLampsAndShowsCloseUpsWithoutASound) {
  for (const HoverCase& c : kHovers) {
    SCOPED_TRACE(std::to_string(PageNumber(c.page)) + " " + c.spot);
    recorder_->Inbox.clear();
    SetPilot(c.page, c.tour, c.mission, c.mail);
    CMenuPage* page = Page(c.page);
    // Sets the frames back by hand, so a lamp found at 1 was lit by this row. Visibility is not
    // reset, so a row that expects an item shown relies on the handler, or on the rows before it,
    // for that.
    for (int32_t i = 0; i < page->NumItems; ++i) page->CurFrame[i] = 0;
    Point(c.page, c.spot);
    for (const ItemState& s : c.after) {
      EXPECT_EQ(Frame(c.page, s.item), s.frame) << s.item;
      EXPECT_EQ(Visible(c.page, s.item), s.visible) << s.item;
    }
    // Pointing must be silent and must not start a page change, even on spots whose click does
    // both.
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(page->bLeavePage, 0);
  }
}

// Every lamp on a room's panel, whatever the room calls it, lights under the
// cursor and leaves the room at a click.
TEST_F(CareerRoomTest, EveryLampOfTheRoomsLightsAndLeaves) {
  // The twelve rooms that carry the lamp panel. Tour 0 and mission 1 are used for all of them, a
  // tour that both services have.
  for (PageId pageId : {USAF_BASE_PAGE_ID, RUS_BASE_PAGE_ID, USAF_OPS_PAGE_ID, RUS_OPS_PAGE_ID, USAF_BRIEF_PAGE_ID,
                         RUS_BRIEF_PAGE_ID, USAF_MAP_PAGE_ID, RUS_MAP_PAGE_ID, USAF_RECON_MAP_PAGE_ID,
                         RUS_RECON_MAP_PAGE_ID, USAF_MSN_TEXT_PAGE_ID, RUS_MSN_TEXT_PAGE_ID}) {
    SetPilot(pageId, 0, 1, false);
    int lamps = 0;
    for (const GridSpot& spot : FindGridLayout(pageId)->Spots) {
      // A lamp is recognized by the top edge of its spot, not by its name, because the rooms name
      // the same lamp differently, as in "fltline lite", "flt line lite" and "hangar lite". A lamp
      // moved off that row would drop out of the loop and show up in the count below.
      if (spot.Rect.top != panel::kLampTop) continue;
      SCOPED_TRACE(std::to_string(PageNumber(pageId)) + " " + spot.Name);
      ++lamps;
      CMenuPage* page = Page(pageId);
      for (int32_t i = 0; i < page->NumItems; ++i) page->CurFrame[i] = 0;
      // The click on the lamp before has set this flag, so without the reset the check after the
      // next click would prove nothing.
      page->bLeavePage = 0;
      Point(pageId, spot.Name.c_str());
      // Looks the item up by the spot's own name, so every lamp's spot and item have to be called
      // the same.
      EXPECT_EQ(Frame(pageId, spot.Name.c_str()), 1);
      Click(pageId, spot.Name.c_str());
      EXPECT_EQ(page->bLeavePage, 1);
    }
    // Also keeps the loop from passing on nothing: if the filter matched no spot, no lamp would
    // have been tested.
    EXPECT_EQ(lamps, 5) << pageId;
  }
}

// Uses TrackHover with cursor points instead of the fixture's Point, which sends a single hover
// event for a spot and has no way to say that the cursor has moved off it.
TEST_F(CareerRoomTest, LeavingASpotDarkensTheLampAndTheCloseUp) {
  SetPilot(USAF_BASE_PAGE_ID, 2, 1, false);
  CMenuPage* base = Page(USAF_BASE_PAGE_ID);
  // The spot and the items it changes have different names: "briefing" lights the lamp "brief
  // lite" and sets the close-up to 4.
  CMenuPage::TrackHover(base, 1, SpotCentre(USAF_BASE_PAGE_ID, "briefing"), &world_.game);
  EXPECT_EQ(Frame(USAF_BASE_PAGE_ID, "brief lite"), 1);
  EXPECT_EQ(Frame(USAF_BASE_PAGE_ID, "zoom window"), 4);
  // This point has to stay outside the air base's spots. If the layout ever places one there, pick
  // another empty point, since a spot under it could light a lamp of its own.
  CMenuPage::TrackHover(base, 0, Packed(420, 220), &world_.game);  // open ground
  EXPECT_EQ(Frame(USAF_BASE_PAGE_ID, "brief lite"), 0);
  EXPECT_EQ(Frame(USAF_BASE_PAGE_ID, "zoom window"), 0);
}

// A US Air Force record one tour past the last is on no tour: the air
// base's way to the flight line leads to no flight line. (The Soviet rooms
// lead a tour outside theirs to the last tour's flight line:
// BarracksTest.TheFlightLineLampFollowsTheTour.)
TEST_F(CareerRoomTest, AUSTourPastTheLastLeadsToNoFlightLine) {
  // Tours count from 0, so the number of tours is itself the first number past the last one.
  SetPilot(USAF_BASE_PAGE_ID, CareerTourCount(kAirForceService), 1, false);
  CMenuPage* page = Page(USAF_BASE_PAGE_ID);
  Enter(USAF_BASE_PAGE_ID);
  // Set after the entry and before the click, so that finding it unchanged speaks for the click
  // alone.
  page->NextPageId = MSN_OVER_PAGE_ID;
  Click(USAF_BASE_PAGE_ID, "view ac");
  EXPECT_EQ(page->NextPageId, MSN_OVER_PAGE_ID);
  // The check above already pins the page. This one makes sure that the page used as the marker is
  // not itself a flight line, which would turn the test's meaning around.
  for (const CareerAircraft& aircraft : kCareerAircraft) EXPECT_NE(page->NextPageId, aircraft.FlightLine);
}

TEST_F(CareerRoomTest, EntryFollowsTheRecord) {
  // The three US pages read the same pilot record, so setting it through the air base page serves
  // the operations and briefing rooms too.
  for (int32_t tour : {0, 1, 2}) {
    SetPilot(USAF_BASE_PAGE_ID, tour, 1, false);
    Enter(USAF_BASE_PAGE_ID);
    EXPECT_EQ(Page(USAF_BASE_PAGE_ID)->BackgroundVariant, tour);
    Enter(USAF_OPS_PAGE_ID);
    EXPECT_EQ(Page(USAF_OPS_PAGE_ID)->BackgroundVariant, tour);
    Enter(USAF_BRIEF_PAGE_ID);
    EXPECT_EQ(Page(USAF_BRIEF_PAGE_ID)->BackgroundVariant, tour);
  }
  // The backgrounds are stored in tour order, which is what lets the variant equal the tour
  // number: index 1 is F-80 art and index 2 is F-86 art.
  EXPECT_STREQ(Page(USAF_BASE_PAGE_ID)->szBackground[1], "relartwork\\f80base.bmp");
  EXPECT_STREQ(Page(USAF_OPS_PAGE_ID)->szBackground[2], "relartwork\\usafopsf86.bmp");
  EXPECT_STREQ(Page(USAF_BRIEF_PAGE_ID)->szBackground[1], "relartwork\\afbrieff80.bmp");
  // Nine pages were entered above, three for each tour, and three messages arrived, one for each
  // entry of the air base. This has to be read before the Soviet rooms are entered, or their
  // messages might be counted too.
  EXPECT_EQ(screen_->Inbox.size(), 3u) << "the air base switches the screen layer on";
  EXPECT_EQ(screen_->Inbox[0].MsgId, SCREEN_CURSOR_ON);

  SetPilot(RUS_BASE_PAGE_ID, 0, 1, false);
  Enter(RUS_BASE_PAGE_ID);
  Enter(RUS_BRIEF_PAGE_ID);
  EXPECT_EQ(Visible(RUS_BASE_PAGE_ID, "yak blt"), 1);
  // Surface names start at index 1, so this is the first surface in the page's table.
  EXPECT_STREQ(Page(RUS_BASE_PAGE_ID)->szAsscSurf[1], "relartwork\\RUS_base1.bmp");
  EXPECT_EQ(Visible(RUS_BRIEF_PAGE_ID, "sqd room"), 1);
  // The second Soviet tour must hide what the first showed, so the order of the two tours tests
  // that entry takes the items away again.
  SetPilot(RUS_BASE_PAGE_ID, 1, 1, false);
  Enter(RUS_BASE_PAGE_ID);
  Enter(RUS_BRIEF_PAGE_ID);
  EXPECT_EQ(Visible(RUS_BASE_PAGE_ID, "yak blt"), 0);
  EXPECT_EQ(Visible(RUS_BRIEF_PAGE_ID, "sqd room"), 0);

  // With mail comes first, so the second pass shows that entry puts the mailbox back to frame 0
  // and does not merely leave it untouched.
  for (bool mail : {true, false}) {
    // Each service has its own pilot and its own mail queue, so both must be set.
    SetPilot(USAF_OPS_PAGE_ID, 2, 1, mail);
    SetPilot(RUS_OPS_PAGE_ID, 1, 1, mail);
    Enter(USAF_OPS_PAGE_ID);
    Enter(RUS_OPS_PAGE_ID);
    EXPECT_EQ(Frame(USAF_OPS_PAGE_ID, "mailbox"), mail ? 1 : 0);
    EXPECT_EQ(Frame(RUS_OPS_PAGE_ID, "mailbox"), mail ? 1 : 0);
    EXPECT_EQ(Frame(RUS_OPS_PAGE_ID, "sqr name"), 1);
  }
}

// The map or text art of the tour's mission m: the USAF F-51, F-80 and F-86
// tours have 8, 7 and 10 missions, the Soviet tours 10 each.
std::string MissionArt(PageId page, int32_t tour, int32_t m) {
  // These tables are indexed by tour without a check, so the caller must pass a tour the service
  // has: 0 to 2 for the US pages, 0 or 1 for the Soviet ones.
  const char* usafMaps[] = {"USAF F51 Map", "USAF F80 Map", "USAF F86 Map"};
  const char* rusMaps[] = {"RUS YAK Map", "RUS MIG Map"};
  const char* usafTexts[] = {"afmtf51_", "afmtf80_", "afmtf86_"};
  const char* rusTexts[] = {"YAK_Msn_", "Mig_Msn_"};
  char two[8];
  // The text art has two-digit mission numbers and the map art plain ones: mission 3 of tour 0
  // gives "afmtf51_03.bmp" but "USAF F51 Map3.bmp".
  std::snprintf(two, sizeof two, "%02d", m);
  switch (page) {
    case USAF_MAP_PAGE_ID: return std::string("relartwork\\") + usafMaps[tour] + std::to_string(m) + ".bmp";
    case RUS_MAP_PAGE_ID: return std::string("relartwork\\") + rusMaps[tour] + std::to_string(m) + ".bmp";
    case USAF_MSN_TEXT_PAGE_ID: return std::string("relartwork\\") + usafTexts[tour] + two + ".bmp";
    default: return std::string("relartwork\\") + rusTexts[tour] + two + ".bmp";
  }
}

// Walks past both ends of every tour and mission range. Inside the range the art must match the
// record; outside it, entry must leave the item on the last art it showed.
TEST_F(CareerRoomTest, MapsAndTextsFollowEveryTourAndMissionAndKeepTheLastOutsideThem) {
  // This local type hides the fixture's Page method inside the test, so pages are reached here
  // through Enter, Frame and ShownSurface.
  struct Page {
    PageId id;
    const char* item;
    // The last valid mission of each tour. The 0 for a third Soviet tour makes every mission of it
    // fall outside, which also keeps MissionArt from being asked for a Soviet tour it has no name
    // for.
    int32_t missions[3];
  } pages[] = {{USAF_MAP_PAGE_ID, "miss map", {8, 7, 10}}, {USAF_MSN_TEXT_PAGE_ID, "msn text", {8, 7, 10}}, {RUS_MAP_PAGE_ID, "miss map", {10, 10, 0}},
               {RUS_MSN_TEXT_PAGE_ID, "msn text", {10, 10, 0}}};
  for (const Page& p : pages) {
    // Starts empty for each page, because before the first valid entry the art depends on the
    // page's starting state, and nothing is compared until a value is known. After that it carries
    // over from one tour to the next.
    std::string last;
    for (int32_t tour = -1; tour <= 3; ++tour) {
      for (int32_t m = 0; m <= 11; ++m) {
        SCOPED_TRACE(std::to_string(PageNumber(p.id)) + " tour " + std::to_string(tour) + " mission " + std::to_string(m));
        SetPilot(p.id, tour, m, false);
        Enter(p.id);
        // The tour limits must come first, since tours -1 and 3 would index outside missions.
        // Example: US tour 1 has 7 missions, so mission 8 is outside and the map must still be
        // "USAF F80 Map7.bmp".
        const bool inTour = tour >= 0 && tour <= 2 && m >= 1 && m <= p.missions[tour];
        // Page 66 takes any tour outside the Soviet tours for the MiG-15's.
        const bool migAnyTour = p.id == RUS_MAP_PAGE_ID && (tour < 0 || tour > 1) && m >= 1 && m <= 10;
        if (inTour) last = MissionArt(p.id, tour, m);
        else if (migAnyTour) last = MissionArt(p.id, 1, m);
        // Runs for valid and invalid records alike. For the invalid ones it is the check that the
        // art was kept.
        if (!last.empty()) { EXPECT_EQ(ShownSurface(p.id, p.item), last); }
      }
    }
  }
  // The loop left the F-86's mission 10 map on the page, so this entry shows that a valid record
  // replaces kept art, even on an earlier tour. It also finds both buttons up.
  SetPilot(USAF_MAP_PAGE_ID, 1, 7, false);
  Enter(USAF_MAP_PAGE_ID);
  EXPECT_EQ(ShownSurface(USAF_MAP_PAGE_ID, "miss map"), "relartwork\\USAF F80 Map7.bmp");
  EXPECT_EQ(Frame(USAF_MAP_PAGE_ID, "view photos"), 0);
  EXPECT_EQ(Frame(USAF_MAP_PAGE_ID, "brief but"), 0);
}

// The order of the rows is part of the test, since a row with an empty photo name expects the
// photo of the last row that named one. Tour 0, mission 3 follows "f80rec4.bmp" and must still
// show it, although it is a record of another tour.
TEST_F(CareerRoomTest, ReconPhotosFollowTheirTablesHideForNoneAndKeepTheLastOutside) {
  struct Row {
    PageId page;
    int32_t tour, mission;
    const char* photo;  // null: hidden; "": the photo of the case before
  } rows[] = {
      {USAF_RECON_MAP_PAGE_ID, 0, 2, "f51rec2.bmp"},       {USAF_RECON_MAP_PAGE_ID, 0, 1, nullptr},        {USAF_RECON_MAP_PAGE_ID, 0, 6, "f51rec6.bmp"},
      {USAF_RECON_MAP_PAGE_ID, 0, 8, "f51rec8.bmp"},       {USAF_RECON_MAP_PAGE_ID, 1, 4, "f80rec4.bmp"},  {USAF_RECON_MAP_PAGE_ID, 0, 3, ""},
      {USAF_RECON_MAP_PAGE_ID, 1, 5, "f80rec5.bmp"},       {USAF_RECON_MAP_PAGE_ID, 1, 7, "f80rec7.bmp"},  {USAF_RECON_MAP_PAGE_ID, 2, 8, "f86rec8.bmp"},
      {USAF_RECON_MAP_PAGE_ID, 2, 1, "DemoReconPhoto.bmp"}, {USAF_RECON_MAP_PAGE_ID, 9, 9, ""},
      {RUS_RECON_MAP_PAGE_ID, 0, 2, nullptr},             {RUS_RECON_MAP_PAGE_ID, 0, 4, "YAKRec4.bmp"},  {RUS_RECON_MAP_PAGE_ID, 0, 5, "YAKRec5.bmp"},
      {RUS_RECON_MAP_PAGE_ID, 0, 7, "YAKRec7.bmp"},       {RUS_RECON_MAP_PAGE_ID, 1, 8, "MigRec8.bmp"},  {RUS_RECON_MAP_PAGE_ID, 1, 1, ""},
  };
  // Shared by both pages. That works because the first Soviet row is hidden and the next one names
  // a photo, so no US photo is ever expected on the Soviet page. Keep that in mind when adding
  // rows.
  std::string last;
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(PageNumber(r.page)) + " tour " + std::to_string(r.tour) + " mission " + std::to_string(r.mission));
    // The two services' pages call the photo item by different names.
    const char* item = r.page == USAF_RECON_MAP_PAGE_ID ? "recon pics" : "miss recon";
    SetPilot(r.page, r.tour, r.mission, false);
    Enter(r.page);
    // An empty name is not null, so a row that keeps the old photo also expects it to be visible.
    EXPECT_EQ(Visible(r.page, item), r.photo ? 1 : 0);
    if (r.photo && *r.photo) last = std::string("relartwork\\") + r.photo;
    // A hidden item's surface is not compared, because its frame no longer matters to what is
    // seen.
    if (r.photo) { EXPECT_EQ(ShownSurface(r.page, item), last); }
  }
}

// A room's "main" button says where its click leads: "main" to the main
// menu, "first page" to the page the program opens on, where the US Air
// Force briefing room and its map, text and photo pages go.
TEST_F(CareerRoomTest, TheMainButtonSaysWhereItLeads) {
  int32_t toFirstPage = 0;
  for (const GridPageLayout* layout : RoomPageLayouts()) {
    SCOPED_TRACE(layout->PageId);
    // The result is dereferenced below, so a page without the button has to end the test here.
    const auto main = std::find_if(layout->Items.begin(), layout->Items.end(),
                                   [](const GridItem& item) { return item.Name == "main"; });
    ASSERT_NE(main, layout->Items.end());
    // The button's words are taken from the first cell of its grid; at() throws if the grid has no
    // labels, which fails the test instead of reading past the end.
    const std::string& words = layout->Grids[size_t(main->Grid)].Labels.at(0);
    SetPilot(layout->PageId, 0, 1, false);
    CMenuPage* page = Page(layout->PageId);
    Click(layout->PageId, "main");
    if (page->NextPageId == DEMO_MAIN_MENU_PAGE_ID) ++toFirstPage;
    EXPECT_EQ(words, page->NextPageId == DEMO_MAIN_MENU_PAGE_ID ? "first page" : "main");
    // Needed because the check above compares any other target with "main", so a button leading to
    // a third page could pass it with the right word on it.
    EXPECT_TRUE(page->NextPageId == DEMO_MAIN_MENU_PAGE_ID || page->NextPageId == MAIN_MENU_PAGE_ID)
        << page->NextPageId;
  }
  // Shows that the "first page" case was really met, and by the four US pages named above.
  EXPECT_EQ(toFirstPage, 4);
}

TEST_F(CareerRoomTest, ReturnButtonsWaitPressedAndComeBackUp) {
  SetPilot(USAF_MSN_TEXT_PAGE_ID, 2, 1, false);
  Enter(USAF_MSN_TEXT_PAGE_ID);
  Click(USAF_MSN_TEXT_PAGE_ID, "rtn brief btn box");
  EXPECT_EQ(Frame(USAF_MSN_TEXT_PAGE_ID, "rtn brief btn"), 1);
  // Called once before the counting starts and its result dropped, so the time measured below
  // begins after the page switch has seen the click.
  Ck_pg_sw(USAF_MSN_TEXT_PAGE_ID);
  int32_t waited = 0;
  // The limit keeps the test from hanging if the page never changes. In that case waited ends at
  // 1008, after 63 steps, and the upper bound below fails.
  while (Ck_pg_sw(USAF_MSN_TEXT_PAGE_ID) == USAF_MSN_TEXT_PAGE_ID && waited < 1000) {
    Advance(16);
    waited += 16;
  }
  EXPECT_GE(waited, 500);
  // Time moves in steps of 16 ms, so 500 cannot be hit exactly: 32 steps make 512. The bound
  // leaves room for one more step, 528.
  EXPECT_LE(waited, 532);
  // Coming back with the button must not make the text page the briefing room's previous page, or
  // "previous" there would lead straight back to the text.
  EXPECT_EQ(FindPage(USAF_BRIEF_PAGE_ID)->PrevPageId, DEMO_MAIN_MENU_PAGE_ID)
      << "the briefing room keeps its previous page";
  Enter(USAF_MSN_TEXT_PAGE_ID);
  EXPECT_EQ(Frame(USAF_MSN_TEXT_PAGE_ID, "rtn brief btn"), 0);
}

TEST_F(CareerRoomTest, EveryLayoutFitsItsArtAndNamesItsSurfaces) {
  for (const GridPageLayout* layout : RoomPageLayouts()) {
    SCOPED_TRACE(layout->PageId);
    // The lowest grid cell must end within the page's height, or part of a frame would lie below
    // the art it is cut from.
    EXPECT_LE(GridCellsBottom(*layout), layout->PageHeight);
    CMenuPage* page = Page(layout->PageId);
    EXPECT_EQ(page->PageHeight, layout->PageHeight);
    for (int32_t i = 0; i < page->NumItems; ++i) {
      for (int32_t f = 0; f < page->NumFrames[i]; ++f) {
        // Index 0 is not one of the table's associated surfaces, which start at 1, so only higher
        // indices must have a name.
        const int32_t s = page->FrameSurf[i][f];
        if (s > 0) { EXPECT_NE(page->szAsscSurf[s][0], '\0') << page->szItemName[i] << " frame " << f; }
        // The first index of FrameRect picks the edge, in the order left, top, right, bottom, so 2
        // is the right edge. It may touch 640 but not pass it.
        EXPECT_LE(page->FrameRect[2][i][f], 640);
      }
    }
    // The albums' picture and sheet spots (and the retired album's lamps)
    // name no item of their page: their events act on item 0.
    if (layout->PageId == NOSE_ART_ALBUM_PAGE_ID || layout->PageId == RETIRED_NOSE_ART_ALBUM_PAGE_ID) continue;
    for (int32_t s = 0; s < page->HotSpots.NumSpots; ++s) {
      // Reads the name back from the index FindItem gave, because the index alone does not tell a
      // real match from a name the page lacks.
      EXPECT_STREQ(page->szItemName[CMenuPage::FindItem(page, page->HotSpots.szSpotItem[s])],
                   page->HotSpots.szSpotItem[s])
          << page->HotSpots.szSpotName[s] << " links an item of its page";
    }
  }
}

// The record a room's table defines shows each frame where the art writer
// paints it (GridItemFrame on GridItemSurface), with every background
// variant, surface and the leave delay of the table.
TEST_F(CareerRoomTest, EveryRecordTakesItsFramesAndArtFromTheTable) {
  for (const GridPageLayout* layout : RoomPageLayouts()) {
    SCOPED_TRACE(layout->PageId);
    // A record of its own, filled from the table alone, so that nothing a handler changed on the
    // shared pages can affect the comparison.
    CMenuPage page;
    DefineGridPage(&page, *layout);
    EXPECT_EQ(page.LeaveDelay, layout->LeaveDelay);
    const int32_t variants = GridBackgroundCount(*layout);
    for (int32_t v = 0; v < variants; ++v) {
      EXPECT_EQ(std::string(page.szBackground[v]), "relartwork\\" + GridBackground(*layout, v).ArtName);
    }
    // The slot after the last variant must be empty, so the names in the record end where the
    // table's do.
    EXPECT_EQ(page.szBackground[variants][0], '\0');
    for (size_t s = 0; s < layout->AssociatedSurfaces.size(); ++s) {
      // The record's surfaces are shifted by one against the table: entry 0 of the table is
      // surface 1 of the record.
      EXPECT_EQ(std::string(page.szAsscSurf[s + 1]), "relartwork\\" + layout->AssociatedSurfaces[s]);
    }
    // Must hold before the loops below, which use the record's item index to look into the table.
    ASSERT_EQ(page.NumItems, static_cast<int32_t>(layout->Items.size()));
    for (int32_t i = 0; i < page.NumItems; ++i) {
      for (int32_t f = 0; f < page.NumFrames[i]; ++f) {
        EXPECT_EQ(page.FrameSurf[i][f], GridItemSurface(*layout, i, f)) << page.szItemName[i] << " frame " << f;
        const LayoutRect r = GridItemFrame(*layout, i, f);
        const std::array<int32_t, 4> wanted = {r.left, r.top, r.right, r.bottom};
        // The record keeps one array for each edge, while the table gives a rectangle. Both are
        // gathered in the same order so that one comparison reports all four edges together.
        const std::array<int32_t, 4> rect = {page.FrameRect[0][i][f], page.FrameRect[1][i][f],
                                             page.FrameRect[2][i][f], page.FrameRect[3][i][f]};
        EXPECT_EQ(rect, wanted) << page.szItemName[i] << " frame " << f;
      }
    }
  }
}

}  // namespace
}  // namespace kelvo_test
