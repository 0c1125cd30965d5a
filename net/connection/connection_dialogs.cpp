/*
 * Runs the dialogs that pick a connection method and then host or join a session, all working on
 * one shared state record. ConnectionDlgProc has to come first: it leaves an initialized
 * DirectPlay object in the session record, and the two session dialogs pick it up from there when
 * they open. While open, those two list the sessions again on a timer, and a join takes its target
 * from the data attached to the selected entry. Failures are posted as messages, so a dialog can
 * stay open after one.
 */
#include "net/connection/connection_dialogs.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "core/error_report.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "core/process_ids.h"
#include "net/connection/dialog_resources.h"
#include "net/direct_play.h"
#include "net/session/direct_play_object.h"
#include "net/session/dp_results.h"
#include "platform/dialog/modal_dialog.h"
#include "platform/net/socket.h"
#include "platform/user_name.h"

using platform::dialog::BN_CLICKED;
using platform::dialog::Dialog;
using platform::dialog::IDCANCEL;
using platform::dialog::IDOK;
using platform::dialog::LB_ERR;
using platform::dialog::LBN_SELCHANGE;
using platform::dialog::WM_COMMAND;
using platform::dialog::WM_DESTROY;
using platform::dialog::WM_INITDIALOG;
using platform::dialog::WM_TIMER;

int32_t bDPlayError = 0;

namespace {

constexpr int kRefreshTimer = 1;
constexpr uint32_t kRefreshMs = 1000;
constexpr size_t kSessionNameEditLimit = 80;

// What the dialog procedures work on while one of them is open.
struct DialogState {
  CGame* pGame = nullptr;
  NetSession* pSession = nullptr;
  // Can be the same object the session record points to. Delete it through ReleaseWorking, which
  // clears both pointers, or the record keeps a dangling one.
  CDirectPlay* pWorking = nullptr;
  // A copy of the list entry's data, so it stays valid when the list is reset.
  std::optional<ConnectionData> Chosen;
};
// Outlives each dialog. The connection and session list dialogs refill the pointers at
// WM_INITDIALOG, while Chosen is reset by the connection dialog alone.
DialogState state;

// A listed session of the other road: a two-player session in the local-
// network list, a local-network session in the modem list. It is listed so
// that the player sees why it cannot be joined here.
struct OtherRoadSession {
  // The type itself marks the entry: a cast of its data to SessionGuid yields null, so a marked
  // entry can never supply a session to join.
  bool bTwoPlayer;
};

// Takes the pointer by reference so that the caller's copy becomes null; a second call then
// deletes nothing.
void ReleaseInterface(CDirectPlay*& directPlay) {
  delete directPlay;
  directPlay = nullptr;
}

// Drops the working object and the session record's pointer to it.
void ReleaseWorking() {
  // The comparison has to come before the delete. A record that points to a different object keeps
  // its pointer.
  if (state.pSession && state.pSession->pDirectPlay == state.pWorking) state.pSession->pDirectPlay = nullptr;
  ReleaseInterface(state.pWorking);
}

// The message carries the buffer twice, as a plain pointer and as a shared payload whose deleter
// hands it back to FreeNetBuffer. The text therefore lives as long as some copy of the payload
// does. If the allocation fails, the message still goes out without text, and the error flag is
// set all the same.
void ReportDialogError(const char* text, HRESULT result) {
  uint8_t* block = AllocNetBuffer(kErrorTextSize);
  std::shared_ptr<void> payload;
  if (block) {
    std::strncpy(reinterpret_cast<char*>(block), text, kErrorTextSize - 1);
    payload.reset(block, [](void* data) { FreeNetBuffer(static_cast<uint8_t*>(data)); });
  }
  PostGlobal(
      ProcessMsg{static_cast<int32_t>(NETWORK_MESSAGE_CLASS), NetKindId(NETMSG_ERRORTEXT), result, 0, block, payload});
  bDPlayError = 1;
}

void EnableDlgItem(Dialog& dialog, int id, bool enabled) { dialog.Enable(id, enabled); }

std::string DottedAddress(uint32_t address) {
  return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 255) + "." +
         std::to_string((address >> 8) & 255) + "." + std::to_string(address & 255);
}

// Reads the dialog's fields into the settings; false keeps the dialog open.
bool TakeLanSettings(Dialog& dialog, ConnectionData& connection) {
  std::string text = dialog.Text(IDC_ADDRESS);
  std::optional<uint32_t> address = platform::net::ParseIpv4(text);
  // Text that does not parse is refused, but a blank field passes. With no parsed address the next
  // line falls back to broadcast, which ShowSettings in turn shows as a blank field.
  if (!text.empty() && !address) return false;
  connection.Lan.EnumerationAddress = address ? *address : platform::net::kBroadcastAddress;
  return true;
}

bool TakeLinkSettings(Dialog& dialog, ConnectionData& connection) {
  std::string speed = dialog.Text(IDC_SPEED);
  char* end = nullptr;
  unsigned long baud = std::strtoul(speed.c_str(), &end, 10);
  std::string phone = dialog.Text(IDC_PHONE);
  // All checks come before the first write, so refused input leaves the connection unchanged.
  // "9600x" fails because parsing stops at the x, "0" fails as zero, "115200" is the highest speed
  // accepted and "115201" is refused.
  if (speed.empty() || *end != '\0' || baud == 0 || baud > 115200) return false;
  // A blank phone number is valid for a modem. For a serial cable the number is neither checked
  // nor stored.
  if (connection.Kind == ConnectionKind::Modem && !phone.empty() && !IsDialableNumber(phone)) return false;
  connection.Link.Device = dialog.Text(IDC_DEVICE);
  connection.Link.Baud = static_cast<uint32_t>(baud);
  if (connection.Kind == ConnectionKind::Modem) connection.Link.PhoneNumber = phone;
  return true;
}

void ShowSettings(Dialog& dialog, const ConnectionData& connection) {
  if (connection.Kind == ConnectionKind::LocalNetwork) {
    dialog.LimitText(IDC_ADDRESS, 15);
    uint32_t address = connection.Lan.EnumerationAddress;
    if (address != platform::net::kBroadcastAddress) dialog.SetText(IDC_ADDRESS, DottedAddress(address));
    return;
  }
  dialog.LimitText(IDC_DEVICE, 64);
  dialog.SetText(IDC_DEVICE, connection.Link.Device);
  dialog.LimitText(IDC_SPEED, 6);
  dialog.SetText(IDC_SPEED, std::to_string(connection.Link.Baud));
  dialog.LimitText(IDC_PHONE, 40);
  dialog.SetText(IDC_PHONE, connection.Link.PhoneNumber);
}

// The connection method's own settings dialog; false when the player cancels.
bool AskConnectionSettings(ConnectionData& connection) {
  int resource = connection.Kind == ConnectionKind::LocalNetwork ? IDD_LAN_SETTINGS
                 : connection.Kind == ConnectionKind::SerialCable ? IDD_SERIAL_SETTINGS
                                                                  : IDD_MODEM_SETTINGS;
  bool confirmed = false;
  // The handler captures locals by reference, which works because the modal call returns before
  // they go out of scope. Closing the dialog in any way other than an accepted OK leaves confirmed
  // false.
  platform::dialog::RunModalDialog(
      DialogResource(resource),
      [&](Dialog& dialog, uint32_t message, int id, int) {
        if (message == WM_INITDIALOG) {
          ShowSettings(dialog, connection);
        } else if (message == WM_COMMAND && id == IDOK) {
          bool taken = connection.Kind == ConnectionKind::LocalNetwork ? TakeLanSettings(dialog, connection)
                                                                        : TakeLinkSettings(dialog, connection);
          if (!taken) return;  // not a usable setting: the dialog stays
          confirmed = true;
          dialog.End(IDOK);
        } else if (message == WM_COMMAND && id == IDCANCEL) {
          dialog.End(IDCANCEL);
        }
      },
      nullptr);
  return confirmed;
}

// Fails when nothing is selected or the entry carries no ConnectionData; Chosen then keeps its
// earlier value.
HRESULT GetSelectedConnection(Dialog& dialog) {
  int index = dialog.ListSelection(IDC_CONNECTIONS);
  const std::any* data = index == LB_ERR ? nullptr : dialog.ListData(IDC_CONNECTIONS, index);
  const ConnectionData* connection = data ? std::any_cast<ConnectionData>(data) : nullptr;
  if (!connection) return kFailed;
  state.Chosen = *connection;
  return DP_OK;
}

void ConnectionChosen(Dialog& dialog) {
  if (!state.Chosen) return;  // nothing chosen yet: the dialog stays open
  // Overwrites no live object: Chosen is set only by a selection change, which has already
  // released pWorking, and a cancelled settings dialog releases it again.
  HRESULT result = CreateDirectPlay(&state.pWorking);
  if (result != DP_OK) {
    bDPlayError = 1;
  } else {
    // The settings dialog edits a copy, so Chosen keeps the values that came from the list.
    ConnectionData connection = *state.Chosen;
    if (!AskConnectionSettings(connection)) {
      ReleaseWorking();  // a cancelled setting is no error: the choice of connection stays open
      return;
    }
    result = state.pWorking->InitializeConnection(connection);
    if (result != DP_OK) bDPlayError = 1;
  }
  if (!bDPlayError) {
    // The session record gets the object only after InitializeConnection has succeeded. From here
    // on both pointers refer to it, and it stays alive after the dialog closes.
    state.pSession->pDirectPlay = state.pWorking;
    dialog.End(1);
    return;
  }
  ReleaseWorking();
  ReportDialogError("Couldn't select service provider: ", result);
  dialog.End(-1);
}

}  // namespace

// A failed lookup and an empty name both give "unknown". Longer names keep their first 39
// characters.
std::string UserNameOrUnknown() {
  std::string name;
  if (!platform::GetLoginName(name) || name.empty()) return "unknown";
  return name.substr(0, 39);
}

void ConnectionDlgProc(Dialog& dialog, uint32_t message, int id, int notification) {
  switch (message) {
    case WM_INITDIALOG: {
      state.pGame = static_cast<CGame*>(dialog.Param());
      state.pSession = state.pGame->pSession;
      state.Chosen.reset();
      if (CreateDirectPlay(&state.pWorking) != DP_OK) {
        ReportDialogError("Could not create DirectPlay object", kFailed);
        return;
      }
      state.pSession->pDirectPlay = state.pWorking;
      // Each entry carries its whole ConnectionData, which GetSelectedConnection later reads back
      // by index. Returning true asks for the next connection.
      state.pWorking->EnumConnections([&](const ConnectionData& connection) {
        int index = dialog.ListAdd(IDC_CONNECTIONS, connection.ShortName);
        dialog.ListSetData(IDC_CONNECTIONS, index, connection);
        return true;
      });
      return;
    }
    case WM_COMMAND:
      if (id == IDC_CONNECTIONS && notification == LBN_SELCHANGE) {
        // The object made at WM_INITDIALOG has served to fill the list. It is dropped here, and
        // ConnectionChosen creates a new one on OK.
        ReleaseWorking();
        HRESULT result = GetSelectedConnection(dialog);
        if (result != DP_OK && result != DPERR_USERCANCEL) ReportDialogError("Couldn't select service provider: ", result);
      } else if (id == IDOK) {
        ConnectionChosen(dialog);
      } else if (id == IDCANCEL) {
        ReleaseWorking();
        state.pSession->pDirectPlay = nullptr;
        dialog.End(-1);
      }
      return;
    case WM_DESTROY: dialog.ListReset(IDC_CONNECTIONS); return;
    default: return;
  }
}

namespace {

// Indexed by whether the listed session is a two-player one: false picks the "network" mark, true
// the "modem join" mark.
const char* const kOtherRoadMarks[] = {" (join by \"network\")", " (join by \"modem join\")"};

// Fills a session list anew, keeping the selected session selected. The
// sessions of the other road (two-player sessions or not) are listed marked.
HRESULT RefreshSessions(Dialog& dialog, int listId, bool twoPlayerRoad) {
  // The session dialogs get pWorking from a dynamic_cast that can yield null. In that case the
  // list is left untouched.
  if (!state.pWorking) return DPERR_INVALIDOBJECT;
  SessionGuid remembered;
  int selected = dialog.ListSelection(listId);
  // The selected id has to be copied before ListReset discards the entry data. A marked entry
  // holds no id, so remembered keeps its default value.
  if (const std::any* data = selected == LB_ERR ? nullptr : dialog.ListData(listId, selected)) {
    if (const SessionGuid* guid = std::any_cast<SessionGuid>(data)) remembered = *guid;
  }
  dialog.ListReset(listId);
  HRESULT result = state.pWorking->EnumSessions(
      [&](const SessionListing* session, uint32_t flags) {
        // The time-out call brings no session, so it has to be handled before session is read.
        // Returning false ends the enumeration.
        if (flags & DPESC_TIMEDOUT) return false;
        const bool twoPlayer = session->MaxPlayers == kModemSessionPlayers;
        // In the local-network list twoPlayerRoad is false: a session for 8 players gets its id
        // and can be joined, while one for 2 gets a mark and no id. The modem list does the
        // reverse.
        if (twoPlayer == twoPlayerRoad) {
          dialog.ListSetData(listId, dialog.ListAdd(listId, session->Name), session->Instance);
        } else {
          dialog.ListSetData(listId, dialog.ListAdd(listId, session->Name + kOtherRoadMarks[twoPlayer]),
                             OtherRoadSession{twoPlayer});
        }
        return true;
      },
      DPENUMSESSIONS_AVAILABLE | DPENUMSESSIONS_ASYNC);
  // The remembered session, or the first entry.
  int match = 0;
  // Entries can move between refreshes, so the search goes by id and not by index. If the
  // remembered session was at 0 and is now at 2, match becomes 2; if it is gone, match stays 0.
  for (int index = 0; index < dialog.ListCount(listId); ++index) {
    const std::any* data = dialog.ListData(listId, index);
    const SessionGuid* guid = data ? std::any_cast<SessionGuid>(data) : nullptr;
    if (guid && *guid == remembered) {
      match = index;
      break;
    }
  }
  dialog.ListSelect(listId, match);
  return result;
}

// Gives nothing for a missing selection and also for a marked entry, whose data is of another
// type.
std::optional<SessionGuid> GetSelectedSession(Dialog& dialog, int listId) {
  int index = dialog.ListSelection(listId);
  const std::any* data = index == LB_ERR ? nullptr : dialog.ListData(listId, index);
  const SessionGuid* guid = data ? std::any_cast<SessionGuid>(data) : nullptr;
  if (!guid) return std::nullopt;
  return *guid;
}

// The timer is stopped during the refresh and started afterwards, so the next tick is due a full
// interval after the refresh ends, however long it took.
void RestartRefresh(Dialog& dialog, const std::function<void()>& refresh) {
  dialog.KillTimer(kRefreshTimer);
  refresh();
  dialog.SetTimer(kRefreshTimer, kRefreshMs);
}

void RefreshLanSessions(Dialog& dialog) {
  RefreshSessions(dialog, IDC_LAN_SESSIONS, false);
  // Marked entries count too, so Join can be clicked on them and RefuseOtherRoad can explain the
  // refusal.
  EnableDlgItem(dialog, IDC_JOIN, dialog.ListCount(IDC_LAN_SESSIONS) > 0);
}

// A session of the other road is refused with the road that joins it;
// with nothing listed there is nothing to join.
bool RefuseOtherRoad(Dialog& dialog, int listId) {
  int index = dialog.ListSelection(listId);
  // True tells the caller to stop. An empty list stops silently; a filled list with no selection
  // returns false, and JoinSelected then reports the failure.
  if (index == LB_ERR) return dialog.ListCount(listId) == 0;
  const std::any* data = dialog.ListData(listId, index);
  const OtherRoadSession* other = data ? std::any_cast<OtherRoadSession>(data) : nullptr;
  if (!other) return false;
  ReportError(other->bTwoPlayer ? "A two-player game: join it by \"modem join\" on the Multiplayer page"
                                : "A local-network game: join it by \"network\" on the Multiplayer page");
  return true;
}

void JoinSelected(Dialog& dialog, int listId) {
  if (RefuseOtherRoad(dialog, listId)) return;
  std::optional<SessionGuid> instance = GetSelectedSession(dialog, listId);
  HRESULT result = instance ? JoinSession(state.pGame, *instance) : kFailed;
  // Success closes the dialog with 0. A failure only posts the error, and the dialog stays open
  // for another try.
  if (result == DP_OK) {
    dialog.End(0);
    return;
  }
  ReportDialogError("Could not join session", result);
}

}  // namespace

void LanSessionDlgProc(Dialog& dialog, uint32_t message, int id, int notification) {
  switch (message) {
    case WM_INITDIALOG:
      state.pGame = static_cast<CGame*>(dialog.Param());
      state.pSession = state.pGame->pSession;
      state.pWorking = dynamic_cast<CDirectPlay*>(state.pSession->pDirectPlay);
      EnableDlgItem(dialog, IDC_HOST, true);
      // Join starts disabled, and the refresh on the next line enables it if it finds sessions.
      EnableDlgItem(dialog, IDC_JOIN, false);
      RefreshLanSessions(dialog);
      dialog.SetTimer(kRefreshTimer, kRefreshMs);
      return;
    case WM_TIMER: RestartRefresh(dialog, [&] { RefreshLanSessions(dialog); }); return;
    case WM_COMMAND:
      if (id == IDC_JOIN && notification == BN_CLICKED && state.pWorking) {
        state.pSession->bHost = 0;
        JoinSelected(dialog, IDC_LAN_SESSIONS);
      } else if (id == IDC_HOST && notification == BN_CLICKED) {
        // Runs before hosting because it fills in the player and session names. Its Cancel deletes
        // the DirectPlay object and clears the pointer to it before HostLanSession is called.
        platform::dialog::RunModalDialog(DialogResource(IDD_SESSION_NAME), SessionNameDlgProc, state.pGame);
        HRESULT result = HostLanSession(state.pGame);
        dialog.End(result);
        if (result == DP_OK) {
          state.pSession->bHost = 1;
          // The host takes slot 0. Its player id is read only after hosting has succeeded.
          state.pGame->NetSlots.bUsed[0] = 1;
          state.pGame->NetSlots.PlayerId[0] = state.pSession->OwnPlayerId;
        }
      } else if (id == IDOK) {
        state.pSession->pDirectPlay = state.pWorking;
        dialog.End(1);
      } else if (id == IDCANCEL) {
        ReleaseWorking();
        state.pSession->pDirectPlay = nullptr;
        dialog.End(kFailed);
      }
      return;
    case WM_DESTROY: dialog.ListReset(IDC_LAN_SESSIONS); return;
    default: return;
  }
}

void SessionNameDlgProc(Dialog& dialog, uint32_t message, int id, int notification) {
  CGame* game = static_cast<CGame*>(dialog.Param());
  switch (message) {
    case WM_INITDIALOG:
      // The player name is set as soon as the dialog opens, so it stays changed even if the player
      // cancels. The suggested session name is built from it.
      CopyName(game->NetPlayerName, UserNameOrUnknown());
      dialog.LimitText(IDC_SESSION_NAME, kSessionNameEditLimit);
      dialog.SetText(IDC_SESSION_NAME, std::string(game->NetPlayerName) + " - KelvoRyn Multi-Player");
      return;
    case WM_COMMAND:
      if (id == IDOK) {
        CopyName(game->SessionName, dialog.Text(IDC_SESSION_NAME).substr(0, 79));
        dialog.End(1);
      } else if (id == IDCANCEL) {
        CDirectPlay* directPlay = dynamic_cast<CDirectPlay*>(game->Session.pDirectPlay);
        // The local-network dialog is still open beneath this one and shares the object, so its
        // working pointer has to be cleared before the delete.
        if (state.pWorking == directPlay) state.pWorking = nullptr;
        ReleaseInterface(directPlay);
        game->Session.pDirectPlay = nullptr;
        dialog.End(-1);
      }
      return;
    default: return;
  }
}

void ModemJoinDlgProc(Dialog& dialog, uint32_t message, int id, int notification) {
  switch (message) {
    case WM_INITDIALOG:
      state.pGame = static_cast<CGame*>(dialog.Param());
      state.pSession = state.pGame->pSession;
      state.pWorking = dynamic_cast<CDirectPlay*>(state.pSession->pDirectPlay);
      // A failed first refresh, including one without a DirectPlay object, closes the dialog
      // before any timer is started. The results of later refreshes are ignored, and the dialog
      // stays open.
      if (RefreshSessions(dialog, IDC_MODEM_SESSIONS, true) != DP_OK) {
        dialog.ListReset(IDC_MODEM_SESSIONS);
        dialog.End(-1);
        return;
      }
      dialog.SetTimer(kRefreshTimer, kRefreshMs);
      return;
    case WM_TIMER: RestartRefresh(dialog, [&] { RefreshSessions(dialog, IDC_MODEM_SESSIONS, true); }); return;
    case WM_COMMAND:
      if (id == IDOK) {
        state.pSession->pDirectPlay = state.pWorking;
        if (state.pWorking) JoinSelected(dialog, IDC_MODEM_SESSIONS);
      } else if (id == IDCANCEL) {
        ReleaseWorking();
        state.pSession->pDirectPlay = nullptr;
        dialog.End(-1);
      }
      return;
    case WM_DESTROY: dialog.ListReset(IDC_MODEM_SESSIONS); return;
    default: return;
  }
}
