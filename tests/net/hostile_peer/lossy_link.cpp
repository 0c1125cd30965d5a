#include "tests/net/hostile_peer/lossy_link.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "net/session/enumeration_packets.h"
#include "net/session/lan_provider.h"
#include "platform/net/socket.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::net::Endpoint;
using platform::net::IoHandle;
using std::chrono::milliseconds;

constexpr uint32_t kSeed = 60;
constexpr double kLoss = 0.10;
constexpr int kJitterMs = 500;  // 250 +/- 250 ms
constexpr int kFirstRetransmissionMs = 200;
constexpr size_t kSegmentBytes = 1400;  // the most one piece of a stream carries
constexpr uint32_t kWriteTimeoutMs = 2000;
constexpr auto kLongestRelay = std::chrono::minutes(10);

// The pattern of loss and delay, from one seed, and what it did.
class LossyLine {
 public:
  explicit LossyLine(uint32_t seed) : random_(seed) {}

  // How long a datagram is on its way, or nothing when it is lost.
  std::optional<milliseconds> DatagramDelay() {
    ++sent_;
    if (Lost()) {
      ++lost_;
      return std::nullopt;
    }
    return milliseconds(Jitter());
  }

  // How long a piece of a stream is on its way: a retransmission time for
  // each time it is lost, and the jitter of the copy that comes through.
  milliseconds PieceDelay() {
    ++sent_;
    int ms = 0;
    for (int wait = kFirstRetransmissionMs; Lost(); wait *= 2) {
      ms += wait;
      ++lost_;
    }
    ms += Jitter();
    longestMs_ = std::max(longestMs_, ms);
    return milliseconds(ms);
  }

  int Sent() const { return sent_; }
  int LostCount() const { return lost_; }
  int LongestMs() const { return longestMs_; }

 private:
  int Jitter() { return std::uniform_int_distribution<int>(0, kJitterMs)(random_); }
  bool Lost() { return std::bernoulli_distribution(kLoss)(random_); }

  std::mt19937 random_;
  int sent_ = 0;
  int lost_ = 0;
  int longestMs_ = 0;
};

// One way of a relayed link: the pieces read from one end wait, in order,
// until their time to be written to the other.
class Way {
 public:
  // Queues what has come; a piece never overtakes one held before it, as a
  // TCP receiver hands on nothing past a hole in the stream.
  void Take(const IoHandle& from, LossyLine& line) {
    uint8_t bytes[kSegmentBytes];
    for (;;) {
      const long got = platform::net::ReadAvailable(from, bytes, sizeof bytes);
      if (got == platform::net::kReadWouldBlock) return;
      if (got <= 0) {
        ended_ = true;
        return;
      }
      lastDue_ = std::max(lastDue_, Clock::now() + line.PieceDelay());
      waiting_.push_back({lastDue_, std::vector<uint8_t>(bytes, bytes + got)});
    }
  }

  // Writes the pieces whose time has come; false when the other end is gone.
  bool Give(const IoHandle& to) {
    while (!waiting_.empty() && waiting_.front().Due <= Clock::now()) {
      const std::vector<uint8_t>& bytes = waiting_.front().Bytes;
      if (!platform::net::WriteAll(to, bytes.data(), bytes.size(), kWriteTimeoutMs)) return false;
      waiting_.pop_front();
    }
    return true;
  }

  // The end closed and everything it sent has gone on.
  bool Done() const { return ended_ && waiting_.empty(); }

 private:
  struct Piece {
    Clock::time_point Due;
    std::vector<uint8_t> Bytes;
  };
  std::deque<Piece> waiting_;
  Clock::time_point lastDue_;
  bool ended_ = false;
};

struct RelayedLink {
  IoHandle Joiner;
  IoHandle Host;
  Way ToHost;
  Way ToJoiner;

  // Moves what is due both ways; false once either end is done with it.
  bool Serve(LossyLine& line) {
    ToHost.Take(Joiner, line);
    ToJoiner.Take(Host, line);
    return ToHost.Give(Host) && ToJoiner.Give(Joiner) && !ToHost.Done() && !ToJoiner.Done();
  }
};

struct Datagram {
  Clock::time_point Due;
  const IoHandle* From;
  Endpoint To;
  std::vector<uint8_t> Bytes;
};

class Relay {
 public:
  Relay(uint16_t hostEnumerationPort, uint16_t enumerationPort) : hostEnumerationPort_(hostEnumerationPort) {
    for (int i = 0; i < LanProvider::kEnumerationPorts; ++i) {
      requests_.push_back(platform::net::OpenUdp(0, static_cast<uint16_t>(enumerationPort + i)));
    }
  }

  bool Open() const {
    return toHost_.IsOpen() && listener_.IsOpen() &&
           std::all_of(requests_.begin(), requests_.end(), [](const IoHandle& socket) { return socket.IsOpen(); });
  }

  void ServeOnce() {
    PassRequests();
    PassReplies();
    SendDueDatagrams();
    AcceptJoinerLinks();
    std::erase_if(links_, [&](const std::unique_ptr<RelayedLink>& link) { return !link->Serve(streams_); });
  }

  void Report() const {
    std::printf("lossy: %d pieces relayed, %d lost and sent again, the longest held %d ms\n", streams_.Sent(),
                streams_.LostCount(), streams_.LongestMs());
    std::printf("lossy: %d datagrams relayed, %d lost\n", datagrams_.Sent(), datagrams_.LostCount());
  }

 private:
  // A joiner's request goes to each of the host's enumeration ports.
  void PassRequests() {
    uint8_t bytes[kMaxEnumerationDatagram];
    for (const IoHandle& socket : requests_) {
      long got;
      while ((got = platform::net::ReceiveDatagram(socket, bytes, sizeof bytes, &joiner_)) > 0) {
        const std::optional<milliseconds> delay = datagrams_.DatagramDelay();
        if (!delay) continue;
        for (int i = 0; i < LanProvider::kEnumerationPorts; ++i) {
          const Endpoint to{platform::net::kLoopbackAddress, static_cast<uint16_t>(hostEnumerationPort_ + i)};
          waiting_.push_back({Clock::now() + *delay, &toHost_, to, std::vector<uint8_t>(bytes, bytes + got)});
        }
      }
    }
  }

  // The host's answer goes to the joiner with the relay's link port in it.
  void PassReplies() {
    uint8_t bytes[kMaxEnumerationDatagram];
    Endpoint from;
    long got;
    while ((got = platform::net::ReceiveDatagram(toHost_, bytes, sizeof bytes, &from)) > 0) {
      std::optional<EnumerationReply> reply = DecodeEnumerationReply(bytes, static_cast<size_t>(got));
      if (!reply) continue;
      host_ = Endpoint{from.address, reply->TcpPort};
      reply->TcpPort = platform::net::LocalPort(listener_);
      const std::optional<milliseconds> delay = datagrams_.DatagramDelay();
      if (delay) waiting_.push_back({Clock::now() + *delay, &requests_.front(), joiner_, EncodeEnumerationReply(*reply)});
    }
  }

  void SendDueDatagrams() {
    std::erase_if(waiting_, [](const Datagram& datagram) {
      if (datagram.Due > Clock::now()) return false;
      platform::net::SendDatagram(*datagram.From, datagram.To, datagram.Bytes.data(), datagram.Bytes.size());
      return true;
    });
  }

  void AcceptJoinerLinks() {
    for (;;) {
      IoHandle joiner = platform::net::AcceptTcp(listener_, nullptr);
      if (!joiner.IsOpen() || !host_) return;
      auto link = std::make_unique<RelayedLink>();
      link->Joiner = std::move(joiner);
      link->Host = platform::net::ConnectTcp(*host_, kWriteTimeoutMs);
      if (link->Host.IsOpen()) links_.push_back(std::move(link));
    }
  }

  uint16_t hostEnumerationPort_;
  std::vector<IoHandle> requests_;
  IoHandle toHost_ = platform::net::OpenUdp(0, 0);
  IoHandle listener_ = platform::net::ListenTcp(platform::net::kLoopbackAddress, 0);
  LossyLine datagrams_{kSeed};
  LossyLine streams_{kSeed + 1};
  Endpoint joiner_;
  std::optional<Endpoint> host_;
  std::deque<Datagram> waiting_;
  std::vector<std::unique_ptr<RelayedLink>> links_;
};

}  // namespace

int RelayThroughLossyLink(uint16_t hostEnumerationPort, uint16_t enumerationPort, const std::string& file) {
  Relay relay(hostEnumerationPort, enumerationPort);
  if (!relay.Open()) return std::puts("lossy: could not take the relay's ports"), 1;
  const auto end = Clock::now() + kLongestRelay;
  while (Clock::now() < end && !std::filesystem::exists(file)) {
    relay.ServeOnce();
    std::this_thread::sleep_for(milliseconds(1));
  }
  relay.Report();
  return 0;
}
