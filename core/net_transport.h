#pragma once
// The session layer as the bus's network exit sees it: an open session sends
// a buffer from one player to another (0 = every player) with guaranteed
// delivery. The multiplayer subsystem provides the implementation and puts it
// into the game's session record while a session is open.

#include <cstddef>
#include <cstdint>

class CNetTransport {
 public:
  virtual ~CNetTransport() = default;
  virtual bool Send(int32_t fromPlayer, int32_t toPlayer, const uint8_t* data, size_t size) = 0;
};

// The session record of the game: a session is open while pDirectPlay is set.
struct NetSession {
  CNetTransport* pDirectPlay = nullptr;
  void* hPlayerEvent = nullptr;
  int32_t OwnPlayerId = 0;
  int32_t bHost = 0;
};
