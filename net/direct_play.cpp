/*
 * Opens the game's network connection around a modal dialog and closes it again. ConnectDirectPlay
 * resets the per-game network state, makes two events and the receive thread, and only then runs
 * the dialog; CloseDirectPlay stops the thread before it frees the rest. Creating and joining a
 * session share one pattern: open it, create the own player, and write the own id and host flag to
 * game->Session only on success.
 */
#include "net/direct_play.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

#include "core/error_report.h"
#include "core/game.h"
#include "net/connection/connection_dialogs.h"
#include "net/connection/dialog_resources.h"
#include "net/receive/net_in_queue.h"
#include "net/receive/receive_thread.h"
#include "net/session/direct_play_object.h"
#include "net/session/dp_results.h"
#include "platform/dialog/modal_dialog.h"
#include "platform/sync_event.h"

namespace {

constexpr int32_t kLanPlayers = 8;
constexpr int kModemHostSlots = 4;

// Null when the record holds no object or a transport of another class, so callers test the
// result.
CDirectPlay* SessionObject(CGame* game) { return dynamic_cast<CDirectPlay*>(game->Session.pDirectPlay); }

// The slot tables, the newcomers, own slot, clock and the names of other
// players as a new game has them, with no opponent gone yet; the own name
// and the modem settings stay.
void StartFreshSession(CGame* game) {
  game->NetSlots = NetSlotTable{};
  game->bOpponentGone = 0;
  game->NetNewcomers = NetNewcomerTable{};
  game->NetClock = NetClockState{};
  game->OwnSlotOffset() = 0;
  game->NumReady() = 0;
  for (int row = 1; row < 9; ++row) std::memset(game->PlayerNames[row], 0, sizeof game->PlayerNames[row]);
  ClearNetInQueue(game);
}

HRESULT CreateSession(CGame* game, int32_t maxPlayers) {
  if (!game->pSession) return kFailed;
  CDirectPlay* directPlay = SessionObject(game);
  if (!directPlay) return DPERR_INVALIDOBJECT;
  SessionDesc desc;
  desc.Flags = DPSESSION_KEEPALIVE | DPSESSION_MIGRATEHOST;
  desc.MaxPlayers = maxPlayers;
  desc.SessionName = game->SessionName;
  HRESULT result = directPlay->Open(desc, DPOPEN_CREATE);
  int32_t id = 0;
  if (result == DP_OK) result = directPlay->CreatePlayer(&id, game->NetPlayerName, game->Session.hPlayerEvent);
  if (result != DP_OK) {
    // Reached when Open or CreatePlayer fails: the session is closed, and the own id and host flag
    // keep their earlier values.
    directPlay->Close();
    return result;
  }
  game->Session.OwnPlayerId = id;
  game->Session.bHost = 1;
  return DP_OK;
}

}  // namespace

HRESULT CreateDirectPlay(CDirectPlay** directPlay) {
  *directPlay = new CDirectPlay;
  return DP_OK;
}

int ConnectDirectPlay(CGame* game) {
  // A connection still open (a player who left a lobby by way of another
  // page) ends before a new one starts.
  CloseDirectPlay(game);
  // Cleared before the thread and dialog start, because a value set while they run turns the
  // outcome into a failure below.
  bDPlayError = 0;
  StartFreshSession(game);
  // Both events come first: CreatePlayer is handed the player event, and CloseDirectPlay sets the
  // stop event whenever a thread exists.
  game->Session.hPlayerEvent = new platform::SyncEvent(false);
  game->ReceiveThread.hStopEvent = new platform::SyncEvent(false);
  game->ReceiveThread.hThread = new std::thread(ReceiveThreadProc, game);
  game->ReceiveThread.ThreadId = 1;
  PauseRendering(1);
  intptr_t result = platform::dialog::RunModalDialog(DialogResource(IDD_CONNECTION), ConnectionDlgProc, game);
  PauseRendering(0);
  // An error overrides even a positive dialog result: 1 becomes -1, so the connection is closed. A
  // result of 0 ends the same way.
  if (bDPlayError) result = -1;
  game->OwnKills() = 0;
  if (result > 0) return 0;
  CloseDirectPlay(game);
  return -1;
}

int CloseDirectPlay(CGame* game) {
  if (!game) return 0;
  // The thread must end before the events and the session object are deleted. Set asks it to stop
  // and join waits for that; deleting a std::thread not yet joined would end the program.
  if (game->ReceiveThread.hThread) {
    game->ReceiveThread.hStopEvent->Set();
    game->ReceiveThread.hThread->join();
    delete game->ReceiveThread.hThread;
    game->ReceiveThread.hThread = nullptr;
    game->ReceiveThread.ThreadId = 0;
  }
  delete game->ReceiveThread.hStopEvent;
  game->ReceiveThread.hStopEvent = nullptr;
  if (CDirectPlay* directPlay = SessionObject(game)) {
    if (game->Session.OwnPlayerId != 0) directPlay->DestroyPlayer(game->Session.OwnPlayerId);
    game->Session.OwnPlayerId = 0;
    directPlay->Close();
    delete directPlay;
  }
  game->Session.pDirectPlay = nullptr;
  delete game->Session.hPlayerEvent;
  game->Session.hPlayerEvent = nullptr;
  // The joined thread can add nothing to the queue after this.
  ClearNetInQueue(game);
  return 0;
}

HRESULT HostModemSession(CGame* game) {
  std::string user = UserNameOrUnknown();
  // At most 40 characters of the user name plus the 11 of the suffix, so up to 51. Both names must
  // be set before CreateModemSession, which passes them on.
  std::string session = user.substr(0, 40) + std::string(" - KelvoRyn").substr(0, 40);
  CopyName(game->SessionName, session);
  CopyName(game->NetPlayerName, user);
  if (CreateModemSession(game) != DP_OK) return kFailed;
  game->Session.bHost = 1;
  // The host takes slots 0 to 3 under the id CreateSession has just stored.
  for (int slot = 0; slot < kModemHostSlots; ++slot) {
    game->NetSlots.bUsed[slot] = 1;
    game->NetSlots.PlayerId[slot] = game->Session.OwnPlayerId;
  }
  return DP_OK;
}

HRESULT ShowModemJoinDialog(CGame* game) {
  intptr_t result = platform::dialog::RunModalDialog(DialogResource(IDD_MODEM_JOIN), ModemJoinDlgProc, game);
  // Here 0 means success, while ConnectDirectPlay needs a positive dialog result.
  return result == 0 ? DP_OK : kFailed;
}

int ShowLanSessionDialog(CGame* game) {
  game->Session.bHost = 0;
  return static_cast<int>(platform::dialog::RunModalDialog(DialogResource(IDD_LAN_SESSION), LanSessionDlgProc, game));
}

HRESULT HostLanSession(CGame* game) { return CreateSession(game, kLanPlayers); }

HRESULT CreateModemSession(CGame* game) { return CreateSession(game, kModemSessionPlayers); }

HRESULT JoinSession(CGame* game, const SessionGuid& instance) {
  if (!game->pSession) return kFailed;
  CDirectPlay* directPlay = SessionObject(game);
  if (!directPlay) return DPERR_INVALIDOBJECT;
  SessionDesc desc;
  desc.Instance = instance;
  HRESULT result = directPlay->Open(desc, DPOPEN_JOIN);
  int32_t id = 0;
  if (result == DP_OK) result = directPlay->CreatePlayer(&id, game->NetPlayerName, game->Session.hPlayerEvent);
  if (result != DP_OK) {
    directPlay->Close();
    return result;
  }
  game->Session.OwnPlayerId = id;
  game->Session.bHost = 0;
  return DP_OK;
}

void ReportDPError(HRESULT result) {
  // The loop has no early exit; a code found in no row reports nothing.
  for (size_t i = 0; i < kDPResultNameCount; ++i) {
    if (kDPResultNames[i].Code == result) ReportError("%s\n", kDPResultNames[i].Name);
  }
}
