// The network session process of one machine in a scripted eight-player LAN
// dogfight: each of the seven others sends its plane state 12 times a second,
// a burst of gunfire (one message per projectile, 120 a second) one second in
// four, its player information every 5 s and now and then a kill. Every
// frame (60 a second of game time) queues what arrived and runs the process.
// The time is the cost of one frame; the counters give, per player and per
// second of game time, the messages and bytes of each kind that arrived.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "tests/net/session_fixture.h"

namespace {

using namespace kelvo_test;

constexpr int kPeers = 7;
constexpr int kFramesPerSecond = 60;
constexpr int kStateEveryFrames = 5;       // 12 a second
constexpr int kShotsPerFrame = 2;          // 120 a second while firing
constexpr int kInfoEveryFrames = 300;      // every 5 s
constexpr int kKillEveryFrames = 1800;     // every 30 s
constexpr int32_t kFirstPeer = 0x500;

struct Traffic {
  std::array<int64_t, kNetKindIds> messages{};
  std::array<int64_t, kNetKindIds> bytes{};
};

template <typename Message>
void Send(SessionWorld& w, Traffic& traffic, const Message& message, int32_t from) {
  w.Receive(message, from);
  traffic.messages[NetKindId(Message::kKind)] += 1;
  traffic.bytes[NetKindId(Message::kKind)] += NetMsgSize(Message::kKind);
}

// What peer p sends during frame f.
void PeerFrame(SessionWorld& w, Traffic& traffic, int p, int64_t f) {
  const int32_t id = kFirstPeer + p;
  const int32_t slot = p + 1;
  const float clock = static_cast<float>(f) / kFramesPerSecond;
  if ((f + p) % kStateEveryFrames == 0) Send(w, traffic, PlaneState(slot, clock), id);
  const bool firing = ((f / kFramesPerSecond) + p) % 4 == 0;
  if (firing) {
    for (int shot = 0; shot < kShotsPerFrame; ++shot) {
      NetGunFire fire;
      fire.Shooter = slot;
      fire.Clock = clock;
      Send(w, traffic, fire, id);
    }
  }
  if ((f + p * 37) % kInfoEveryFrames == 0) Send(w, traffic, PlayerInfo(slot, "wingman"), id);
  if ((f + p * 211) % kKillEveryFrames == 0) {
    std::vector<uint8_t> kill(static_cast<size_t>(NetMsgSize(NETMSG_KILL)));
    NetSlotNotice{{NETMSG_KILL, 0, id}, (slot % kPeers) + 1}.Write(kill.data());
    w.ReceiveBytes(kill, id);
    traffic.messages[NetKindId(NETMSG_KILL)] += 1;
    traffic.bytes[NetKindId(NETMSG_KILL)] += NetMsgSize(NETMSG_KILL);
  }
}

void BM_DogfightFrame(benchmark::State& state) {
  SessionWorld w(false);
  w.game().bFlightBuilt = 1;
  for (int p = 0; p < kPeers; ++p) {
    w.game().NetSlots.bUsed[p + 1] = 1;
    w.game().NetSlots.PlayerId[p + 1] = kFirstPeer + p;
  }
  Traffic traffic;
  int64_t frame = 0;
  for (auto _ : state) {
    for (int p = 0; p < kPeers; ++p) PeerFrame(w, traffic, p, frame);
    w.Frame(static_cast<double>(frame) / kFramesPerSecond);
    w.listener->got.clear();
    ++frame;
  }
  const double perPlayerSecond = static_cast<double>(frame) / kFramesPerSecond * kPeers;
  const char* names[] = {"info", "settings", "state", "gunfire", "", "", "", "", "", "", "", "", "", "kill"};
  for (NetMsgKind counted : {NETMSG_PLAYERINFO, NETMSG_PLANESTATE, NETMSG_GUNFIRE, NETMSG_KILL}) {
    const int kind = NetKindId(counted);
    state.counters[std::string(names[kind]) + "_msgs/s"] = static_cast<double>(traffic.messages[kind]) / perPlayerSecond;
    state.counters[std::string(names[kind]) + "_bytes/s"] = static_cast<double>(traffic.bytes[kind]) / perPlayerSecond;
  }
}
BENCHMARK(BM_DogfightFrame)->Iterations(3600);

}  // namespace
