// The menu process on a started shell with a fixed 16 ms step: the first page
// of each game mode, the start-up movies, the walk from the demo main menu to
// a flight, drawing with
// layers and colour keys, the cursor, and the fallbacks when art is missing.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/net_message.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/tamrel_file.h"
#include "menus/front_end_layout.h"
#include "menus/menu_cursor_obj.h"
#include "menus/menu_page_obj.h"
#include "menus/page_layout.h"
#include "net/lobby/lobby_attachment.h"
#include "platform/clock.h"
#include "platform/surface/color_convert.h"
#include "platform/surface/surface.h"
#include "render/art/art_surface_loader.h"
#include "render/screen/screen_obj.h"
#include "shell/page_registrations.h"
#include "tests/core/core_fixture.h"
#include "tests/menus/menu_fixture.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/id_printing.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/player_file_writer.h"
#include "tools/writers/flight_fixture.h"
#include "tools/writers/menu_art.h"

namespace {

using kelvo_test::Packed;

// The tests look the menu process up by this id. A null answer from FindProcess is how the walk to
// a flight sees that the menus are gone.
constexpr int32_t kMenuProcessId = 13;

// Reports each send as done and drops the message, so a case can give the game a linked session
// with no other machine and no send error.
class SilentTransport : public CNetTransport {
 public:
  bool Send(int32_t, int32_t, const uint8_t*, size_t) override { return true; }
};

// The menu process picks its first page while it is being constructed, from the mode flown and the
// page left in CurrentPage, so each case sets both beforehand and checks right after the
// constructor returns.
TEST(MenuProcessStart, FirstPageByGameMode) {
  kelvo_test::TempFolder folder;
  std::string error;
  const PageId noPages[] = {kNoPage};
  ASSERT_TRUE(writers::WriteMenuData(".", noPages, error)) << error;
  // A hosting value of -1 means no session at all, 0 a joiner and 1 the host. A null request means
  // the start must leave none behind. For example kTakeoffYak18 opens the training menu with the
  // request "takeoff" of value 3, while kModemMode opens the main, host or join page by its
  // hosting value alone.
  struct Case {
    GameModeId mode;
    int32_t hosting;
    PageId currentPage, page;
    const char* request;
    int32_t requestValue;
  } cases[] = {
      {kCustomCombatMode, -1, MAIN_MENU_PAGE_ID, CUSTOM_COMBAT_PAGE_ID, nullptr, 0},
      {kTestFlightMode, -1, DEMO_MAIN_MENU_PAGE_ID, MAIN_MENU_PAGE_ID, nullptr, 0},
      {kNavigationYak18, -1, MAIN_MENU_PAGE_ID, TRAINING_MENU_PAGE_ID, "navigation", 2},
      {kNavigationT6, -1, MAIN_MENU_PAGE_ID, TRAINING_MENU_PAGE_ID, "navigation", 2},
      {kTakeoffYak18, -1, MAIN_MENU_PAGE_ID, TRAINING_MENU_PAGE_ID, "takeoff", 3},
      {kTakeoffT33, -1, MAIN_MENU_PAGE_ID, TRAINING_MENU_PAGE_ID, "takeoff", 3},
      {kGroundAttackYak9, -1, MAIN_MENU_PAGE_ID, TRAINING_MENU_PAGE_ID, "ground attack", 1},
      {kGroundAttackF51, -1, MAIN_MENU_PAGE_ID, TRAINING_MENU_PAGE_ID, "ground attack", 1},
      {kQuickCustomCombatMode, -1, STANDALONE_PAGE_ID, DEMO_MAIN_MENU_PAGE_ID, nullptr, 0},
      {kModemMode, -1, STANDALONE_PAGE_ID, MAIN_MENU_PAGE_ID, nullptr, 0},
      {kModemMode, 1, STANDALONE_PAGE_ID, MODEM_HOST_PAGE_ID, nullptr, 0},
      {kModemMode, 0, STANDALONE_PAGE_ID, MODEM_JOIN_PAGE_ID, nullptr, 0},
      {kNetworkMode, -1, STANDALONE_PAGE_ID, NETWORK_PAGE_ID, nullptr, 0},
      {kCareerMode, -1, USAF_OPS_PAGE_ID, USAF_OPS_PAGE_ID, nullptr, 0},
      {kCareerMode, -1, kNoPage, OLVANE_IN_ANIM_PAGE_ID, nullptr, 0},
  };
  // Each case gets its own world, because the start changes the page, the mode and the pilots that
  // the next case would otherwise begin with.
  for (const Case& c : cases) {
    kelvo_test::CoreWorld world;
    SetGlobals(&world.postOffice, &world.game, &world.gameHandle, world.executeList.get());
    SilentTransport transport;
    // The modem row with -1 leaves the session empty and expects the main menu; the same mode with
    // 1 or 0 goes to the host or join page.
    if (c.hosting >= 0) world.game.Session = {&transport, nullptr, 0, c.hosting};
    world.game.GameMode = c.mode;
    world.game.CurrentPage = c.currentPage;
    world.game.Service = kAirForceService;
    world.game.pAFPilot = new CAFPlayerData;
    // The two aircraft differ on purpose, so the check further down can tell whether the start put
    // PrevAircraft back into CurAircraft.
    world.game.pAFPilot->CurAircraft = kTrainerT6;
    world.game.pAFPilot->PrevAircraft = kCareerF86;
    RegisterEveryPage();
    auto* menus = new CMenuPageObj(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle, nullptr);
    EXPECT_EQ(world.game.CurrentPage, c.page) << c.mode;
    // The mode flown is used up by the start: whatever the row's mode was, the menus begin again
    // in career mode.
    EXPECT_EQ(world.game.GameMode, kCareerMode) << c.mode;
    const int32_t request = CMenuPage::FindRequest(2);
    if (c.request) {
      // An assertion rather than an expectation, because the request's index is used on the next
      // lines and -1 stands for "none found".
      ASSERT_NE(request, -1) << c.mode;
      EXPECT_STREQ(CMenuPage::GetRequestName(request), c.request);
      EXPECT_EQ(CMenuPage::GetRequestValue(request), c.requestValue);
      CMenuPage::RemoveRequest(request);
      EXPECT_EQ(CMenuPage::FindRequest(2), -1) << "exactly one";
    } else {
      EXPECT_EQ(request, -1) << c.mode;
    }
    // A flight outside the career borrows the pilot's aircraft code, and the start gives the old
    // one back. Career, test flight and linked modes are left alone: after kCareerMode the pilot
    // still has kTrainerT6, after custom combat he is back to kCareerF86.
    const bool borrowed = c.mode != kCareerMode && c.mode != kTestFlightMode && !IsLinkedMode(c.mode);
    EXPECT_EQ(world.game.pAFPilot->CurAircraft, borrowed ? kCareerF86 : kTrainerT6) << c.mode;
    // The test makes just the air force pilot, so a Navy pilot can only come from the start
    // itself. The last row, with kNoPage, is the one that expects him.
    EXPECT_EQ(world.game.pNavyPilot != nullptr, c.currentPage == kNoPage) << "the pilots are made at the first start";
    // Deleting the process must also take the page list away and ask for the joystick map to be
    // read again.
    delete menus;
    EXPECT_EQ(world.game.pPageList, nullptr);
    EXPECT_EQ(world.game.bJoyMapReload, 1);
    // The transport is declared after the world and so is destroyed before it. Clearing the
    // session keeps the world from holding a pointer to a dead object.
    world.game.Session = {};
    // The pilots outlive the menu process and are the test's to free. Where the start made no
    // pilot the pointer is null and delete does nothing.
    delete world.game.pAFPilot;
    delete world.game.pNavyPilot;
    delete world.game.pRusPilot;
    // The globals point into this case's world, which ends with the loop body.
    SetGlobals(nullptr, nullptr, nullptr, nullptr);
  }
}

// A flight that ended with the pilot killed, captured or rescued opens the
// menus on the mission-over page, whatever the mode flown, and that page
// leads on to where the flight returns (after a career flight the debrief).
TEST(MenuProcessStart, TheMissionOverPageShowsAfterEveryKindOfFlightAndLeadsOn) {
  kelvo_test::TempFolder folder;
  std::string error;
  const PageId noPages[] = {kNoPage};
  ASSERT_TRUE(writers::WriteMenuData(".", noPages, error)) << error;
  // The next page is the one the same mode opens directly in FirstPageByGameMode, so the
  // mission-over page is a stop on the way. Career mode differs: it leads to the debrief.
  struct Case {
    GameModeId mode;
    PageId next;
  } cases[] = {
      {kCareerMode, DEBRIEF_PAGE_ID},
      {kCustomCombatMode, CUSTOM_COMBAT_PAGE_ID},
      {kTestFlightMode, MAIN_MENU_PAGE_ID},
      {kNavigationYak18, TRAINING_MENU_PAGE_ID},
      {kTakeoffT33, TRAINING_MENU_PAGE_ID},
      {kGroundAttackF51, TRAINING_MENU_PAGE_ID},
      {kQuickCustomCombatMode, DEMO_MAIN_MENU_PAGE_ID},
      {kNetworkMode, NETWORK_PAGE_ID},
  };
  for (const Case& c : cases) {
    kelvo_test::CoreWorld world;
    SetGlobals(&world.postOffice, &world.game, &world.gameHandle, world.executeList.get());
    world.game.GameMode = c.mode;
    world.game.CurrentPage = MSN_OVER_PAGE_ID;
    world.game.Service = kAirForceService;
    // A killed pilot with a posted result stands for the three endings. The debrief test below
    // sets neither flag and is sent elsewhere.
    world.game.MsnResult.bKIA = 1;
    world.game.MsnResult.bResultPosted = 1;
    world.game.pAFPilot = new CAFPlayerData;
    RegisterEveryPage();
    auto* menus = new CMenuPageObj(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle, nullptr);
    EXPECT_EQ(world.game.CurrentPage, MSN_OVER_PAGE_ID) << c.mode;
    // The destination is already written into the page when the constructor returns, because the
    // mode it depends on is not kept.
    EXPECT_EQ(FindPage(MSN_OVER_PAGE_ID)->NextPageId, c.next) << c.mode;
    while (CMenuPage::FindRequest(2) != -1) CMenuPage::RemoveRequest(CMenuPage::FindRequest(2));
    delete menus;
    delete world.game.pAFPilot;
    delete world.game.pNavyPilot;
    delete world.game.pRusPilot;
    SetGlobals(nullptr, nullptr, nullptr, nullptr);
  }
}

// The debrief has nothing to show when no result was set, so the start replaces it by a page
// chosen by service: the demo main menu for the air force, RUS_BASE_PAGE_ID for the Soviet side.
TEST(MenuProcessStart, ADebriefWithoutAResultGoesToTheServicesBase) {
  kelvo_test::TempFolder folder;
  std::string error;
  const PageId noPages[] = {kNoPage};
  ASSERT_TRUE(writers::WriteMenuData(".", noPages, error)) << error;
  for (ServiceId service : {kAirForceService, kSovietService}) {
    kelvo_test::CoreWorld world;
    SetGlobals(&world.postOffice, &world.game, &world.gameHandle, world.executeList.get());
    world.game.CurrentPage = DEBRIEF_PAGE_ID;
    world.game.Service = service;
    RegisterEveryPage();
    auto* menus = new CMenuPageObj(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle, nullptr);
    EXPECT_EQ(world.game.CurrentPage, service == kAirForceService ? DEMO_MAIN_MENU_PAGE_ID : RUS_BASE_PAGE_ID);
    EXPECT_EQ(world.game.Service, service) << "the service survives the flight";
    delete menus;
    SetGlobals(nullptr, nullptr, nullptr, nullptr);
  }
}

// On the modem host page the menu process hands a settings message to the
// page's settings object, which takes it only from the other player, and
// the dropped-opponent notice, which clears his ready flag; both raise the
// page's network update.
TEST(MenuProcessNetwork, TheLobbyHearsTheOtherPlayersSettingsAndHisLeaving) {
  kelvo_test::TempFolder folder;
  std::string error;
  const PageId noPages[] = {kNoPage};
  ASSERT_TRUE(writers::WriteMenuData(".", noPages, error)) << error;
  kelvo_test::CoreWorld world;
  SetGlobals(&world.postOffice, &world.game, &world.gameHandle, world.executeList.get());
  SilentTransport transport;
  // Two different ids let the test send the same settings once as this machine's player and once
  // as the other one.
  constexpr int32_t kOwn = 0x11, kOther = 0x22;
  // The last value makes this machine the host, which together with kModemMode brings the start to
  // MODEM_HOST_PAGE_ID.
  world.game.Session = {&transport, nullptr, kOwn, 1};
  world.game.GameMode = kModemMode;
  world.game.Service = kAirForceService;
  world.game.pAFPilot = new CAFPlayerData;
  RegisterEveryPage();
  auto* menus = new CMenuPageObj(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle, nullptr);
  ASSERT_EQ(world.game.CurrentPage, MODEM_HOST_PAGE_ID);
  // The settings object hangs on the page's pAttached, where the menu process reaches it. The
  // local pointer serves the checks, which are done before the menus are deleted.
  auto* lobby = new CLobbyAttachment(&world.game, true);
  FindPage(MODEM_HOST_PAGE_ID)->pAttached = lobby;
  CMultiplayerSettings joiner;
  // Both values differ from what the lobby holds before the message, one plane and not ready, so
  // an accepted message shows in each field.
  joiner.NumJoinerPlanes = 3;
  joiner.bJoinerReady = 1;
  // Pack hands over a network buffer that has to go back through FreeNetBuffer, so the shared
  // pointer carries that as its deleter instead of a plain delete.
  std::shared_ptr<void> block(joiner.Pack(), [](void* data) { FreeNetBuffer(static_cast<uint8_t*>(data)); });
  // The block's first byte is the message kind. It is written after packing, so Pack cannot
  // overwrite it.
  static_cast<uint8_t*>(block.get())[0] = uint8_t(NetKindId(NETMSG_GAMESETTINGS));
  // Posts one message and lets the process read it. bNetUpdate is cleared first, so a 1 afterwards
  // comes from this message and not from the one before. The sender travels as a float in the
  // message value, and the dropped notice has a null data pointer.
  const auto deliver = [&](NetMsgKind kind, int32_t sender) {
    menus->bNetUpdate = 0;
    world.postOffice.Post(ProcessMsg{NETWORK_MESSAGE_CLASS, NetKindId(kind), kOwn, FloatToValue(float(sender)),
                                     kind == NETMSG_GAMESETTINGS ? block.get() : nullptr, block});
    menus->ProcessMessages();
  };
  // A message with the session's own id as sender must leave the settings as they were, still one
  // plane.
  deliver(NETMSG_GAMESETTINGS, kOwn);
  EXPECT_EQ(lobby->Settings.NumJoinerPlanes, 1) << "not from this machine's own player";
  deliver(NETMSG_GAMESETTINGS, kOther);
  EXPECT_EQ(lobby->Settings.NumJoinerPlanes, 3);
  EXPECT_EQ(lobby->Settings.bJoinerReady, 1);
  EXPECT_EQ(menus->bNetUpdate, 1);
  // The notice follows accepted settings, so bJoinerReady is 1 at this point and its fall to 0 is
  // a real change.
  deliver(NETMSG_PLAYERDROPPED, 0);
  EXPECT_EQ(lobby->Settings.bJoinerReady, 0);
  EXPECT_EQ(menus->bNetUpdate, 1);
  delete menus;
  world.game.Session = {};
  delete world.game.pAFPilot;
  delete world.game.pNavyPilot;
  delete world.game.pRusPilot;
  SetGlobals(nullptr, nullptr, nullptr, nullptr);
}

// Runs the menus inside the whole shell: input goes in as window messages, RunPasses lets the
// processes act on it, and the results are read from the game's state or from the pixels of the
// front buffer.
class MenuProcessTest : public kelvo_test::ShellTest {
 protected:
  // The clock step and the page switch state are set before the shell starts, so the very first
  // passes already run at 16 ms and nothing remains from an earlier test.
  void SetUp() override {
    platform::SetFixedClockStep(16);
    ResetPageSwitchState();
    kelvo_test::ShellTest::SetUp();
    RunPasses(3);
  }
  // The shell goes down first, while the fixed step is still in force; the step goes back to 0
  // afterwards.
  void TearDown() override {
    kelvo_test::ShellTest::TearDown();
    platform::SetFixedClockStep(0);
  }

  CGame* Game() { return GetGame(); }
  CMenuPage* Page(PageId id) { return FindPage(id); }
  // Null once the screen process is gone; the cast relies on the process id belonging to a
  // CScreenObj.
  CScreenObj* Screen() { return static_cast<CScreenObj*>(Game()->FindProcess(SCREEN_PROCESS_ID)); }

  // Sends what a window gets for a real click: the move first, so the cursor is on the spot when
  // the button goes down. The four passes that follow carry out the click and draw its result, and
  // tests that count passes have to include them.
  void Click(int x, int y) {
    platform::PostWindowMessage({platform::WM_MOUSEMOVE, 0, platform::MakeMouseLParam(x, y)});
    platform::PostWindowMessage({platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, platform::MakeMouseLParam(x, y)});
    platform::PostWindowMessage({platform::WM_LBUTTONUP, 0, platform::MakeMouseLParam(x, y)});
    RunPasses(4);
  }
  // From the demo main menu: "fly mission", the briefing room's air base
  // lamp, then "main" on the air base.
  void WalkToMainMenu() {
    Click(210, 164);
    Click(150, 414);
    Click(150, 455);
  }

  // The 565 pixel the front buffer shows.
  uint16_t Shown(int x, int y) {
    // The front buffer holds 16-bit pixels, so a row is read as uint16_t and indexed by x. The
    // lock covers the read alone.
    platform::Surface* front = Game()->pFrontBuffer;
    platform::PixelBuffer pixels;
    EXPECT_FALSE(platform::Failed(front->Lock(nullptr, pixels, platform::LockReadOnly)));
    const uint16_t value = pixels.Row<uint16_t>(y)[x];
    front->Unlock();
    return value;
  }
  // Expected colours go through the same 565 format as the screen before they are compared, since
  // five or six bits a channel cannot hold a full 24-bit colour. White, for instance, becomes
  // 0xFFFF.
  static uint16_t Colour(const writers::BmpColor& c) {
    return static_cast<uint16_t>(
        platform::PixelFromColor(platform::Rgb(c.red, c.green, c.blue), platform::PixelFormat::Rgb565, nullptr));
  }
  static uint16_t PaletteColour(uint8_t index) { return Colour(writers::MenuPalette()[index]); }

  // Pixels of the front buffer's area that differ from the archive entry's.
  int DifferingPixels(const char* entry, int width, int height) {
    TamrelFile archive;
    EXPECT_EQ(archive.Open("KelvoData/RelArtWork.tmr", 1), 1);
    platform::Surface* art = dd_create_archive_surface(Game()->pDirectDraw, entry, 0, 0, &archive);
    // With no such entry the answer is -1, which no comparison with 0 can mistake for a perfect
    // match.
    if (!art) return -1;
    platform::PixelBuffer artPixels;
    platform::PixelBuffer shown;
    art->Lock(nullptr, artPixels, platform::LockReadOnly);
    Game()->pFrontBuffer->Lock(nullptr, shown, platform::LockReadOnly);
    int differing = 0;
    for (int y = 0; y < height; ++y) {
      // Each unequal pair counts as 1, so 0 means the area is identical pixel for pixel.
      for (int x = 0; x < width; ++x) differing += artPixels.Row<uint16_t>(y)[x] != shown.Row<uint16_t>(y)[x];
    }
    // Both surfaces are unlocked, but the art alone is released: it was made here, while the front
    // buffer belongs to the game.
    Game()->pFrontBuffer->Unlock();
    art->Unlock();
    art->Release();
    return differing;
  }
};

TEST_F(MenuProcessTest, AFreshStartPlaysTheMoviesThenShowsTheDemoMainMenu) {
  // With the three passes of SetUp this makes five, by which time both start-up movies must be
  // over.
  RunPasses(2);
  EXPECT_EQ(Game()->CurrentPage, DEMO_MAIN_MENU_PAGE_ID);
  EXPECT_EQ(Game()->Service, kAirForceService);
  EXPECT_NE(Game()->pAFPilot, nullptr);
  EXPECT_NE(Game()->pRusPilot, nullptr);
  EXPECT_EQ(Game()->RunCounter, 1);
  EXPECT_EQ(Game()->pMovie, nullptr) << "both movies closed";
  EXPECT_EQ(DifferingPixels("DemoMainMenu.bmp", 640, 140), 0) << "the page art above the buttons";
}

TEST_F(MenuProcessTest, HoverLightsAButtonAndTheWalkGoesToAFlight) {
  std::string error;
  // The flight's data must be on disk before the walk, because the departure at its end builds a
  // flight.
  ASSERT_TRUE(writers::WriteFlightFixture(".", writers::SeaTestMission(), error)) << error;
  RunPasses(2);
  // A move without a button: the lit picture must come from the cursor's position alone.
  platform::PostWindowMessage({platform::WM_MOUSEMOVE, 0, platform::MakeMouseLParam(210, 164)});
  RunPasses(3);
  // The cursor picture reaches right and down from its position, here (210, 164). Both points read
  // lie at x 160, to its left, so they show the buttons and not the cursor.
  EXPECT_EQ(Shown(160, 155), PaletteColour(writers::kMenuButtonLit)) << "\"fly mission\" lit";
  EXPECT_EQ(Shown(160, 195), PaletteColour(writers::kMenuButton)) << "\"multiplayer\" dark";
  WalkToMainMenu();
  EXPECT_EQ(Game()->CurrentPage, MAIN_MENU_PAGE_ID);
  EXPECT_EQ(Page(MAIN_MENU_PAGE_ID)->PrevPageId, USAF_BASE_PAGE_ID);

  Click(270, 244);  // the knob's "fly now" line
  EXPECT_EQ(Game()->GameMode, kCareerMode) << "turning the knob writes nothing";
  Click(480, 254);  // "confirm": the click's pass, then the animation's steps
  // The choice is written at the click, while the page stays until its confirm animation has
  // ended. That is why the mode is checked before the menus go.
  ASSERT_EQ(Page(MAIN_MENU_PAGE_ID)->bConfirmAnim, 1);
  EXPECT_EQ(Game()->GameMode, kQuickCustomCombatMode);
  // Starts at 4 for the passes Click has already run since the confirm. The limit of 100 ends the
  // loop if the menus never leave.
  int passes = 4;
  while (Game()->FindProcess(kMenuProcessId) && passes < 100) {
    RunPasses(1);
    ++passes;
  }
  // On a 16 ms clock a wait of more than 75 ms ends at 80 ms, five passes, so seven of them come
  // to about 560 ms. The two bounds admit 29 passes (464 ms) to 43 (688 ms).
  EXPECT_GE(passes * 16, 456) << "seven steps of more than 75 ms";
  EXPECT_LE(passes * 16, 700);
  EXPECT_EQ(Game()->bFlightBuilt, 1) << "the build request was served";
  EXPECT_EQ(Game()->FindProcess(kMenuProcessId), nullptr) << "and the deletion request";
  EXPECT_EQ(Game()->pAFPilot->CurAircraft, kCareerF86) << "the F-86";
}

TEST_F(MenuProcessTest, TheLoadingPictureIsQueuedOnDeparture) {
  RunPasses(2);
  // Sets the exit code directly instead of walking through the pages. The next pass acts on it,
  // and the picture must already be in the front buffer after that one pass.
  SetMenuExitCode(kMenuExitFly);
  RunPasses(1);
  EXPECT_EQ(DifferingPixels(kLoadingArt, 640, 400), 0);
}

// A code left by the quick-flight, custom-combat or training pages does not
// pick a career mission: a career departure (game mode 0) takes the tour's
// aircraft; another departure keeps the code it chose.
TEST_F(MenuProcessTest, ACareerDepartureFliesTheToursAircraft) {
  // "left" is the code the pilot holds when he departs and "flown" the one he must have a pass
  // later. In career mode kTrainerT33 turns into kCareerF86 and kCareerF80 into kCareerYak9;
  // kCareerF51 in custom combat stays, even for the Soviet service.
  struct Case {
    ServiceId service;
    GameModeId mode;
    CareerAircraftCode left, flown;
  };
  for (const Case& c : {Case{kAirForceService, kCareerMode, kTrainerT33, kCareerF86},
                        Case{kSovietService, kCareerMode, kCareerF80, kCareerYak9},
                        Case{kAirForceService, kQuickCustomCombatMode, kCareerF86, kCareerF86},
                        Case{kSovietService, kCustomCombatMode, kCareerF51, kCareerF51}}) {
    // Restarts the shell by hand for each case, since a departure ends the menus. The framework's
    // own SetUp and TearDown still pair up around the loop.
    TearDown();
    SetUp();
    RunPasses(2);
    Game()->Service = c.service;
    // The two pilots are of different classes, so one side is cast to the common base to give the
    // conditional a single type.
    CPlayerData* pilot = c.service == kAirForceService ? static_cast<CPlayerData*>(Game()->pAFPilot) : Game()->pRusPilot;
    pilot->CurAircraft = c.left;
    Game()->GameMode = c.mode;
    SetMenuExitCode(kMenuExitFly);
    RunPasses(1);
    EXPECT_EQ(pilot->CurAircraft, c.flown) << c.service << " " << c.mode;
  }
}

// Leaving to fly writes the current service's pilot to his player file,
// the Navy's as the others', and no other service's record.
TEST_F(MenuProcessTest, DepartureSavesTheCurrentServicesPilot) {
  // Reads slot 0 into new pilot objects, so the number comes from the file and not from the pilots
  // in memory. The failure check is an EXPECT because an ASSERT cannot be used in a function that
  // returns a value.
  auto filedVictories = [](ServiceId service) {
    CAFPlayerData af;
    CNavyPlayerData navy;
    CRusPlayerData rus;
    const int loaded = service == kAirForceService ? af.LoadData(0)
                       : service == kNavyService   ? navy.LoadData(0)
                                                   : rus.LoadData(0);
    EXPECT_EQ(loaded, 1);
    return service == kAirForceService ? af.num_vics : service == kNavyService ? navy.num_vics : rus.num_vics;
  };
  for (ServiceId service : {kAirForceService, kNavyService, kSovietService}) {
    SCOPED_TRACE(ServiceNumber(service));
    TearDown();
    SetUp();
    RunPasses(2);
    std::filesystem::create_directories("PlayerData");
    // Each service starts with a file holding one new pilot, whose victories read back as 0 unless
    // a departure writes over them.
    for (int s : {1, 2, 3}) {
      std::string error;
      ASSERT_TRUE(writers::WritePlayerFile(std::filesystem::path("PlayerData") / writers::PlayerFileName(s), s,
                                           {writers::NewPilot(s, "Able")}, error));
    }
    ASSERT_EQ(Game()->pAFPilot->LoadData(0) && Game()->pNavyPilot->LoadData(0) && Game()->pRusPilot->LoadData(0), 1);
    // The 7 exists in memory alone until the departure. It is given to the three pilots alike, so
    // a 7 in another service's file would show that too much was saved.
    Game()->pAFPilot->num_vics = Game()->pNavyPilot->num_vics = Game()->pRusPilot->num_vics = 7;
    Game()->Service = service;
    Game()->GameMode = kCustomCombatMode;
    SetMenuExitCode(kMenuExitFly);
    RunPasses(1);
    for (ServiceId filed : {kAirForceService, kNavyService, kSovietService}) {
      EXPECT_EQ(filedVictories(filed), filed == service ? 7 : 0) << "file of service " << ServiceNumber(filed);
    }
  }
}

TEST_F(MenuProcessTest, LayersFramesAndColourKeysDraw) {
  WalkToMainMenu();
  CMenuPage* page = Page(MAIN_MENU_PAGE_ID);
  const FrontEndLayout& layout = *FindFrontEndLayout(MAIN_MENU_PAGE_ID);
  // The test items borrow the pictures of "setup", whose dark and lit frames are cells of the
  // page's own art.
  const int32_t setup = CMenuPage::FindItem(page, "setup");
  // Two items at one place: the one on layer 1 wins whatever its index;
  // frames come from the art rows below 480 ("setup" dark and lit).
  const int32_t top = page->NumItems;
  // Makes room for four items after the page's own; "top" is the index of the first.
  page->NumItems += 4;
  // The first index of FrameRect picks the side, left, top, right, bottom, and that of ItemPos
  // picks x or y. Each new item uses frame slot 0 and position 0, so "frame" here chooses the cell
  // of art and not the slot.
  auto place = [&](int32_t item, int32_t frame, int x, int y) {
    const LayoutRect cell = FrontEndFrameCell(layout, setup, frame);
    page->FrameRect[0][item][0] = cell.left;
    page->FrameRect[1][item][0] = cell.top;
    page->FrameRect[2][item][0] = cell.right;
    page->FrameRect[3][item][0] = cell.bottom;
    page->ItemPos[0][item][0] = x;
    page->ItemPos[1][item][0] = y;
  };
  place(top, 1, 100, 300);  // lit, on top
  page->ItemLayer[top] = 1;
  place(top + 1, 0, 100, 300);  // dark, below despite the higher index
  // The same dark frame twice, keyed on two colours: the button colour lets
  // the gradient through, white (the border) keeps the button's face.
  place(top + 2, 0, 300, 300);
  page->ItemColorKey[top + 2] = {1, 40, 52, 84};
  place(top + 3, 0, 300, 340);
  page->ItemColorKey[top + 3] = {1, 255, 255, 255};
  // The items were changed behind the process's back, so it has to be told to draw the page again.
  static_cast<CMenuPageObj*>(Game()->FindProcess(kMenuProcessId))->bRedraw = 1;
  RunPasses(1);
  // Each point is an offset into one item: (110, 305) is 10 right and 5 down from the item at
  // (100, 300), on the button's face, and (300, 340) is the corner of the last one, on its border.
  EXPECT_EQ(Shown(110, 305), PaletteColour(writers::kMenuButtonLit));
  EXPECT_NE(Shown(310, 305), PaletteColour(writers::kMenuButton)) << "keyed out";
  EXPECT_EQ(Shown(310, 345), PaletteColour(writers::kMenuButton)) << "its own key, though queued from the same surface";
  EXPECT_NE(Shown(300, 340), PaletteColour(writers::kMenuWhite)) << "the white border keyed out";
}

TEST_F(MenuProcessTest, TheCursorIsCutAtTheScreenEdge) {
  platform::PostWindowMessage({platform::WM_MOUSEMOVE, 0, platform::MakeMouseLParam(600, 100)});
  RunPasses(3);
  EXPECT_EQ(Screen()->Cursor.x, 600);
  // The screen is 640 wide, so 40 columns are left from x 600. The height is uncut, as 100 + 64 is
  // still above the bottom at 480.
  EXPECT_EQ(Screen()->Cursor.Source.Width(), 40);
  EXPECT_EQ(Screen()->Cursor.Source.Height(), 64);
  // Beyond the right edge x stops at 639, the last column, while y 470 is kept and leaves 480 -
  // 470 = 10 rows.
  platform::PostWindowMessage({platform::WM_MOUSEMOVE, 0, platform::MakeMouseLParam(900, 470)});
  RunPasses(3);
  EXPECT_EQ(Screen()->Cursor.x, 639) << "clamped to the page";
  EXPECT_EQ(Screen()->Cursor.Source.Height(), 10);
}

TEST_F(MenuProcessTest, APageWithoutArtGivesWayToItsPreviousPage) {
  RunPasses(2);
  CMenuPage* first = Page(DEMO_MAIN_MENU_PAGE_ID);
  first->NextPageId = STANDALONE_PAGE_ID;  // no art in the archive
  // Asks for the switch the way a page does; the process carries it out during the passes below,
  // which therefore have to run inside the stderr capture.
  first->bLeavePage = 1;
  testing::internal::CaptureStderr();
  RunPasses(3);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("274-dd_loadpage Err: Failed loading page: relartwork\\Standalone.bmp"), std::string::npos);
  // The page that failed had the demo main menu as its previous page, because that is where the
  // switch came from. Its background has to be loaded again for the return, and the menu process
  // goes on.
  EXPECT_EQ(Game()->CurrentPage, DEMO_MAIN_MENU_PAGE_ID);
  EXPECT_NE(Page(DEMO_MAIN_MENU_PAGE_ID)->pBackground, nullptr);
  EXPECT_EQ(Game()->FindProcess(kMenuProcessId) != nullptr, true);
}

TEST_F(MenuProcessTest, APreviousPageWithoutArtEndsTheMenus) {
  RunPasses(2);
  CMenuPage* first = Page(DEMO_MAIN_MENU_PAGE_ID);
  first->NextPageId = STANDALONE_PAGE_ID;
  // Makes the next page inherit this page's previous page instead of returning here. Standalone
  // fails, falls back to START_CAREER_PAGE_ID, and that fails too, which leaves the menus nowhere
  // to go.
  first->bPassPrevOn = 1;
  first->PrevPageId = START_CAREER_PAGE_ID;  // no art either
  first->bLeavePage = 1;
  testing::internal::CaptureStderr();
  RunPasses(3);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("218-Fatal page loading error"), std::string::npos);
}

// An item drawn from an associated surface that is missing makes the page
// undrawable.
void AddUndrawableItem(CMenuPage* page) {
  // Appended at the end, so a caller can take the item away again by restoring the old NumItems.
  const int32_t item = page->NumItems++;
  // The 5 ties the item's first frame to szAsscSurf[5], the name set on the next line.
  page->FrameSurf[item][0] = 5;
  std::strcpy(page->szAsscSurf[5], "relartwork\\missing.bmp");
}

TEST_F(MenuProcessTest, APageThatCannotBeDrawnGivesWayToItsPreviousPage) {
  RunPasses(2);
  WalkToMainMenu();
  ASSERT_EQ(Game()->CurrentPage, MAIN_MENU_PAGE_ID);
  // The rows are the three outcomes of the fallback: the previous page loads and draws, it has no
  // art to load, or it loads but cannot be drawn either. kNoPage as the page after means that the
  // page is not checked.
  struct Case {
    PageId previous;
    bool previousDrawable;
    const char* reported;
    PageId pageAfter;
  } cases[] = {
      {DEMO_MAIN_MENU_PAGE_ID, true, "280-up_pg: fail of page blit", DEMO_MAIN_MENU_PAGE_ID},
      {STANDALONE_PAGE_ID, true, "216-Fatal page loading error", kNoPage},
      {DEMO_MAIN_MENU_PAGE_ID, false, "217-Fatal page loading error", kNoPage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported);
    // The case before may have changed the page and stopped the execute list, so both are put back
    // before the next one.
    Game()->CurrentPage = MAIN_MENU_PAGE_ID;
    GetExecuteList()->bStop = 0;
    CMenuPage* page = Page(MAIN_MENU_PAGE_ID);
    const int32_t items = page->NumItems;
    page->PrevPageId = c.previous;
    // The previous page is spoiled in the last row alone, so its item count needs no restoring for
    // a later case.
    if (!c.previousDrawable) AddUndrawableItem(Page(c.previous));
    AddUndrawableItem(page);
    auto* menus = static_cast<CMenuPageObj*>(Game()->FindProcess(kMenuProcessId));
    menus->bRedraw = 1;
    testing::internal::CaptureStderr();
    RunPasses(1);
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find(c.reported), std::string::npos) << reported;
    if (c.pageAfter != kNoPage) {
      EXPECT_EQ(Game()->CurrentPage, c.pageAfter);
    }
    // Drops the undrawable item again, or the next case would start with it still on the page.
    page->NumItems = items;
  }
}

}  // namespace
