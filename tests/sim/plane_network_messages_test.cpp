// Network messages as the planes read them: each kind acts when it is well
// formed and comes from the player that holds its slot; a corpus of
// malformed, misaddressed and out-of-table messages of every kind changes
// nothing at all.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/mission_events.h"
#include "core/net_buffer.h"
#include "platform/byte_order.h"
#include "sim/plane/plane_state_packet.h"
#include "tests/sim/flight_fixture.h"

namespace {

using kelvo_test::BoxCounter;
using kelvo_test::FlightFixture;
using kelvo_test::Listener;
using kelvo_test::RecordingTransport;

constexpr int32_t kOwnId = 0x11, kPeerA = 0x22, kPeerB = 0x33, kStranger = 0x44;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A message as the session process posts it: a block of its kind's size,
// the sender's id as a float (or other bits in Value2).
struct Message {
  int32_t kind;
  std::vector<uint8_t> block;
  int32_t sender;
  bool noData = false;
  std::optional<int32_t> value2{};
};

Message Wire(int32_t kind, int32_t sender) {
  Message m{kind, std::vector<uint8_t>(size_t(NetMsgSize(kind)), 0), sender};
  platform::StoreLE32(m.block.data(), uint32_t(kind));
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
    for (CPlaneObject* plane : planes) plane->fSpawnTime = 10;
  }
  ~NetworkMessagesTest() override { game.Session.pDirectPlay = nullptr; }

  void Hold(int slot, int32_t player) {
    game.NetSlots.bUsed[size_t(slot)] = 1;
    game.NetSlots.PlayerId[size_t(slot)] = player;
  }

  void Send(Message m) {
    const int32_t value2 = m.value2 ? *m.value2 : FloatToValue(float(m.sender));
    Deliver(ProcessMsg{int32_t(NETWORK_MESSAGE_CLASS), m.kind, 0, value2, m.noData ? nullptr : m.block.data()});
  }

  // A plane state of the plane in `slot`, sent by `sender`.
  Message PlaneState(int32_t slot, int32_t sender) {
    PlaneStatePacket state;
    state.Sender = sender;
    state.Slot = slot;
    state.X = 5000;
    state.Y = 6000;
    state.Z = -7000;
    state.XAxis = {1, 0, 0};
    state.YAxis = {0, 1, 0};
    state.Damage = 3;
    state.Stamp = 99;
    state.AircraftType = 7;
    Message m{NETMSG_PLANESTATE, std::vector<uint8_t>(kPlaneStateSize, 0), sender};
    WritePlaneState(m.block.data(), state);
    return m;
  }

  Message GunFire(int32_t slot, int32_t sender, int32_t kind = 0) {
    Message m = With(With(Wire(NETMSG_GUNFIRE, sender), 12, slot), 16, kind);
    m = WithDouble(WithDouble(m, 24, 100.0), 32, 200.0);
    return WithFloat(WithFloat(m, 40, -300), 44, 1000);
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
          << p->nAircraftType << ' ' << p->bRemoved << ' ' << p->BailOutsLeft << ' ' << p->fBailOutTimer << ' '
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
  EXPECT_EQ(remote->NetStateTime, 99.0f);
  EXPECT_EQ(remote->nAircraftType, 7);
}

TEST_F(NetworkMessagesTest, ALowerDamageThanSeenHereIsReportedAsAStaleState) {
  planes[1]->fDamage = 9;
  planes[1]->LastHitBy = 0;
  Send(PlaneState(1, kPeerA));
  ASSERT_EQ(transport.packets.size(), 1u);
  const std::vector<uint8_t>& stale = transport.packets[0];
  ASSERT_EQ(stale.size(), 24u);
  EXPECT_EQ(platform::LoadLEInt32(stale.data()), NETMSG_STALESTATE);
  EXPECT_EQ(platform::LoadLEInt32(stale.data() + 8), kOwnId);
  EXPECT_EQ(platform::LoadLEFloat(stale.data() + 12), 9.0f);
  EXPECT_EQ(platform::LoadLEInt32(stale.data() + 16), 1);
  EXPECT_EQ(planes[1]->fDamage, 3.0f);
}

TEST_F(NetworkMessagesTest, EachKindActsWhenWellFormed) {
  planes[1]->vPositionD[2] = planes[1]->vPosition.z = 100;  // parked below the ground
  planes[1]->fDamage = 4;
  Send(With(Wire(NETMSG_PLAYERINFO, kPeerA), 16, 1));
  EXPECT_EQ(planes[1]->vPosition.z, -20000.0f);
  EXPECT_EQ(planes[1]->fDamage, 0.0f);

  Send(WithFloat(With(Wire(NETMSG_STALESTATE, kPeerB), 16, 1), 12, 6.5f));
  EXPECT_EQ(planes[1]->fDamage, 6.5f);

  Send(With(Wire(NETMSG_BAILOUT, kPeerB), 12, 2));
  EXPECT_EQ(planes[2]->BailOutsLeft, 1);

  Send(With(Wire(NETMSG_KILL, kPeerA), 12, 0));
  EXPECT_EQ(game.NetValues[2], 1);

  int before = 0;
  for (auto* node = world->Objects.pHead; node; node = node->pNext) ++before;
  Send(GunFire(1, kPeerA));
  int after = 0;
  for (auto* node = world->Objects.pHead; node; node = node->pNext) ++after;
  EXPECT_EQ(after, before + 1) << "one round from the peer's gun";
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

TEST_F(NetworkMessagesTest, ResetPlanesActsInAModemGameFromTheOtherPlayer) {
  planes[1]->fDamage = 8;
  planes[1]->bRemoved = 1;
  Send(Wire(NETMSG_RESETPLANES, kPeerA));
  EXPECT_EQ(planes[1]->fDamage, 0.0f);
  EXPECT_EQ(planes[1]->bRemoved, 0);
}

// Every kind, malformed or from the wrong player or naming what no table
// holds: nothing changes.
TEST_F(NetworkMessagesTest, AMalformedCorpusOfEveryKindChangesNothing) {
  planes[1]->vPositionD[2] = planes[1]->vPosition.z = 100;
  std::vector<std::pair<std::string, Message>> corpus;
  auto add = [&](const std::string& name, Message m) { corpus.emplace_back(name, std::move(m)); };
  for (int32_t kind = 0; kind < kNetMsgWireKinds; ++kind) {
    const std::string k = "kind " + std::to_string(kind) + ": ";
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
    add(k + "kind field differs", With(good, 0, kind == NETMSG_PLANESTATE ? NETMSG_GUNFIRE : NETMSG_PLANESTATE));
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
