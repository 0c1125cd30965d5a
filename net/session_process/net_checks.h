#pragma once
// Checks on what peers send, shared by the session process, the receive
// side's system messages and the Network page: clock values in range, names
// cut to their length, and which player holds each of the eight network
// places (slot offsets 0..7), so that a peer can only speak for its own.

#include <cstdint>

class CGame;
struct NetPlaneState;

inline constexpr int32_t kNetPlaces = 8;
inline constexpr int32_t kNetNameLength = 16;
inline constexpr int32_t kNetNameOffset = 40;  // of the name in a player information
inline constexpr int32_t kNetSlotFieldOffset = 12;  // of the slot in kinds 2, 3 and 11

// A clock value: finite and within 0..kMaxNetClock.
bool IsNetClockValue(float value);
// A delay: finite and within -kMaxNetDelay..kMaxNetDelay.
bool IsNetDelayValue(float value);
// A plane state whose position, speed, acceleration, axes, rates and damage
// are within what the world and an aircraft allow (world_limits.h).
bool IsPlausiblePlaneState(const NetPlaneState& state);

// Ends the name of a 60-byte player information after 16 characters.
void TerminatePlayerName(uint8_t* block);

// Lets the sender hold the place when it is free or already its own, and
// place 0 only when the sender hosts the session; in a local-network game
// the sender's other places are let go (their names too). False when the
// place belongs to another player.
bool ClaimPlace(CGame& game, int32_t sender, int32_t place);
// Every place of the departed player becomes free, its name with it.
void ReleasePlaces(CGame& game, int32_t player);
// Whether the slot named at +12 of the block (kinds 2, 3, 11) is the
// sender's.
bool SenderHoldsSlot(const CGame& game, int32_t sender, const uint8_t* block);
// Whether the sender holds any of the sixteen slots.
bool SenderHoldsAnySlot(const CGame& game, int32_t sender);
