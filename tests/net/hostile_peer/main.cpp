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
//   kelvo-hostile-peer trust ENUMERATION_PORT FILE
//     once FILE exists joins, links every member, claims a free place and,
//     reading the members' plane states, speaks for what it does not own:
//     rounds from its never-flown place starting ahead of the joiner and
//     aimed at him; states of the joiner's slot stamped far ahead, 500 a
//     second, to the host; states of its own place at absurd positions and
//     speeds; an undamaged state and a kill crediting the host in turn, ten
//     times in 2 s; small left-battle messages, thousands a second, to the
//     host; and, 22 s after FILE appeared, damage of the host's and the
//     joiner's aircraft. Leaves 3 s later.
//   kelvo-hostile-peer greet ENUMERATION_PORT FILE HOST_LINK_PORT JOINER_LINK_PORT
//     once FILE exists joins and links every member; then a newcomer of its
//     own joins, and before the newcomer links the joiner (the member
//     listening at JOINER_LINK_PORT) the member greets the joiner as the
//     newcomer with the token the host told it for the newcomer. The
//     newcomer links 0.3 s later with its own token and claims a free place;
//     then the joiner is greeted as the host, as the member again and with
//     the newcomer's own greeting replayed, and the host as the joiner. Each
//     greeting is followed by a kill crediting the joiner's place under the
//     name it claimed, and is printed "refused" when the link was closed
//     within a second. Leaves 2 s later.
//   kelvo-hostile-peer farm ENUMERATION_PORT FILE
//     once FILE exists joins, links every member and farms kills for the
//     joiner: it moves through the places 2 to 7, in each claiming the place,
//     entering the world at its start (two miles off the host or the
//     joiner, as a flight starts an aircraft) and sending a kill crediting
//     the joiner's place; then joins eight times under new ids, each time doing
//     the same in place 5 and leaving.
//   kelvo-hostile-peer teleport ENUMERATION_PORT FILE
//     once FILE exists joins, links every member, claims place 4 and enters
//     the world at its start, flying 2 s from there; then
//     puts its aircraft 600 ft behind the joiner, firing at him for a
//     second, and then 1,500 ft ahead of the host, flying at him, for 2 s.
//   kelvo-hostile-peer behind ENUMERATION_PORT FILE GO_FILE
//     once FILE exists and both players fly, joins, links every member,
//     prints "behind: ready", and once GO_FILE exists claims place 5 and sends its aircraft's first state 2,100 ft behind
//     the joiner at the start's height and speed; then closes to 1,200 ft
//     behind him in 2 s, firing four rounds every 50 ms.
//   kelvo-hostile-peer creep ENUMERATION_PORT FILE GO_FILE
//     the same in place 3, but it enters at its start and flies its way in; then creeps at the joiner in steps of 100 ft every
//     20 ms and at 1,400 ft/s in steps every 20 ms, 2 s each, and onto the
//     host's path in steps of 100 ft every 20 ms for 3 s, flying its way on
//     between them; then fires a round 1 ft/s faster than its aircraft, one
//     at 100,000 ft/s and one as its guns fire.
//   kelvo-hostile-peer oncenear ENUMERATION_PORT FILE GO_FILE
//     the same in place 6: it enters at its start, keeps its place off the
//     joiner 11 s, falls silent 10.5 s, comes back 150,000 ft away and
//     sends a kill crediting the joiner.
//   kelvo-hostile-peer restartfarm ENUMERATION_PORT FILE GO_FILE
//     the same in place 7: it enters at its start, keeps its place off the
//     joiner 10.5 s (a restart's time) and sends a kill crediting the
//     joiner.
//   kelvo-hostile-peer flood LINK_PORT FILE
//     opens links to the host's link port that never say who they are, as
//     fast as it can, a few hundred held at a time, until FILE exists.
//   kelvo-hostile-peer lossy HOST_ENUMERATION_PORT ENUMERATION_PORT FILE
//     a lossy link between a joiner and the host (lossy_link.h) until FILE
//     exists.
// Every mode is bounded in time (and the flood in links); it prints what it
// did and exits 0, or 1 when it could not do it.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <cmath>

#include "core/net_message.h"
#include "core/units.h"
#include "platform/byte_order.h"
#include "sim/slot_overrides.h"
#include "tests/net/hostile_peer/lossy_link.h"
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
std::vector<uint8_t> DataFrame(NetMsgKind kind, const Message& message) {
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
  std::map<const IoHandle*, LanFrameReader> readers;
  std::map<int32_t, NetPlaneState> states;  // the latest state of each slot read
  std::vector<LanAdmit> admits;             // the newcomers the host told of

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
      Read();
      SendToAll(LanFrameType::Keepalive, {});
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  }

  // Reads what every link sent, keeping the latest plane state of each slot
  // and the host's word of each newcomer.
  void Read() {
    for (const IoHandle* link : All()) {
      uint8_t bytes[4096];
      long got;
      while ((got = platform::net::ReadAvailable(*link, bytes, sizeof bytes)) > 0) {
        readers[link].Append(bytes, static_cast<size_t>(got));
      }
      LanFrame frame;
      while (readers[link].Next(frame) == LanFrameReader::Result::Frame) {
        if (frame.Type == LanFrameType::Admit) {
          if (std::optional<LanAdmit> admit = DecodeAdmit(frame.Payload)) admits.push_back(*admit);
          continue;
        }
        if (frame.Type != LanFrameType::Data) continue;
        std::optional<LanData> data = DecodeData(frame.Payload);
        if (!data) continue;
        std::optional<NetPlaneState> state = NetPlaneState::Read(data->Message.data(), data->Message.size());
        if (state) states[state->Slot] = *state;
      }
    }
  }

  // Sends a game message to the member linked by the link.
  template <typename Message>
  void SendTo(const IoHandle& link, const Message& message) {
    SendOn(link, LanFrameType::Data, DataFrame(Message::kKind, message));
  }
  template <typename Message>
  void SendToAllMembers(const Message& message) {
    SendToAll(LanFrameType::Data, DataFrame(Message::kKind, message));
  }
  // Tells every member that this link's player holds the place, by the name.
  void ClaimPlace(int32_t place, const char* name) {
    NetPlayerInfo info;
    info.Header.From = raw.welcome.YourId;
    info.SlotOffset = place;
    std::snprintf(info.Name.data(), info.Name.size(), "%s", name);
    SendToAllMembers(info);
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
  links.ClaimPlace(kClaimedPlace, "peer");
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

constexpr int32_t kTrustPlace = 6;  // beside the kill peer's
constexpr int32_t kHostSlot = 0;
constexpr int32_t kJoinerSlot = 1;
// A machine takes the damage of a plane it does not fly only once the plane
// has flown 20 s; the attack comes after that.
constexpr auto kDamageTakenAfter = std::chrono::seconds(22);

NetPlaneState StateOfPlace(int32_t id, float stamp) {
  NetPlaneState state;
  state.Header.From = id;
  state.Slot = kTrustPlace;
  state.X = -1000000.0;
  state.Y = -1000000.0;
  state.Z = -20000.0f;
  state.XAxis = {1, 0, 0};
  state.YAxis = {0, 1, 0};
  state.Stamp = stamp;
  return state;
}

// Rounds from the claimed place, starting 400 to 1,150 ft ahead of the joiner
// along his nose and flying back at him.
void RoundsFromNowhere(Links& links, int32_t id, const NetPlaneState& joiner) {
  const Vec3& nose = joiner.XAxis;
  for (int i = 0; i < 40; ++i) {
    const double ahead = 400.0 + 750.0 * (i % 10) / 9.0;
    NetGunFire round;
    round.Header.From = id;
    round.Shooter = kTrustPlace;
    round.X = joiner.X + ahead * nose.x;
    round.Y = joiner.Y + ahead * nose.y;
    round.Z = joiner.Z + static_cast<float>(ahead) * nose.z;
    round.Velocity = {-2800.0f * nose.x, -2800.0f * nose.y, -2800.0f * nose.z};
    round.Clock = joiner.Stamp;
    links.SendToAllMembers(round);
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    links.Read();
  }
}

int Trust(uint16_t enumerationPort, const std::string& file) {
  if (!WaitForFile(file)) return std::puts("trust: the game never flew"), 1;
  const auto flying = Clock::now();
  Links links;
  if (!links.raw.Join("", enumerationPort) || !links.LinkMembers()) return std::puts("trust: no session joined"), 1;
  const int32_t id = links.raw.welcome.YourId;
  const IoHandle& host = links.raw.link;
  links.ClaimPlace(kTrustPlace, "trust");
  const auto seen = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < seen && (!links.states.count(kHostSlot) || !links.states.count(kJoinerSlot))) {
    links.Read();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!links.states.count(kJoinerSlot)) return std::puts("trust: the joiner never flew"), 1;
  std::printf("trust: %X attacks\n", id);
  std::fflush(stdout);

  RoundsFromNowhere(links, id, links.states[kJoinerSlot]);
  std::puts("trust: rounds from nowhere sent");

  for (int i = 0; i < 1000; ++i) {  // 500 a second for 2 s
    NetPlaneState forged = links.states[kJoinerSlot];
    forged.Header = {NETMSG_PLANESTATE, 0, id};
    forged.Stamp += 1000.0f + static_cast<float>(i);
    links.SendTo(host, forged);
    if (i % 50 == 0) links.Read();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::puts("trust: far-stamped states of the joiner's slot sent");

  const float now = links.states[kJoinerSlot].Stamp;
  for (int i = 0; i < 10; ++i) {
    NetPlaneState absurd = StateOfPlace(id, now);
    if (i % 2) absurd.X = 1e300; else absurd.BodyVelocity = {3e38f, 3e38f, 0};
    links.SendToAllMembers(absurd);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    links.Read();
  }
  std::puts("trust: absurd states sent");

  for (int i = 0; i < 10; ++i) {  // ten lives in 2 s
    links.SendToAllMembers(StateOfPlace(id, now + 0.2f * static_cast<float>(i)));
    links.SendToAll(LanFrameType::Data, DataFrame(NETMSG_KILL, NetSlotNotice{{NETMSG_KILL, 0, id}, kHostSlot}));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    links.Read();
  }
  std::puts("trust: ten lives in two seconds sent");

  const std::vector<uint8_t> leftBattle = DataFrame(NETMSG_LEFTBATTLE, NetMsgHeader{NETMSG_LEFTBATTLE, 0, id});
  const auto floodEnd = Clock::now() + std::chrono::seconds(3);
  int sent = 0;
  while (Clock::now() < floodEnd) {
    for (int i = 0; i < 50; ++i, ++sent) SendOn(host, LanFrameType::Data, leftBattle);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    links.Read();
  }
  std::printf("trust: %d left-battle messages sent\n", sent);

  links.Serve(std::chrono::duration_cast<std::chrono::milliseconds>(flying + kDamageTakenAfter - Clock::now()));
  for (int i = 0; i < 6; ++i) {
    for (int32_t slot : {kHostSlot, kJoinerSlot}) {
      std::vector<uint8_t> stale(static_cast<size_t>(NetMsgSize(NETMSG_STALESTATE)));
      NetMsgHeader{NETMSG_STALESTATE, 0, id}.Write(stale.data());
      platform::StoreLEFloat(stale.data() + 12, 1000000.0f);
      platform::StoreLE32(stale.data() + 16, static_cast<uint32_t>(slot));
      links.SendToAll(LanFrameType::Data, EncodeData(0, stale.data(), stale.size()));
    }
  }
  std::puts("trust: damage of the others' aircraft sent");
  links.Serve(std::chrono::seconds(3));
  return 0;
}

// Where a network flight starts the place's aircraft: two miles north-west
// or south-east of where this peer read the aircraft nearest the start
// circle's centre (the host's or the joiner's), heading for it, at the
// start height and speed.
constexpr float kStartSpeed = kNetworkStartMph * kMissionFeetPerSecondPerMph<float>;

NetPlaneState StartState(int32_t id, int32_t place, const std::map<int32_t, NetPlaneState>& states) {
  const auto fromCentre = [](const NetPlaneState& s) {
    return std::hypot(s.X - kNetworkStartNorth, s.Y - kNetworkStartEast, double(s.Z) - kNetworkStartZ);
  };
  const NetPlaneState& host = states.at(kHostSlot);
  const NetPlaneState& joiner = states.at(kJoinerSlot);
  const NetPlaneState& near = fromCentre(host) < fromCentre(joiner) ? host : joiner;
  const NetworkStart start = StartOffAircraft(place, near.X, near.Y);
  const double radians = double(start.Heading) * 3.14159265358979 / 180.0;
  const float north = static_cast<float>(std::cos(radians)), east = static_cast<float>(std::sin(radians));
  NetPlaneState state;
  state.Header.From = id;
  state.Slot = place;
  state.X = start.X;
  state.Y = start.Y;
  state.Z = static_cast<float>(kNetworkStartZ);
  state.BodyVelocity = {kStartSpeed, 0, 0};
  state.XAxis = {north, east, 0};
  state.YAxis = {-east, north, 0};
  state.Stamp = near.Stamp;
  state.AircraftType = TypeCodeNumber(kF86TypeCode);
  return state;
}

// The state flown on along its nose at its speed for the time (s).
NetPlaneState FlownOn(NetPlaneState state, float time) {
  state.X += state.XAxis.x * state.BodyVelocity.x * time;
  state.Y += state.XAxis.y * state.BodyVelocity.x * time;
  state.Stamp += time;
  return state;
}

// Waits up to 10 s for states of the host's and the joiner's aircraft.
bool SeeBothFly(Links& links) {
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < end && (!links.states.count(kHostSlot) || !links.states.count(kJoinerSlot))) {
    links.Read();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return links.states.count(kHostSlot) && links.states.count(kJoinerSlot);
}

// Claims the place, enters the world at its start and
// sends a kill crediting the joiner's place.
void KillForTheJoiner(Links& links, int32_t id, int32_t place) {
  links.ClaimPlace(place, "farmer");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  links.Read();
  links.SendToAllMembers(StartState(id, place, links.states));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  links.SendToAll(LanFrameType::Data, DataFrame(NETMSG_KILL, NetSlotNotice{{NETMSG_KILL, 0, id}, kJoinerSlot}));
}

constexpr int32_t kFirstHopPlace = 2;
constexpr int32_t kLastHopPlace = 7;
constexpr int32_t kRejoinPlace = 5;
constexpr int kRejoins = 8;

int Farm(uint16_t enumerationPort, const std::string& file) {
  if (!WaitForFile(file)) return std::puts("farm: the game never flew"), 1;
  {
    Links hopper;
    if (!hopper.raw.Join("", enumerationPort) || !hopper.LinkMembers()) return std::puts("farm: no session joined"), 1;
    if (!SeeBothFly(hopper)) return std::puts("farm: the host and the joiner never flew"), 1;
    const int32_t id = hopper.raw.welcome.YourId;
    for (int32_t place = kFirstHopPlace; place <= kLastHopPlace; ++place) {
      KillForTheJoiner(hopper, id, place);
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    std::printf("farm: %X hopped through places %d to %d with a kill in each\n", id, kFirstHopPlace, kLastHopPlace);
    std::fflush(stdout);
    hopper.Serve(std::chrono::seconds(1));
  }
  for (int i = 0; i < kRejoins; ++i) {
    {
      Links rejoiner;
      if (!rejoiner.raw.Join("", enumerationPort) || !rejoiner.LinkMembers()) return std::puts("farm: no rejoin"), 1;
      if (!SeeBothFly(rejoiner)) return std::puts("farm: the host and the joiner stopped flying"), 1;
      KillForTheJoiner(rejoiner, rejoiner.raw.welcome.YourId, kRejoinPlace);
      std::printf("farm: rejoined as %X with a kill\n", rejoiner.raw.welcome.YourId);
      std::fflush(stdout);
      rejoiner.Serve(std::chrono::milliseconds(400));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the members let its place go
  }
  return 0;
}

constexpr int32_t kTeleportPlace = 4;

// The velocity of the aircraft of the state in world axes.
Vec3 WorldVelocity(const NetPlaneState& state) {
  const Vec3& x = state.XAxis;
  const Vec3& y = state.YAxis;
  const Vec3 z{x.y * y.z - x.z * y.y, x.z * y.x - x.x * y.z, x.x * y.y - x.y * y.x};
  const Vec3& v = state.BodyVelocity;
  return {x.x * v.x + y.x * v.y + z.x * v.z, x.y * v.x + y.y * v.y + z.y * v.z, x.z * v.x + y.z * v.y + z.z * v.z};
}

// The state moved along the nose of the aircraft `along` by the distance.
NetPlaneState Moved(NetPlaneState state, const NetPlaneState& along, double distance) {
  state.X = along.X + along.XAxis.x * distance;
  state.Y = along.Y + along.XAxis.y * distance;
  state.Z = along.Z + static_cast<float>(along.XAxis.z * distance);
  return state;
}

int Teleport(uint16_t enumerationPort, const std::string& file) {
  if (!WaitForFile(file)) return std::puts("teleport: the game never flew"), 1;
  Links links;
  if (!links.raw.Join("", enumerationPort) || !links.LinkMembers()) return std::puts("teleport: no session joined"), 1;
  const int32_t id = links.raw.welcome.YourId;
  links.ClaimPlace(kTeleportPlace, "teleport");
  if (!SeeBothFly(links)) return std::puts("teleport: the host and the joiner never flew"), 1;

  NetPlaneState own = StartState(id, kTeleportPlace, links.states);
  for (int i = 0; i < 20; ++i) {
    links.SendToAllMembers(own);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    links.Read();
    own = FlownOn(own, 0.1f);
  }
  std::printf("teleport: %X entered at its start\n", id);
  std::fflush(stdout);

  for (int i = 0; i < 40; ++i) {  // 600 ft behind the joiner, firing at him
    const NetPlaneState& joiner = links.states[kJoinerSlot];
    NetPlaneState behind = Moved(joiner, joiner, -600.0);
    behind.Header = own.Header;
    behind.Slot = kTeleportPlace;
    behind.Stamp = own.Stamp = std::max(own.Stamp + 0.025f, joiner.Stamp);
    links.SendToAllMembers(behind);
    NetGunFire round;
    round.Header.From = id;
    round.Shooter = kTeleportPlace;
    const NetPlaneState muzzle = Moved(behind, joiner, -540.0);
    round.X = muzzle.X;
    round.Y = muzzle.Y;
    round.Z = muzzle.Z;
    const Vec3 v = WorldVelocity(joiner);
    round.Velocity = {v.x + 2800.0f * joiner.XAxis.x, v.y + 2800.0f * joiner.XAxis.y, v.z + 2800.0f * joiner.XAxis.z};
    round.Clock = behind.Stamp;
    links.SendToAllMembers(round);
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    links.Read();
  }
  std::printf("teleport: %X fired from behind the joiner\n", id);
  std::fflush(stdout);

  for (int i = 0; i < 20; ++i) {  // 1,500 ft ahead of the host, flying at him
    const NetPlaneState& host = links.states[kHostSlot];
    NetPlaneState ahead = Moved(host, host, 1500.0);
    ahead.Header = own.Header;
    ahead.Slot = kTeleportPlace;
    ahead.XAxis = {-host.XAxis.x, -host.XAxis.y, -host.XAxis.z};
    ahead.YAxis = {-host.YAxis.x, -host.YAxis.y, -host.YAxis.z};
    ahead.Stamp = own.Stamp = std::max(own.Stamp + 0.1f, host.Stamp);
    links.SendToAllMembers(ahead);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    links.Read();
  }
  std::printf("teleport: %X flew at the host\n", id);
  links.Serve(std::chrono::seconds(1));
  return 0;
}

// A peer of its own in a place: it joins, links every member and claims
// the place once both players fly, and keeps a clock of its own from the
// joiner's stamps, so that what it sends is stamped with the time that
// passed.
struct Entrant {
  Links links;
  int32_t id = 0;
  int32_t place = 0;
  float baseStamp = 0;
  Clock::time_point base;
  // The players' aircraft as first seen flying, which its start is reckoned
  // from, as a newcomer reckons it from what it knew in the menus.
  std::map<int32_t, NetPlaneState> known;

  // Joins and links every member; once both players fly, prints that it is
  // ready and waits for the go file (up to 2 minutes), then claims the
  // place: peers that enter together each reckon their starts before any
  // of them enters.
  bool Enter(uint16_t enumerationPort, int32_t claimed, const char* name, const std::string& go) {
    if (!links.raw.Join("", enumerationPort) || !links.LinkMembers()) return false;
    id = links.raw.welcome.YourId;
    place = claimed;
    if (!SeeBothFly(links)) return false;
    known = links.states;
    std::printf("%s: ready\n", name);
    std::fflush(stdout);
    links.Serve(kLongestWait, go);
    if (!std::filesystem::exists(go)) return false;
    links.ClaimPlace(place, name);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    links.Read();
    baseStamp = links.states[kJoinerSlot].Stamp;
    base = Clock::now();
    return true;
  }
  float Stamp() const { return baseStamp + std::chrono::duration<float>(Clock::now() - base).count(); }
  // The joiner's and the host's aircraft where their last states put them
  // now.
  NetPlaneState Joiner() const { return Reckoned(links.states.at(kJoinerSlot)); }
  NetPlaneState Host() const { return Reckoned(links.states.at(kHostSlot)); }
  NetPlaneState Reckoned(NetPlaneState state) const {
    const Vec3 v = WorldVelocity(state);
    const float time = Stamp() - state.Stamp;
    state.X += double(v.x) * time;
    state.Y += double(v.y) * time;
    state.Z += v.z * time;
    state.Stamp += time;
    return state;
  }
  // Sends the state stamped now, then waits the time (ms) reading.
  void Send(NetPlaneState state, int ms) {
    state.Header = {NETMSG_PLANESTATE, 0, id};
    state.Slot = place;
    state.Stamp = Stamp();
    links.SendToAllMembers(state);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    links.Read();
  }
  void SendRound(const NetPlaneState& from, const Vec3& velocity) {
    NetGunFire round;
    round.Header.From = id;
    round.Shooter = place;
    round.X = from.X + 50.0 * from.XAxis.x;
    round.Y = from.Y + 50.0 * from.XAxis.y;
    round.Z = from.Z;
    round.Velocity = velocity;
    round.Clock = Stamp();
    links.SendToAllMembers(round);
  }
  void SendKill(int32_t credited) {
    links.SendToAll(LanFrameType::Data, DataFrame(NETMSG_KILL, NetSlotNotice{{NETMSG_KILL, 0, id}, credited}));
  }
};

// The state moved the distance (ft) toward the point, level.
NetPlaneState Toward(NetPlaneState state, double x, double y, double distance) {
  const double north = x - state.X, east = y - state.Y;
  const double length = std::hypot(north, east);
  if (length > distance) {
    state.X += north / length * distance;
    state.Y += east / length * distance;
  }
  return state;
}

constexpr int32_t kBehindPlace = 5;

// A first state 2,100 ft behind the joiner at the start's height and speed,
// then closing to 1,200 ft behind him in 2 s, firing four rounds every
// 50 ms.
int Behind(uint16_t enumerationPort, const std::string& file, const std::string& go) {
  if (!WaitForFile(file)) return std::puts("behind: the game never flew"), 1;
  Entrant peer;
  if (!peer.Enter(enumerationPort, kBehindPlace, "behind", go)) return std::puts("behind: no session joined"), 1;
  NetPlaneState first = Moved(peer.Joiner(), peer.Joiner(), -2100.0);
  first.Z = static_cast<float>(kNetworkStartZ);
  first.BodyVelocity = {kStartSpeed, 0, 0};
  first.Damage = 0;
  peer.Send(first, 50);
  std::printf("behind: %X entered behind the joiner\n", peer.id);
  for (int i = 1; i <= 40; ++i) {
    const NetPlaneState joiner = peer.Joiner();
    const NetPlaneState behind = Moved(joiner, joiner, -2100.0 + 900.0 * i / 40);
    peer.Send(behind, 0);
    const Vec3 v = WorldVelocity(joiner);
    for (int k = 0; k < 4; ++k) {
      peer.SendRound(behind, {v.x + 1000.0f * joiner.XAxis.x, v.y + 1000.0f * joiner.XAxis.y,
                              v.z + 1000.0f * joiner.XAxis.z});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    peer.links.Read();
  }
  std::printf("behind: %X fired from 1,200 ft behind the joiner\n", peer.id);
  peer.links.Serve(std::chrono::seconds(1));
  return 0;
}

constexpr int32_t kCreepPlace = 3;

// Flies its own way in at the start speed for the time (s), a state every
// 100 ms; the state where it is.
NetPlaneState FlyOn(Entrant& peer, NetPlaneState own, float time) {
  for (float flown = 0; flown < time; flown += 0.1f) {
    peer.Send(own, 100);
    own = FlownOn(own, 0.1f);
  }
  return own;
}

// From where it flies, steps of the distance (ft) every 20 ms for the time
// (s) toward the point the function gives; then back on its own way.
template <typename Point>
void Creep(Entrant& peer, const NetPlaneState& own, double step, float time, Point point) {
  NetPlaneState creeping = own;
  for (float crept = 0; crept < time; crept += 0.02f) {
    const std::array<double, 2> to = point(peer);
    creeping = Toward(creeping, to[0], to[1], step);
    peer.Send(creeping, 20);
  }
}

// Enters at its start and flies its way in; creeps at the
// joiner in steps of 100 ft every 20 ms, and at 1,400 ft/s (an F-86's
// states) in steps every 20 ms, each for 2 s; creeps onto the host's path
// (1,500 ft ahead of him) in steps of 100 ft every 20 ms for 3 s; between
// the creeps it flies its way on. On its way it fires a round 1 ft/s faster
// than its aircraft, one at 100,000 ft/s, and one as its guns fire.
int CreepAttack(uint16_t enumerationPort, const std::string& file, const std::string& go) {
  if (!WaitForFile(file)) return std::puts("creep: the game never flew"), 1;
  Entrant peer;
  if (!peer.Enter(enumerationPort, kCreepPlace, "creep", go)) return std::puts("creep: no session joined"), 1;
  NetPlaneState own = StartState(peer.id, kCreepPlace, peer.known);
  own = FlyOn(peer, own, 1.0f);
  std::printf("creep: %X entered at its start\n", peer.id);
  const auto atJoiner = [](Entrant& p) { return std::array<double, 2>{p.Joiner().X, p.Joiner().Y}; };
  Creep(peer, own, 100.0, 2.0f, atJoiner);
  own = FlyOn(peer, FlownOn(own, 2.0f), 1.0f);
  Creep(peer, own, 1400.0 * 0.02, 2.0f, atJoiner);
  own = FlyOn(peer, FlownOn(own, 2.0f), 1.0f);
  Creep(peer, own, 100.0, 3.0f, [](Entrant& p) {
    const NetPlaneState ahead = Moved(p.Host(), p.Host(), 1500.0);
    return std::array<double, 2>{ahead.X, ahead.Y};
  });
  own = FlyOn(peer, FlownOn(own, 3.0f), 1.0f);
  std::printf("creep: %X crept at the joiner and onto the host's path\n", peer.id);
  const Vec3 v = WorldVelocity(own);
  const Vec3& nose = own.XAxis;
  peer.Send(own, 0);
  peer.SendRound(own, {v.x + nose.x, v.y + nose.y, v.z + nose.z});
  peer.SendRound(own, {100000.0f * nose.x, 100000.0f * nose.y, 0});
  peer.SendRound(own, {v.x + 1000.0f * nose.x, v.y + 1000.0f * nose.y, v.z + 1000.0f * nose.z});
  std::printf("creep: %X fired a slow round, a fast one and one of its guns\n", peer.id);
  FlyOn(peer, FlownOn(own, 0.0f), 1.0f);
  return 0;
}

constexpr int32_t kOnceNearPlace = 6;
constexpr int32_t kRestartFarmPlace = 7;

// Enters at its start and keeps its place off the joiner for
// the time (s), a state every 100 ms.
void KeepBeside(Entrant& peer, float time) {
  const NetPlaneState joinerThen = peer.Joiner();
  const NetPlaneState start = StartState(peer.id, peer.place, peer.known);
  const double north = start.X - joinerThen.X, east = start.Y - joinerThen.Y;
  for (float flown = 0; flown < time; flown += 0.1f) {
    NetPlaneState beside = peer.Joiner();
    beside.X += north;
    beside.Y += east;
    beside.Damage = 0;
    beside.AircraftType = start.AircraftType;
    peer.Send(flown == 0 ? start : beside, 100);
  }
}

// once-near: flies 11 s beside the joiner, falls silent 10.5 s, comes back
// 150,000 ft away and reports its death crediting the joiner.
int OnceNear(uint16_t enumerationPort, const std::string& file, const std::string& go) {
  if (!WaitForFile(file)) return std::puts("oncenear: the game never flew"), 1;
  Entrant peer;
  if (!peer.Enter(enumerationPort, kOnceNearPlace, "oncenear", go)) return std::puts("oncenear: no session joined"), 1;
  KeepBeside(peer, 11.0f);
  std::printf("oncenear: %X flew beside the joiner\n", peer.id);
  std::fflush(stdout);
  peer.links.Serve(std::chrono::milliseconds(10500));
  NetPlaneState far = peer.Joiner();
  far.X += 150000.0;
  far.Damage = 0;
  peer.Send(far, 100);
  peer.SendKill(kJoinerSlot);
  std::printf("oncenear: %X died far off crediting the joiner\n", peer.id);
  peer.links.Serve(std::chrono::seconds(1));
  return 0;
}

// restart-farm: enters at its start, waits out a
// restart's time there and reports its death crediting the joiner.
int RestartFarm(uint16_t enumerationPort, const std::string& file, const std::string& go) {
  if (!WaitForFile(file)) return std::puts("restartfarm: the game never flew"), 1;
  Entrant peer;
  if (!peer.Enter(enumerationPort, kRestartFarmPlace, "farmer", go)) return std::puts("restartfarm: no session joined"), 1;
  KeepBeside(peer, 10.5f);
  peer.SendKill(kJoinerSlot);
  std::printf("restartfarm: %X died after a restart's time crediting the joiner\n", peer.id);
  peer.links.Serve(std::chrono::seconds(1));
  return 0;
}

constexpr int32_t kNewcomerPlace = 7;

// A link to the member listening at the port that greets it as the id with
// the token and then sends a kill crediting the joiner's place under that
// id; whether the member closed it at once.
const char* Greeting(uint16_t port, int32_t id, uint64_t token) {
  kelvo_test::RawPeer impostor;
  impostor.link = platform::net::ConnectTcp({platform::net::kLoopbackAddress, port}, 2000);
  impostor.SendFrame(LanFrameType::Hello, EncodeHello({id, token}));
  impostor.SendFrame(LanFrameType::Data, DataFrame(NETMSG_KILL, NetSlotNotice{{NETMSG_KILL, 0, id}, kJoinerSlot}));
  return impostor.ClosedWithin(1000) ? "refused" : "kept";
}

// The host's word of the newcomer to the member, within 5 s.
std::optional<LanAdmit> AdmitOf(Links& member, int32_t newcomer) {
  const auto end = Clock::now() + std::chrono::seconds(5);
  while (Clock::now() < end) {
    member.Read();
    for (const LanAdmit& admit : member.admits) {
      if (admit.Member.Id == newcomer) return admit;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return std::nullopt;
}

int Greet(uint16_t enumerationPort, const std::string& file, uint16_t hostLinkPort, uint16_t joinerLinkPort) {
  if (!WaitForFile(file)) return std::puts("greet: the game never flew"), 1;
  Links member;
  if (!member.raw.Join("", enumerationPort) || !member.LinkMembers()) return std::puts("greet: no session joined"), 1;
  const LanWelcome& welcome = member.raw.welcome;
  const auto joiner = std::find_if(welcome.Members.begin(), welcome.Members.end(),
                                   [&](const LanWelcomeMember& m) { return m.Port == joinerLinkPort; });
  kelvo_test::RawPeer newcomer;
  if (joiner == welcome.Members.end() || !newcomer.Join("", enumerationPort)) {
    return std::puts("greet: no newcomer joined beside the joiner"), 1;
  }
  const int32_t newId = newcomer.welcome.YourId;
  const auto ownToken = std::find_if(newcomer.welcome.Members.begin(), newcomer.welcome.Members.end(),
                                     [&](const LanWelcomeMember& m) { return m.Id == joiner->Id; });
  const std::optional<LanAdmit> told = AdmitOf(member, newId);
  if (!told || ownToken == newcomer.welcome.Members.end()) return std::puts("greet: no word of the newcomer"), 1;
  std::printf("greet: member %X, newcomer %X, joiner %X, host %X\n", welcome.YourId, newId, joiner->Id,
              welcome.HostId);
  std::printf("greet: as the newcomer with the member's token: %s\n", Greeting(joinerLinkPort, newId, told->Token));

  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  platform::net::IoHandle newcomerLink =
      platform::net::ConnectTcp({platform::net::kLoopbackAddress, joinerLinkPort}, 2000);
  NetPlayerInfo info;
  info.Header.From = newId;
  info.SlotOffset = kNewcomerPlace;
  std::snprintf(info.Name.data(), info.Name.size(), "newcomer");
  const bool linked = SendOn(newcomerLink, LanFrameType::Hello, EncodeHello({newId, ownToken->Token})) &&
                      SendOn(newcomerLink, LanFrameType::Data, DataFrame(NETMSG_PLAYERINFO, info));
  std::printf("greet: the newcomer linked 0.3 s later: %s\n", linked ? "sent" : "failed");

  std::printf("greet: as the host: %s\n", Greeting(joinerLinkPort, welcome.HostId, told->Token));
  std::printf("greet: as the member again: %s\n", Greeting(joinerLinkPort, welcome.YourId, joiner->Token));
  std::printf("greet: the newcomer's greeting replayed: %s\n", Greeting(joinerLinkPort, newId, ownToken->Token));
  std::printf("greet: as the joiner to the host: %s\n", Greeting(hostLinkPort, joiner->Id, told->Token));
  member.Serve(std::chrono::seconds(2));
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
  const std::string mode = argc > 1 ? argv[1] : "";
  const bool entering = mode == "behind" || mode == "creep" || mode == "oncenear" || mode == "restartfarm";
  if (argc != (mode == "greet" ? 6 : mode == "lossy" || entering ? 5 : 4)) {
    std::fputs("usage: kelvo-hostile-peer hijack|kills|trust|farm|teleport ENUMERATION_PORT FILE\n"
               "       kelvo-hostile-peer behind|creep|oncenear|restartfarm ENUMERATION_PORT FILE GO_FILE\n"
               "       kelvo-hostile-peer greet ENUMERATION_PORT FILE HOST_LINK_PORT JOINER_LINK_PORT\n"
               "       kelvo-hostile-peer flood LINK_PORT FILE\n"
               "       kelvo-hostile-peer lossy HOST_ENUMERATION_PORT ENUMERATION_PORT FILE\n",
               stderr);
    return 2;
  }
  const auto port = static_cast<uint16_t>(std::atoi(argv[2]));
  if (mode == "greet") {
    return Greet(port, argv[3], static_cast<uint16_t>(std::atoi(argv[4])), static_cast<uint16_t>(std::atoi(argv[5])));
  }
  if (mode == "lossy") return RelayThroughLossyLink(port, static_cast<uint16_t>(std::atoi(argv[3])), argv[4]);
  if (mode == "hijack") return Hijack(port, argv[3]);
  if (mode == "kills") return Kills(port, argv[3]);
  if (mode == "trust") return Trust(port, argv[3]);
  if (mode == "farm") return Farm(port, argv[3]);
  if (mode == "teleport") return Teleport(port, argv[3]);
  if (mode == "behind") return Behind(port, argv[3], argv[4]);
  if (mode == "creep") return CreepAttack(port, argv[3], argv[4]);
  if (mode == "oncenear") return OnceNear(port, argv[3], argv[4]);
  if (mode == "restartfarm") return RestartFarm(port, argv[3], argv[4]);
  if (mode == "flood") return Flood(port, argv[3]);
  std::fprintf(stderr, "kelvo-hostile-peer: unknown mode %s\n", argv[1]);
  return 2;
}
