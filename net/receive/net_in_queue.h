#pragma once
// The inbound network queue: 30 slots in the game that the receive thread
// fills and the main thread drains, plus the session's system notices, which
// wait in their own list so that a full queue never loses a player leaving;
// player messages other than plane states wait there too when the slots are
// full or their sender holds its share of them.
// The main thread takes both in arrival order.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class CGame;

using NetBufferPtr = std::unique_ptr<uint8_t, void (*)(uint8_t*)>;

// One received player message as the main thread takes it over.
struct NetReceived {
  NetBufferPtr Buffer;
  int32_t Size;
  int32_t FromId;
  int32_t ToId;
};

// Whether a message the session delivered may enter the queue: its size is
// its kind's, its kind may cross the network, its header names the player the
// session says sent it, and a reply meant for one player is meant for this
// one. A refused message is traced.
bool AcceptPlayerMessage(const CGame& game, const uint8_t* buffer, int32_t size, int32_t fromId);

// Most messages a full queue keeps waiting beside the system notices, in
// all and from one sender.
inline constexpr size_t kMaxWaitingOutsideSlots = 512;
inline constexpr size_t kMaxWaitingPerSender = 128;
// Most slots one sender's plane states, and as many its other messages,
// hold at once, so that one member's many messages leave room for the
// others' plane states.
inline constexpr int32_t kSlotsPerSender = 6;

// Takes the first free slot (0..29) for the buffer, which it owns from then
// on, while its sender holds less than its share of them. Otherwise a message
// other than a plane state still waits beside the system notices (up to
// kMaxWaitingPerSender from its sender and kMaxWaitingOutsideSlots in all),
// so a stalled frame loses no round, kill or new host; a plane state is
// dropped. True when the message was kept.
bool QueueNetMessage(CGame* game, uint8_t* buffer, int32_t size, int32_t fromId, int32_t toId);

// Keeps a system message for the main thread.
void QueueSystemNotice(CGame* game, const uint8_t* buffer, size_t size);

// Main thread: acts on every waiting system notice (HandleSystemMessage) and
// hands every queued player message to handle, in arrival order, freeing
// each slot after its message was handed over.
void DrainNetInQueue(CGame* game, const std::function<void(NetReceived)>& handle);

// Frees whatever the queue still holds and makes every slot free.
void ClearNetInQueue(CGame* game);
