// The lobby pages of a two-player game, the host page (36) and the join page
// (4), through the page engine on their stand-in art: the set-up rules, the
// flights, the aircraft lists, the chat window, the ready lock, the start
// of both machines, the other player's messages and his leaving.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/net_buffer.h"
#include "core/net_message.h"
#include "core/page_ids.h"
#include "core/tamrel_file.h"
#include "menus/menu_page.h"
#include "menus/page_art.h"
#include "menus/page_dispatch.h"
#include "net/lobby/aircraft_pictures.h"
#include "net/lobby/lobby_attachment.h"
#include "net/lobby/lobby_layouts.h"
#include "net/lobby/lobby_page.h"
#include "net/lobby/modem_host_page.h"
#include "net/lobby/modem_join_page.h"
#include "net/receive/system_messages.h"
#include "net/session/session_provider.h"
#include "net/session/session_types.h"
#include "platform/surface/display_device.h"
#include "tests/menus/menu_fixture.h"
#include "tests/net/session_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/id_printing.h"
#include "tools/writers/menu_art.h"

namespace {

using kelvo_test::kHostId;
using kelvo_test::kPeerId;
using kelvo_test::Packed;

// SetUp writes the art of these four pages. The tests enter the host and join pages alone; the two
// list pages appear just as the NextPageId that the list button sets.
constexpr PageId kPages[] = {MODEM_HOST_PAGE_ID, MODEM_JOIN_PAGE_ID, PERSONAL_AC_LIST_PAGE_ID, ALL_AC_LIST_PAGE_ID};
// The length of a packed settings message. WireOf copies this many bytes out of the buffer Pack
// returns, and the Unpack calls are given it as the length, so it has to change together with the
// packed layout.
constexpr int32_t kSettingsSize = 136;

// Runs the lobby pages against a recording transport. Input goes through the page dispatchers, and
// a test then reads the outcome from three places: the settings attached to the page, the state of
// its items, and the messages the transport recorded.
class LobbyPagesTest : public kelvo_test::MenuEngineTest {
 protected:
  // The order matters: the art is written before the archive is opened, and the archive is
  // registered before a page loads. The two Reset calls clear what the lobby pages keep outside
  // the page, so a test does not begin on the sub-page the one before it ended on. Each test
  // starts as the host unless it calls Join().
  void SetUp() override {
    MenuEngineTest::SetUp();
    std::string error;
    ASSERT_TRUE(writers::WriteMenuData(".", kPages, error)) << error;
    ASSERT_EQ(archive_.Open("KelvoData/RelArtWork.tmr", 1), 1);
    SetMenuArtArchive(&archive_);
    dd_setpgtarget(&device_, nullptr);
    world_.game.pPostOffice = &world_.postOffice;
    ResetModemHostState();
    ResetModemJoinState();
    Host();
  }
  // The menu code holds a plain pointer to archive_, a member that dies with the fixture, so the
  // pointer is taken back first.
  void TearDown() override {
    SetMenuArtArchive(nullptr);
    MenuEngineTest::TearDown();
  }

  // This machine hosts (or joined) a session with the transport.
  void Host() { world_.game.Session = {&transport_, nullptr, kHostId, 1}; }
  // Uses the same transport as Host(), so what either side sends lands in one record. The player
  // id and the host flag are what tell the two roles apart.
  void Join() { world_.game.Session = {&transport_, nullptr, kPeerId, 0}; }

  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be used
  // in a function that returns a pointer.
  CMenuPage* Enter(PageId pageId) {
    CMenuPage* page = FindPage(pageId);
    EXPECT_TRUE(dd_loadpage(page));
    DispatchPageEnter(page, &world_.game);
    return page;
  }
  // Clicks the middle of the named spot's rectangle and leaves it to the page to work out what was
  // hit. A name with two parts, such as "enemy fuel/ur ac 2 box", is one spot with a different
  // task on each sub-page, so the effect depends on which sub-page is showing.
  void Click(CMenuPage* page, const char* name) {
    for (const FrontEndSpot& spot : LobbyLayout(page->PageId).Spots) {
      if (std::strcmp(spot.Name, name) != 0) continue;
      DispatchPageClick(page, Packed((spot.Rect.left + spot.Rect.right) / 2, (spot.Rect.top + spot.Rect.bottom) / 2),
                        &world_.game);
      return;
    }
    // Without this a misspelt name would click nothing, and a check that a click changes nothing
    // would pass for the wrong reason.
    ADD_FAILURE() << "no spot " << name;
  }
  void Type(CMenuPage* page, const std::string& text) {
    for (char c : text) DispatchPageChar(page, c, &world_.game);
  }
  // The host page on its flights.
  CMenuPage* HostFlights() {
    // Expects the page to open on the set-up, as it does after ResetModemHostState(). "page sw
    // box" leads from there to the flights, and "page 2 sw box" leads back.
    CMenuPage* page = Enter(MODEM_HOST_PAGE_ID);
    Click(page, "page sw box");
    return page;
  }
  CMultiplayerSettings& Settings(CMenuPage* page) { return LobbySettingsOf(page)->Settings; }
  // Item frames count from 0 while most settings count from 1, so a CombatArea of 3 reads as frame
  // 2 here. The on/off toggles are 0 and 1 in both.
  static int32_t Frame(const CMenuPage* page, const char* item) { return CMenuPage::GetItemState(page, item); }
  static int32_t Visible(const CMenuPage* page, const char* item) {
    return page->bVisible[CMenuPage::FindItem(page, item)];
  }
  // Counts the sound cues posted so far; a test compares two readings to see whether an action
  // made a click.
  size_t Clicks() { return Posted(SOUND_CUE_MESSAGE_CLASS).size(); }
  // A running total for both roles, so tests note it before an action and check the difference.
  size_t SettingsSent() const { return transport_.Count(NETMSG_GAMESETTINGS); }

  kelvo_test::TempFolder folder_;
  TamrelFile archive_;
  platform::DisplayDevice device_;
  kelvo_test::RecordingSession transport_;
};

// A settings message of the other side as it arrives.
std::vector<uint8_t> WireOf(const CMultiplayerSettings& s) {
  // Pack hands over a buffer that the caller must give back with FreeNetBuffer, so the bytes are
  // copied out first.
  uint8_t* packed = s.Pack();
  std::vector<uint8_t> bytes(packed, packed + kSettingsSize);
  FreeNetBuffer(packed);
  bytes[0] = uint8_t(NetKindId(NETMSG_GAMESETTINGS));
  return bytes;
}

TEST_F(LobbyPagesTest, EnteringSendsOnlyTheLeftBattleNoticeAndShowsTheSetUp) {
  // Has to be set before Enter, because the page fills its settings from this block as it is
  // entered. Slot 31 holds the combat area: 3 here becomes CombatArea 3 and picture frame 2.
  world_.game.LobbySettings[31] = 3;  // the last modem game was over the ocean
  CMenuPage* page = Enter(MODEM_HOST_PAGE_ID);
  ASSERT_EQ(transport_.sent.size(), 1u);
  EXPECT_EQ(transport_.sent[0].Kind(), NETMSG_LEFTBATTLE);
  EXPECT_EQ(transport_.sent[0].bytes.size(), 12u);
  ASSERT_NE(LobbySettingsOf(page), nullptr);
  EXPECT_EQ(Settings(page).CombatArea, 3) << "the settings start from the game's block";
  EXPECT_EQ(Frame(page, "combat area pics"), 2);
  EXPECT_EQ(Visible(page, "host 1"), 1);
  EXPECT_EQ(Visible(page, "cloud elv"), 1);
  EXPECT_EQ(Visible(page, "comm win3"), 1);
  EXPECT_EQ(Visible(page, "main"), 1);
  EXPECT_EQ(Visible(page, "YourACPics"), 0);
  EXPECT_EQ(Visible(page, "comm blank1"), 0);

  Click(page, "page sw box");
  EXPECT_EQ(Visible(page, "host 1"), 0);
  EXPECT_EQ(Visible(page, "YourACPics"), 1);
  EXPECT_EQ(Visible(page, "Im ready sw"), 1);
  EXPECT_EQ(Visible(page, "cloud elv"), 0);
  // The planes both sides start with. Type codes are not frame numbers, so TypeToPicture
  // translates them; the F-51, for one, is picture 9.
  EXPECT_EQ(Frame(page, "YourACPics"), TypeToPicture(kF51TypeCode));
  EXPECT_EQ(Frame(page, "EnemyACPics"), TypeToPicture(kYak9TypeCode));
  EXPECT_EQ(SettingsSent(), 0u) << "a sub-page switch changes nothing";
}

TEST_F(LobbyPagesTest, TheHostsSetUpSpotsSetTheirFieldsAndTheSkyFollowsTheCloudAndTimeRule) {
  // The values expected after the clicks. Times are 1 day, 2 dusk, 3 dawn and 4 night; clouds are
  // 1 for clear and higher for a deck. The sky is 5 at dawn or dusk, 10 at night, and clouds - 1
  // for a deck by day. In "a deck at dusk brings the day" the first click sets time 2; the second
  // sets clouds 5 and puts the time back to 1, which gives sky 4.
  struct Case {
    const char* what;
    std::vector<const char*> clicks;
    int32_t time, clouds, sky;
  };
  const Case cases[] = {
      {"dawn", {"t-o-day dawn box"}, 3, 1, 5},
      {"night", {"t-o-day nite box"}, 4, 1, 10},
      {"a deck by day", {"cloud 6k but box"}, 1, 4, 3},
      {"night clears the deck", {"cloud 3k but box", "t-o-day nite box"}, 4, 1, 10},
      {"a deck at dusk brings the day", {"t-o-day dusk box", "cloud 10k but box"}, 1, 5, 4},
      {"clear at dusk keeps dusk", {"t-o-day dusk box", "cloud clear but box"}, 2, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetModemHostState();
    CMenuPage* page = Enter(MODEM_HOST_PAGE_ID);
    // The count runs on from case to case, so each case measures from its own start, after the
    // page has been entered.
    const size_t sent = SettingsSent();
    for (const char* spot : c.clicks) Click(page, spot);
    EXPECT_EQ(Settings(page).TimeOfDay, c.time);
    EXPECT_EQ(Settings(page).Clouds, c.clouds);
    EXPECT_EQ(Frame(page, "tod sw"), c.time - 1);
    EXPECT_EQ(Frame(page, "cloud elv"), c.clouds - 1);
    EXPECT_EQ(page->PosIndex[CMenuPage::FindItem(page, "cloud elv")], c.clouds - 1);
    EXPECT_EQ(Frame(page, "vis pics"), c.sky);
    // One message per click, even where a click changes two fields, as night does when it also
    // clears the deck.
    EXPECT_EQ(SettingsSent() - sent, c.clicks.size()) << "every change goes to the joiner";
    // The settings hang on the page object, which outlives the case. Taking them off keeps this
    // case's time and clouds from being there when the next case enters the page.
    delete page->pAttached;
    page->pAttached = nullptr;
  }

  CMenuPage* page = Enter(MODEM_HOST_PAGE_ID);
  // On the set-up sub-page a spot with two names does the first of them: "enemy fuel/ur ac 2 box"
  // flips the joiner's fuel limit and "sep 10nm/form 3 box" sets the separation. In the limit
  // arrays index 1 is fuel, 2 is ammunition and 3 is damage.
  for (const char* spot : {"your ammo box", "comp damage box", "enemy fuel/ur ac 2 box", "comp skill pos3 box",
                           "sep 10nm/form 3 box", "combat area coast box", "start alt 40k box"}) {
    Click(page, spot);
  }
  // A reference to the live settings, so the check after the second ammunition click below sees
  // the new value without fetching them again.
  const CMultiplayerSettings& s = Settings(page);
  EXPECT_EQ(s.bHostUnlimited[2], 1);
  EXPECT_EQ(s.bComputerUnlimited[3], 1);
  EXPECT_EQ(s.bJoinerUnlimited[1], 1);
  EXPECT_EQ(s.ComputerSkill, 3);
  EXPECT_EQ(s.StartSeparation, 3);
  EXPECT_EQ(s.CombatArea, 2);
  EXPECT_EQ(s.HostStartAltitude, 4);
  EXPECT_EQ(s.HostFormPos, 1) << "the separation spots are not the formation on sub-page 1";
  EXPECT_EQ(Frame(page, "ur_ammo_tog"), 1);
  EXPECT_EQ(Frame(page, "combat area pics"), 1);
  Click(page, "your ammo box");
  EXPECT_EQ(s.bHostUnlimited[2], 0) << "a toggle flips back";
  EXPECT_EQ(Frame(page, "ur_ammo_tog"), 0);
}

TEST_F(LobbyPagesTest, TheHostsFlightKeepsItsPlacesAndPicturesInBounds) {
  CMenuPage* page = HostFlights();
  CMultiplayerSettings& s = Settings(page);
  // The flight has to grow first: with three planes, places 2 and 3 can be taken and place 4 is
  // still refused.
  Click(page, "your ac 3 knob box");
  EXPECT_EQ(s.NumHostPlanes, 3);
  Click(page, "sep 1nm/form 2 box");
  EXPECT_EQ(s.HostFormPos, 2) << "the formation buttons lie in the order 2, 1, 3, 4";
  Click(page, "sep 20nm/form 4 box");
  EXPECT_EQ(s.HostFormPos, 2) << "a place beyond the flight does nothing";
  Click(page, "sep 10nm/form 3 box");
  EXPECT_EQ(s.HostFormPos, 3);
  EXPECT_EQ(Frame(page, "your form pics"), 2);
  // The host sits in place 3 when the flight shrinks to two. He goes to place 1 and not to the
  // nearest place left, 2.
  Click(page, "your ac 2 knob box");
  EXPECT_EQ(s.NumHostPlanes, 2);
  EXPECT_EQ(s.HostFormPos, 1) << "a smaller flight puts the host in place 1";
  EXPECT_EQ(Frame(page, "form pos buttons"), 0);
  EXPECT_EQ(s.StartSeparation, 1) << "the formation spots are not the separation on sub-page 2";

  // Place 3 may be viewed although the flight has two planes; it then shows picture 25, the empty
  // place of the own flight. The other side's empty place is picture 26.
  Click(page, "enemy ammo/ur ac 3 box");
  EXPECT_EQ(Frame(page, "view your ac buttons"), 2);
  EXPECT_EQ(Frame(page, "YourACPics"), 25) << "a place beyond the own flight is empty";
  EXPECT_EQ(s.bJoinerUnlimited[2], 0) << "the limit toggle is sub-page 1's";
  Click(page, "view enemy ac 2 box");
  EXPECT_EQ(Frame(page, "EnemyACPics"), 26) << "beyond the joiner's flight of one";
  Click(page, "view enemy ac 1 box");
  EXPECT_EQ(Frame(page, "EnemyACPics"), TypeToPicture(kYak9TypeCode));

  // The viewed own place is still 3 in a flight of two, so the list button has no plane to choose
  // for and must neither leave the page nor send.
  const size_t before = SettingsSent();
  Click(page, "list ac box");
  EXPECT_EQ(page->bLeavePage, 0) << "no list for a place beyond the flight";
  EXPECT_EQ(SettingsSent(), before) << "viewing changes nothing";
}

TEST_F(LobbyPagesTest, PrevAndNextWrapThroughThePersonalOrAllAircraft) {
  // Place 1 steps through the five personal aircraft, whose pictures are not consecutive: from the
  // F-51 at 9, one step back gives 19 and one forward gives 11. The other places step through the
  // pictures one by one, so next from 9 gives 10.
  struct Case {
    const char* what;
    const char* view;
    std::vector<const char*> clicks;
    int32_t picture;
  };
  const Case cases[] = {
      {"place 1 back from the F-51 to the MiG-15", "view your ac 1 box", {"prev ac box"}, 19},
      {"place 1 forward to the F-80", "view your ac 1 box", {"next ac box"}, 11},
      {"place 1 round all five", "view your ac 1 box",
       {"next ac box", "next ac box", "next ac box", "next ac box", "next ac box"}, 9},
      {"place 2 forward from the F-51's picture", "enemy fuel/ur ac 2 box", {"next ac box"}, 10},
      {"place 2 from picture 24 to 0", "enemy fuel/ur ac 2 box", {"prev ac box", "prev ac box"}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetModemHostState();
    CMenuPage* page = HostFlights();
    Click(page, "your ac 4 knob box");
    Click(page, c.view);
    for (const char* spot : c.clicks) Click(page, spot);
    // The view buttons' frame counts from 0, so it serves directly as the index into
    // HostPlaneType.
    const int32_t place = Frame(page, "view your ac buttons");
    EXPECT_EQ(Frame(page, "YourACPics"), c.picture);
    EXPECT_EQ(Settings(page).HostPlaneType[place], PictureToType(c.picture));
    delete page->pAttached;
    page->pAttached = nullptr;
  }
  CMenuPage* page = HostFlights();
  Click(page, "your ac 4 knob box");
  Click(page, "enemy fuel/ur ac 2 box");
  // Written straight into the settings to save fifteen clicks from picture 9. The next step starts
  // from the stored type, and it has to wrap after 24 because pictures 25 and 26 mean an empty
  // place.
  Settings(page).HostPlaneType[1] = PictureToType(24);
  Click(page, "next ac box");
  EXPECT_EQ(Frame(page, "YourACPics"), 0) << "from picture 24 on to 0";
}

TEST_F(LobbyPagesTest, AListPageAnswerIsTakenOnTheNextEntry) {
  CMenuPage* page = HostFlights();
  Click(page, "list ac box");
  EXPECT_EQ(page->NextPageId, PERSONAL_AC_LIST_PAGE_ID);
  EXPECT_EQ(page->LeaveDelay, 500);
  // No page change is run here, so the leave flag is cleared by hand. The pushed request then
  // plays the list page's answer, and entering the host page again picks it up.
  page->bLeavePage = 0;
  CMenuPage::PushRequest(1, "PLIST", 2, 0);
  page = Enter(MODEM_HOST_PAGE_ID);
  EXPECT_EQ(Settings(page).HostPlaneType[0], kF86TypeCode) << "row 2 of the personal list: the F-86";
  EXPECT_EQ(Frame(page, "YourACPics"), 14);
  EXPECT_EQ(CMenuPage::FindRequest(1), -1);

  // With three planes, place 3 is a real one. The list button chooses its page by the viewed
  // place: the personal list for place 1, the list of all aircraft for this one.
  Click(page, "your ac 3 knob box");
  Click(page, "enemy ammo/ur ac 3 box");
  Click(page, "list ac box");
  EXPECT_EQ(page->NextPageId, ALL_AC_LIST_PAGE_ID);
  page->bLeavePage = 0;
  CMenuPage::PushRequest(1, "b29", 11, 0);
  page = Enter(MODEM_HOST_PAGE_ID);
  EXPECT_EQ(Settings(page).HostPlaneType[2], kB29TypeCode);

  struct Case {
    const char* name;
    int32_t row;
    const char* report;
    int32_t own;
  };
  // Place 3 is still the viewed one. An answer from the personal list fits place 1 alone, so it is
  // reported and the own plane is left as it was; row 30 is reported too, and the viewed place
  // falls back to the F-51.
  const Case wrong[] = {
      {"PLIST", 1, "MO_HOST: NewPage logic: thought we were on button one return from Plist", 0},
      {"nowhere", 30, "MO_HOST: a/c selected  30 not in list", 1},
  };
  for (const Case& c : wrong) {
    SCOPED_TRACE(c.name);
    CMenuPage::PushRequest(1, c.name, c.row, 0);
    // Capture begins just before the entry that writes the report and must be ended by
    // GetCapturedStderr in the same round, since gtest allows one stderr capture at a time.
    testing::internal::CaptureStderr();
    page = Enter(MODEM_HOST_PAGE_ID);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(c.report), std::string::npos);
    EXPECT_EQ(CMenuPage::FindRequest(1), -1) << "the request is taken all the same";
  }
  EXPECT_EQ(Settings(page).HostPlaneType[2], kF51TypeCode) << "a row outside the list takes the F-51";
  EXPECT_EQ(Settings(page).HostPlaneType[0], kF86TypeCode) << "the own plane stays";
}

TEST_F(LobbyPagesTest, TheChatInputKeepsItsLimitsAndPushesLinesUp) {
  CMenuPage* page = Enter(MODEM_HOST_PAGE_ID);
  Type(page, "x");
  EXPECT_EQ(SettingsSent(), 0u) << "no typing before the chat box is opened";
  Click(page, "comm win box");
  // Enter and backspace on an empty input must leave it empty, so that exactly 43 characters fit
  // afterwards.
  Type(page, "\r\b\b\b");
  Type(page, std::string(43, 'a'));
  size_t clicks = Clicks();
  Type(page, "b");
  EXPECT_EQ(Clicks() - clicks, 1u) << "the 44th character is refused with a click";
  clicks = Clicks();
  Type(page, "  ");
  EXPECT_EQ(Clicks(), clicks) << "spaces beyond are dropped silently";
  EXPECT_EQ(SettingsSent(), 0u) << "Enter on an empty input does nothing";
  Type(page, "\r");
  EXPECT_EQ(std::string(Settings(page).NewerLine), std::string(43, 'a'));
  EXPECT_STREQ(Settings(page).OlderLine, "");
  EXPECT_EQ(SettingsSent(), 1u);
  Click(page, "comm win box");
  Type(page, "hello\r");
  EXPECT_STREQ(Settings(page).NewerLine, "hello");
  EXPECT_EQ(std::string(Settings(page).OlderLine), std::string(43, 'a'));
  // Looks at the message as sent, not just at the page's own settings: the newer chat line starts
  // at byte 70 of the packed form.
  const std::vector<uint8_t>& last = transport_.Last(NETMSG_GAMESETTINGS)->bytes;
  EXPECT_STREQ(reinterpret_cast<const char*>(last.data() + 70), "hello");
}

TEST_F(LobbyPagesTest, OnceReadyOnlyMainTheSubPagesAndTheChatAnswer) {
  CMenuPage* page = HostFlights();
  Click(page, "Im ready sw");
  CMultiplayerSettings& s = Settings(page);
  EXPECT_EQ(s.bHostReady, 1);
  EXPECT_EQ(Frame(page, "your fly lite"), 1);
  const int32_t ready = CMenuPage::FindItem(page, "Im ready sw");
  // The ready switch plays up to frame 6 and, with the rewind off, stays there.
  EXPECT_EQ(page->LastFrame[ready], 6);
  EXPECT_EQ(page->bRewindAtEnd[ready], 0) << "the switch stays down";
  EXPECT_EQ(page->NextPageId, MODEM_HOST_PAGE_ID) << "no start without the joiner";
  const size_t sent = SettingsSent();
  // Tries a locked spot on each sub-page. The switch between them is needed because the time of
  // day can be clicked on the set-up alone; without it that refusal would prove nothing.
  Click(page, "your ac 4 knob box");
  Click(page, "page 2 sw box");
  Click(page, "t-o-day nite box");
  EXPECT_EQ(s.NumHostPlanes, 1);
  EXPECT_EQ(s.TimeOfDay, 1);
  EXPECT_EQ(SettingsSent(), sent);
  EXPECT_EQ(Visible(page, "host 1"), 1) << "the sub-pages still switch";
  Click(page, "comm win box");
  Type(page, "ok\r");
  EXPECT_STREQ(s.NewerLine, "ok");
}

// Two machines' lobby pages: the host page here and the join page with its
// own settings, their messages carried by hand.
class LobbyPairTest : public LobbyPagesTest {
 protected:
  // Both pages share one game object, so the session must be set to the right side before a page
  // is entered or clicked. The host page comes last, which leaves the game in the host's role, and
  // the record is cleared so that tests count from zero.
  void SetUp() override {
    LobbyPagesTest::SetUp();
    Join();
    joinPage_ = Enter(MODEM_JOIN_PAGE_ID);
    Click(joinPage_, "page sw box");
    Host();
    hostPage_ = HostFlights();
    transport_.sent.clear();
  }
  // The last settings message one side sent reaches the other.
  void HostHearsJoiner(const std::vector<uint8_t>& wire) {
    // The game is switched to the receiving side first, because the update may make that page
    // answer or start. It stays in that role afterwards, so the clicks that follow count as this
    // side's.
    Host();
    LobbySettingsOf(hostPage_)->UnpackJoinerChoices(wire.data(), kSettingsSize, kPeerId);
    DispatchPageNetUpdate(hostPage_, &world_.game);
  }
  void JoinerHearsHost(const std::vector<uint8_t>& wire) {
    Join();
    LobbySettingsOf(joinPage_)->UnpackHostSettings(wire.data(), kSettingsSize, kHostId);
    DispatchPageNetUpdate(joinPage_, &world_.game);
  }
  // Gives the newest settings message from either side, so call it right after the side in
  // question has acted. It needs at least one such message on record. The bytes are copied, so
  // later sends do not change them.
  std::vector<uint8_t> LastSent() { return transport_.Last(NETMSG_GAMESETTINGS)->bytes; }
  // Both signs are needed: the flight as the next page and the confirm animation running.
  bool Starting(CMenuPage* page) { return page->NextPageId == FLY_PAGE_ID && page->bConfirmAnim == 1; }

  CMenuPage* hostPage_ = nullptr;
  CMenuPage* joinPage_ = nullptr;
};

TEST_F(LobbyPairTest, TheSecondReadyStartsItsMachineAndTheOtherOnReceiptOnce) {
  Click(hostPage_, "Im ready sw");
  const std::vector<uint8_t> hostReady = LastSent();
  JoinerHearsHost(hostReady);
  EXPECT_EQ(Frame(joinPage_, "enemy confirm lt"), 1);
  EXPECT_EQ(Frame(joinPage_, "stand by"), 0);
  EXPECT_FALSE(Starting(joinPage_));
  Click(joinPage_, "confirm");
  EXPECT_TRUE(Starting(joinPage_)) << "the joiner's press completes the pair";
  EXPECT_EQ(world_.game.GameMode, kModemMode);
  // Starting copies the page's settings into the game's block, where slot 0 is the number of host
  // planes.
  EXPECT_EQ(world_.game.LobbySettings[0], Settings(joinPage_).NumHostPlanes);
  const std::vector<uint8_t> joinReady = LastSent();

  const size_t sent = SettingsSent();
  HostHearsJoiner(joinReady);
  EXPECT_TRUE(Starting(hostPage_)) << "the host starts on receipt";
  EXPECT_EQ(SettingsSent() - sent, 1u) << "and answers once";
  // The same message a second time. If the host answered each one it received, two machines that
  // are both ready could go on answering each other.
  HostHearsJoiner(joinReady);
  EXPECT_EQ(SettingsSent() - sent, 1u) << "a later message is not echoed";
}

TEST_F(LobbyPairTest, BothPressingReadyInOneFrameStillStartsBoth) {
  Click(hostPage_, "Im ready sw");
  // Both messages are taken before either is delivered, so each side presses ready without knowing
  // of the other's press. Each then has to start on receipt.
  const std::vector<uint8_t> hostReady = LastSent();
  Join();
  Click(joinPage_, "your ac 2 knob box");
  Click(joinPage_, "confirm");
  const std::vector<uint8_t> joinReady = LastSent();
  EXPECT_FALSE(Starting(hostPage_));
  EXPECT_FALSE(Starting(joinPage_));
  HostHearsJoiner(joinReady);
  JoinerHearsHost(hostReady);
  EXPECT_TRUE(Starting(hostPage_));
  EXPECT_TRUE(Starting(joinPage_));
  EXPECT_EQ(Settings(hostPage_).NumJoinerPlanes, 2) << "the change before the ready press arrived with it";
  // A byte comparison that stops before bSpareUnlimited; the fields from there on are left out.
  EXPECT_EQ(std::memcmp(&Settings(hostPage_), &Settings(joinPage_), offsetof(CMultiplayerSettings, bSpareUnlimited)),
            0);
}

TEST_F(LobbyPairTest, SettingsCountOnlyFromTheOtherPlayer) {
  CMultiplayerSettings joiner;
  joiner.NumJoinerPlanes = 3;
  joiner.bJoinerReady = 1;
  const std::vector<uint8_t> wire = WireOf(joiner);
  // The host page must ignore settings from id 0 and from its own id. The last lines of the test
  // send the same bytes from the peer and they are taken, which shows that the sender, not the
  // content, caused the refusal.
  for (int32_t sender : {0, kHostId}) {
    LobbySettingsOf(hostPage_)->UnpackJoinerChoices(wire.data(), kSettingsSize, sender);
    EXPECT_EQ(Settings(hostPage_).NumJoinerPlanes, 1) << sender;
  }
  transport_.hostId = kHostId;
  LobbySettingsOf(joinPage_)->UnpackHostSettings(wire.data(), kSettingsSize, 0x999);
  EXPECT_EQ(Settings(joinPage_).bJoinerReady, 0) << "the join page hears only the session's host";
  LobbySettingsOf(hostPage_)->UnpackJoinerChoices(wire.data(), kSettingsSize, kPeerId);
  EXPECT_EQ(Settings(hostPage_).NumJoinerPlanes, 3);
}

// The other player gone (his line dropped, "301"): the flights page shows
// no flight of his and no ready lamp, and "ready" waits for no one: it is
// refused until another player's settings come; a player who was ready
// before the drop is no longer.
TEST_F(LobbyPairTest, TheOtherPlayersLeavingTakesHisFlightOffThePage) {
  const std::vector<const char*> foe = {"EnemyACPics", "view enemy ac buttons", "enemy num ac lites",
                                        "enemy form pics", "enemy confirm lt"};
  CMultiplayerSettings joiner;
  joiner.bJoinerReady = 1;
  HostHearsJoiner(WireOf(joiner));
  EXPECT_EQ(Frame(hostPage_, "enemy confirm lt"), 1);
  for (const char* item : foe) EXPECT_EQ(Visible(hostPage_, item), 1) << item;
  LobbySettingsOf(hostPage_)->PeerLeft();
  DispatchPageNetUpdate(hostPage_, &world_.game);
  EXPECT_EQ(Settings(hostPage_).bJoinerReady, 0);
  for (const char* item : foe) EXPECT_EQ(Visible(hostPage_, item), 0) << item;
  Click(hostPage_, "Im ready sw");
  EXPECT_EQ(Settings(hostPage_).bHostReady, 0) << "no ready against nobody";
  EXPECT_EQ(Frame(hostPage_, "your fly lite"), 0);
  EXPECT_FALSE(Starting(hostPage_));
  // Switching sub-pages sets the visibility of their items anew, which must not bring the departed
  // player's items back.
  Click(hostPage_, "page 2 sw box");
  Click(hostPage_, "page sw box");
  for (const char* item : foe) EXPECT_EQ(Visible(hostPage_, item), 0) << item << " after the sub-pages switched";

  // The new player is not ready, so the host's press below lights his own lamp and waits instead
  // of starting the flight.
  joiner.bJoinerReady = 0;
  HostHearsJoiner(WireOf(joiner));
  for (const char* item : foe) EXPECT_EQ(Visible(hostPage_, item), 1) << item << " of a new other player";
  Click(hostPage_, "Im ready sw");
  EXPECT_EQ(Frame(hostPage_, "your fly lite"), 1);

  LobbySettingsOf(hostPage_)->PeerLeft();
  DispatchPageNetUpdate(hostPage_, &world_.game);
  EXPECT_EQ(Settings(hostPage_).bHostReady, 0) << "ready before the drop: no longer";
  EXPECT_EQ(Frame(hostPage_, "your fly lite"), 0);
}

// The line dropped during the flight ("301" there): no lobby page was up to
// hear it, and each machine's lobby, opened again after the flight, still
// shows no flight of the other player and refuses "ready" until another
// player's settings come; a lobby opened again without a drop shows his flight.
TEST_F(LobbyPairTest, ALineDroppedInFlightLeavesTheLobbyWithoutTheOtherPlayer) {
  const std::vector<const char*> foe = {"EnemyACPics", "view enemy ac buttons", "enemy num ac lites",
                                        "enemy form pics", "enemy confirm lt"};
  const char* readyItem[] = {"Im ready sw", "confirm"};
  // What each side is told when the line drops: the host, that the peer's player is gone; the
  // joiner, left alone, that he is now the host.
  const std::vector<uint8_t> drop[] = {PlayerSystemMessage(DPSYS_DESTROYPLAYERORGROUP, kPeerId),
                                       PlainSystemMessage(DPSYS_HOST)};
  CMenuPage** pages[] = {&hostPage_, &joinPage_};
  for (int side = 0; side < 2; ++side) {
    CMenuPage*& page = *pages[side];
    const char* who = side == 0 ? "host" : "joiner";
    const PageId pageId = page->PageId;
    // Takes the attachment off before the drop is handled, so the news cannot be kept in the
    // page's settings and has to reach the next entry some other way. A null argument means a
    // flight without a drop.
    const auto flyAndComeBack = [&](const std::vector<uint8_t>* dropInFlight) {
      side == 0 ? Host() : Join();
      delete page->pAttached;  // the menus go away for the flight
      page->pAttached = nullptr;
      if (dropInFlight) HandleSystemMessage(&world_.game, dropInFlight->data(), dropInFlight->size());
      Enter(pageId);
    };
    // The round without a drop comes first, to show that hiding the other player is due to the
    // drop and not to coming back from a flight.
    flyAndComeBack(nullptr);
    for (const char* item : foe) EXPECT_EQ(Visible(page, item), 1) << who << ": " << item << " with no drop";

    flyAndComeBack(&drop[side]);
    for (const char* item : foe) EXPECT_EQ(Visible(page, item), 0) << who << ": " << item << " after a drop in flight";
    Click(page, readyItem[side]);
    EXPECT_EQ(Frame(page, "your fly lite"), 0) << who << ": no ready against nobody";
    EXPECT_FALSE(Starting(page)) << who;

    CMultiplayerSettings other;
    side == 0 ? HostHearsJoiner(WireOf(other)) : JoinerHearsHost(WireOf(other));
    for (const char* item : foe) EXPECT_EQ(Visible(page, item), 1) << who << ": " << item << " of a new other player";
    Click(page, readyItem[side]);
    EXPECT_EQ(Frame(page, "your fly lite"), 1) << who;
  }
}

TEST_F(LobbyPairTest, MainSendsOnceMoreAndClosesTheGame) {
  const size_t sent = SettingsSent();
  Click(hostPage_, "main");
  EXPECT_EQ(SettingsSent() - sent, 1u);
  // Leaving takes the settings off the page, so Settings(hostPage_) must not be used after this
  // click.
  EXPECT_EQ(hostPage_->pAttached, nullptr);
  EXPECT_EQ(hostPage_->NextPageId, MAIN_MENU_PAGE_ID);
  EXPECT_EQ(hostPage_->bLeavePage, 1);
  EXPECT_EQ(world_.game.GameMode, kCareerMode);
  EXPECT_EQ(world_.game.Session.pDirectPlay, nullptr);
}

TEST_F(LobbyPairTest, TheJoinPageShowsTheHostsSetUpAndOffersOnlyItsOwnPart) {
  Join();
  Click(joinPage_, "page 2 sw box");
  EXPECT_EQ(Visible(joinPage_, "join 1"), 1);
  const CMultiplayerSettings before = Settings(joinPage_);
  // Goes through the host page's layout but clicks the same positions on the join page. Spots that
  // set the host's choices must leave every byte of the joiner's settings as it was.
  for (const FrontEndSpot& spot : LobbyLayout(MODEM_HOST_PAGE_ID).Spots) {
    if (spot.Index < 1 || spot.Index > 23 || spot.Index == 11) continue;
    DispatchPageClick(joinPage_, Packed((spot.Rect.left + spot.Rect.right) / 2, (spot.Rect.top + spot.Rect.bottom) / 2),
                      &world_.game);
  }
  EXPECT_EQ(std::memcmp(&before, &Settings(joinPage_), sizeof before), 0) << "the host's set-up is not the joiner's";
  Click(joinPage_, "start alt 30k box");
  EXPECT_EQ(Settings(joinPage_).JoinerStartAltitude, 3);
  EXPECT_EQ(Frame(joinPage_, "ur start alt"), 2);

  CMultiplayerSettings host;
  host.CombatArea = 3;
  host.TimeOfDay = 4;
  // The sides swap on the join page: the host's fuel limit lights the enemy lamp there, while the
  // joiner's own fuel lamp stays at 0.
  host.bHostUnlimited[1] = 1;
  host.bComputerUnlimited[3] = 1;
  host.NumHostPlanes = 2;
  host.HostStartAltitude = 2;
  std::vector<uint8_t> wire = WireOf(host);
  JoinerHearsHost(wire);
  EXPECT_EQ(Frame(joinPage_, "combat area pics"), 2);
  EXPECT_EQ(joinPage_->PosIndex[CMenuPage::FindItem(joinPage_, "combat area but")], 2);
  EXPECT_EQ(Frame(joinPage_, "tod sw"), 3);
  EXPECT_EQ(Frame(joinPage_, "vis pics"), 10);
  EXPECT_EQ(Frame(joinPage_, "enemy_fuel_lite"), 1) << "the host's plane is the other one here";
  EXPECT_EQ(joinPage_->PosIndex[CMenuPage::FindItem(joinPage_, "cmp_damage_lite")], 1);
  EXPECT_EQ(Frame(joinPage_, "ur_fuel_lite"), 0);
  EXPECT_EQ(Frame(joinPage_, "enemy start alt"), 1);
  EXPECT_EQ(Settings(joinPage_).JoinerStartAltitude, 3) << "the joiner's own part stays";

  // Byte 17 carries the combat area and the time of day as bits. With 0x01 the area becomes 1,
  // shown as frame 0, and no time is given, so the 4 from the message before has to stay.
  wire[17] = 0x01;  // land, and no time bit
  JoinerHearsHost(wire);
  EXPECT_EQ(Settings(joinPage_).TimeOfDay, 4) << "a missing time keeps the last";
  EXPECT_EQ(Frame(joinPage_, "combat area pics"), 0);

  Click(joinPage_, "page sw box");
  // The host's last message gave him two planes, so his place 3 is empty and shows picture 26.
  Click(joinPage_, "view enemy ac 3 box");
  EXPECT_EQ(Frame(joinPage_, "view enemy ac buttons"), 2);
  EXPECT_EQ(Frame(joinPage_, "EnemyACPics"), 26);
  EXPECT_EQ(Visible(joinPage_, "EnemyACPics"), 1);
  Click(joinPage_, "your ac 3 knob box");
  Click(joinPage_, "your form 3 box");
  EXPECT_EQ(Settings(joinPage_).JoinerFormPos, 3) << "the joiner's buttons go 1, 2, 3, 4";
  Click(joinPage_, "view your ac 4 box");
  EXPECT_EQ(Frame(joinPage_, "YourACPics"), 25);
}

}  // namespace
