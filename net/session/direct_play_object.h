#pragma once
// The session object the game holds while it plays over a network: it lists
// the ways of connecting, takes one, finds, creates or joins a session, holds
// the one local player and its receive event, and keeps that player's
// incoming messages (player messages and system messages, sender 0) until
// they are received. Send is guaranteed and ordered per sender; a message to
// every player is not echoed to its sender. Safe to use from the main thread
// and the receive thread at once.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/net_transport.h"
#include "net/session/lan_provider.h"
#include "net/session/link_provider.h"
#include "net/session/session_provider.h"
#include "net/session/session_types.h"

namespace platform {
class SyncEvent;
}

enum class ConnectionKind { LocalNetwork, SerialCable, Modem };

// A way of connecting and the settings its own dialog asks for.
struct ConnectionData {
  ConnectionKind Kind = ConnectionKind::LocalNetwork;
  std::string ShortName;
  LanSettings Lan;
  LinkSettings Link;
};

// The ways of connecting, with their settings prefilled from KELVO_NET_*.
std::vector<ConnectionData> AvailableConnections();

class CDirectPlay final : public CNetTransport, public SessionSink {
 public:
  static constexpr size_t kMaxWaitingMessages = 4096;

  CDirectPlay() = default;
  ~CDirectPlay() override;

  HRESULT EnumConnections(const std::function<bool(const ConnectionData&)>& callback);
  HRESULT InitializeConnection(const ConnectionData& connection);
  // Reports each session heard of so far, then calls once more with no
  // session and DPESC_TIMEDOUT; the callback returns false to stop.
  HRESULT EnumSessions(const std::function<bool(const SessionListing*, uint32_t flags)>& callback, uint32_t flags);
  HRESULT Open(const SessionDesc& desc, uint32_t flags);
  HRESULT CreatePlayer(int32_t* id, const std::string& shortName, platform::SyncEvent* receiveEvent);
  HRESULT DestroyPlayer(int32_t id);
  HRESULT Close();
  // The oldest waiting message; DPERR_BUFFERTOOSMALL with the size needed in
  // *size when it does not fit, DPERR_NOMESSAGES when none waits.
  HRESULT Receive(int32_t* from, int32_t* to, uint32_t flags, uint8_t* buffer, uint32_t* size);
  bool Send(int32_t fromPlayer, int32_t toPlayer, const uint8_t* data, size_t size) override;
  int32_t HostPlayerId() override;

  SessionProvider* Provider() { return provider_.get(); }

  // What the provider hands in.
  void DeliverPlayerMessage(int32_t from, int32_t to, std::vector<uint8_t> message) override;
  void DeliverSystemMessage(std::vector<uint8_t> message) override;

 private:
  struct Waiting {
    int32_t From;
    int32_t To;
    std::vector<uint8_t> Bytes;
  };
  void Keep(Waiting waiting);

  std::unique_ptr<SessionProvider> provider_;
  std::mutex inboxLock_;
  std::deque<Waiting> inbox_;
  platform::SyncEvent* receiveEvent_ = nullptr;
  int32_t playerId_ = 0;
  int32_t sessionId_ = 0;  // the id the provider gave when the session opened
  bool bOpen_ = false;
};
