#pragma once
// The session layer's start and end as the rest of the program sees them.
// While no session is open, the game's session record holds no transport and
// CPostOffice::NetSend frees each buffer without sending it.

class CGame;

// Stops the receive thread and closes the session when one is open; returns 0.
int CloseDirectPlay(CGame* game);
