// Network messages as the planes read them: each kind acts when it is well
// formed and comes from the player that holds its slot; a corpus of
// malformed, misaddressed and out-of-table messages of every kind changes
// nothing at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/mission_events.h"
#include "core/net_message.h"
#include "platform/byte_order.h"
#include "sim/plane/plane_state_packet.h"
#include "tests/sim/flight_fixture.h"
#include "tests/support/id_printing.h"
#include "tools/writers/overlay_map_writer.h"

namespace {

using kelvo_test::BoxCounter;
using kelvo_test::FlightFixture;
using kelvo_test::Listener;
using kelvo_test::RecordingTransport;

constexpr int32_t kOwnId = 0x11, kPeerA = 0x22, kPeerB = 0x33, kStranger = 0x44;
constexpr float kMuzzle = CPlaneObject::kMuzzleSpeed;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kClock = 99;  // the network clock of the flight

// A message as the session process posts it: a block of its kind's size,
// the sender's id as a float (or other bits in Value2).
struct Message {
  NetMsgKind kind;
  std::vector<uint8_t> block;
  int32_t sender;
  bool noData = false;
  std::optional<int32_t> value2{};
};

Message Wire(NetMsgKind kind, int32_t sender) {
  Message m{kind, std::vector<uint8_t>(size_t(NetMsgSize(kind)), 0), sender};
  platform::StoreLE32(m.block.data(), uint32_t(NetKindId(kind)));
  platform::StoreLE32(m.block.data() + 8, uint32_t(sender));
  return m;
}

Message With(Message m, int at, int32_t value) {
  platform::StoreLE32(m.block.data() + at, uint32_t(value));
  return m;
}

Message WithFloat(Message m, int at, float value) {
  platform::StoreLEFloat(m.block.data() + at, value);
  return m;
}

Message WithDouble(Message m, int at, double value) {
  platform::StoreLEDouble(m.block.data() + at, value);
  return m;
}

class NetworkMessagesTest : public FlightFixture {
 protected:
  NetworkMessagesTest() {
    game.NetValues[5] = 1;  // a network game
    game.Session.pDirectPlay = &transport;
    game.Session.OwnPlayerId = kOwnId;
    Hold(0, kOwnId);
    Hold(1, kPeerA);
    Hold(2, kPeerB);
    executeList.FrameTime = 100;
    game.NetClock.Clock = kClock;
    for (CPlaneObject* plane : planes) plane->fSpawnTime = 10;
  }
  ~NetworkMessagesTest() override { game.Session.pDirectPlay = nullptr; }

  void Hold(int slot, int32_t player) {
    game.NetSlots.bUsed[size_t(slot)] = 1;
    game.NetSlots.PlayerId[size_t(slot)] = player;
  }

  void Send(Message m) {
    const int32_t value2 = m.value2 ? *m.value2 : FloatToValue(float(m.sender));
    Deliver(
        ProcessMsg{int32_t(NETWORK_MESSAGE_CLASS), NetKindId(m.kind), 0, value2, m.noData ? nullptr : m.block.data()});
  }

  // A plane state of the plane in `slot`, sent by `sender`.
  Message PlaneState(int32_t slot, int32_t sender) {
    NetPlaneState state;
    state.Header.From = sender;
    state.Slot = slot;
    state.X = 5000;
    state.Y = 6000;
    state.Z = -7000;
    state.XAxis = {1, 0, 0};
    state.YAxis = {0, 1, 0};
    state.Damage = 3;
    state.Stamp = kClock;
    state.AircraftType = 7;
    Message m{NETMSG_PLANESTATE, std::vector<uint8_t>(size_t(NetMsgSize(NETMSG_PLANESTATE)), 0), sender};
    state.Write(m.block.data());
    return m;
  }

  // A round of the shooter's guns as its plane state puts it: at the nose,
  // along it at the muzzle speed, fired at the state's time.
  Message GunFire(int32_t slot, int32_t sender, int32_t kind = 0) {
    Message m = With(With(Wire(NETMSG_GUNFIRE, sender), 12, slot), 16, kind);
    m = WithDouble(WithDouble(m, 24, 5010.0), 32, 6000.0);
    return WithFloat(WithFloat(WithFloat(m, 40, -7000), 44, kMuzzle), 56, kClock);
  }

  int Objects() const {
    int objects = 0;
    for (auto* node = world->Objects.pHead; node; node = node->pNext) ++objects;
    return objects;
  }

  // Everything a message could change: the planes' fields, the game's
  // counters, the world's objects, what was sent and posted, the boxes.
  std::string State() {
    std::ostringstream out;
    out << std::hexfloat;
    for (const CPlaneObject* p : planes) {
      out << p->vPositionD[0] << ' ' << p->vPositionD[1] << ' ' << p->vPositionD[2] << ' ' << p->fDamage << ' '
          << p->NetLastPosX << ' ' << p->NetLastPosY << ' ' << p->NetLastPosZ << ' ' << p->NetBodyVelocity.x << ' '
          << p->NetXAxis.x << ' ' << p->NetRates.x << ' ' << p->NetStateTime << ' ' << p->NetExtrapolatedTo << ' '
          << TypeCodeNumber(p->nAircraftType) << ' ' << p->bRemoved << ' ' << p->BailOutsLeft << ' ' << p->fBailOutTimer << ' '
          << p->nAmmo << ' ' << p->fFuel << ' ' << p->MsgLine1 << '|' << p->MsgLine2 << '\n';
    }
    for (int32_t value : game.NetValues) out << value << ' ';
    int objects = 0;
    for (auto* node = world->Objects.pHead; node; node = node->pNext) ++objects;
    out << objects << ' ' << transport.packets.size() << ' ' << BoxCounter::count << ' ' << listener.Take().size();
    return out.str();
  }

  RecordingTransport transport;
  BoxCounter boxes;
  Listener listener{*this, MISSION_EVENT_MESSAGE_CLASS | SOUND_CUE_MESSAGE_CLASS};
};

TEST_F(NetworkMessagesTest, APlaneStateMovesTheRemotePlaneOfItsSlot) {
  Send(PlaneState(1, kPeerA));
  const CPlaneObject* remote = planes[1];
  EXPECT_EQ(remote->NetLastPosX, 5000.0);
  EXPECT_EQ(remote->NetLastPosZ, -7000.0f);
  EXPECT_EQ(remote->fDamage, 3.0f);
  EXPECT_EQ(remote->NetStateTime, kClock);
  EXPECT_EQ(remote->nAircraftType, kYak9TypeCode);
}

// A plane's damage is its own machine's word: a lower damage than this
// machine counted is taken, and this machine sends no damage of its own for
// a plane it does not fly.
TEST_F(NetworkMessagesTest, ThePlanesOwnMachineAloneSpeaksForItsDamage) {
  planes[1]->fDamage = 9;
  Send(PlaneState(1, kPeerA));
  EXPECT_EQ(planes[1]->fDamage, 3.0f);
  EXPECT_TRUE(transport.packets.empty()) << "no damage sent on for another's plane";

  Send(WithFloat(With(Wire(NETMSG_STALESTATE, kPeerB), 16, 1), 12, 1.0e6f));
  EXPECT_EQ(planes[1]->fDamage, 3.0f) << "a damage message from a machine that does not fly the plane";
  Send(WithFloat(With(Wire(NETMSG_STALESTATE, kPeerA), 16, 1), 12, 6.5f));
  EXPECT_EQ(planes[1]->fDamage, 6.5f) << "from the machine that flies it";
  Send(PlaneState(1, kPeerA));
  EXPECT_TRUE(transport.packets.empty());
}

TEST_F(NetworkMessagesTest, EachKindActsWhenWellFormed) {
  planes[1]->vPositionD[2] = planes[1]->vPosition.z = 100;  // parked below the ground
  planes[1]->fDamage = 4;
  Send(With(Wire(NETMSG_PLAYERINFO, kPeerA), 16, 1));
  EXPECT_EQ(planes[1]->vPosition.z, -20000.0f);
  EXPECT_EQ(planes[1]->fDamage, 0.0f);

  Send(WithFloat(With(Wire(NETMSG_STALESTATE, kPeerA), 16, 1), 12, 6.5f));
  EXPECT_EQ(planes[1]->fDamage, 6.5f);

  Send(With(Wire(NETMSG_BAILOUT, kPeerB), 12, 2));
  EXPECT_EQ(planes[2]->BailOutsLeft, 1);

  Send(With(Wire(NETMSG_KILL, kPeerA), 12, 0));
  EXPECT_EQ(game.NetValues[2], 1);
  game.NetValues[2] = 999;
  Send(With(Wire(NETMSG_KILL, kPeerA), 12, 0));
  EXPECT_EQ(game.NetValues[2], 999) << "the count stops where the other players would refuse it";
  game.NetValues[2] = 1;

  Send(PlaneState(1, kPeerA));
  const int before = Objects();
  Send(GunFire(1, kPeerA));
  EXPECT_EQ(Objects(), before + 1) << "one round from the peer's gun";
}

// A round counts only when the shooter's aircraft lives and could have
// fired it: near where its last state, moved on by its speed, puts it at the
// round's clock (this machine's clock a second uncertain reaches a second
// further), and flying out along its nose at the guns' muzzle speed.
TEST_F(NetworkMessagesTest, RoundsCountOnlyFromTheShootersLivingAircraftAlongItsGuns) {
  struct Case {
    const char* what;
    std::function<void(NetworkMessagesTest&)> before;  // after the shooter's state
    std::function<Message(Message)> round;
    bool counts;
  };
  const auto keep = [](Message m) { return m; };
  const auto nothing = [](NetworkMessagesTest&) {};
  const auto flying = [](NetworkMessagesTest& t) { t.planes[1]->NetBodyVelocity = {800, 0, 0}; };
  const auto uncertain = [](NetworkMessagesTest& t) {
    t.planes[1]->NetBodyVelocity = {800, 0, 0};
    t.game.NetClock.Uncertainty = 1.0f;
  };
  // Fired the time after the state, where the aircraft was at the state.
  const auto leftBehind = [](float after) {
    return [after](Message m) { return WithFloat(WithFloat(m, 44, kMuzzle + 800), 56, kClock + after); };
  };
  // Fired the time after the state, where its speed took the aircraft.
  const auto ahead = [](float after) {
    return [after](Message m) {
      return WithFloat(WithFloat(WithDouble(m, 24, 5010.0 + 800.0 * after), 44, kMuzzle + 800), 56, kClock + after);
    };
  };
  const Case cases[] = {
      {"at the nose along it", nothing, keep, true},
      {"from a gun 40 ft out on the wing", nothing, [](Message m) { return WithDouble(m, 32, 6040.0); }, true},
      {"fired 0.3 s after the state, where the speed took the aircraft", flying, ahead(0.3f), true},
      // The shooter's clock may be off by half a second, so the aircraft left
      // behind must be further than half a second's flight.
      {"fired 1 s after the state, where the aircraft was at the state", flying, leftBehind(1.0f), false},
      {"1.5 s after, where the aircraft was, this clock a second uncertain", uncertain, leftBehind(1.5f), true},
      {"1.7 s after, where the aircraft was, this clock a second uncertain", uncertain, leftBehind(1.7f), false},
      {"2.4 s after the state, where the speed took it, a second uncertain", uncertain, ahead(2.4f), true},
      {"2.6 s after the state, where the speed took it, a second uncertain", uncertain, ahead(2.6f), false},
      {"2.4 s after the state, where the speed took it", flying, ahead(2.4f), false},
      {"400 ft ahead of the aircraft", nothing, [](Message m) { return WithDouble(m, 24, 5400.0); }, false},
      {"1,150 ft away beside another aircraft", nothing,
       [](Message m) { return WithDouble(WithDouble(m, 24, 5000.0), 32, 7150.0); }, false},
      {"aimed sideways", nothing, [](Message m) { return WithFloat(WithFloat(m, 44, 0), 48, kMuzzle); }, false},
      {"aimed back", nothing, [](Message m) { return WithFloat(m, 44, -kMuzzle); }, false},
      {"1 ft/s faster than its shooter", flying, [](Message m) { return WithFloat(m, 44, 801); }, false},
      {"250 ft/s short of the muzzle speed", nothing, [](Message m) { return WithFloat(m, 44, kMuzzle - 250); }, true},
      {"250 ft/s past the muzzle speed", nothing, [](Message m) { return WithFloat(m, 44, kMuzzle + 250); }, true},
      {"400 ft/s past the muzzle speed", nothing, [](Message m) { return WithFloat(m, 44, kMuzzle + 400); }, false},
      {"2,800 ft/s out of its guns", nothing, [](Message m) { return WithFloat(m, 44, 2800); }, false},
      {"stamped 3 s before the state", nothing, [](Message m) { return WithFloat(m, 56, kClock - 3); }, false},
      {"from an aircraft destroyed", [](NetworkMessagesTest& t) { t.planes[1]->fDamage = t.planes[1]->fStrength; },
       keep, false},
      {"from an aircraft that crashed", [](NetworkMessagesTest& t) { t.planes[1]->bDestroyed = 1; }, keep, false},
      {"from an aircraft removed", [](NetworkMessagesTest& t) { t.planes[1]->bRemoved = 1; }, keep, false},
      {"from an aircraft whose states stopped 5 s ago",
       [](NetworkMessagesTest& t) { t.game.NetClock.Clock = kClock + 5; }, keep, false},
  };
  for (const Case& c : cases) {
    game.NetClock.Clock = kClock;
    game.NetClock.Uncertainty = 0.0f;
    planes[1]->bDestroyed = 0;
    Send(PlaneState(1, kPeerA));
    c.before(*this);
    const int before = Objects();
    Send(c.round(GunFire(1, kPeerA)));
    EXPECT_EQ(Objects(), before + (c.counts ? 1 : 0)) << c.what;
  }
  // A place claimed and never flown: its aircraft never sent a state.
  Hold(2, kPeerA);
  const int before = Objects();
  Send(With(WithDouble(WithDouble(GunFire(2, kPeerA), 24, 2000.0), 32, 1000.0), 12, 2));
  EXPECT_EQ(Objects(), before) << "a round from an aircraft never seen flying";
}

// Two honest players through 10 % loss and up to 250 ms of jitter on the
// link (in order, as the link keeps it): every round the shooter fires in a
// hard turn arrives and counts.
TEST_F(NetworkMessagesTest, HonestRoundsCountThroughLossAndJitter) {
  constexpr float kSpeed = 800, kTurnRate = 0.24f;  // a 6 g turn
  struct Sent {
    float sentAt, arrivesAt;
    Message message;
  };
  // The shooter's true flight, turning left about its z axis from (5000, 6000).
  auto noseAt = [&](float t) {
    const float heading = kTurnRate * t;
    return Vec3{std::cos(heading), std::sin(heading), 0};
  };
  auto positionAt = [&](float t) {
    const double r = kSpeed / kTurnRate, heading = kTurnRate * t;
    return std::array<double, 2>{5000 + r * std::sin(heading), 6000 + r * (1 - std::cos(heading))};
  };
  uint32_t noise = 12345;
  auto random = [&] { return (noise = noise * 1103515245u + 12345u) >> 8 & 0xFFFF; };
  std::vector<Sent> link;
  float arrivesLast = 0;
  auto send = [&](float t, Message m) {
    if (random() % 10 == 0) return;  // lost
    arrivesLast = std::max(arrivesLast, t + 0.25f * float(random() % 1001) / 1000.0f);
    link.push_back({t, arrivesLast, std::move(m)});
  };
  int rounds = 0;
  for (int step = 0; step < 240; ++step) {
    const float t = step / 60.0f;
    const Vec3 nose = noseAt(t);
    const auto at = positionAt(t);
    if (step % 5 == 0) {
      NetPlaneState state;
      state.Header.From = kPeerA;
      state.Slot = 1;
      state.X = at[0];
      state.Y = at[1];
      state.Z = -7000;
      state.BodyVelocity = {kSpeed, 0, 0};
      state.BodyAccel = {0, kSpeed * kTurnRate, 0};
      state.XAxis = nose;
      state.YAxis = {-nose.y, nose.x, 0};
      state.Rates = {0, 0, kTurnRate};
      state.Stamp = kClock + t;
      state.AircraftType = 7;
      Message m{NETMSG_PLANESTATE, std::vector<uint8_t>(size_t(NetMsgSize(NETMSG_PLANESTATE)), 0), kPeerA};
      state.Write(m.block.data());
      send(t, std::move(m));
    }
    if (step % 3 == 0) {
      Message m = WithDouble(WithDouble(GunFire(1, kPeerA), 24, at[0] + 10 * nose.x), 32, at[1] + 10 * nose.y);
      m = WithFloat(WithFloat(WithFloat(m, 44, (kMuzzle + kSpeed) * nose.x), 48, (kMuzzle + kSpeed) * nose.y), 56,
                    kClock + t);
      const size_t before = link.size();
      send(t, std::move(m));
      rounds += link.size() > before;
    }
  }
  const int before = Objects();
  for (Sent& sent : link) {
    game.NetClock.Clock = kClock + sent.arrivesAt;
    Send(sent.message);
  }
  EXPECT_GT(rounds, 60);
  EXPECT_EQ(Objects(), before + rounds) << "every round that arrived counts";
}

TEST_F(NetworkMessagesTest, LeavingPlayersRaiseOneBoxPerSenderAndFlight) {
  for (int i = 0; i < 3; ++i) Send(Wire(NETMSG_LEFTBATTLE, kPeerA));
  EXPECT_EQ(BoxCounter::count, 1);
  Send(Wire(NETMSG_LEFTBATTLE, kPeerB));
  EXPECT_EQ(BoxCounter::count, 2);
  for (int i = 0; i < 3; ++i) Send(Wire(NETMSG_NEWHOST, kPeerB));
  Send(Message{NETMSG_NEWHOST, {}, 0, true, 0});  // the session's own notice
  Send(Message{NETMSG_NEWHOST, {}, 0, true, 0});
  EXPECT_EQ(BoxCounter::count, 4);
  int ends = 0;
  for (const ProcessMsg& m : listener.Take())
    ends += m.MsgClass == int32_t(MISSION_EVENT_MESSAGE_CLASS) && m.MsgId == kEventFlightOver;
  EXPECT_EQ(ends, 3 * 9) << "every plane posts the end of the network flight each time";
}

// The session's record of a departed player: in a local-network flight the
// cockpit names him (or says a player left when no name came); a modem
// game has its own box and shows nothing here.
TEST_F(NetworkMessagesTest, ALocalNetworkPlayerWhoLeavesIsNamedInTheCockpit) {
  const struct {
    const char* what;
    int32_t lanGame;
    int32_t player;
    const char* name;
    const char* shown;
  } cases[] = {
      {"a named player", 1, kPeerA, "Wingnut", "Wingnut has left the battle"},
      {"no name known", 1, kPeerB, "", "A player has left the battle"},
      {"a modem game", 0, kStranger, "Wingnut", ""},
  };
  for (const auto& c : cases) {
    game.bLanGame = c.lanGame;
    human->MsgLine1[0] = human->MsgLine2[0] = '\0';
    human->fMsgTime1 = human->fMsgTime2 = 0;
    Message drop = With(Wire(NETMSG_PLAYERINFO, c.player), 16, kDroppedPlayerSlotOffset);
    std::memcpy(drop.block.data() + 40, c.name, std::strlen(c.name));
    drop.value2 = 0;
    Send(drop);
    EXPECT_STREQ(human->MsgLine1, c.shown) << c.what;
    EXPECT_EQ(BoxCounter::count, 0) << c.what << ": the flight goes on without a box";
  }
}

// A player who leaves the battle is no contact a moment longer: his
// aircraft leave this world at once, whichever way he left (back to his
// lobby, his program gone and the session's record of it, or, in a modem
// game, the dropped line), while the other players' aircraft fly on; a
// state he sends later brings his aircraft back.
TEST_F(NetworkMessagesTest, TheAircraftOfAPlayerWhoLeftLeaveTheWorldAtOnce) {
  const auto dropRecord = [](int32_t player) {
    Message drop = With(Wire(NETMSG_PLAYERINFO, player), 16, kDroppedPlayerSlotOffset);
    drop.value2 = 0;
    return drop;
  };
  const Message lineDropped{NETMSG_PLAYERDROPPED, {}, 0, true, 0};  // the session's own notice
  const struct {
    const char* what;
    int32_t lanGame;
    bool slotsFreed;  // the host frees a departed player's slots before the record arrives
    Message message;
    bool peerBStays;
  } cases[] = {
      {"back in his lobby", 1, false, Wire(NETMSG_LEFTBATTLE, kPeerA), true},
      {"his program gone, on a joiner", 1, false, dropRecord(kPeerA), true},
      {"his program gone, on the host", 1, true, dropRecord(kPeerA), true},
      {"a modem game's dropped line", 0, true, lineDropped, false},
      {"a modem game's record of the other player", 0, false, dropRecord(kPeerA), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game.bLanGame = c.lanGame;
    Hold(1, kPeerA);
    Send(PlaneState(1, kPeerA));
    Send(PlaneState(2, kPeerB));
    ASSERT_EQ(planes[1]->bRemoved, 0);
    if (c.slotsFreed) game.NetSlots.PlayerId[1] = 0;
    Send(c.message);
    EXPECT_EQ(planes[1]->bRemoved, 1) << "no contact any more";
    EXPECT_LT(planes[1]->vPosition.x, -900000.0f) << "off the map";
    EXPECT_EQ(planes[2]->bRemoved, c.peerBStays ? 0 : 1) << "another player's aircraft";
    EXPECT_EQ(human->bRemoved, 0);
    Hold(1, kPeerA);
    Send(PlaneState(1, kPeerA));
    EXPECT_EQ(planes[1]->bRemoved, 0) << "back with his next state";
  }
}

// Back in his lobby, a local-network player tells the others; they fly on
// and their cockpit names him once, however often the message comes.
TEST_F(NetworkMessagesTest, ALocalNetworkPlayerBackInHisLobbyIsNamedOnceAndTheFlightGoesOn) {
  game.bLanGame = 1;
  std::strcpy(game.PlayerNameAt(1), "Wingnut");
  for (int i = 0; i < 3; ++i) Send(Wire(NETMSG_LEFTBATTLE, kPeerA));
  EXPECT_STREQ(human->MsgLine1, "Wingnut has left the battle");
  EXPECT_STREQ(human->MsgLine2, "") << "once";
  EXPECT_EQ(BoxCounter::count, 0);
  for (const ProcessMsg& m : listener.Take()) {
    EXPECT_FALSE(m.MsgClass == int32_t(MISSION_EVENT_MESSAGE_CLASS) && m.MsgId == kEventFlightOver) << "no end of the flight";
  }
}

// The other player's crash restarts the battle here, and the cockpit
// message of the stand-in data set says so, once.
TEST_F(NetworkMessagesTest, ResetPlanesActsInAModemGameFromTheOtherPlayer) {
  const std::vector<writers::OverlayMapEntry> messages = writers::StandInOverlayMessages();
  for (size_t n = 0; n < messages.size(); ++n) {
    std::snprintf(human->OverlayMsgs[n], sizeof human->OverlayMsgs[n], "%s", messages[n].message.c_str());
  }
  planes[1]->fDamage = 8;
  planes[1]->bRemoved = 1;
  Send(Wire(NETMSG_RESETPLANES, kPeerA));
  EXPECT_EQ(planes[1]->fDamage, 0.0f);
  EXPECT_EQ(planes[1]->bRemoved, 0);
  EXPECT_STREQ(human->MsgLine1, "The battle starts again");
  EXPECT_STREQ(human->MsgLine2, "");
}

// A restart gives every aircraft a fresh 20 s in which no machine's damage
// report counts: the same report from the aircraft's own machine changes
// nothing until then and is taken after.
TEST_F(NetworkMessagesTest, ARestartedRemoteAircraftTakesReportedDamageOnlyAfter20Seconds) {
  Send(Wire(NETMSG_RESETPLANES, kPeerA));
  const double restart = executeList.FrameTime;
  const struct {
    double after;  // seconds after the restart
    float damage;
  } cases[] = {{0.5, 0}, {10, 0}, {19.5, 0}, {20.5, 6.5f}, {60, 6.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    executeList.FrameTime = restart + c.after;
    planes[1]->fDamage = 0;
    Send(WithFloat(With(Wire(NETMSG_STALESTATE, kPeerA), 16, 1), 12, 6.5f));
    EXPECT_EQ(planes[1]->fDamage, c.damage);
  }
}

// Every kind, malformed or from the wrong player or naming what no table
// holds: nothing changes.
TEST_F(NetworkMessagesTest, AMalformedCorpusOfEveryKindChangesNothing) {
  Send(PlaneState(1, kPeerA));  // peer A's aircraft flies, so its good rounds would count
  planes[1]->vPositionD[2] = planes[1]->vPosition.z = 100;
  std::vector<std::pair<std::string, Message>> corpus;
  auto add = [&](const std::string& name, Message m) { corpus.emplace_back(name, std::move(m)); };
  for (int32_t id = 0; id < kNetKindIds; ++id) {
    const NetMsgKind kind = NetKindOfId(id);
    if (!IsWireKind(kind)) continue;
    const std::string k = "kind " + std::to_string(id) + ": ";
    // A valid-looking message of the kind from peer A for its slot 1.
    Message good = Wire(kind, kPeerA);
    if (kind == NETMSG_PLANESTATE) good = PlaneState(1, kPeerA);
    if (kind == NETMSG_GUNFIRE) good = GunFire(1, kPeerA);
    if (kind == NETMSG_PLAYERINFO) good = With(good, 16, 1);
    if (kind == NETMSG_BAILOUT) good = With(good, 12, 1);
    Message m = good;
    m.noData = true;
    add(k + "no data", m);
    for (float bad : {kNaN, kInf, 34.5f, -34.0f, 3e9f}) {
      m = good;
      m.value2 = FloatToValue(bad);
      add(k + "sender value " + std::to_string(bad), m);
    }
    m = good;
    m.value2 = kPeerA;
    add(k + "sender as an integer", m);
    const NetMsgKind otherKind = kind == NETMSG_PLANESTATE ? NETMSG_GUNFIRE : NETMSG_PLANESTATE;
    add(k + "kind field differs", With(good, 0, NetKindId(otherKind)));
    add(k + "header names another sender", With(good, 8, kPeerB));
    m = With(good, 8, kStranger);
    m.sender = kStranger;
    add(k + "sender holds no slot", m);
    m = With(good, 8, kOwnId);
    m.sender = kOwnId;
    add(k + "sender is this player", m);
    m = With(good, 8, 0);
    m.sender = 0;
    add(k + "sender 0", m);
  }
  // Slots another player holds, or outside the table.
  for (int32_t slot : {0, 2, -1, 16, 1 << 30}) {
    const std::string s = " slot " + std::to_string(slot);
    add("player info" + s, With(Wire(NETMSG_PLAYERINFO, kPeerA), 16, slot));
    add("plane state" + s, With(PlaneState(1, kPeerA), 12, slot));
    add("gun fire" + s, GunFire(slot, kPeerA));
    add("bail-out" + s, With(Wire(NETMSG_BAILOUT, kPeerA), 12, slot));
  }
  // Numbers outside their tables, and floats that are not finite.
  for (int32_t type : {-1, 37, 1000}) add("plane type " + std::to_string(type), With(PlaneState(1, kPeerA), 104, type));
  for (int32_t kind : {-1, 1, 21, 118, 1000}) add("ordnance kind " + std::to_string(kind), GunFire(1, kPeerA, kind));
  for (float bad : {kNaN, kInf, -kInf}) {
    add("plane state damage", WithFloat(PlaneState(1, kPeerA), 96, bad));
    add("plane state axis", WithFloat(PlaneState(1, kPeerA), 64, bad));
    add("gun fire z", WithFloat(GunFire(1, kPeerA), 40, bad));
    add("gun fire velocity", WithFloat(GunFire(1, kPeerA), 48, bad));
    add("gun fire x", WithDouble(GunFire(1, kPeerA), 24, double(bad)));
    add("stale damage", WithFloat(With(Wire(NETMSG_STALESTATE, kPeerA), 16, 2), 12, bad));
  }
  // Numbers no aircraft or round can have, finite as they are.
  for (const auto& [what, at, value] : std::vector<std::tuple<std::string, int, double>>{
           {"x far beyond the world", 16, 1e300}, {"y past the world's edge", 24, -4.1e6}}) {
    add("plane state " + what, WithDouble(PlaneState(1, kPeerA), at, value));
    add("gun fire " + what, WithDouble(GunFire(1, kPeerA), at + 8, value));
  }
  for (const auto& [what, at, value] : std::vector<std::tuple<std::string, int, float>>{
           {"z far above any ceiling", 32, -3e38f},
           {"a speed no type reaches", 36, 3e38f},
           {"a speed just past any type's", 40, 3100.0f},
           {"an acceleration", 52, 1e20f},
           {"a nose axis of no length", 60, 0.0f},
           {"an axis far too long", 76, 3e38f},
           {"a rate no airframe turns at", 88, 1e9f},
           {"a negative damage", 96, -5.0f},
       }) {
    Message m = WithFloat(PlaneState(1, kPeerA), at, value);
    if (at == 60) m = WithFloat(WithFloat(m, 64, 0.0f), 68, 0.0f);
    add("plane state " + what, m);
  }
  add("gun fire z far above any ceiling", WithFloat(GunFire(1, kPeerA), 40, -3e38f));
  add("gun fire at a speed no round reaches", WithFloat(GunFire(1, kPeerA), 48, 3e38f));
  add("stale damage absurd", WithFloat(With(Wire(NETMSG_STALESTATE, kPeerA), 16, 1), 12, 3e38f));
  // A kill counts only on the machine whose player it credits.
  for (int32_t slot : {1, 2, -1, 16}) add("kill crediting slot " + std::to_string(slot), With(Wire(NETMSG_KILL, kPeerA), 12, slot));
  // A stale state never damages a plane flown here; a reset only in a modem
  // game.
  add("stale state for the own plane", WithFloat(With(Wire(NETMSG_STALESTATE, kPeerA), 16, 0), 12, 50));
  game.bLanGame = 1;
  const std::string before = State();
  for (const auto& [name, message] : corpus) {
    Send(message);
    ASSERT_EQ(State(), before) << name;
  }
  Send(Wire(NETMSG_RESETPLANES, kPeerA));
  EXPECT_EQ(State(), before) << "a reset in a LAN game";
}

TEST_F(NetworkMessagesTest, ResetPlanesOutsideANetworkGameChangesNothing) {
  game.NetValues[5] = 0;
  const std::string before = State();
  Send(Wire(NETMSG_RESETPLANES, kPeerA));
  EXPECT_EQ(State(), before);
}

}  // namespace
