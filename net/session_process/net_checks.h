#pragma once
// Checks on what peers send, shared by the session process, the receive
// side's system messages and the Network page: clock values in range, names
// cut to their length, and which player holds each of the eight network
// places (slot offsets 0..7), so that a peer can only speak for its own.

#include <cstdint>

#include "core/net_kinds.h"

class CGame;
struct NetPlayerInfo;

inline constexpr int32_t kNetPlaces = 8;
inline constexpr int32_t kNetNameLength = 16;

// A clock value: finite and within 0..kMaxNetClock.
bool IsNetClockValue(float value);
// A delay: finite and within -kMaxNetDelay..kMaxNetDelay.
bool IsNetDelayValue(float value);

// Ends the name of a player information after kNetNameLength characters.
void TerminatePlayerName(NetPlayerInfo& info);

// Lets the sender hold the place when it is free or already its own, and
// place 0 only when the sender hosts the session; in a local-network game
// the sender's other places are let go (their names too). False when the
// place belongs to another player.
bool ClaimPlace(CGame& game, int32_t sender, int32_t place);
// Every place of the departed player becomes free, its name with it.
void ReleasePlaces(CGame& game, int32_t player);
// The slot a plane state, a round or a bail-out speaks for, read from a
// block of its kind's size; -1 for another kind or a block that is not one.
int32_t SlotSpokenFor(NetMsgKind kind, const uint8_t* block);
// Whether the slot is one of the sixteen and the sender's.
bool SenderHoldsSlot(const CGame& game, int32_t sender, int32_t slot);
// Whether the sender holds any of the sixteen slots.
bool SenderHoldsAnySlot(const CGame& game, int32_t sender);

// Notes a player the session announced after this machine joined it.
void NoteNewcomer(CGame& game, int32_t player);
// Whether the session announced the player after this machine joined it.
bool IsNewcomer(const CGame& game, int32_t player);
