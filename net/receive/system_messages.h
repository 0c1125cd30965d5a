#pragma once
// What the game does when the session reports players coming and going, a
// lost session or that this machine has become host. Runs on the main thread
// (the receive thread only queues the notices), so the bus, the slot tables
// and the error box are never touched from two threads.

#include <cstddef>
#include <cstdint>

class CGame;

// Acts on one system message (type first, then for a player the player type
// and id); a message too short for its type does nothing.
void HandleSystemMessage(CGame* game, const uint8_t* message, size_t size);
