// kelvo-hostile-peer: a peer of our own that speaks the LAN frames by hand to
// attack a running LAN game on the loopback address, for the program tests.
//   kelvo-hostile-peer hijack ENUMERATION_PORT FILE
//     joins at once (so it is next in line), links the members that join
//     after it, and once FILE exists claims to host to all of them; leaves
//     3 s later.
//   kelvo-hostile-peer kills ENUMERATION_PORT FILE
//     once FILE exists joins, links every member, claims a free place with
//     one player information and sends kill messages crediting the first
//     places; leaves 2 s later.
//   kelvo-hostile-peer flood LINK_PORT FILE
//     opens links to the host's link port that never say who they are, as
//     fast as it can, a few hundred held at a time, until FILE exists.
// Every mode is bounded in time (and the flood in links); it prints what it
// did and exits 0, or 1 when it could not do it.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "net/messages/net_message.h"
#include "tests/net/lan_session_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::net::IoHandle;

constexpr auto kLongestWait = std::chrono::seconds(120);
constexpr int32_t kClaimedPlace = 5;
constexpr int32_t kKillsPerPlace = 5;
constexpr int32_t kCreditedPlaces = 3;
constexpr int kMostFloodLinks = 20000;
constexpr size_t kHeldFloodLinks = 300;

bool SendOn(const IoHandle& link, LanFrameType type, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> bytes = EncodeLanFrame(type, payload);
  return platform::net::WriteAll(link, bytes.data(), bytes.size(), 2000);
}

// A game message of the kind to every member, as a data frame.
template <typename Message>
std::vector<uint8_t> DataFrame(int32_t kind, const Message& message) {
  std::vector<uint8_t> bytes(static_cast<size_t>(NetMsgSize(kind)));
  message.Write(bytes.data());
  return EncodeData(0, bytes.data(), bytes.size());
}

bool WaitForFile(const std::string& file) {
  const auto end = Clock::now() + kLongestWait;
  while (!std::filesystem::exists(file)) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// The raw peer's links: the one to the host and those to other members. It
// reads and drops what comes and keeps every link alive.
struct Links {
  kelvo_test::RawPeer raw;
  std::vector<IoHandle> members;

  std::vector<const IoHandle*> All() const {
    std::vector<const IoHandle*> all{&raw.link};
    for (const IoHandle& member : members) all.push_back(&member);
    return all;
  }

  // Links every member the welcome names, as a joiner would.
  bool LinkMembers() {
    for (const LanWelcomeMember& member : raw.welcome.Members) {
      members.push_back(platform::net::ConnectTcp({platform::net::kLoopbackAddress, member.Port}, 2000));
      if (!SendOn(members.back(), LanFrameType::Hello, EncodeHello({raw.welcome.YourId, member.Token}))) {
        return false;
      }
    }
    return true;
  }

  void SendToAll(LanFrameType type, const std::vector<uint8_t>& payload) {
    for (const IoHandle* link : All()) SendOn(*link, type, payload);
  }

  // Serves the links for the time: takes the links of members that join,
  // drops what they send, and sends keepalives; stops early once the file
  // exists when one is named.
  void Serve(std::chrono::milliseconds time, const std::string& until = "") {
    const auto end = Clock::now() + time;
    while (Clock::now() < end && (until.empty() || !std::filesystem::exists(until))) {
      IoHandle joined = platform::net::AcceptTcp(raw.listener, nullptr);
      if (joined.IsOpen()) members.push_back(std::move(joined));
      for (const IoHandle* link : All()) {
        uint8_t bytes[4096];
        while (platform::net::ReadAvailable(*link, bytes, sizeof bytes) > 0) {
        }
      }
      SendToAll(LanFrameType::Keepalive, {});
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  }
};

int Hijack(uint16_t enumerationPort, const std::string& file) {
  Links links;
  if (!links.raw.Join("", enumerationPort)) return std::puts("hijack: no session joined"), 1;
  std::printf("hijack: joined as %X\n", links.raw.welcome.YourId);
  std::fflush(stdout);
  links.Serve(kLongestWait, file);
  if (!std::filesystem::exists(file)) return std::puts("hijack: the game never flew"), 1;
  links.SendToAll(LanFrameType::NewHost, {});
  links.SendToAll(LanFrameType::Data, DataFrame(NETMSG_NEWHOST, NetMsgHeader{NETMSG_NEWHOST, 0, links.raw.welcome.YourId}));
  std::printf("hijack: claimed to host to %zu members\n", links.members.size());
  links.Serve(std::chrono::seconds(3));
  return 0;
}

int Kills(uint16_t enumerationPort, const std::string& file) {
  if (!WaitForFile(file)) return std::puts("kills: the game never flew"), 1;
  Links links;
  if (!links.raw.Join("", enumerationPort) || !links.LinkMembers()) return std::puts("kills: no session joined"), 1;
  const int32_t id = links.raw.welcome.YourId;
  NetPlayerInfo info;
  info.Header.From = id;
  info.SlotOffset = kClaimedPlace;
  std::snprintf(info.Name.data(), info.Name.size(), "peer");
  links.SendToAll(LanFrameType::Data, DataFrame(NETMSG_PLAYERINFO, info));
  for (int i = 0; i < kKillsPerPlace; ++i) {
    for (int32_t credited = 0; credited < kCreditedPlaces; ++credited) {
      links.SendToAll(LanFrameType::Data, DataFrame(NETMSG_KILL, NetSlotNotice{{NETMSG_KILL, 0, id}, credited}));
    }
  }
  std::printf("kills: %X sent %d kills to %zu members\n", id, kKillsPerPlace * kCreditedPlaces,
              links.members.size() + 1);
  links.Serve(std::chrono::seconds(2));
  return 0;
}

int Flood(uint16_t linkPort, const std::string& file) {
  const platform::net::Endpoint host{platform::net::kLoopbackAddress, linkPort};
  std::deque<IoHandle> held;
  int opened = 0;
  const auto end = Clock::now() + kLongestWait;
  while (opened < kMostFloodLinks && Clock::now() < end && !std::filesystem::exists(file)) {
    held.push_back(platform::net::ConnectTcp(host, 100));
    opened += held.back().IsOpen();
    if (held.size() > kHeldFloodLinks) held.pop_front();
  }
  std::printf("flood: opened %d links\n", opened);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: kelvo-hostile-peer hijack|kills ENUMERATION_PORT FILE\n"
               "       kelvo-hostile-peer flood LINK_PORT FILE\n",
               stderr);
    return 2;
  }
  const std::string mode = argv[1];
  const auto port = static_cast<uint16_t>(std::atoi(argv[2]));
  if (mode == "hijack") return Hijack(port, argv[3]);
  if (mode == "kills") return Kills(port, argv[3]);
  if (mode == "flood") return Flood(port, argv[3]);
  std::fprintf(stderr, "kelvo-hostile-peer: unknown mode %s\n", argv[1]);
  return 2;
}
