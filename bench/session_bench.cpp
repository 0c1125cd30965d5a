// The session layer on this machine: round-trip latency of a plane-state
// sized message and broadcast messages per second per player in LAN sessions
// of 2 and 8 players on the loopback address; and game messages per second
// over a serial link paced to 57,600 baud through a pseudo-terminal pair.

#include <benchmark/benchmark.h>

#include <thread>

#include "core/net_message.h"
#include "platform/net/tty.h"
#include "tests/net/lan_session_fixture.h"
#include "tests/net/paced_cable.h"

namespace {

using kelvo_test::Member;
using kelvo_test::Received;

constexpr size_t kPlaneStateSize = NetLayoutSize<NetPlaneState>();

size_t PlayerMessages(Member& member) {
  size_t count = 0;
  for (const Received& message : member.got) count += message.From != DPID_SYSMSG;
  return count;
}

struct LanSession {
  std::vector<std::unique_ptr<Member>> members;
  explicit LanSession(int players) {
    std::string name = kelvo_test::UniqueSessionName("bench");
    members.push_back(std::make_unique<Member>());
    members[0]->Host(8, name);
    for (int i = 1; i < players; ++i) {
      members.push_back(std::make_unique<Member>());
      members.back()->JoinNamed(name);
    }
    // Every member has linked up with every other.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (auto& member : members) {
      member->Take();
      member->got.clear();
    }
  }
};


void BM_LanRoundTrip(benchmark::State& state) {
  LanSession session(static_cast<int>(state.range(0)));
  Member& a = *session.members[0];
  Member& b = *session.members[1];
  std::vector<uint8_t> message(kPlaneStateSize, 1);
  for (auto _ : state) {
    // Paced below the members' flood limit; only the round trip is timed.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
    auto start = std::chrono::steady_clock::now();
    a.directPlay.Send(a.id, b.id, message.data(), message.size());
    b.WaitFor([&](const auto&) { return PlayerMessages(b) > 0; });
    b.got.clear();
    b.directPlay.Send(b.id, a.id, message.data(), message.size());
    a.WaitFor([&](const auto&) { return PlayerMessages(a) > 0; });
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    a.got.clear();
  }
  state.SetLabel("round trip of 112 bytes");
}
// One run each with a fixed count: making a session takes far longer than a run.
BENCHMARK(BM_LanRoundTrip)->Arg(2)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_LanBroadcastsPerPlayer(benchmark::State& state) {
  int players = static_cast<int>(state.range(0));
  LanSession session(players);
  std::vector<uint8_t> message(kPlaneStateSize, 2);
  constexpr int kBurst = 10;
  for (auto _ : state) {
    // Bursts paced below the members' flood limit; only the bursts are timed.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kBurst; ++n) {
      for (auto& member : session.members) member->directPlay.Send(member->id, 0, message.data(), message.size());
    }
    for (auto& member : session.members) {
      size_t expected = size_t(kBurst) * size_t(players - 1);
      member->WaitFor([&](const auto&) { return PlayerMessages(*member) >= expected; });
      member->got.clear();
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  // Messages each player received.
  state.SetItemsProcessed(state.iterations() * kBurst * (players - 1));
}
BENCHMARK(BM_LanBroadcastsPerPlayer)->Arg(2)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_SerialMessagesAt57600Baud(benchmark::State& state) {
  platform::net::IoHandle outerA, innerA, outerB, innerB;
  std::string deviceA, deviceB;
  platform::net::OpenPseudoTerminal(outerA, innerA, deviceA);
  platform::net::OpenPseudoTerminal(outerB, innerB, deviceB);
  kelvo_test::PacedCable cable(outerA, outerB, 57600);
  ConnectionData a, b;
  a.Kind = b.Kind = ConnectionKind::SerialCable;
  a.Link.Device = deviceA;
  b.Link.Device = deviceB;
  Member host(a), joiner(b);
  host.Host(2, "bench serial");
  joiner.JoinNamed("bench serial");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  host.Take();
  host.got.clear();
  std::vector<uint8_t> message(kPlaneStateSize, 3);
  constexpr int kBurst = 10;
  for (auto _ : state) {
    for (int n = 0; n < kBurst; ++n) joiner.directPlay.Send(joiner.id, 0, message.data(), message.size());
    host.WaitFor([&](const auto&) { return PlayerMessages(host) >= kBurst; }, 20000);
    host.got.clear();
  }
  state.SetItemsProcessed(state.iterations() * kBurst);
  state.SetBytesProcessed(state.iterations() * kBurst * int64_t(kPlaneStateSize));
}
BENCHMARK(BM_SerialMessagesAt57600Baud)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
