#pragma once
// Sending a message block to every player of the open network game from the
// pages, which are no process: the header gets the kind, to 0 and the own
// player id, and the block goes out through the program's post office, which
// frees it (also when no network game is open).

#include <cstdint>

#include "core/net_kinds.h"

class CGame;

// A null block sends nothing.
void SendToEveryPlayer(CGame* game, NetMsgKind kind, uint8_t* block);
