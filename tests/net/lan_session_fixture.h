#pragma once
// Members of LAN sessions on the loopback address for the tests: each one a
// session object with its own player and receive event, and helpers that wait
// a bounded time for sessions to be heard and messages to arrive.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/session/direct_play_object.h"
#include "net/session/lan_provider.h"
#include "net/session/dp_results.h"
#include "platform/byte_order.h"
#include "platform/net/socket.h"
#include "platform/sync_event.h"

namespace kelvo_test {

// A range of enumeration ports of its own for each test program run, so
// programs running side by side do not hear each other's sessions.
inline uint16_t TestEnumerationPort() {
  static const uint16_t port = static_cast<uint16_t>(
      20000 + (std::chrono::steady_clock::now().time_since_epoch().count() / 1000 % 4000) * 8);
  return port;
}

// A range of link ports of its own for each test program run, below the
// ports the system hands out to outgoing links.
inline uint16_t TestLinkPort() {
  return static_cast<uint16_t>(10000 + (TestEnumerationPort() - 20000) / 8 % 1400 * LanProvider::kLinkPorts);
}

inline ConnectionData LoopbackConnection(int keepaliveTimeoutMs = 5000) {
  ConnectionData connection;
  connection.Lan.EnumerationAddress = platform::net::kLoopbackAddress;
  connection.Lan.EnumerationPort = TestEnumerationPort();
  connection.Lan.LinkPort = TestLinkPort();
  connection.Lan.KeepaliveTimeoutMs = keepaliveTimeoutMs;
  return connection;
}

// A session name no other test program uses at the same time.
inline std::string UniqueSessionName(const char* what) {
  return std::string(what) + " " + std::to_string(NewPlayerId());
}

struct Received {
  int32_t From;
  int32_t To;
  std::vector<uint8_t> Bytes;
};

struct Member {
  CDirectPlay directPlay;
  platform::SyncEvent event{false};
  int32_t id = 0;
  std::vector<Received> got;

  explicit Member(const ConnectionData& connection = LoopbackConnection()) {
    directPlay.InitializeConnection(connection);
  }

  HRESULT Host(int32_t maxPlayers, const std::string& name) {
    SessionDesc desc;
    desc.Flags = DPSESSION_KEEPALIVE | DPSESSION_MIGRATEHOST;
    desc.MaxPlayers = maxPlayers;
    desc.SessionName = name;
    HRESULT result = directPlay.Open(desc, DPOPEN_CREATE);
    return result == DP_OK ? directPlay.CreatePlayer(&id, "host", &event) : result;
  }

  // The sessions heard after asking a few times.
  std::vector<SessionListing> Sessions(size_t atLeast = 1) {
    std::vector<SessionListing> sessions;
    for (int attempt = 0; attempt < 50; ++attempt) {
      sessions.clear();
      directPlay.EnumSessions(
          [&](const SessionListing* session, uint32_t flags) {
            if (session) sessions.push_back(*session);
            return session != nullptr;
          },
          DPENUMSESSIONS_AVAILABLE | DPENUMSESSIONS_ASYNC);
      if (sessions.size() >= atLeast) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return sessions;
  }

  HRESULT JoinSession(const SessionGuid& instance) {
    SessionDesc desc;
    desc.Instance = instance;
    HRESULT result = directPlay.Open(desc, DPOPEN_JOIN);
    return result == DP_OK ? directPlay.CreatePlayer(&id, "joiner", &event) : result;
  }

  // Joins the session of that name once it is heard; the deadline only
  // guards against a hang.
  HRESULT JoinNamed(const std::string& name) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
      for (const SessionListing& session : Sessions()) {
        if (session.Name == name) return JoinSession(session.Instance);
      }
    }
    return DPERR_NOSESSIONS;
  }

  // Takes what has arrived into got.
  void Take() {
    for (;;) {
      Received message{0, 0, std::vector<uint8_t>(1024)};
      uint32_t size = 1024;
      if (directPlay.Receive(&message.From, &message.To, DPRECEIVE_ALL, message.Bytes.data(), &size) != DP_OK) return;
      message.Bytes.resize(size);
      got.push_back(std::move(message));
    }
  }

  // Takes what has arrived until the condition holds on it (true) or the
  // time-out passes (false); the default time-out only guards against a hang.
  bool WaitFor(const std::function<bool(const std::vector<Received>&)>& done, int timeoutMs = 60000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      Take();
      if (done(got)) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      event.Wait(20);
    }
  }

  bool SendInt(int32_t to, uint32_t value) {
    uint8_t bytes[16] = {};
    platform::StoreLE32(bytes, value);
    return directPlay.Send(id, to, bytes, sizeof bytes);
  }
};

inline bool IsSystem(const Received& message, uint32_t type) {
  return message.From == DPID_SYSMSG && message.Bytes.size() >= 4 && platform::LoadLE32(message.Bytes.data()) == type;
}

inline size_t CountSystem(const std::vector<Received>& got, uint32_t type) {
  size_t count = 0;
  for (const Received& message : got) count += IsSystem(message, type);
  return count;
}

}  // namespace kelvo_test

#include "net/session/enumeration_packets.h"
#include "net/session/lan_frames.h"

namespace kelvo_test {

// A peer that speaks the LAN frames by hand, to behave as no member would.
// It listens, so members that join after it link to it too.
struct RawPeer {
  platform::net::IoHandle link;
  platform::net::IoHandle listener = platform::net::ListenTcp(platform::net::kLoopbackAddress, 0);
  LanWelcome welcome;

  // Finds the named session (any session when the name is empty) on the
  // enumeration ports from the one given, joins it and reads the welcome.
  bool Join(const std::string& name, uint16_t enumerationPort = TestEnumerationPort()) {
    platform::net::IoHandle udp = platform::net::OpenUdp(0, 0);
    std::vector<uint8_t> request = EncodeEnumerationRequest(ApplicationGuid());
    for (int attempt = 0; attempt < 100; ++attempt) {
      for (int i = 0; i < LanProvider::kEnumerationPorts; ++i) {
        platform::net::Endpoint to{platform::net::kLoopbackAddress, uint16_t(enumerationPort + i)};
        platform::net::SendDatagram(udp, to, request.data(), request.size());
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      uint8_t datagram[kMaxEnumerationDatagram];
      platform::net::Endpoint from;
      long got;
      while ((got = platform::net::ReceiveDatagram(udp, datagram, sizeof datagram, &from)) > 0) {
        auto reply = DecodeEnumerationReply(datagram, size_t(got));
        if (!reply || (!name.empty() && reply->Session.Name != name)) continue;
        link = platform::net::ConnectTcp({from.address, reply->TcpPort}, 2000);
        LanJoin join{reply->Session.Instance, platform::net::LocalPort(listener)};
        if (!SendFrame(LanFrameType::Join, EncodeJoin(join))) return false;
        return ReadWelcome();
      }
    }
    return false;
  }

  bool SendFrame(LanFrameType type, const std::vector<uint8_t>& payload) {
    return SendBytes(EncodeLanFrame(type, payload));
  }

  bool SendBytes(const std::vector<uint8_t>& bytes) {
    return platform::net::WriteAll(link, bytes.data(), bytes.size(), 2000);
  }

  // The link of a member that joined later, once it has come.
  platform::net::IoHandle AcceptMember(int timeoutMs = 3000) {
    for (int waited = 0; waited < timeoutMs; waited += 10) {
      platform::net::IoHandle member = platform::net::AcceptTcp(listener, nullptr);
      if (member.IsOpen()) return member;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
  }

  // Whether the other side has closed the link within the time.
  bool ClosedWithin(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
      uint8_t bytes[1024];
      long got = platform::net::ReadAvailable(link, bytes, sizeof bytes);
      if (got == platform::net::kReadClosed || got == platform::net::kReadFailed) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  bool ReadWelcome() {
    LanFrameReader reader;
    LanFrame frame;
    for (int waited = 0; waited < 3000; waited += 10) {
      uint8_t bytes[1024];
      long got = platform::net::ReadAvailable(link, bytes, sizeof bytes);
      if (got > 0) reader.Append(bytes, size_t(got));
      if (reader.Next(frame) == LanFrameReader::Result::Frame) {
        auto decoded = DecodeWelcome(frame.Payload);
        if (decoded) welcome = *decoded;
        return decoded.has_value();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
};

}  // namespace kelvo_test
