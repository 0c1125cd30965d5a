#pragma once
// One way of reaching other machines (local network, serial cable, modem).
// A provider finds sessions, creates or joins one (the own player's id comes
// from it; player names are not sent), sends game messages and
// tells its sink what arrives: player messages with the sender it knows the
// link belongs to, and system messages (players coming and going, a new host,
// a lost session). Sends may come from any thread.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/session/session_types.h"

class SessionSink {
 public:
  virtual ~SessionSink() = default;
  virtual void DeliverPlayerMessage(int32_t from, int32_t to, std::vector<uint8_t> message) = 0;
  virtual void DeliverSystemMessage(std::vector<uint8_t> message) = 0;
};

class SessionProvider {
 public:
  virtual ~SessionProvider() = default;
  // The sessions heard of so far; asks again for the next call.
  virtual HRESULT EnumSessions(std::vector<SessionListing>& sessions) = 0;
  virtual HRESULT Create(const SessionDesc& desc, int32_t* ownId) = 0;
  virtual HRESULT Join(const SessionGuid& instance, int32_t* ownId) = 0;
  // to = 0: every other member. False when the receiver is unknown or the
  // link failed.
  virtual bool Send(int32_t to, const uint8_t* message, size_t size) = 0;
  // Leaves the session (telling the others) and stops every link.
  virtual void Close() = 0;
  // The member hosting the session now; 0 outside a session.
  virtual int32_t HostId() = 0;
};

// System messages as a provider builds them.
std::vector<uint8_t> PlayerSystemMessage(uint32_t type, int32_t playerId);
std::vector<uint8_t> PlainSystemMessage(uint32_t type);
