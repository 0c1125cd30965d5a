/*
 * Drives the connection and session dialogs with scripted keys, clicks and text, and checks what
 * they leave in the game record, the message queue and the session. A script's lines are numbered
 * by pass, and the count runs on from one dialog to the next, so one script can serve both
 * ConnectDirectPlay and the session dialog after it. The script has to be set before the dialog
 * that consumes it is run. Peers in the same process host or join over the loopback address to
 * stand for the other machines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/globals.h"
#include "core/net_message.h"
#include "core/process_ids.h"
#include "net/connection/connection_dialogs.h"
#include "net/connection/dialog_resources.h"
#include "net/direct_play.h"
#include "net/receive/net_in_queue.h"
#include "platform/clock.h"
#include "platform/dialog/modal_dialog.h"
#include "platform/input/event_source.h"
#include "platform/input/input_script.h"
#include "platform/window/frame_capture.h"
#include "tests/core/core_fixture.h"
#include "tests/net/lan_session_fixture.h"

namespace {

using kelvo_test::CoreWorld;
using kelvo_test::LoggingProcess;
using kelvo_test::Member;

// Where the dialog pictures go: kept in the build folder for a look.
const std::filesystem::path kCaptures = "dialog_captures";

// The centre of a control of a dialog, as the dialog lays it out.
std::string ClickOn(int dialogId, int controlId) {
  // The probe is built from the same resource as the dialog under test but is not run, so a click
  // follows the layout when it changes. A control from 100 to 180 across is clicked at 140. The
  // control must exist in that dialog, as the result of Find is used directly.
  platform::dialog::Dialog probe(DialogResource(dialogId), nullptr);
  const platform::Rect bounds = probe.Find(controlId)->Bounds;
  return std::to_string((bounds.left + bounds.right) / 2) + " " + std::to_string((bounds.top + bounds.bottom) / 2);
}

// Dialog 125, a LAN connection and its address dialog with the loopback
// address, by pass 40.
std::string ChooseLoopbackConnection() {
  // DOWN at pass 5 makes the choice that the RETURN at 3 lacked. The capture at 30 comes before
  // the closing RETURN at 32, so the picture shows the address typed in. Lines a test appends need
  // passes after 32.
  return "2 capture\n"
         "3 key RETURN\n"  // OK with nothing chosen: the dialog stays
         "5 key DOWN\n"
         "7 key RETURN\n"
         "10 text 127.0.0.1\n"
         "30 capture\n"
         "32 key RETURN\n";
}

class ConnectionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Input and clock are reset both here and in TearDown, so neither a script nor a clock step
    // passes from one test to the next.
    platform::ResetEventSource();
    platform::SetFixedClockStep(10);
    // Each test program writes its frames into a folder of its own; the
    // pictures kept are copied out.
    runFolder = kCaptures / ("run-" + std::to_string(NewPlayerId()));
    std::filesystem::create_directories(runFolder);
    platform::SetCaptureFolder(runFolder.string());
    // The globals point into this fixture's own world, so TearDown has to clear them before the
    // world is destroyed.
    SetGlobals(&world.postOffice, &world.game, &world.gameHandle, world.executeList.get());
    world.game.pPostOffice = &world.postOffice;
    world.game.bLanGame = 1;
    // The final 1 lets setenv replace a value already set. The ports must be in the environment
    // before a test connects, and they stay there after the test until the next SetUp writes them
    // again.
    setenv("KELVO_NET_PORT", std::to_string(kelvo_test::TestEnumerationPort()).c_str(), 1);
    setenv("KELVO_NET_TCP_PORT", std::to_string(kelvo_test::TestLinkPort()).c_str(), 1);
  }
  void TearDown() override {
    // Closed first, while the globals and the world still stand. It also runs after tests that
    // ended without a connection or closed it themselves, so closing twice has to be harmless.
    CloseDirectPlay(&world.game);
    SetGlobals(nullptr, nullptr, nullptr, nullptr);
    // The capture folder is unset before its directory is deleted, so that no later frame is aimed
    // at a folder that is gone.
    platform::SetCaptureFolder("");
    std::filesystem::remove_all(runFolder);
    platform::ResetEventSource();
    platform::SetFixedClockStep(0);
  }

  // A failed ASSERT leaves only this helper: the test is marked as failed but runs on, without the
  // new script.
  void Script(const std::string& text) {
    platform::InputScript script;
    std::string error;
    ASSERT_TRUE(platform::ParseInputScript(text, script, error)) << error;
    platform::SetInputScript(std::move(script));
  }

  // The pass must be that of a capture line in the script, as 80 goes with "80 capture". The copy
  // has to be made within the test, since TearDown deletes the run folder.
  void KeepCapture(uint64_t pass, const std::string& name) {
    std::filesystem::path shot = runFolder / platform::CaptureFileName(pass);
    ASSERT_TRUE(std::filesystem::exists(shot)) << name;
    std::filesystem::copy_file(shot, kCaptures / (name + ".png"), std::filesystem::copy_options::overwrite_existing);
  }

  // Takes messages until one of class 0, which marks an empty queue. Reading removes them, so a
  // second call returns only what has come since.
  std::vector<ProcessMsg> Notices() {
    std::vector<ProcessMsg> messages;
    for (ProcessMsg message = listener.GetMsg(); message.MsgClass != 0; message = listener.GetMsg()) {
      messages.push_back(message);
    }
    return messages;
  }

  CoreWorld world;
  // Stands in for the process that the network notices are addressed to. It is built from the
  // world, so it must be declared after it, and is thereby destroyed before it.
  LoggingProcess listener{world, NET_SESSION_PROCESS_ID, NETWORK_MESSAGE_CLASS};
  std::filesystem::path runFolder;
};

TEST_F(ConnectionDialogTest, CancelLeavesNoThreadEventOrSessionBehind) {
  Script("3 key ESCAPE\n");
  EXPECT_EQ(ConnectDirectPlay(&world.game), -1);
  EXPECT_EQ(world.game.ReceiveThread.hThread, nullptr);
  EXPECT_EQ(world.game.ReceiveThread.hStopEvent, nullptr);
  EXPECT_EQ(world.game.Session.hPlayerEvent, nullptr);
  EXPECT_EQ(world.game.Session.pDirectPlay, nullptr);
  EXPECT_EQ(world.game.NetValues[2], 0);
}

TEST_F(ConnectionDialogTest, ANewConnectionStartsWithANewGamesTablesAndKeepsTheOwnNameAndModemSettings) {
  // Each value set here differs from the one expected below, so a table that was not reset shows
  // up.
  world.game.NetSlots.bUsed[3] = 1;
  world.game.NetSlots.PlayerId[3] = 0x1234;
  world.game.NetValues[1] = 5;
  world.game.NetClock.Clock = 77.0f;
  world.game.NetClock.Rate = 1.05f;
  std::strcpy(world.game.PlayerNames[0], "ace");
  std::strcpy(world.game.PlayerNames[4], "old rival");
  world.game.LobbySettings[30] = 4;
  world.game.bOpponentGone = 1;  // the last two-player game's opponent dropped
  Script("3 key ESCAPE\n");
  // The dialog is cancelled, yet the tables must be fresh: the reset does not depend on a
  // connection being made.
  EXPECT_EQ(ConnectDirectPlay(&world.game), -1);
  EXPECT_EQ(world.game.NetSlots.bUsed[3], 0);
  EXPECT_EQ(world.game.NetSlots.PlayerId[3], 0);
  EXPECT_EQ(world.game.NetValues[1], 0);
  EXPECT_EQ(world.game.NetClock.Clock, 0.0f);
  EXPECT_EQ(world.game.NetClock.Rate, 1.0f);
  EXPECT_EQ(world.game.NetClock.SmoothedDelay, 0.1f);
  EXPECT_STREQ(world.game.PlayerNames[4], "");
  EXPECT_EQ(world.game.bOpponentGone, 0) << "a new game's lobby waits for its own opponent";
  EXPECT_STREQ(world.game.PlayerNames[0], "ace");
  EXPECT_EQ(world.game.LobbySettings[30], 4);
}

TEST_F(ConnectionDialogTest, JoinsALanSessionThroughTheDialogs) {
  std::string name = kelvo_test::UniqueSessionName("dialog host");
  Member host;
  ASSERT_EQ(host.Host(8, name), DP_OK);
  // Passes up to 32 are used up in ConnectDirectPlay; 300 and 310 fall in the session dialog, the
  // gap giving it time to find the host. Join is clicked without picking a row first.
  Script(ChooseLoopbackConnection() + "300 capture\n310 click " + ClickOn(IDD_LAN_SESSION, IDC_JOIN) + "\n");
  ASSERT_EQ(ConnectDirectPlay(&world.game), 0);
  KeepCapture(2, "dialog-125-service-provider-connection");
  KeepCapture(30, "dialog-130-local-area-network-address");
  ASSERT_NE(world.game.Session.pDirectPlay, nullptr);
  ASSERT_NE(world.game.ReceiveThread.hThread, nullptr);

  ASSERT_EQ(ShowLanSessionDialog(&world.game), 0);
  KeepCapture(300, "dialog-124-local-area-network");
  EXPECT_EQ(world.game.Session.bHost, 0);
  EXPECT_NE(world.game.Session.OwnPlayerId, 0);
  ASSERT_TRUE(host.WaitFor([](const auto& got) {
    return kelvo_test::CountSystem(got, DPSYS_CREATEPLAYERORGROUP) == 1;
  }));

  // A message from the host comes through the receive thread and the queue.
  uint8_t kill[16] = {};
  NetSlotNotice{{NETMSG_KILL, 0, host.id}, 6}.Write(kill);
  ASSERT_TRUE(host.directPlay.Send(host.id, 0, kill, sizeof kill));
  // No slot is negative, so -1 means nothing has come yet. The receive thread fills the queue in
  // its own time, hence the polling, 300 times 10 ms or about 3 s at most.
  int32_t slot = -1;
  for (int i = 0; i < 300 && slot < 0; ++i) {
    DrainNetInQueue(&world.game, [&](NetReceived received) {
      slot = NetSlotNotice::Read(received.Buffer.get(), received.Size, NETMSG_KILL)->Slot;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(slot, 6);
  // Closed here rather than left to TearDown, so that the result and the cleared fields can be
  // checked.
  EXPECT_EQ(CloseDirectPlay(&world.game), 0);
  EXPECT_EQ(world.game.Session.pDirectPlay, nullptr);
  EXPECT_EQ(world.game.ReceiveThread.hThread, nullptr);
}

TEST_F(ConnectionDialogTest, HostsALanSessionNamedInTheSessionNameDialog) {
  std::string suffix = " " + std::to_string(NewPlayerId());
  // The typed text goes on the end of the name the dialog proposes, so a suffix of " 1234" gives
  // "... Multi-Player 1234". The script line then has two spaces after "text"; the second belongs
  // to the name and must survive the parsing.
  Script(ChooseLoopbackConnection() + "50 click " + ClickOn(IDD_LAN_SESSION, IDC_HOST) + "\n" + "55 text " + suffix +
         "\n80 capture\n82 key RETURN\n");
  ASSERT_EQ(ConnectDirectPlay(&world.game), 0);
  ASSERT_EQ(ShowLanSessionDialog(&world.game), 0);
  KeepCapture(80, "dialog-122-session-name");
  EXPECT_EQ(world.game.Session.bHost, 1);
  // The host takes the first slot for itself, under its own player id.
  EXPECT_EQ(world.game.NetSlots.bUsed[0], 1);
  EXPECT_EQ(world.game.NetSlots.PlayerId[0], world.game.Session.OwnPlayerId);
  std::string sessionName = world.game.SessionName;
  EXPECT_EQ(sessionName, UserNameOrUnknown() + " - KelvoRyn Multi-Player" + suffix);

  // A joiner makes the host ask everyone for their clocks.
  Member joiner;
  ASSERT_EQ(joiner.JoinNamed(sessionName), DP_OK);
  // The notices are queued from another thread, so even the look at whether one waits needs the
  // lock.
  auto noticeWaits = [&] {
    std::lock_guard<std::mutex> guard(world.game.NetSystemNotices.Lock);
    return !world.game.NetSystemNotices.Waiting.empty();
  };
  for (int i = 0; i < 300 && !noticeWaits(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The handler ignores the messages; the call is made because draining also works through the
  // waiting system notices, and that sends the clock request looked for below.
  DrainNetInQueue(&world.game, [](NetReceived) {});
  EXPECT_TRUE(joiner.WaitFor([&](const auto& got) {
    for (const auto& message : got) {
      if (message.From == world.game.Session.OwnPlayerId && NetClockRequest::Read(message.Bytes.data(), message.Bytes.size()))
        return true;
    }
    return false;
  }));
}

TEST_F(ConnectionDialogTest, AFailedJoinIsReportedAndTheDialogStaysOpen) {
  std::string name = kelvo_test::UniqueSessionName("vanishing host");
  auto host = std::make_unique<Member>();
  ASSERT_EQ(host->Host(8, name), DP_OK);
  Script(ChooseLoopbackConnection() + "300 key ESCAPE\n");
  ASSERT_EQ(ConnectDirectPlay(&world.game), 0);
  // The session is listed, then its host goes before Join is pressed.
  platform::InputScript script;
  std::string error;
  // Pass numbers are absolute, so the script is reckoned from the present one: at pass 40, Join is
  // clicked at 290 and ESCAPE pressed at 300.
  uint64_t now = platform::CurrentPass();
  std::string later = std::to_string(now + 250) + " click " + ClickOn(IDD_LAN_SESSION, IDC_JOIN) + "\n" +
                      std::to_string(now + 260) + " key ESCAPE\n";
  ASSERT_TRUE(platform::ParseInputScript(later, script, error));
  platform::SetInputScript(std::move(script));
  bool closed = false;
  intptr_t result = platform::dialog::RunModalDialog(
      DialogResource(IDD_LAN_SESSION),
      [&](platform::dialog::Dialog& dialog, uint32_t message, int id, int notification) {
        // The host closes just before the real procedure sees the click, so the session is still
        // listed but can no longer be joined. The flag limits this to the first click.
        if (message == platform::dialog::WM_COMMAND && id == IDC_JOIN && !closed) {
          host->directPlay.Close();
          closed = true;
        }
        LanSessionDlgProc(dialog, message, id, notification);
      },
      &world.game);
  EXPECT_TRUE(closed) << "the session was listed and Join pressed";
  EXPECT_EQ(result, kFailed) << "the dialog stayed open until Cancel";
  bool reported = false;
  for (const ProcessMsg& notice : Notices()) {
    if (NetKindOfId(notice.MsgId) != NETMSG_ERRORTEXT) continue;
    reported = std::string(static_cast<const char*>(notice.pData)) == "Could not join session";
    EXPECT_TRUE(notice.pPayload) << "the notice owns its text";
  }
  EXPECT_TRUE(reported);
}

// Cancelling a connection's own settings is no error: the choice of
// connection stays open, and a second OK opens the connection.
TEST_F(ConnectionDialogTest, ACancelledSettingsDialogIsNoErrorAndTheChoiceStaysOpen) {
  // ESCAPE at 10 closes the address dialog alone. RETURN at 20 has no new DOWN before it, so it
  // works only if the connection chosen at 5 is still selected.
  Script("5 key DOWN\n"
         "7 key RETURN\n"
         "10 key ESCAPE\n"
         "20 key RETURN\n"
         "24 text 127.0.0.1\n"
         "30 key RETURN\n");
  EXPECT_EQ(ConnectDirectPlay(&world.game), 0);
  EXPECT_NE(world.game.Session.pDirectPlay, nullptr);
  for (const ProcessMsg& notice : Notices()) {
    EXPECT_NE(NetKindOfId(notice.MsgId), NETMSG_ERRORTEXT) << static_cast<const char*>(notice.pData);
  }
}

// Each session dialog lists the sessions of the other road (two-player
// sessions in the local-network dialog, the others in the modem dialog)
// marked, and refuses to join them.
TEST_F(ConnectionDialogTest, EachSessionDialogRefusesTheOtherRoadsSessions) {
  struct Case {
    const char* what;
    int32_t hostedPlayers;
    int dialogId;
    int listId;
    int joinId;
    platform::dialog::DialogProc proc;
    const char* mark;
  };
  // The number of players hosted decides the road: 2 belongs to the modem dialog, 8 to the local
  // network. Each case opens the dialog of the opposite road.
  const Case cases[] = {
      {"a local-network session on the modem road", 8, IDD_MODEM_JOIN, IDC_MODEM_SESSIONS, platform::dialog::IDOK,
       ModemJoinDlgProc, "(join by \"network\")"},
      {"a two-player session on the local-network road", 2, IDD_LAN_SESSION, IDC_LAN_SESSIONS, IDC_JOIN,
       LanSessionDlgProc, "(join by \"modem join\")"},
  };
  for (const Case& c : cases) {
    Member host;
    ASSERT_EQ(host.Host(c.hostedPlayers, kelvo_test::UniqueSessionName("other road")), DP_OK) << c.what;
    Script(ChooseLoopbackConnection());
    ASSERT_EQ(ConnectDirectPlay(&world.game), 0) << c.what;
    platform::InputScript script;
    std::string error;
    const uint64_t now = platform::CurrentPass();
    ASSERT_TRUE(platform::ParseInputScript(std::to_string(now + 250) + " click " + ClickOn(c.dialogId, c.joinId) + "\n" +
                                               std::to_string(now + 260) + " key ESCAPE\n",
                                           script, error));
    platform::SetInputScript(std::move(script));
    std::string listed;
    const intptr_t result = platform::dialog::RunModalDialog(
        DialogResource(c.dialogId),
        [&](platform::dialog::Dialog& dialog, uint32_t message, int id, int notification) {
          // The row is read before the procedure handles the click. With an empty list nothing is
          // recorded, and the check for the mark then fails.
          if (message == platform::dialog::WM_COMMAND && id == c.joinId && dialog.ListCount(c.listId) > 0) {
            listed = dialog.Find(c.listId)->Items[0].Text;
          }
          c.proc(dialog, message, id, notification);
        },
        &world.game);
    EXPECT_NE(listed.find(c.mark), std::string::npos) << c.what << ": listed as " << listed;
    EXPECT_NE(result, 0) << c.what << ": the dialog stayed open until Cancel";
    EXPECT_EQ(world.game.Session.OwnPlayerId, 0) << c.what << ": not joined";
    // The connection is closed and the notices are thrown away, so the next case starts without
    // anything from this one.
    CloseDirectPlay(&world.game);
    Notices();
  }
}

TEST_F(ConnectionDialogTest, ModemJoinDialogCancelsWithFailure) {
  Script(ChooseLoopbackConnection() + "60 capture\n62 key ESCAPE\n");
  ASSERT_EQ(ConnectDirectPlay(&world.game), 0);
  EXPECT_EQ(ShowModemJoinDialog(&world.game), kFailed);
  KeepCapture(60, "dialog-123-join-a-modem-or-serial-session");
  // The test has not closed the connection itself, so cancelling this dialog must do so.
  EXPECT_EQ(world.game.Session.pDirectPlay, nullptr);
}

}  // namespace
