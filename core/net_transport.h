#pragma once
// The session layer as the bus's network exit sees it: an open session sends
// a buffer from one player to another (0 = every player) with guaranteed
// delivery. The multiplayer subsystem provides the implementation and puts it
// into the game's session record while a session is open.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace platform {
class SyncEvent;
}

class CNetTransport {
 public:
  virtual ~CNetTransport() = default;
  virtual bool Send(int32_t fromPlayer, int32_t toPlayer, const uint8_t* data, size_t size) = 0;
  // The player who hosts the session now; 0 when unknown.
  virtual int32_t HostPlayerId() { return 0; }
};

// The session record of the game: a session is open while pDirectPlay is set.
struct NetSession {
  CNetTransport* pDirectPlay = nullptr;
  platform::SyncEvent* hPlayerEvent = nullptr;  // set when a message for the own player waits
  int32_t OwnPlayerId = 0;
  int32_t bHost = 0;
};

// One slot of the network inbound queue that the receive thread fills. The
// two flags are the hand-over: the receive thread writes the message fields
// and then the flags; the main thread reads the flags and then the message,
// and frees the slot (bFull 0, then bHandled 1) once it is done. Sequence
// numbers give the arrival order among slots and system notices.
struct NetInQueueSlot {
  std::atomic<int32_t> bFull = 0;
  std::atomic<int32_t> bHandled = 1;
  uint8_t* pBuffer = nullptr;
  int32_t FromId = -1;
  int32_t ToId = -1;
  int32_t Size = -1;
  uint32_t Sequence = 0;
  bool bPlaneState = false;  // the message is a plane state
};

// A message waiting for the main thread outside the slots: a session system
// message (FromId 0), which the main thread acts on, or a player message that
// found every slot full.
struct NetSystemNotice {
  uint32_t Sequence = 0;
  std::vector<uint8_t> Bytes;
  int32_t FromId = 0;
  int32_t ToId = 0;
};

struct NetSystemQueue {
  std::mutex Lock;
  std::deque<NetSystemNotice> Waiting;
};
