#pragma once
// The plane-state message (NetPlaneState, core/net_message.h) as the
// aircraft send and read it: how a plane simulated on one machine travels to
// the other players.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/net_message.h"

class CGame;
class CPlaneObject;

// The state of a plane as its message carries it, from this machine's
// player; in a LAN game the type is the aircraft the player chose in the
// lobby.
NetPlaneState PlaneStateOf(const CPlaneObject& plane, const CGame& game);

// A position, speed, acceleration, axes, rates and damage within what the
// world and an aircraft allow (world_limits.h).
bool IsPlausiblePlaneState(const NetPlaneState& state);

// Reads a block of `size` bytes; nothing when the size or the kind field is
// not the message's, when the time stamp is not a finite number, or when
// the state is not plausible.
std::optional<NetPlaneState> ReadPlaneState(const uint8_t* block, size_t size);
