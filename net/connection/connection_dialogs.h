#pragma once
// The procedures of the connection dialogs: the connection method (125), the
// local-network sessions (124) with the session name (122), and the modem or
// serial sessions (123). The session lists refresh once a second. Errors are
// not shown here: each becomes a kind-17 notice on the bus, which owns its
// 100-byte text, and sets bDPlayError.

#include <cstdint>
#include <string>

#include "platform/dialog/dialog.h"

// The players of a modem or serial session; a local-network session has more.
inline constexpr int32_t kModemSessionPlayers = 2;

// Set by a dialog that reported an error; ConnectDirectPlay clears it.
extern int32_t bDPlayError;

void ConnectionDlgProc(platform::dialog::Dialog& dialog, uint32_t message, int id, int notification);
void LanSessionDlgProc(platform::dialog::Dialog& dialog, uint32_t message, int id, int notification);
void SessionNameDlgProc(platform::dialog::Dialog& dialog, uint32_t message, int id, int notification);
void ModemJoinDlgProc(platform::dialog::Dialog& dialog, uint32_t message, int id, int notification);

// The login name, or "unknown".
std::string UserNameOrUnknown();

// Copies a text into a fixed character field, cut to fit and terminated.
template <size_t N>
void CopyName(char (&field)[N], const std::string& text) {
  size_t length = text.size() < N - 1 ? text.size() : N - 1;
  text.copy(field, length);
  field[length] = '\0';
}
