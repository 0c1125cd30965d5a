#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/net_buffer.h"
#include "core/units.h"
#include "net/session_process/net_checks.h"
#include "sim/slot_overrides.h"
#include "tests/net/session_fixture.h"

namespace {

using namespace kelvo_test;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(SessionProcess, WithoutASessionTheClockStillRunsAndNothingIsActive) {
  SessionWorld w;
  w.game().Session.pDirectPlay = nullptr;
  w.game().NetClock.Rate = 1.05f;
  w.Frame(0.0);
  w.Frame(2.0);
  EXPECT_FLOAT_EQ(w.game().NetClock.Clock, 2.1f);
  EXPECT_FLOAT_EQ(w.game().PrevNetClock, 0.0f);
  EXPECT_EQ(w.game().bNetActive(), 0);
}

TEST(SessionProcess, ClockValuesMustBeFiniteAndInRange) {
  struct Case {
    const char* what;
    float clock, delay;
    bool taken;
  };
  const Case cases[] = {
      {"an ordinary clock request", 12.0f, 0.1f, true},
      {"a clock of NaN", kNaN, 0.1f, false},
      {"a clock of infinity", kInf, 0.1f, false},
      {"a negative clock", -3.0f, 0.1f, false},
      {"a clock beyond eleven days", 2.0e6f, 0.1f, false},
      {"a delay of NaN", 12.0f, kNaN, false},
      {"a delay of ten seconds", 12.0f, 10.0f, false},
  };
  for (const Case& c : cases) {
    SessionWorld w;
    NetClockRequest request;
    request.Clock = c.clock;
    request.Delay = c.delay;
    w.Receive(request, kHostId);
    w.Frame(0.0);
    EXPECT_EQ(w.game().NetClock.Clock == c.clock + c.delay, c.taken) << c.what;
    EXPECT_EQ(w.session.Count(NETMSG_CLOCKREPLY), c.taken ? 1u : 0u) << c.what;
    EXPECT_TRUE(std::isfinite(w.game().NetClock.Clock)) << c.what;
    EXPECT_TRUE(std::isfinite(w.game().NetClock.SmoothedDelay)) << c.what;
  }
  for (float stamp : {kNaN, -kInf, 5.0e6f}) {
    SessionWorld w(true);
    w.Receive(PlaneState(0, stamp), kPeerId);
    w.Frame(0.0);
    EXPECT_EQ(w.session.Count(NETMSG_CLOCKREQUEST), 0u) << stamp;
    EXPECT_FLOAT_EQ(w.game().NetClock.Rate, 1.0f) << stamp;
  }
  for (float clock : {kNaN, kInf, -1.0f}) {
    SessionWorld w;
    NetAssignSlot assign;
    assign.Header.To = kOwnId;
    assign.HostClock = clock;
    assign.FirstSlot = 2;
    assign.SlotCount = 1;
    w.Receive(assign, kHostId);
    NetPingReply reply;
    reply.Header.To = kOwnId;
    reply.ReplyClock = clock;
    w.Receive(reply, kHostId);
    w.Frame(0.0);
    EXPECT_EQ(w.game().OwnSlotOffset(), 0) << clock;
    EXPECT_FLOAT_EQ(w.game().NetClock.Clock, 0.0f) << clock;
  }
}

TEST(SessionProcess, ClockAndSlotOrdersCountOnlyFromTheHost) {
  SessionWorld w;
  NetClockRequest request;
  request.Clock = 50.0f;
  w.Receive(request, kPeerId);
  NetAssignSlot assign;
  assign.Header.To = kOwnId;
  assign.HostClock = 60.0f;
  assign.FirstSlot = 3;
  assign.SlotCount = 1;
  w.Receive(assign, kPeerId);
  NetPingReply reply;
  reply.Header.To = kOwnId;
  reply.ReplyClock = 70.0f;
  w.Receive(reply, kPeerId);
  w.ReceiveBytes(std::vector<uint8_t>(12), kPeerId);
  w.Receive(NetClockReply{}, kPeerId);  // a member takes no slot requests
  w.Frame(0.0);
  EXPECT_FLOAT_EQ(w.game().NetClock.Clock, 0.0f);
  EXPECT_EQ(w.game().OwnSlotOffset(), 0);
  EXPECT_EQ(w.game().ClockSourceId(), 0);
  EXPECT_EQ(w.session.sent.size(), w.session.Count(NETMSG_PING)) << "only the host's clock is measured";

  w.Receive(request, kHostId);
  w.Receive(assign, kHostId);
  w.Frame(0.0);
  EXPECT_EQ(w.game().OwnSlotOffset(), 3);
  EXPECT_FLOAT_EQ(w.game().NetClock.Clock, 60.0f);
  EXPECT_EQ(w.game().ClockSourceId(), kHostId);
  EXPECT_EQ(w.session.Count(NETMSG_CLOCKREPLY), 1u);
  ASSERT_EQ(w.session.Count(NETMSG_PLAYERINFO), 1u) << "the new slot is announced";
  const auto announced = NetPlayerInfo::Read(w.session.Last(NETMSG_PLAYERINFO)->bytes.data(), 60);
  EXPECT_EQ(announced->SlotOffset, 3);
  EXPECT_EQ(announced->Position[0], kNoPlanePosition[0]) << "a player in the menus flies no aircraft";
  EXPECT_EQ(announced->Position[1], kNoPlanePosition[1]);
}

// A member pings the host twice a second and sets its clock by the reply,
// half the round trip on; a clock the host sends one way, however late it
// came, moves it no more, though the request is still answered.
TEST(SessionProcess, AMembersClockFollowsItsOwnExchangesWithTheHost) {
  SessionWorld w;
  w.Frame(0.0);
  w.Frame(0.4);
  ASSERT_EQ(w.session.Count(NETMSG_PING), 1u) << "one ping each half second";
  EXPECT_EQ(w.session.Last(NETMSG_PING)->to, kHostId);
  const float pingClock = NetPing::Read(w.session.Last(NETMSG_PING)->bytes.data(), 24)->Clock;
  NetPingReply reply;
  reply.Header.To = kOwnId;
  reply.PingClock = pingClock;
  reply.ReplyClock = 100.0f;
  w.Receive(reply, kHostId);
  w.Frame(0.6);
  EXPECT_NEAR(w.game().NetClock.Clock, 100.3f, 1e-4f) << "the host's clock half the round trip of 0.6 s on";
  EXPECT_NEAR(w.game().NetClock.Uncertainty, 0.3f, 1e-4f);
  w.Receive(reply, kHostId);
  w.Frame(0.7);
  EXPECT_NEAR(w.game().NetClock.Clock, 100.4f, 1e-4f) << "a reply to a ping already answered";

  NetClockRequest request;
  request.Clock = 50.0f;
  request.Delay = 0.1f;
  w.Receive(request, kHostId);
  NetAssignSlot assign;
  assign.Header.To = kOwnId;
  assign.HostClock = 60.0f;
  assign.FirstSlot = 3;
  assign.SlotCount = 1;
  w.Receive(assign, kHostId);
  w.Frame(0.8);
  EXPECT_NEAR(w.game().NetClock.Clock, 100.5f, 1e-4f) << "the host's clock sent one way";
  EXPECT_EQ(w.session.Count(NETMSG_CLOCKREPLY), 1u);
  EXPECT_EQ(w.game().OwnSlotOffset(), 3);
  w.Frame(1.2);
  EXPECT_EQ(w.session.Count(NETMSG_PING), 3u) << "at 0, 0.6 and 1.2 s";
}

TEST(SessionProcess, SlotAssignmentsMustFitTheGame) {
  struct Case {
    const char* what;
    bool lan;
    int32_t first, count;
    bool taken;
  };
  const Case cases[] = {
      {"LAN slot 1", true, 1, 1, true},         {"LAN slot 7", true, 7, 1, true},
      {"LAN slot 0", true, 0, 1, false},        {"LAN slot 8", true, 8, 1, false},
      {"LAN slot -5", true, -5, 1, false},      {"LAN two slots", true, 3, 2, false},
      {"modem 4 and 4", false, 4, 4, true},     {"modem 8 and 4", false, 8, 4, false},
      {"modem 4 and 1", false, 4, 1, false},    {"modem 13 and 4", false, 13, 4, false},
  };
  for (const Case& c : cases) {
    SessionWorld w(false, c.lan);
    NetAssignSlot assign;
    assign.Header.To = kOwnId;
    assign.HostClock = 1.0f;
    assign.FirstSlot = c.first;
    assign.SlotCount = c.count;
    w.Receive(assign, kHostId);
    w.Frame(0.0);
    EXPECT_EQ(w.game().NetClock.Clock == 1.0f, c.taken) << c.what;
    if (!c.taken) continue;
    EXPECT_EQ(w.game().OwnSlotOffset(), c.first) << c.what;
    EXPECT_EQ(w.game().OwnSlotCount(), c.count) << c.what;
    for (int32_t k = 0; k < c.count; ++k) EXPECT_EQ(w.game().NetSlots.PlayerId[c.first + k], kOwnId) << c.what;
    if (!c.lan) { EXPECT_EQ(w.game().NetSlots.PlayerId[0], kHostId) << "the modem host's four: " << c.what; }
  }
}

// The host's answers to clock replies: the slot asked for when it is free,
// else the first free one with a kind 8, and never a second one.
TEST(SessionProcess, TheHostGivesEachPlayerOneSlot) {
  struct Case {
    const char* what;
    bool lan;
    int32_t requested;
    std::vector<int32_t> usedBefore;
    int32_t heldBefore;  // a slot the requester holds already, or -1
    int32_t expectFirst, expectCount;
    bool expectAssign;
  };
  const Case cases[] = {
      {"a free slot asked for is given silently", true, 5, {}, -1, 5, 1, false},
      {"slot 0 asked for: the first free one", true, 0, {}, -1, 1, 1, true},
      {"an asked slot in use: the first free one", true, 2, {1, 2}, -1, 3, 1, true},
      {"a slot beyond 7 is never given", true, 9, {1, 2, 3, 4, 5, 6, 7}, -1, -1, 0, false},
      {"a player holding a slot gets no second one", true, 6, {}, 3, 3, 1, false},
      {"a modem joiner gets four slots", false, 0, {1, 2, 3}, -1, 4, 4, true},
  };
  for (const Case& c : cases) {
    SessionWorld w(true, c.lan);
    if (!c.lan) for (int k = 0; k < 4; ++k) w.game().NetSlots.bUsed[k] = 1, w.game().NetSlots.PlayerId[k] = kOwnId;
    for (int32_t slot : c.usedBefore) {
      w.game().NetSlots.bUsed[slot] = 1;
      if (w.game().NetSlots.PlayerId[slot] == 0) w.game().NetSlots.PlayerId[slot] = kOtherPeerId;
    }
    if (c.heldBefore >= 0) {
      w.game().NetSlots.bUsed[c.heldBefore] = 1;
      w.game().NetSlots.PlayerId[c.heldBefore] = kPeerId;
    }
    NetClockReply reply;
    reply.Header.To = kOwnId;
    reply.SlotOffset = c.requested;
    w.Receive(reply, kPeerId);
    w.Frame(0.0);
    int32_t held = 0, first = -1;
    for (int32_t slot = 0; slot < 16; ++slot) {
      if (w.game().NetSlots.PlayerId[slot] != kPeerId) continue;
      held += 1;
      if (first < 0) first = slot;
    }
    EXPECT_EQ(first, c.expectFirst) << c.what;
    EXPECT_EQ(held, c.expectCount) << c.what;
    ASSERT_EQ(w.session.Count(NETMSG_ASSIGNSLOT), c.expectAssign ? 1u : 0u) << c.what;
    if (!c.expectAssign) continue;
    auto assign = NetAssignSlot::Read(w.session.Last(NETMSG_ASSIGNSLOT)->bytes.data(), 24);
    EXPECT_EQ(assign->Header.To, kPeerId) << c.what;
    EXPECT_EQ(assign->FirstSlot, c.expectFirst) << c.what;
    EXPECT_EQ(assign->SlotCount, c.expectCount) << c.what;
  }
}

TEST(SessionProcess, ProvokedAnswersGoOutAtMostOnceASecondPerSender) {
  SessionWorld w(true);
  w.game().NetSlots.bUsed[1] = 1;
  w.game().NetSlots.PlayerId[1] = kPeerId;
  for (int frame = 0; frame < 10; ++frame) {
    for (int i = 0; i < 3; ++i) {
      w.Receive(NetInfoRequest{}, kPeerId);
      w.Receive(PlaneState(0, 0.05f * frame + 0.01f * i), kPeerId);
    }
    w.Receive(NetInfoRequest{}, kOtherPeerId);
    w.Frame(0.05 * frame);
  }
  EXPECT_EQ(w.session.Count(NETMSG_PLAYERINFO), 2u) << "one answer to each of the two askers";
  EXPECT_EQ(w.session.Count(NETMSG_CLOCKREQUEST), 1u) << "one clock request for the slotless sender";
  w.Frame(1.0);
  w.Receive(NetInfoRequest{}, kPeerId);
  w.Receive(PlaneState(0, 1.2f), kPeerId);
  w.Frame(1.2);
  EXPECT_EQ(w.session.Count(NETMSG_PLAYERINFO), 3u) << "a second later";
  EXPECT_EQ(w.session.Count(NETMSG_CLOCKREQUEST), 2u) << "a second later";
}

TEST(SessionProcess, NamesAreCutToSixteenCharactersAndTerminated) {
  SessionWorld w(false);
  NetPlayerInfo info = PlayerInfo(0, "");
  info.Name.fill('Q');  // no terminator at all
  w.Receive(info, kHostId);
  w.Frame(0.0);
  EXPECT_EQ(std::strlen(w.game().PlayerNameAt(0)), 16u);
  ASSERT_EQ(w.listener->Count(NETMSG_PLAYERINFO), 1u);
  const std::vector<uint8_t>& posted = w.listener->got.back().bytes;
  EXPECT_EQ(posted[40 + 15], 'Q');
  for (int i = 16; i < 20; ++i) EXPECT_EQ(posted[40 + i], 0) << "the posted block is terminated too";
}

// A kill count no player can have (below none, or past the most a count
// reaches, what the Network page's three digits show) refuses the whole
// record: it takes no row and reaches no page.
TEST(SessionProcess, PlayerInformationWithAKillCountNoGameReachesIsRefused) {
  const struct {
    int32_t kills;
    bool taken;
  } cases[] = {{0, true}, {12, true}, {999, true}, {1000, false}, {99999, false}, {-1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kills);
    SessionWorld w(false);
    NetPlayerInfo info = PlayerInfo(2, "boaster");
    info.Kills = c.kills;
    w.Receive(info, kPeerId);
    w.Frame(0.0);
    EXPECT_EQ(w.listener->Count(NETMSG_PLAYERINFO), c.taken ? 1u : 0u);
    EXPECT_STREQ(w.game().PlayerNameAt(2), c.taken ? "boaster" : "");
  }
}

// A player's information takes a name row only when the row is free or
// already the sender's; slot 0 is the host's.
TEST(SessionProcess, PlayerInformationTakesOnlyFreeOrOwnRows) {
  struct Step {
    int32_t from, offset;
    const char* name;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<const char*> rows;  // names of rows 0..3 afterwards
  };
  const Case cases[] = {
      {"the host at 0, a peer at 2", {{kHostId, 0, "host"}, {kPeerId, 2, "peer"}}, {"host", "", "peer", ""}},
      {"a peer cannot take slot 0", {{kPeerId, 0, "peer"}}, {"", "", "", ""}},
      {"a second peer cannot take a held row", {{kPeerId, 2, "peer"}, {kOtherPeerId, 2, "thief"}}, {"", "", "peer", ""}},
      {"a peer moving frees its old row", {{kPeerId, 2, "peer"}, {kPeerId, 3, "peer"}}, {"", "", "", "peer"}},
      {"a moved-off row is free for others", {{kPeerId, 2, "peer"}, {kPeerId, 3, "peer"}, {kOtherPeerId, 2, "other"}},
       {"", "", "other", "peer"}},
      {"offsets outside 0..7 change nothing", {{kPeerId, 8, "far"}, {kPeerId, -99, "gone"}, {kPeerId, 99, "far"}},
       {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SessionWorld w(false);
    for (const Step& step : c.steps) w.Receive(PlayerInfo(step.offset, step.name), step.from);
    w.Frame(0.0);
    for (int32_t row = 0; row < 4; ++row) EXPECT_STREQ(w.game().PlayerNameAt(row), c.rows[row]) << c.what << " row " << row;
  }
}

TEST(SessionProcess, AHostThatHeldALaterSlotMovesToSlotZeroOnce) {
  SessionWorld w(true);
  w.game().OwnSlotOffset() = 3;
  w.game().NetSlots = NetSlotTable{};
  w.game().NetSlots.bUsed[3] = 1;
  w.game().NetSlots.PlayerId[3] = kOwnId;
  w.Frame(0.0);
  w.Frame(0.1);
  EXPECT_EQ(w.game().OwnSlotOffset(), 0);
  EXPECT_EQ(w.game().NetSlots.PlayerId[0], kOwnId);
  EXPECT_EQ(w.game().NetSlots.bUsed[3], 0);
  EXPECT_EQ(w.session.Count(NETMSG_INFOREQUEST), 1u);
  ASSERT_EQ(w.session.Count(NETMSG_CLOCKREQUEST), 1u);
  EXPECT_FLOAT_EQ(NetClockRequest::Read(w.session.Last(NETMSG_CLOCKREQUEST)->bytes.data(), 20)->Delay, 0.1f);
}

TEST(SessionProcess, ClockEstimatesStayWithinTheirBounds) {
  SessionWorld w(false);
  w.game().NetSlots.PlayerId[1] = kPeerId;
  for (int i = 0; i < 400; ++i) w.Receive(PlaneState(1, i % 2 ? 0.0f : 900.0f), kPeerId), w.Frame(0.0);
  EXPECT_GE(w.game().NetClock.Rate, 0.95f);
  EXPECT_LE(w.game().NetClock.Rate, 1.05f);

  NetPingReply reply;
  reply.Header.To = kOwnId;
  reply.PingClock = 5.0f;  // a ping never sent: answered before it was sent
  reply.ReplyClock = 7.0f;
  SessionWorld ping(false);
  ping.game().NetClock.SmoothedDelay = 0.0f;
  ping.Receive(reply, kHostId);
  ping.Frame(0.0);
  EXPECT_FLOAT_EQ(ping.game().NetClock.SmoothedDelay, 0.0f) << "a reply to no ping of ours";
  EXPECT_FLOAT_EQ(ping.game().NetClock.Clock, 0.0f);

  SessionWorld host(true);
  host.game().NetClock.SmoothedDelay = 0.0f;
  NetClockReply answer;
  answer.Header.To = kOwnId;
  answer.RequestClock = 9.0f;
  answer.SlotOffset = 1;
  host.Receive(answer, kPeerId);
  host.Frame(0.0);
  EXPECT_FLOAT_EQ(host.game().NetClock.SmoothedDelay, 0.001f) << "0.1 x the least estimate of 0.01 s";
}

// States that waited in the queue through a stall of this machine measure
// the stall, not the network: they neither set the smoothed delay (which the
// host hands to every player with its clock) nor make the host take clocks
// again. The next ordinary frame counts again.
TEST(SessionProcess, StatesReadAfterAStallCorrectNoClock) {
  SessionWorld w(true);
  w.game().NetSlots.bUsed[1] = 1;
  w.game().NetSlots.PlayerId[1] = kPeerId;
  w.Frame(0.0);
  w.Frame(0.02);
  for (int i = 0; i < 5; ++i) w.Receive(PlaneState(1, 0.02f + static_cast<float>(i)), kPeerId);
  w.Frame(5.02);
  EXPECT_EQ(w.listener->Count(NETMSG_PLANESTATE), 5u) << "the states still reach the aircraft";
  EXPECT_FLOAT_EQ(w.game().NetClock.SmoothedDelay, 0.1f);
  EXPECT_FLOAT_EQ(w.game().NetClock.Rate, 1.0f);
  EXPECT_EQ(w.session.Count(NETMSG_CLOCKREQUEST), 0u);

  w.Receive(PlaneState(1, 3.0f), kPeerId);
  w.Receive(PlaneState(1, 4.8f), kPeerId);
  w.Frame(5.04);
  EXPECT_EQ(w.session.Count(NETMSG_CLOCKREQUEST), 1u) << "a state two seconds off in an ordinary frame";
  EXPECT_GT(w.game().NetClock.SmoothedDelay, 0.1f) << "a state 0.24 s late in an ordinary frame";
}

// A state more than a second off the clock (a clock to mend, or a state
// stamped in the frame its sender's flight loaded) makes the host send its
// clock again but moves no smoothed delay, which the host hands out with its
// clock; a state within the second moves it on every machine.
TEST(SessionProcess, OnlyStatesWithinASecondMoveTheDelay) {
  struct Case {
    const char* what;
    bool host;
    float age;  // s the state's stamp lies before the clock
    bool delayMoves, clockRequest;
  };
  const Case cases[] = {
      {"a late state on the host", true, 0.3f, true, false},
      {"a state four seconds old on the host", true, 4.0f, false, true},
      {"a state two seconds ahead on the host", true, -2.0f, false, true},
      {"a late state on a joiner", false, 0.3f, true, false},
      {"a state four seconds old on a joiner", false, 4.0f, false, false},
  };
  for (const Case& c : cases) {
    SessionWorld w(c.host);
    w.game().NetSlots.bUsed[1] = 1;
    w.game().NetSlots.PlayerId[1] = kPeerId;
    w.Frame(10.0);
    w.Frame(10.02);
    w.Receive(PlaneState(1, w.game().NetClock.Clock + 0.02f - c.age), kPeerId);
    w.Frame(10.04);
    EXPECT_EQ(w.game().NetClock.SmoothedDelay != 0.1f, c.delayMoves) << c.what;
    EXPECT_EQ(w.session.Count(NETMSG_CLOCKREQUEST), c.clockRequest ? 1u : 0u) << c.what;
  }
}

// A clock reply still gives its slot whenever it is read, but counts for the
// host's delay only when its round trip can be the network's: read in an
// ordinary frame and back within half a second.
TEST(SessionProcess, AClockReplyThroughAStallGivesItsSlotButNoDelay) {
  struct Case {
    const char* what;
    double gap;       // s from the frame before to the frame that reads the reply
    float roundTrip;  // s of the host's clock since its request
    float delay;      // the smoothed delay afterwards
  };
  const Case cases[] = {
      {"an ordinary reply", 0.02, 0.3f, 0.105f},
      {"a reply read after this machine stalled", 3.0, 0.3f, 0.1f},
      {"a reply back after 0.6 s: the replier stalled", 0.02, 0.6f, 0.1f},
      {"a reply after the replier stalled three seconds", 0.02, 3.0f, 0.1f},
  };
  for (const Case& c : cases) {
    SessionWorld w(true);
    w.Frame(0.0);
    w.Frame(10.0);
    NetClockReply reply;
    reply.Header.To = kOwnId;
    reply.RequestClock = static_cast<float>(10.0 + c.gap) - c.roundTrip;
    reply.SlotOffset = 2;
    w.Receive(reply, kPeerId);
    w.Frame(10.0 + c.gap);
    EXPECT_EQ(w.game().NetSlots.PlayerId[2], kPeerId) << c.what;
    EXPECT_NEAR(w.game().NetClock.SmoothedDelay, c.delay, 1e-5f) << c.what;
  }
}

TEST(SessionProcess, MessagesAreHandledInArrivalOrderAndStatesNotNewerAreDropped) {
  SessionWorld w(false);
  w.game().NetSlots.PlayerId[2] = kPeerId;
  w.Receive(PlayerInfo(2, "first"), kPeerId);
  w.Receive(PlaneState(2, 3.0f), kPeerId);
  w.Receive(PlaneState(2, 3.0f), kPeerId);
  w.Receive(PlaneState(2, 4.0f), kPeerId);
  w.Receive(PlayerInfo(2, "second"), kPeerId);
  w.Receive(PlaneState(5, 4.0f), kPeerId);  // a slot that is not the sender's
  w.Frame(0.0);
  std::vector<NetMsgKind> kinds;
  for (const Posted& p : w.listener->got) kinds.push_back(p.kind);
  EXPECT_EQ(kinds,
            (std::vector<NetMsgKind>{NETMSG_PLAYERINFO, NETMSG_PLANESTATE, NETMSG_PLANESTATE, NETMSG_PLAYERINFO}));
  EXPECT_STREQ(w.game().PlayerNameAt(2), "second");
  EXPECT_EQ(w.listener->got[1].value1, kOwnId);
  EXPECT_EQ(w.listener->got[1].sender, static_cast<float>(kPeerId));
}

TEST(SessionProcess, HostAndModemOnlyKindsAreNotPosted) {
  struct Case {
    const char* what;
    bool lan;
    NetMsgKind kind;
    int32_t from;
    bool posted;
  };
  const Case cases[] = {
      {"a new host message from the host", true, NETMSG_NEWHOST, kHostId, true},
      {"a new host message from a member", true, NETMSG_NEWHOST, kPeerId, false},
      {"settings in a LAN game", true, NETMSG_GAMESETTINGS, kPeerId, false},
      {"settings in a modem game", false, NETMSG_GAMESETTINGS, kHostId, true},
      {"left battle in a LAN game from one who holds no slot", true, NETMSG_LEFTBATTLE, kPeerId, false},
      {"left battle in a LAN game from a slot's holder", true, NETMSG_LEFTBATTLE, kOtherPeerId, true},
      {"reset planes in a LAN game", true, NETMSG_RESETPLANES, kPeerId, false},
      {"reset planes in a modem game", false, NETMSG_RESETPLANES, kHostId, true},
      {"a kill report from a player never seen flying", true, NETMSG_KILL, kPeerId, false},
  };
  for (const Case& c : cases) {
    SessionWorld w(false, c.lan);
    w.game().NetSlots.PlayerId[3] = kOtherPeerId;
    std::vector<uint8_t> bytes(static_cast<size_t>(NetMsgSize(c.kind)));
    NetMsgHeader{c.kind, 0, c.from}.Write(bytes.data());
    w.ReceiveBytes(bytes, c.from);
    w.Frame(0.0);
    EXPECT_EQ(w.listener->Count(c.kind), c.posted ? 1u : 0u) << c.what;
  }
}

// A kill message comes from the machine whose aircraft died: it counts once
// per life of one of the sender's aircraft, a life starting with a state
// that shows the aircraft flying undamaged, and the next not before a
// restart could have run since the death; in a local-network game the next,
// and the first of a holder seen taking its place, only at its start and
// not before a restart's time since it took the place, and the credit only
// when the credited aircraft fired lately within its guns' reach of the one
// that died.
TEST(SessionProcess, AKillCountsOncePerLifeOfTheSendersAircraft) {
  constexpr float kStartSpeed = kNetworkStartMph * kMissionFeetPerSecondPerMph<float>;
  constexpr int32_t kCredited = 6;  // an aircraft flying beside the slots' aircraft
  struct Step {
    enum { State, Start, Kill, FarKill, Holder, Move, Newcomer, Wait, Silent } what;
    int32_t from, slot = 0;
    float damage = 0.0f;
  };
  const Step restart{Step::Wait, 0, 0, AircraftLives::kRestartTime};
  struct Case {
    const char* what;
    bool lan;
    std::vector<Step> steps;
    size_t counted;
  };
  const Step kill{Step::Kill, kPeerId};
  const Step flying{Step::State, kPeerId, 2};
  const Step started{Step::Start, kPeerId, 2};
  const Step silent{Step::Silent, 0};  // the credited aircraft's guns fall silent
  const Case cases[] = {
      {"a place held, no state: five kills", true, {kill, kill, kill, kill, kill}, 0},
      {"flying undamaged, then five kills", true, {flying, kill, kill, kill, kill, kill}, 1},
      {"a damaged state starts no life", true, {{Step::State, kPeerId, 2, 0.4f}, kill}, 0},
      {"a death, a damaged state, flying again at its start after a restart",
       true,
       {flying, kill, {Step::State, kPeerId, 2, 0.9f}, kill, restart, started, kill, kill},
       2},
      {"in a session older than a restart, a death and a start 3 s later",
       true,
       {{Step::Wait, 0, 0, 12.0f}, flying, kill, {Step::Wait, 0, 0, 3.0f}, started, kill},
       1},
      {"in a session older than a restart, a death and a start 11 s later",
       true,
       {{Step::Wait, 0, 0, 12.0f}, flying, kill, {Step::Wait, 0, 0, 11.0f}, started, kill},
       2},
      {"a death, then flying again elsewhere after a restart", true, {flying, kill, restart, flying, kill}, 1},
      {"undamaged states and kills in turn, ten times in two seconds",
       true,
       {started, kill, started, kill, started, kill, started, kill, started, kill, started, kill, started, kill, started,
        kill, started, kill, started, kill},
       1},
      {"a state for another's slot", true, {{Step::State, kPeerId, 5}, kill}, 0},
      {"another's aircraft flies", true, {{Step::State, kOtherPeerId, 5}, kill}, 0},
      {"the life of the slot's earlier holder", true, {{Step::State, kOtherPeerId, 2}, {Step::Holder, kPeerId, 2}, kill}, 0},
      {"a newcomer at its start, its kill at once", true, {{Step::Newcomer, kPeerId, 2}, started, kill}, 0},
      {"a newcomer at its start, its kill after a restart's time",
       true,
       {{Step::Newcomer, kPeerId, 2}, started, restart, started, kill},
       1},
      {"a newcomer flying elsewhere than its start", true, {{Step::Newcomer, kPeerId, 2}, flying, restart, flying, kill}, 0},
      {"a member come from another place, at its start", true, {{Step::Move, kPeerId, 4}, started, kill}, 0},
      {"a member come from another place, at its start, its kill after a restart's time",
       true,
       {{Step::Move, kPeerId, 4}, started, restart, flying, kill},
       1},
      {"the credited aircraft never seen flying", true, {flying, {Step::FarKill, kPeerId}}, 0},
      {"the credited aircraft beside it fired nothing for a round's flight",
       true,
       {flying, silent, {Step::Wait, 0, 0, SlotTracks::kRoundFlight + 0.5f}, flying, kill},
       0},
      {"the credited aircraft beside it fired a round's flight before",
       true,
       {flying, silent, {Step::Wait, 0, 0, SlotTracks::kRoundFlight - 0.5f}, flying, kill},
       1},
      {"a modem side's aircraft each die once",
       false,
       {{Step::State, kPeerId, 4}, {Step::State, kPeerId, 5}, kill, kill, kill},
       2},
  };
  // Place 2's start on the circle, and the credited aircraft 8,000 ft north
  // of it.
  const NetworkStart start = StartOnTheCircle(2);
  for (const Case& c : cases) {
    SessionWorld w(false, c.lan);
    w.game().NetSlots.PlayerId[2] = kPeerId;
    w.game().NetSlots.PlayerId[5] = c.lan ? kOtherPeerId : kPeerId;
    if (!c.lan) w.game().NetSlots.PlayerId[4] = kPeerId;
    w.game().NetSlots.PlayerId[kCredited] = kHostId;
    float t = 0.0f;
    bool firing = true;
    for (const Step& step : c.steps) {
      NetPlaneState beside = PlaneState(kCredited, t);
      beside.X = start.X + 8000.0;
      beside.Y = start.Y;
      beside.Z = static_cast<float>(kNetworkStartZ);
      w.Receive(beside, kHostId);
      if (step.what == Step::Silent) firing = false;
      if (firing) {
        NetGunFire round;
        round.Shooter = kCredited;
        round.X = beside.X;
        round.Y = beside.Y;
        round.Z = beside.Z;
        round.Clock = t;
        w.Receive(round, kHostId);
      }
      if (step.what == Step::State || step.what == Step::Start) {
        NetPlaneState state = PlaneState(step.slot, t);
        state.X = start.X;
        state.Y = start.Y + (step.what == Step::Start ? 0.0 : 3000.0);
        state.Z = static_cast<float>(kNetworkStartZ);
        state.Damage = step.damage;
        if (step.what == Step::Start) state.BodyVelocity = {kStartSpeed, 0, 0};
        w.Receive(state, step.from);
      } else if (step.what == Step::Kill || step.what == Step::FarKill) {
        std::vector<uint8_t> bytes(16);
        NetSlotNotice{{NETMSG_KILL, 0, step.from}, step.what == Step::Kill ? kCredited : 7}.Write(bytes.data());
        w.ReceiveBytes(bytes, step.from);
      } else if (step.what == Step::Holder) {
        w.game().NetSlots.PlayerId[step.slot] = step.from;
      } else if (step.what == Step::Move) {  // from the step's place to place 2
        w.game().NetSlots.PlayerId[2] = 0;
        w.game().NetSlots.PlayerId[step.slot] = step.from;
        w.Frame(t);
        w.game().NetSlots.PlayerId[step.slot] = 0;
        w.game().NetSlots.PlayerId[2] = step.from;
      } else if (step.what == Step::Newcomer) {
        w.game().NetSlots.PlayerId[step.slot] = 0;
        w.Frame(t);
        NoteNewcomer(w.game(), step.from);
        w.game().NetSlots.PlayerId[step.slot] = step.from;
      } else if (step.what == Step::Wait) {
        t += step.damage;
      }
      w.Frame(t);
      t += 0.1f;
    }
    EXPECT_EQ(w.listener->Count(NETMSG_KILL), c.counted) << c.what;
  }
}

// A plane state is looked at only once its sender is known to hold the
// slot: another's states stamped far ahead, hundreds a frame, neither reach
// the aircraft nor shut out the holder's own; the holder's own state far
// ahead of the clock is refused too (and on the host brings the clock), as
// is one with numbers no aircraft can have.
TEST(SessionProcess, PlaneStatesCountOnlyFromTheSlotsHolderAndNotFarAhead) {
  SessionWorld w(true);
  w.game().NetSlots.PlayerId[1] = kPeerId;
  w.game().NetSlots.PlayerId[2] = kOtherPeerId;
  w.Frame(0.0);
  w.Frame(10.0);
  for (int frame = 1; frame <= 3; ++frame) {
    for (int i = 0; i < 8; ++i) w.Receive(PlaneState(1, 1000.0f + static_cast<float>(frame * 8 + i)), kOtherPeerId);
    w.Receive(PlaneState(1, 10.0f + 0.1f * static_cast<float>(frame)), kPeerId);
    w.Frame(10.0 + 0.1 * frame);
  }
  ASSERT_EQ(w.listener->Count(NETMSG_PLANESTATE), 3u) << "the holder's states, one a frame";
  for (const Posted& p : w.listener->got) EXPECT_EQ(p.sender, static_cast<float>(kPeerId));
  EXPECT_EQ(w.session.Count(NETMSG_CLOCKREQUEST), 0u) << "another's far stamps move no clock work";

  w.Receive(PlaneState(1, w.game().NetClock.Clock + 60.0f), kPeerId);
  w.Frame(10.5);
  EXPECT_EQ(w.listener->Count(NETMSG_PLANESTATE), 3u) << "the holder's state a minute ahead";
  EXPECT_EQ(w.session.Count(NETMSG_CLOCKREQUEST), 1u) << "the holder's clock is mended";
  NetPlaneState absurd = PlaneState(1, w.game().NetClock.Clock);
  absurd.X = 1e300;
  w.Receive(absurd, kPeerId);
  absurd = PlaneState(1, w.game().NetClock.Clock);
  absurd.BodyVelocity = {3e38f, 0, 0};
  w.Receive(absurd, kPeerId);
  w.Frame(12.0);
  EXPECT_EQ(w.listener->Count(NETMSG_PLANESTATE), 3u) << "positions and speeds beyond the world";

  NetPlayerInfo far = PlayerInfo(1, "far");
  far.Position = {3e38f, 0, 0};
  w.Receive(far, kPeerId);
  w.Frame(12.1);
  EXPECT_EQ(w.listener->Count(NETMSG_PLAYERINFO), 0u) << "a player information placed beyond the world";
  EXPECT_STRNE(w.game().PlayerNameAt(1), "far");
}

// The member next in line may say it hosts before this machine has lost the
// old host; its message is posted once the session names it host here too,
// and never when the host stays or another takes over.
TEST(SessionProcess, ANewHostMessageWaitsUntilTheSessionNamesItsSender) {
  struct Case {
    const char* what;
    double hostChangesAt;  // when the session here names the new host
    int32_t newHost;
    size_t posted;
  };
  const Case cases[] = {
      {"the host is lost here a second later", 1.0, kPeerId, 1},
      {"the host stays", 1000.0, kPeerId, 0},
      {"the host is lost only after the wait", 11.0, kPeerId, 0},
      {"another member takes over", 1.0, kOtherPeerId, 0},
  };
  for (const Case& c : cases) {
    SessionWorld w(false);
    std::vector<uint8_t> newHost(12);
    NetMsgHeader{NETMSG_NEWHOST, 0, kPeerId}.Write(newHost.data());
    w.ReceiveBytes(newHost, kPeerId);
    for (double t = 0.0; t <= 12.0; t += 0.5) {
      if (t >= c.hostChangesAt) w.session.hostId = c.newHost;
      w.Frame(t);
      if (t == 0.0) { EXPECT_EQ(w.listener->Count(NETMSG_NEWHOST), 0u) << c.what << ": posted at once"; }
    }
    EXPECT_EQ(w.listener->Count(NETMSG_NEWHOST), c.posted) << c.what;
  }
}

TEST(SessionProcess, PostedBlocksOutliveTheFrameAndAreFreedAfterwards) {
  SessionWorld w(false);
  w.game().NetSlots.PlayerId[3] = kPeerId;
  w.game().NetSlots.PlayerId[4] = kOtherPeerId;
  w.Receive(PlaneState(3, 0.0f), kPeerId);  // its aircraft flies, so it may report its death
  w.Receive(PlaneState(4, 0.0f), kOtherPeerId);  // beside the aircraft the kill credits,
  NetGunFire round;                               // which fires
  round.Shooter = 4;
  w.Receive(round, kOtherPeerId);
  w.Frame(0.0);
  std::vector<uint8_t> kill(16);
  NetSlotNotice{{NETMSG_KILL, 0, kPeerId}, 4}.Write(kill.data());
  w.ReceiveBytes(kill, kPeerId);
  w.listener->got.clear();
  w.world.executeList->FrameTime = 0.1;
  w.process->Execute();
  ASSERT_EQ(w.process->NumPending, 1);
  std::weak_ptr<void> block = w.process->PendingBuffers[0];
  w.world.executeList->FrameTime = 0.2;
  w.process->Execute();
  EXPECT_FALSE(block.expired()) << "the listener has not read its copy yet";
  w.listener->Execute();
  EXPECT_TRUE(block.expired());
  EXPECT_EQ(w.listener->got.at(0).bytes.at(12), 4);
}

TEST(SessionProcess, ThePeriodicInformationRequestWaitsWhilePlayersSpeak) {
  SessionWorld w(false);
  for (int second = 0; second <= 12; ++second) {
    if (second < 8) w.Receive(PlayerInfo(0, "host"), kHostId);
    w.Frame(second);
  }
  EXPECT_EQ(w.session.Count(NETMSG_INFOREQUEST), 0u) << "kind 0 arrived every second up to 7 s";
  w.Frame(13.5);
  EXPECT_EQ(w.session.Count(NETMSG_INFOREQUEST), 1u);
  w.game().bFlightBuilt = 1;
  w.Frame(30.0);
  EXPECT_EQ(w.session.Count(NETMSG_INFOREQUEST), 1u) << "not in flight";
}

}  // namespace

namespace {

using namespace kelvo_test;

// A member whose peer forges what only the host may say, poisons clocks and
// floods requests: the member's clock, slot, slot table and the host's name
// stay, it answers the flood once, and it goes on taking the host's word.
TEST(SessionProcess, AHostilePeerChangesNothing) {
  SessionWorld w(false);
  w.Receive(PlayerInfo(0, "host"), kHostId);
  w.game().NetSlots.PlayerId[2] = kOtherPeerId;
  w.game().NetClock.Clock = 40.0f;
  w.Frame(0.0);
  const NetSlotTable slotsBefore = w.game().NetSlots;
  const float clockBefore = w.game().NetClock.Clock;

  NetClockRequest request;
  request.Clock = 5.0f;
  w.Receive(request, kPeerId);
  request.Clock = std::numeric_limits<float>::quiet_NaN();
  w.Receive(request, kHostId);
  NetAssignSlot assign;
  assign.Header.To = kOwnId;
  assign.HostClock = 1.0f;
  assign.FirstSlot = 6;
  assign.SlotCount = 1;
  w.Receive(assign, kPeerId);
  NetPingReply reply;
  reply.Header.To = kOwnId;
  reply.ReplyClock = 1.0e9f;
  w.Receive(reply, kPeerId);
  NetPlayerInfo forged = PlayerInfo(0, "");
  forged.Name.fill('Z');
  w.Receive(forged, kPeerId);                      // slot 0 is the host's
  w.Receive(PlayerInfo(2, "thief"), kPeerId);     // slot 2 is another's
  w.Receive(PlaneState(2, std::numeric_limits<float>::infinity()), kPeerId);
  w.Receive(NetClockReply{}, kPeerId);
  std::vector<uint8_t> newHost(12);
  NetMsgHeader{NETMSG_NEWHOST, 0, kPeerId}.Write(newHost.data());
  w.ReceiveBytes(newHost, kPeerId);
  for (int i = 0; i < 16; ++i) w.Receive(NetInfoRequest{}, kPeerId);
  w.Frame(0.0);
  for (int i = 0; i < 30; ++i) w.Receive(NetInfoRequest{}, kPeerId);
  w.Frame(0.5);

  EXPECT_FLOAT_EQ(w.game().NetClock.Clock, clockBefore + 0.5f) << "only the frames moved it";
  EXPECT_EQ(w.game().OwnSlotOffset(), 0);
  EXPECT_EQ(w.game().NetSlots.PlayerId, slotsBefore.PlayerId);
  EXPECT_STREQ(w.game().PlayerNameAt(0), "host");
  EXPECT_EQ(w.listener->Count(NETMSG_NEWHOST), 0u);
  EXPECT_EQ(w.listener->Count(NETMSG_PLANESTATE), 0u);
  EXPECT_EQ(w.session.Count(NETMSG_PLAYERINFO), 1u) << "one answer to the flood";
  EXPECT_EQ(w.session.Count(NETMSG_CLOCKREPLY), 0u);

  request.Clock = 50.0f;
  request.Delay = 0.2f;
  w.Receive(request, kHostId);
  w.Frame(1.0);
  EXPECT_FLOAT_EQ(w.game().NetClock.Clock, 50.2f) << "the host's word still counts";
}

}  // namespace
