#pragma once
// Local-network sessions: every member holds a TCP link to every other member
// (a full mesh), so each message goes straight from its sender to its
// receivers, in order per sender. The host admits joiners: it gives each an
// id and a token, tells the members, and the joiner presents the token on its
// link to each member. Sessions are found with UDP datagrams on a small range
// of ports, so several hosts on one machine are all found. Every member
// listens for links on the first free port of a fixed range, so a firewall
// can be opened for the game. When the host goes, the earliest-joined member
// left becomes host and says so first on each link; a member takes that claim
// only once it has lost the host itself. Links that stay silent past the
// keepalive, send malformed frames or flood are dropped, and links that have
// not said who they are yet are few and short-lived, so silent connections
// cannot hold the host's descriptors or keep a joiner waiting.

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "net/session/lan_frames.h"
#include "net/session/session_provider.h"
#include "platform/net/socket.h"

struct LanSettings {
  uint32_t EnumerationAddress = platform::net::kBroadcastAddress;  // where requests go
  uint16_t EnumerationPort = 47620;  // the first of kEnumerationPorts ports
  uint16_t LinkPort = 47630;         // the first of kLinkPorts TCP ports
  int KeepaliveTimeoutMs = 5000;     // a member silent this long is gone
};

class LanProvider : public SessionProvider {
 public:
  static constexpr int kEnumerationPorts = 8;
  static constexpr int kLinkPorts = 16;
  // Links that have not said who they are yet: at most this many at once
  // (a new one pushes out the oldest), each for at most this long.
  static constexpr size_t kMaxPendingLinks = 16;
  static constexpr int kPendingLinkTimeoutMs = 2000;
  static constexpr int kKeepaliveMs = 1000;
  // A member's traffic is a few dozen messages a second; one sending far
  // beyond these is dropped.
  static constexpr size_t kMaxBytesPerSecond = 1024 * 1024;
  static constexpr size_t kMaxFramesPerSecond = 10000;

  LanProvider(const LanSettings& settings, SessionSink& sink);
  ~LanProvider() override;

  HRESULT EnumSessions(std::vector<SessionListing>& sessions) override;
  HRESULT Create(const SessionDesc& desc, int32_t* ownId) override;
  HRESULT Join(const SessionGuid& instance, int32_t* ownId) override;
  bool Send(int32_t to, const uint8_t* message, size_t size) override;
  void Close() override;
  int32_t HostId() override;

  // For tests: whether this member is host now, how many links it has not
  // heard from who they are, and its link port.
  bool IsHost();
  size_t PendingLinkCount();
  uint16_t LinkPort();

 private:
  using Clock = std::chrono::steady_clock;
  struct Peer;
  struct PendingLink;
  struct Admission;
  struct HeardSession {
    SessionListing Listing;
    platform::net::Endpoint At;
    Clock::time_point Heard;
  };

  void Start();
  void Run();
  void ServeOnce();
  void ReadPeer(Peer& peer);
  void HandlePeerFrame(Peer& peer, LanFrame& frame);
  void ReadPending(PendingLink& pending);
  bool HandlePendingFrame(PendingLink& pending, LanFrame& frame);
  void AdmitJoiner(PendingLink& pending, const LanJoin& join);
  void AcceptAdmitted(PendingLink& pending);
  void AcceptLinks();
  void ListenForLinks();
  bool HostLinked();
  void AnswerEnumeration();
  void KeepLinksAlive();
  void DropFailedPeers();
  void DropPeer(int32_t id);
  void BecomeHost();
  int32_t Successor() const;
  bool WriteFrame(Peer& peer, LanFrameType type, const std::vector<uint8_t>& payload);
  bool WithinBudget(size_t bytes, Clock::time_point& windowStart, size_t& windowBytes, size_t& windowFrames);
  void OpenEnumerationServer();
  int32_t UnusedPlayerId() const;
  Peer* FindPeer(int32_t id);

  LanSettings settings_;
  SessionSink& sink_;
  std::mutex mutex_;
  std::thread thread_;
  bool stop_ = false;
  platform::net::Wakeup wakeup_;

  platform::net::IoHandle listener_;
  platform::net::IoHandle enumerationServer_;
  platform::net::IoHandle enumerationClient_;
  std::vector<HeardSession> heard_;

  bool inSession_ = false;
  bool bHost_ = false;
  int32_t ownId_ = 0;
  int32_t hostId_ = 0;
  uint32_t ownOrder_ = 0;
  uint32_t nextOrder_ = 1;
  int32_t maxPlayers_ = 0;
  SessionGuid instance_;
  std::string sessionName_;
  std::vector<std::unique_ptr<Peer>> peers_;
  std::vector<std::unique_ptr<PendingLink>> pending_;
  std::vector<Admission> admissions_;
};
