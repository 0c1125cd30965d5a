#pragma once
// Opening and closing the network connection, and hosting or joining a
// session through the connection dialogs. All of it runs on the main thread.
// While a connection is open the receive thread runs and the game's session
// record holds the session object; while none is, CPostOffice::NetSend frees
// each buffer without sending it.

#include "net/session/session_types.h"

class CGame;

// Asks for a connection method (dialog 125) and opens it: 0 on success, -1
// otherwise (with everything closed again). A fresh connection starts with the
// slot tables, own slot, clock and names of a new game.
int ConnectDirectPlay(CGame* game);
// Stops the receive thread and closes the session when one is open; returns 0.
int CloseDirectPlay(CGame* game);

// A two-player session named after the user; 0, or E_FAIL.
HRESULT HostModemSession(CGame* game);
// The modem or serial join dialog (123); 0 when a session was joined, E_FAIL.
HRESULT ShowModemJoinDialog(CGame* game);
// The local-network dialog (124); 0 when a session was hosted or joined.
int ShowLanSessionDialog(CGame* game);

// Create a session of 8 or 2 players with the own player in it.
HRESULT HostLanSession(CGame* game);
HRESULT CreateModemSession(CGame* game);
// Joins the session and creates the own player in it.
HRESULT JoinSession(CGame* game, const SessionGuid& instance);

// A new session object; 0.
HRESULT CreateDirectPlay(class CDirectPlay** directPlay);
// Shows the name of a session-layer result code in the error box.
void ReportDPError(HRESULT result);
