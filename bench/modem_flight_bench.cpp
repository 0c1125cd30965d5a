// A four-against-four modem flight's traffic over a serial link paced to
// 28,800 and 57,600 baud through a pseudo-terminal pair: each machine flies
// its four aircraft and sends each one's state (112 bytes) at most every
// 0.0833 s, the most a flight in a dogfight sends, so a second of flight
// offers 48 states each way. Reports the bytes a second that arrive each way
// and the share of the offered second that the link carried in a second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "core/net_message.h"
#include "platform/net/tty.h"
#include "tests/net/lan_session_fixture.h"
#include "tests/net/paced_cable.h"

namespace {

using kelvo_test::Member;
using kelvo_test::Received;

constexpr size_t kPlaneStateSize = NetLayoutSize<NetPlaneState>();
constexpr int kPlanesEachSide = 4;
constexpr int kStatesPerSecond = 12;
constexpr int kStatesEachWay = kPlanesEachSide * kStatesPerSecond;

size_t PlayerMessages(const std::vector<Received>& got) {
  size_t count = 0;
  for (const Received& message : got) count += message.From != DPID_SYSMSG;
  return count;
}

ConnectionData SerialOn(const std::string& device) {
  ConnectionData connection;
  connection.Kind = ConnectionKind::SerialCable;
  connection.Link.Device = device;
  return connection;
}

// One second of the flight's states from both machines at once; the time
// until both have everything.
double FlySecond(Member& host, Member& joiner) {
  const std::vector<uint8_t> state(kPlaneStateSize, 7);
  const auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < kStatesEachWay; ++n) {
    host.directPlay.Send(host.id, 0, state.data(), state.size());
    joiner.directPlay.Send(joiner.id, 0, state.data(), state.size());
    std::this_thread::sleep_for(std::chrono::microseconds(1000000 / kStatesEachWay));
  }
  const auto all = [](const std::vector<Received>& got) { return PlayerMessages(got) >= size_t(kStatesEachWay); };
  host.WaitFor(all, 30000);
  joiner.WaitFor(all, 30000);
  host.got.clear();
  joiner.got.clear();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FourAgainstFourModemFlight(benchmark::State& state) {
  platform::net::IoHandle outerA, innerA, outerB, innerB;
  std::string deviceA, deviceB;
  platform::net::OpenPseudoTerminal(outerA, innerA, deviceA);
  platform::net::OpenPseudoTerminal(outerB, innerB, deviceB);
  kelvo_test::PacedCable cable(outerA, outerB, static_cast<int32_t>(state.range(0)));
  Member host(SerialOn(deviceA)), joiner(SerialOn(deviceB));
  host.Host(2, "bench modem flight");
  joiner.JoinNamed("bench modem flight");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  host.Take();
  joiner.Take();
  host.got.clear();
  joiner.got.clear();
  double seconds = 0;
  for (auto _ : state) {
    const double took = FlySecond(host, joiner);
    state.SetIterationTime(took);
    seconds += took;
  }
  const double bytes = double(state.iterations()) * kStatesEachWay * kPlaneStateSize;
  state.counters["bytes_per_s_each_way"] = bytes / seconds;
  state.counters["offered_bytes_per_s"] = double(kStatesEachWay * kPlaneStateSize);
  state.counters["carried_share"] = double(state.iterations()) / seconds;
}
BENCHMARK(BM_FourAgainstFourModemFlight)
    ->Arg(28800)
    ->Arg(57600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
