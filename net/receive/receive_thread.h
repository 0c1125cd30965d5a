#pragma once
// The receive thread of an open connection: it waits for the own player's
// receive event or the stop event, takes every waiting message out of the
// session, queues the player messages that pass the checks and hands the
// system messages to the main thread.

class CGame;

// The thread body; returns when the stop event is set.
void ReceiveThreadProc(CGame* game);

// Empties the session's waiting messages for the own player; returns 0.
int ReceiveMessages(CGame* game);
