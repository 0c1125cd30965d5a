// The multiplayer choice page (105), the dialog wallpaper (108) and the
// Network page (106) through the page engine, on their stand-in art: the
// name entry, the ways out and their game mode, the queued connection
// choice, and the player list with its row rules.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "core/net_buffer.h"
#include "core/net_message.h"
#include "core/page_ids.h"
#include "core/tamrel_file.h"
#include "menus/page_art.h"
#include "menus/page_dispatch.h"
#include "menus/text_entry.h"
#include "net/direct_play.h"
#include "net/pages/dialog_wallpaper_page.h"
#include "net/pages/multiplayer_layouts.h"
#include "net/pages/multiplayer_menu.h"
#include "platform/input/event_source.h"
#include "platform/input/input_script.h"
#include "platform/surface/display_device.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/menu_art.h"

namespace {

using kelvo_test::Packed;

// The pages whose art SetUp writes; a test can load just these.
constexpr PageId kPages[] = {MULTIPLAYER_PAGE_ID, NETWORK_PAGE_ID, MULTI_DIALOG_WALLPAPER_PAGE_ID};
// Network ids of three players. Tests make kHost the game's clock source where the list must know
// who the host is.
constexpr int32_t kHost = 0x51, kPeer = 0x52, kOther = 0x53;

// Gives each test written page art, a display device and a game, with helpers that drive a page by
// dispatching clicks, characters and updates to it rather than by calling its handlers.
class MultiplayerPagesTest : public kelvo_test::MenuEngineTest {
 protected:
  // The order matters: the base class comes first, the art must be written before the archive can
  // be opened, and the archive must be open before it is handed to the menu art. The assertions
  // stop here if the files are not there, before a page would look for them.
  void SetUp() override {
    MenuEngineTest::SetUp();
    std::string error;
    ASSERT_TRUE(writers::WriteMenuData(".", kPages, error)) << error;
    ASSERT_EQ(archive_.Open("KelvoData/RelArtWork.tmr", 1), 1);
    SetMenuArtArchive(&archive_);
    dd_setpgtarget(&device_, nullptr);
    world_.game.pPostOffice = &world_.postOffice;
    ResetWallpaperState();
  }
  // The menu art holds a pointer to archive_, a member that is destroyed after this call, so the
  // pointer is cleared first.
  void TearDown() override {
    SetMenuArtArchive(nullptr);
    MenuEngineTest::TearDown();
  }

  // Loads the page and runs its entry, as a player arriving would. A failed load is recorded, yet
  // the entry still runs. Tests may enter one page repeatedly, and its fields keep what the entry
  // does not reset.
  CMenuPage* Enter(PageId pageId) {
    CMenuPage* page = FindPage(pageId);
    EXPECT_TRUE(dd_loadpage(page));
    DispatchPageEnter(page, &world_.game);
    return page;
  }
  // Looks the spot up by its exact name in the page's layout and clicks its centre, so a test does
  // not depend on coordinates: edges 10 and 50 give 30. The page gets only the point and must find
  // the spot itself. A name that is not in the layout fails the test instead of passing as a click
  // without effect.
  void Click(CMenuPage* page, const char* name) {
    for (const FrontEndSpot& spot : MultiplayerLayout(page->PageId).Spots) {
      if (std::strcmp(spot.Name, name) != 0) continue;
      DispatchPageClick(page, Packed((spot.Rect.left + spot.Rect.right) / 2, (spot.Rect.top + spot.Rect.bottom) / 2),
                        &world_.game);
      return;
    }
    ADD_FAILURE() << "no spot " << name;
  }
  // Sends the characters one by one and adds nothing, so Enter has to be in the text as \r and
  // backspace as \b.
  void Type(CMenuPage* page, const std::string& text) {
    for (char c : text) DispatchPageChar(page, c, &world_.game);
  }
  // Null when nothing is attached or when it is not a text entry, so tests assert on it before
  // reading the text.
  CTextEntry* Entry(CMenuPage* page) { return dynamic_cast<CTextEntry*>(page->pAttached); }
  // The number of click sounds posted so far. It is a running total, so a test compares it before
  // and after.
  size_t Clicks() { return Posted(SOUND_CUE_MESSAGE_CLASS).size(); }

  kelvo_test::TempFolder folder_;
  TamrelFile archive_;
  platform::DisplayDevice device_;
};

TEST_F(MultiplayerPagesTest, NameEntryTakesLettersDigitsAndSpacesUpToSixteen) {
  struct Case {
    const char* what;
    std::string typed;
    const char* text;
    size_t clicks;
  };
  // The accepted codes include the six between Z and a, while the other marks vanish without a
  // sound. The limit is 16: of the 17 letters a to q the last is dropped with a click, but a space
  // in that place is dropped silently.
  const Case cases[] = {
      {"letters and digits", "Ace 42", "Ace 42", 0},
      {"the characters between Z and a", "[\\]^_`", "[\\]^_`", 0},
      {"other punctuation is not taken", "a!b@c{d~e.", "abcde", 0},
      {"a seventeenth character clicks", "abcdefghijklmnopq", "abcdefghijklmnop", 1},
      {"a seventeenth space is silent", "abcdefghijklmnop ", "abcdefghijklmnop", 0},
      {"backspace on an empty text", "\b\bx", "x", 0},
      {"backspace removes the last", "abc\b", "ab", 0},
      {"enter on an empty text", "\r", "", 0},
  };
  for (const Case& c : cases) {
    // Each case enters the page and takes the road again, and its expected text holds only if the
    // entry then starts empty, without the text of the case before.
    CMenuPage* page = Enter(MULTIPLAYER_PAGE_ID);
    Click(page, "network");
    // Read after the click on the road, so that only sounds made by the typing count.
    const size_t before = Clicks();
    Type(page, c.typed);
    ASSERT_NE(Entry(page), nullptr) << c.what;
    EXPECT_STREQ(Entry(page)->szText, c.text) << c.what;
    // Still active in every case: even Enter does not end the entry while the text is empty.
    EXPECT_EQ(Entry(page)->bActive, 1) << c.what;
    EXPECT_EQ(Clicks() - before, c.clicks) << c.what;
  }
}

TEST_F(MultiplayerPagesTest, ANameAndConfirmGoToTheConnectionAsANetworkGame) {
  CMenuPage* page = Enter(MULTIPLAYER_PAGE_ID);
  Click(page, "confirm btn");
  EXPECT_EQ(page->bLeavePage, 0) << "no road and no name yet: the confirm area does nothing";
  Click(page, "network");
  // Typed without Enter. The text stands in the entry, but the game has no name yet and confirm
  // must not leave.
  Type(page, "Pilot");
  Click(page, "confirm btn");
  EXPECT_EQ(page->bLeavePage, 0) << "a name not yet entered";
  EXPECT_STREQ(world_.game.OwnName(), "");
  // Enter hands the text to the game as the own name and brings up the confirm button.
  Type(page, "\r");
  EXPECT_STREQ(world_.game.OwnName(), "Pilot");
  EXPECT_EQ(page->bVisible[CMenuPage::FindItem(page, "confirm btn")], 1);
  Type(page, "x");
  EXPECT_STREQ(Entry(page)->szText, "Pilot") << "typing ends with Enter";
  Click(page, "confirm btn");
  EXPECT_EQ(page->NextPageId, MULTI_DIALOG_WALLPAPER_PAGE_ID);
  EXPECT_EQ(page->bLeavePage, 1);
  EXPECT_EQ(page->LeaveDelay, 500);
  EXPECT_EQ(world_.game.GameMode, kNetworkMode);
  // The chosen road travels to the next page as a queued request, with the road's spot name as its
  // name; -1 means that none is queued.
  const int32_t request = CMenuPage::FindRequest(4);
  ASSERT_NE(request, -1);
  EXPECT_STREQ(CMenuPage::GetRequestName(request), "network");

  // Entering the wallpaper takes the request off the queue and sets the LAN flag from the road it
  // names.
  CMenuPage* wallpaper = Enter(MULTI_DIALOG_WALLPAPER_PAGE_ID);
  EXPECT_EQ(world_.game.bLanGame, 1);
  EXPECT_EQ(wallpaper->bUpdateRequest, 1);
  EXPECT_EQ(CMenuPage::FindRequest(4), -1) << "the request is taken";
}

TEST_F(MultiplayerPagesTest, MainLiteForgetsTheNameEntryAndEndsTheNetworkGameMode) {
  CMenuPage* page = Enter(MULTIPLAYER_PAGE_ID);
  // Set by hand, since confirm is not clicked here; without it the check for career mode at the
  // end would prove nothing.
  world_.game.GameMode = kNetworkMode;
  Click(page, "network");
  Type(page, "abc");
  Click(page, "main lite");
  EXPECT_EQ(page->NextPageId, DEMO_MAIN_MENU_PAGE_ID) << "not the spot's 104";
  EXPECT_EQ(page->bLeavePage, 1);
  // Leaving drops the entry object and also puts away what it showed: the entry window is hidden
  // and the message text goes back to frame 0.
  EXPECT_EQ(page->pAttached, nullptr);
  EXPECT_EQ(page->bVisible[CMenuPage::FindItem(page, "entry win")], 0);
  EXPECT_EQ(page->RestFrame[CMenuPage::FindItem(page, "msg text")], 0);
  EXPECT_EQ(world_.game.GameMode, kCareerMode);
}

// Every road asks for the name first; confirm then takes the road whose
// lamp is lit to the wallpaper, which opens that road's connection.
TEST_F(MultiplayerPagesTest, EachRoadTakesANameAndConfirmOpensThatRoad) {
  struct Case {
    const char* road;
    const char* lamp;
    GameModeId gameMode;
    int32_t lanGame;
  };
  // Only the network road changes the game mode; both modem roads keep career mode and clear the
  // LAN flag.
  const Case cases[] = {
      {"modem host", "host lite", kCareerMode, 0},
      {"modem join", "join lite", kCareerMode, 0},
      {"network", "net lite", kNetworkMode, 1},
  };
  for (const Case& c : cases) {
    world_.game.GameMode = kCareerMode;
    // Starts from the opposite of the expected flag, 0 for the network and 1 for the modem roads,
    // so the last check passes only if the wallpaper page sets it.
    world_.game.bLanGame = 1 - c.lanGame;
    CMenuPage* page = Enter(MULTIPLAYER_PAGE_ID);
    page->bLeavePage = 0;  // as the menus leave it after the last case
    Click(page, c.road);
    EXPECT_EQ(page->bLeavePage, 0) << c.road << ": the road alone goes nowhere";
    EXPECT_EQ(page->RestFrame[CMenuPage::FindItem(page, c.lamp)], 1) << c.road << ": its lamp stays lit";
    ASSERT_NE(Entry(page), nullptr) << c.road;
    EXPECT_EQ(Entry(page)->bActive, 1) << c.road << ": the name is asked for";
    Type(page, "Pilot\r");
    Click(page, "confirm btn");
    EXPECT_EQ(page->NextPageId, MULTI_DIALOG_WALLPAPER_PAGE_ID) << c.road;
    EXPECT_EQ(page->bLeavePage, 1) << c.road;
    EXPECT_EQ(world_.game.GameMode, c.gameMode) << c.road;
    const int32_t request = CMenuPage::FindRequest(4);
    ASSERT_NE(request, -1) << c.road;
    EXPECT_STREQ(CMenuPage::GetRequestName(request), c.road);
    // Also empties the queue, so the next case finds its own request and not this one.
    Enter(MULTI_DIALOG_WALLPAPER_PAGE_ID);
    EXPECT_EQ(world_.game.bLanGame, c.lanGame) << c.road;
  }
}

TEST_F(MultiplayerPagesTest, ANameStaysWhenThePlayerChangesHisRoad) {
  CMenuPage* page = Enter(MULTIPLAYER_PAGE_ID);
  Click(page, "network");
  Type(page, "Pilot\r");
  // A second road after the name is entered: the lamp moves, and confirm works at once with no new
  // typing.
  Click(page, "modem join");
  EXPECT_EQ(page->RestFrame[CMenuPage::FindItem(page, "net lite")], 0) << "one lamp at a time";
  EXPECT_EQ(page->bVisible[CMenuPage::FindItem(page, "confirm btn")], 1) << "the name entered stays";
  Click(page, "confirm btn");
  const int32_t request = CMenuPage::FindRequest(4);
  ASSERT_NE(request, -1);
  EXPECT_STREQ(CMenuPage::GetRequestName(request), "modem join");
  // The wallpaper page, which would take the request, is not entered in this test, so the request
  // is removed by hand.
  CMenuPage::RemoveRequest(request);

  page = Enter(MULTIPLAYER_PAGE_ID);
  for (const char* lamp : {"host lite", "join lite", "net lite"}) {
    EXPECT_EQ(page->RestFrame[CMenuPage::FindItem(page, lamp)], 0) << lamp << " dark again on entry";
  }
}

TEST_F(MultiplayerPagesTest, ACancelledConnectionReturnsToPage105OutOfTheNetworkGameMode) {
  // Input left by an earlier test must not reach this one. The reset at the end likewise removes
  // the scripted key for the tests that follow.
  platform::ResetEventSource();
  platform::InputScript script;
  std::string error;
  ASSERT_TRUE(platform::ParseInputScript("2 key ESCAPE\n", script, error)) << error;
  platform::SetInputScript(std::move(script));
  // Queued by hand in place of confirm on page 105, and before the entry, because the entry is
  // what takes the request.
  CMenuPage::PushRequest(4, "network", 0, 0);
  world_.game.GameMode = kNetworkMode;
  CMenuPage* page = Enter(MULTI_DIALOG_WALLPAPER_PAGE_ID);
  // The check stands before the update, so the page must still be waiting before the third one.
  // That third update makes the connection, meets the scripted Escape and sets the page to leave.
  for (int update = 0; update < 3; ++update) {
    EXPECT_EQ(page->bLeavePage, 0) << "the connection waits for the third update";
    DispatchPageNetUpdate(page, &world_.game);
  }
  EXPECT_EQ(page->bLeavePage, 1);
  EXPECT_EQ(page->NextPageId, MULTIPLAYER_PAGE_ID);
  EXPECT_EQ(world_.game.GameMode, kCareerMode) << "a stale network game mode would make the next flight a network game";
  // A cancelled connection leaves neither a session object nor a receiving thread behind.
  EXPECT_EQ(world_.game.Session.pDirectPlay, nullptr);
  EXPECT_EQ(world_.game.ReceiveThread.hThread, nullptr);
  platform::ResetEventSource();
}

// Player information as the session process posts it: the sender as a
// float; the local drop record with sender 0.
class NetworkPageTest : public MultiplayerPagesTest {
 protected:
  // Builds a record, writes it to its 60 wire bytes and gives those to the list, so the list's own
  // reading is tested too. A negative sender, the default, means the same id as from; 0 makes the
  // record a local one, as for a drop. The time is passed in, so tests can let players fall silent
  // without waiting.
  void Apply(CMultiplayerMenu& list, int32_t from, int32_t offset, const char* name, float t, int32_t ready = 0,
             int32_t sender = -1) {
    NetPlayerInfo info;
    info.Header.From = from;
    info.SlotOffset = offset;
    info.bReady = ready;
    // Pads the rest of the field with zeros. The names used here are shorter than the field, so
    // they stay terminated.
    std::strncpy(info.Name.data(), name, info.Name.size());
    uint8_t block[60];
    info.Write(block);
    list.ApplyPlayerInfo(block, 60, sender < 0 ? from : sender, &world_.game, t);
  }
};

TEST_F(NetworkPageTest, RowsTakeOnlyTheirOwnPlayerAndDropRecordsEmptyThemWholly) {
  world_.game.ClockSourceId() = kHost;
  CMultiplayerMenu list;
  // The host holds row 0 and the peer row 2, so the peer's claim on 0 and the third player's claim
  // on 2 must both be refused. The drop offset sent under a player's own id must not empty any row
  // either.
  Apply(list, kHost, 0, "host", 0.0f);
  Apply(list, kPeer, 0, "peer at zero", 0.0f);
  Apply(list, kPeer, 2, "peer", 0.0f, 1);
  Apply(list, kOther, 2, "thief", 0.0f);
  Apply(list, kOther, 3, "other", 0.0f, 1);
  Apply(list, kOther, -99, "", 0.0f) /* a forged drop record from the wire */;
  EXPECT_STREQ(list.Names[0], "host");
  EXPECT_STREQ(list.Names[2], "peer");
  EXPECT_STREQ(list.Names[3], "other");
  EXPECT_STREQ(world_.game.PlayerNameAt(2), "peer");
  // The same player with a new offset: row 5 takes it, and row 2 loses both its name and its ready
  // flag, or the player would be counted twice.
  Apply(list, kPeer, 5, "peer", 1.0f, 1);
  EXPECT_STREQ(list.Names[2], "") << "a player moving lets its old row go";
  EXPECT_EQ(list.bReady[2], 0);
  EXPECT_EQ(list.PlayerId[5], kPeer);

  // The same kind of record with sender 0 does count. Row 3 loses its id, name and ready flag, and
  // its position moves far off the map.
  Apply(list, kOther, kDroppedPlayerSlotOffset, "", 1.0f, 0, 0);
  EXPECT_EQ(list.PlayerId[3], 0);
  EXPECT_EQ(list.bReady[3], 0) << "the departed player no longer counts as ready";
  EXPECT_STREQ(world_.game.PlayerNameAt(3), "");
  EXPECT_EQ(world_.game.NetSlots.Position[3][0], -1000000.0f);
  Apply(list, kOther, 7, "back", 2.0f);
  EXPECT_STREQ(list.Names[7], "back") << "a free row takes a player again";
}

// A peer's kill count as its row takes it: a count below zero (a crash
// taken off a player with none) is shown as none.
TEST_F(NetworkPageTest, APeersKillsBoxNeverShowsACountBelowZero) {
  world_.game.ClockSourceId() = kHost;
  // INT32_MIN is the extreme case: it too must come out as 0, so negating or subtracting on the
  // way would not do.
  for (const auto& [sent, shown] : {std::pair{3, 3}, std::pair{0, 0}, std::pair{-1, 0}, std::pair{INT32_MIN, 0}}) {
    // A new list for each pair, so a count left by the pair before cannot pass for this one's. The
    // record is built here because Apply has no argument for kills.
    CMultiplayerMenu list;
    NetPlayerInfo info;
    info.Header.From = kPeer;
    info.SlotOffset = 2;
    info.Kills = sent;
    uint8_t block[60];
    info.Write(block);
    list.ApplyPlayerInfo(block, 60, kPeer, &world_.game, 0.0f);
    EXPECT_EQ(list.Kills[2], shown) << sent;
  }
}

// The page's own announcement flies no aircraft: the position it carries,
// taken into the peer's row, is the one of no aircraft, never the map's
// origin (where a joiner of a new game would start beside it).
TEST_F(NetworkPageTest, ThePagesAnnouncementCarriesNoAircraftPosition) {
  world_.game.ClockSourceId() = kHost;
  // The block belongs to the caller and goes back through FreeNetBuffer at the end.
  uint8_t* block = CMultiplayerMenu::MakePlayerInfo(&world_.game);
  ASSERT_NE(block, nullptr);
  auto info = NetPlayerInfo::Read(block, 60);
  ASSERT_TRUE(info.has_value());
  // Compared exactly, which is sound because floats hold these whole numbers without rounding.
  EXPECT_EQ(info->Position, (std::array<float, 3>{-1000000.0f, -1000000.0f, -20000.0f}));
  CMultiplayerMenu list;
  // The page's own record is turned into a peer's by changing sender and offset and writing it
  // back into the same block; the position goes along as it was made.
  info->Header.From = kPeer;
  info->SlotOffset = 1;
  info->Write(block);
  list.ApplyPlayerInfo(block, 60, kPeer, &world_.game, 0.0f);
  EXPECT_EQ(world_.game.NetSlots.Position[1][0], -1000000.0f);
  FreeNetBuffer(block);
}

TEST_F(NetworkPageTest, APlayerSilentForFifteenSecondsLosesItsNameButNotItsReadyFlag) {
  world_.game.ClockSourceId() = kHost;
  CMultiplayerMenu list;
  Apply(list, kPeer, 2, "quiet", 0.0f, 1);
  // A record from another player is what makes the list look for silent ones. At 15.0 the peer has
  // been silent for exactly 15 and stays; at 15.5 it is over the limit and its name goes.
  Apply(list, kHost, 0, "host", 15.0f);
  EXPECT_STREQ(list.Names[2], "quiet");
  Apply(list, kHost, 0, "host", 15.5f);
  EXPECT_STREQ(list.Names[2], "");
  // Unlike a drop, silence clears the name alone. The host, heard at 15.5, keeps its row.
  EXPECT_EQ(list.bReady[2], 1);
  EXPECT_STREQ(list.Names[0], "host");
}

TEST_F(NetworkPageTest, TheLampFrameOfEachAircraft) {
  // Types 0, 3, 6 and 7 have a frame of their own. Any other gives 0, shown here by 1, by the
  // negative -1 and by the large 30.
  const std::pair<int32_t, int32_t> cases[] = {{0, 2}, {3, 1}, {6, 4}, {7, 3}, {1, 0}, {-1, 0}, {30, 0}};
  for (auto [type, frame] : cases) EXPECT_EQ(NetPlayerLamp(type), frame) << type;
}

TEST_F(NetworkPageTest, TheUpdateShowsEveryOtherPlayerAndConfirmFliesReady) {
  std::strcpy(world_.game.OwnName(), "me");
  // The own row is 1, between the host at 0 and the peer at 4, so the boxes cannot simply follow
  // the row numbers.
  world_.game.OwnSlotOffset() = 1;
  world_.game.ClockSourceId() = kHost;
  CMenuPage* page = Enter(NETWORK_PAGE_ID);
  EXPECT_EQ(world_.game.GameMode, kNetworkMode);
  auto* list = dynamic_cast<CMultiplayerMenu*>(page->pAttached);
  ASSERT_NE(list, nullptr);
  Apply(*list, kHost, 0, "host", 0.0f, 1);
  world_.game.bIsProgrammer = 0;
  Apply(*list, kPeer, 4, "peer", 0.0f);
  // The update copies the rows into the boxes. Box 1 is the player's own, and the others fill up
  // without gaps: row 0 goes to box 2, row 4 to box 3, and box 4 stays hidden.
  DispatchPageNetUpdate(page, &world_.game);
  EXPECT_EQ(page->bVisible[CMenuPage::FindItem(page, "plane win2")], 1);
  EXPECT_EQ(CMenuPage::GetItemState(page, "lamp box2"), 1) << "the host is ready";
  EXPECT_EQ(page->bVisible[CMenuPage::FindItem(page, "player name3")], 1);
  EXPECT_EQ(CMenuPage::GetItemState(page, "lamp box3"), 0);
  EXPECT_EQ(page->bVisible[CMenuPage::FindItem(page, "player name4")], 0);

  Click(page, "confirm");
  EXPECT_EQ(page->bConfirmAnim, 1);
  EXPECT_EQ(world_.game.bOwnReady(), 1);
  // The host and this player; the peer's record said it was not ready.
  EXPECT_EQ(world_.game.NumReady(), 2);
  EXPECT_EQ(page->pAttached, nullptr) << "the list goes with the flight";
}

TEST_F(NetworkPageTest, ANewHostMovedToSlotZeroShowsItselfOnceAndKeepsItsKills) {
  std::strcpy(world_.game.OwnName(), "me");
  // This player starts in row 2 with three kills, both of which the move to row 0 puts at risk.
  world_.game.OwnSlotOffset() = 2;
  world_.game.OwnKills() = 3;
  world_.game.ClockSourceId() = kHost;
  CMenuPage* page = Enter(NETWORK_PAGE_ID);
  auto* list = dynamic_cast<CMultiplayerMenu*>(page->pAttached);
  ASSERT_NE(list, nullptr);
  world_.game.Session.bHost = 1;  // the old host has gone; the session made this machine host
  DispatchPageNetUpdate(page, &world_.game);
  Apply(*list, kPeer, 4, "peer", 0.0f);
  // The move itself, made by hand between two updates: the own row becomes 0 and the clock source
  // is no longer another player's id. The next update must follow it.
  world_.game.OwnSlotOffset() = 0;
  world_.game.ClockSourceId() = 0;
  DispatchPageNetUpdate(page, &world_.game);
  // The own name moves with the row. A name left in row 2 would look like another player and get a
  // box, so the peer must be in box 2 and box 3 must be hidden.
  EXPECT_STREQ(list->Names[0], "me");
  EXPECT_STREQ(list->Names[2], "") << "the old slot's row";
  EXPECT_EQ(page->bVisible[CMenuPage::FindItem(page, "player name2")], 1) << "the peer";
  EXPECT_EQ(page->bVisible[CMenuPage::FindItem(page, "player name3")], 0) << "no second box of its own";

  Click(page, "confirm");
  // Confirm must not start the count again: the kills from before the change of host still stand.
  EXPECT_EQ(world_.game.OwnKills(), 3);
  EXPECT_EQ(world_.game.bOwnReady(), 1);
}

// "<" and ">" step the own aircraft through the four a network game flies;
// box 1 shows it and the flight takes it; confirm lights the own lamp.
TEST_F(NetworkPageTest, TheArrowsStepTheOwnAircraftAndConfirmLightsTheOwnLamp) {
  world_.game.OwnPlaneType() = 0;
  CMenuPage* page = Enter(NETWORK_PAGE_ID);
  // Picture 2 belongs to type 0, the same pairing as in the lamp frame test.
  EXPECT_EQ(CMenuPage::GetItemState(page, "plane win1"), 2) << "the F-86";
  EXPECT_EQ(CMenuPage::GetItemState(page, "lamp box1"), 0);
  const struct {
    const char* arrow;
    int32_t type;
    int32_t picture;
  } steps[] = {{"next box", 7, 3}, {"next box", 6, 4}, {"next box", 3, 1}, {"next box", 0, 2}, {"prev box", 3, 1}};
  // Each step goes on from the type the last one left. Next runs 0, 7, 6, 3 and back to 0, so the
  // ring closes, and prev from 0 goes the other way to 3.
  for (const auto& step : steps) {
    Click(page, step.arrow);
    EXPECT_EQ(world_.game.OwnPlaneType(), step.type) << step.arrow;
    EXPECT_EQ(CMenuPage::GetItemState(page, "plane win1"), step.picture) << step.arrow;
  }
  Click(page, "confirm");
  EXPECT_EQ(CMenuPage::GetItemState(page, "lamp box1"), 1);
  EXPECT_EQ(world_.game.OwnPlaneType(), 3) << "the F-80 flies";
  // The ring would give 0 here, so a type that is still 3 shows that the arrow was ignored.
  Click(page, "next box");
  EXPECT_EQ(world_.game.OwnPlaneType(), 3) << "no change once ready";
}

TEST_F(NetworkPageTest, SetupOpensTheSetUpPageAndKeepsThePlayerInTheGame) {
  std::strcpy(world_.game.OwnName(), "me");
  CMenuPage* page = Enter(NETWORK_PAGE_ID);
  Click(page, "setup");
  EXPECT_EQ(page->NextPageId, SETUP_MENU_PAGE_ID);
  EXPECT_EQ(page->bLeavePage, 1);
  // The list stays attached, because the player is still in the game while on the other page;
  // leaving by "main" drops it.
  EXPECT_NE(page->pAttached, nullptr);
  EXPECT_STREQ(world_.game.OwnName(), "me");
  EXPECT_EQ(world_.game.GameMode, kNetworkMode);
}

TEST_F(NetworkPageTest, MainLeavesTheGameNamelessInModeZero) {
  std::strcpy(world_.game.OwnName(), "me");
  CMenuPage* page = Enter(NETWORK_PAGE_ID);
  // The opposite of "setup": the name, the network mode and the attached list all go, so the next
  // visit has to ask for a name again.
  Click(page, "main");
  EXPECT_EQ(page->NextPageId, DEMO_MAIN_MENU_PAGE_ID);
  EXPECT_EQ(world_.game.GameMode, kCareerMode);
  EXPECT_STREQ(world_.game.OwnName(), "");
  EXPECT_EQ(page->pAttached, nullptr);
}

}  // namespace
