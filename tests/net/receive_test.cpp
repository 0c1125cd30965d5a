/*
 * Follows a network message from its arrival to the main thread. AcceptPlayerMessage judges the
 * raw bytes, QueueNetMessage stores them in the game's slots or in a bounded waiting list beside
 * them, and DrainNetInQueue hands them out in order of arrival. Session notices go through
 * HandleSystemMessage, which changes the player slots, sends to the other players and posts to the
 * game's processes. CGame holds the state these steps share. The last test runs the receive thread
 * against a real session, so its events and session pointer are set before the thread starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <thread>

#include "core/net_buffer.h"
#include "core/net_message.h"
#include "core/process_ids.h"
#include "net/receive/net_in_queue.h"
#include "net/receive/receive_thread.h"
#include "net/receive/system_messages.h"
#include "net/session/session_provider.h"
#include "platform/byte_order.h"
#include "platform/sync_event.h"
#include "tests/core/core_fixture.h"
#include "tests/net/lan_session_fixture.h"

namespace {

using kelvo_test::CoreWorld;
using kelvo_test::LoggingProcess;

constexpr int32_t kOwnId = 0x123456;
constexpr int32_t kPeerId = 0x654321;

std::vector<uint8_t> Message(int32_t kind, int32_t size, int32_t to, int32_t from) {
  // The header needs 12 bytes, so at least that many are reserved while it is written. A shorter
  // message, such as the case of 8 bytes, is cut afterwards.
  std::vector<uint8_t> bytes(static_cast<size_t>(std::max(size, 12)));
  NetMsgHeader{NetKindOfId(kind), to, from}.Write(bytes.data());
  bytes.resize(static_cast<size_t>(size));
  return bytes;
}

TEST(ReceiveBoundary, RefusesMessagesNotFitForTheQueue) {
  // headerFrom is what the message says about its sender, transportFrom what the session reports.
  // The two must agree, and neither 0 nor this player's own id passes as a sender.
  struct Case {
    const char* what;
    int32_t kind, size, to, headerFrom, transportFrom;
    bool accepted;
  };
  // Sizes must match the kind exactly: 112 bytes pass for kind 2, 111 do not. Kinds 16 and 17 are
  // made locally and are refused from the wire even at a plausible size. Kinds 5, 7 and 8 concern
  // one player, so a copy addressed to somebody else, or a clock reply addressed to everyone, is
  // turned away.
  const Case cases[] = {
      {"a plane state as sent", 2, 112, 0, kPeerId, kPeerId, true},
      {"player info to everyone", 0, 60, 0, kPeerId, kPeerId, true},
      {"a clock reply to this player", 7, 28, kOwnId, kPeerId, kPeerId, true},
      {"the settings message", 1, 136, 0, kPeerId, kPeerId, true},
      {"a plane state one byte short", 2, 111, 0, kPeerId, kPeerId, false},
      {"a kill message too long", 13, 20, 0, kPeerId, kPeerId, false},
      {"shorter than the header", 12, 8, 0, kPeerId, kPeerId, false},
      {"the local dropped notice", 16, 12, 0, kPeerId, kPeerId, false},
      {"the local error text", 17, 100, 0, kPeerId, kPeerId, false},
      {"a negative kind", -1, 12, 0, kPeerId, kPeerId, false},
      {"a kind past the last kind", 18, 12, 0, kPeerId, kPeerId, false},
      {"a header naming another sender", 3, 64, 0, 0x777, kPeerId, false},
      {"a header naming this player as sender", 3, 64, 0, kOwnId, kPeerId, false},
      {"sender 0 from the wire", 3, 64, 0, 0, 0, false},
      {"a ping reply for another player", 5, 24, 0x999, kPeerId, kPeerId, false},
      {"a clock reply for everyone", 7, 28, 0, kPeerId, kPeerId, false},
      {"a slot assignment for another player", 8, 24, 0x999, kPeerId, kPeerId, false},
      {"a slot assignment for this player", 8, 24, kOwnId, kPeerId, kPeerId, true},
  };
  CGame game;
  // The checks on the addressee and on a sender using this player's id both compare with this
  // value.
  game.Session.OwnPlayerId = kOwnId;
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = Message(c.kind, c.size, c.to, c.headerFrom);
    // For the case of 8 bytes the buffer really ends there, so the size has to be checked before
    // the header is read.
    EXPECT_EQ(AcceptPlayerMessage(game, bytes.data(), c.size, c.transportFrom), c.accepted) << c.what;
  }
}

uint8_t* QueuedCopy(int32_t number) {
  uint8_t* buffer = AllocNetBuffer(16);
  NetSlotNotice notice;
  notice.Header = {NETMSG_KILL, 0, kPeerId};
  // The slot field serves as a serial number by which the drain can tell the messages apart.
  notice.Slot = number;
  notice.Write(buffer);
  return buffer;
}

// Just the header is filled in; these tests never look at the rest of a plane state.
uint8_t* QueuedState() {
  uint8_t* buffer = AllocNetBuffer(NetMsgSize(NETMSG_PLANESTATE));
  NetMsgHeader{NETMSG_PLANESTATE, 0, kPeerId}.Write(buffer);
  return buffer;
}

// The sender of the n-th message of an even spread over five senders, each
// within its share of the slots.
int32_t SpreadSender(int n) { return kPeerId + n % 5; }

TEST(InboundQueue, ThirtySlotsTakeMessagesInArrivalOrderAndAFullQueueDropsOnlyPlaneStates) {
  CGame game;
  // Slots freed out of order must not change the order of the drain.
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(QueueNetMessage(&game, QueuedCopy(i), 16, SpreadSender(i), kOwnId)) << i;
  // This sender holds no slot yet, so the refusal is due to the full queue and not to a sender's
  // share.
  EXPECT_FALSE(QueueNetMessage(&game, QueuedState(), NetMsgSize(NETMSG_PLANESTATE), kPeerId + 5, kOwnId));
  EXPECT_TRUE(QueueNetMessage(&game, QueuedCopy(30), 16, kPeerId + 5, kOwnId)) << "a kill waits beside the slots";
  std::vector<int32_t> drained;
  DrainNetInQueue(&game, [&](NetReceived received) {
    // Reading through NetSlotNotice also confirms that the buffer still holds a valid kill of 16
    // bytes after its time in the queue.
    const int32_t number = NetSlotNotice::Read(received.Buffer.get(), 16, NETMSG_KILL)->Slot;
    EXPECT_EQ(received.Size, 16);
    EXPECT_EQ(received.FromId, number < 30 ? SpreadSender(number) : kPeerId + 5);
    EXPECT_EQ(received.ToId, kOwnId);
    drained.push_back(number);
  });
  // The 30 messages from the slots and the kill that waited beside them come out in a single
  // drain, with the waiting one last.
  ASSERT_EQ(drained.size(), 31u);
  for (int i = 0; i < 31; ++i) EXPECT_EQ(drained[i], i);
  for (const NetInQueueSlot& slot : game.NetInQueue) {
    EXPECT_EQ(slot.bFull.load(), 0);
    EXPECT_EQ(slot.bHandled.load(), 1);
  }
  // Refilled: slot 0 and 1 again, but in the order the messages came.
  QueueNetMessage(&game, QueuedCopy(100), 16, kPeerId, kOwnId);
  QueueNetMessage(&game, QueuedCopy(101), 16, kPeerId, kOwnId);
  drained.clear();
  DrainNetInQueue(&game, [&](NetReceived received) {
    drained.push_back(NetSlotNotice::Read(received.Buffer.get(), 16, NETMSG_KILL)->Slot);
  });
  EXPECT_EQ(drained, (std::vector<int32_t>{100, 101}));

  // A flood beside full slots waits only up to the bound, in all and from
  // one sender.
  for (int i = 0; i < 30; ++i) QueueNetMessage(&game, QueuedCopy(i), 16, SpreadSender(i), kOwnId);
  // The slots are full again, so these messages all go to the waiting list, up to the limit for
  // one sender.
  for (size_t i = 0; i < kMaxWaitingPerSender; ++i) {
    EXPECT_TRUE(QueueNetMessage(&game, QueuedCopy(1), 16, kPeerId, kOwnId));
  }
  EXPECT_FALSE(QueueNetMessage(&game, QueuedCopy(2), 16, kPeerId, kOwnId)) << "past one sender's bound";
  for (size_t i = kMaxWaitingPerSender; i < kMaxWaitingOutsideSlots; ++i) {
    // The division moves on to the next sender whenever one has used up its share, beginning with
    // kPeerId + 1 because kPeerId is already at its limit.
    QueueNetMessage(&game, QueuedCopy(1), 16, SpreadSender(int(i / kMaxWaitingPerSender)), kOwnId);
  }
  // This sender has nothing waiting, so just the limit for the whole list can refuse it.
  EXPECT_FALSE(QueueNetMessage(&game, QueuedCopy(2), 16, kPeerId + 7, kOwnId)) << "past the bound of all";
  ClearNetInQueue(&game);
  // Clearing has to empty the waiting list as well as the slots.
  EXPECT_TRUE(game.NetSystemNotices.Waiting.empty());
}

// One member's small messages, faster than a frame can take them, leave
// room for every other member's plane states and for its own.
TEST(InboundQueue, OneSendersFloodLeavesSlotsForTheOthersPlaneStates) {
  CGame game;
  const int32_t flooder = kPeerId + 9;
  // The flood first takes the sender's share of slots, then its share of the waiting list; the
  // remaining messages are refused.
  for (int i = 0; i < 400; ++i) QueueNetMessage(&game, QueuedCopy(i), 16, flooder, kOwnId);
  for (int32_t member = 0; member < 6; ++member) {
    EXPECT_TRUE(QueueNetMessage(&game, QueuedState(), NetMsgSize(NETMSG_PLANESTATE), kPeerId + member, kOwnId))
        << "member " << member;
  }
  // The flooder's share is used up by small messages, yet its own plane state still gets a slot,
  // because the share does not count against it.
  EXPECT_TRUE(QueueNetMessage(&game, QueuedState(), NetMsgSize(NETMSG_PLANESTATE), flooder, kOwnId));
  int32_t flooderSlots = 0, states = 0;
  for (const NetInQueueSlot& slot : game.NetInQueue) {
    flooderSlots += slot.bFull.load() == 1 && slot.FromId == flooder;
    states += slot.bFull.load() == 1 && slot.bPlaneState;
  }
  EXPECT_EQ(flooderSlots, kSlotsPerSender + 1) << "its share of small messages and its state";
  // Six states came from the other members and one from the flooder.
  EXPECT_EQ(states, 7);
  size_t drained = 0;
  DrainNetInQueue(&game, [&](NetReceived) { ++drained; });
  // What comes out is the flooder's share of slots, its share of the waiting list and the 7
  // states.
  EXPECT_EQ(drained, size_t(kSlotsPerSender) + kMaxWaitingPerSender + 7) << "the flood beyond its share is dropped";
  ClearNetInQueue(&game);
}

// A session that records what it is asked to send.
class RecordingTransport : public CNetTransport {
 public:
  bool Send(int32_t from, int32_t to, const uint8_t* data, size_t size) override {
    // The bytes are copied because the caller's buffer need not outlive the call.
    sent.push_back({from, to, std::vector<uint8_t>(data, data + size)});
    return true;
  }
  struct Sent {
    int32_t from, to;
    std::vector<uint8_t> bytes;
  };
  std::vector<Sent> sent;
};

std::vector<ProcessMsg> Drain(CProcessObj& process) {
  std::vector<ProcessMsg> messages;
  // An empty mailbox answers with MsgClass 0, which ends the loop.
  for (ProcessMsg message = process.GetMsg(); message.MsgClass != 0; message = process.GetMsg()) {
    messages.push_back(message);
  }
  return messages;
}

TEST(SystemMessages, ActInTheOrderOfTheirTable) {
  struct Case {
    const char* what;
    std::vector<uint8_t> message;
    int32_t bHost, bLanGame;
    std::vector<int32_t> sentKinds;
    std::vector<int32_t> postedIds;
    int32_t bHostAfter;
  };
  // A leaving player posts kind 0, the drop record; a modem host posts kind 16 after it. Becoming
  // host of a LAN game sends kinds 6 and 15 and posts 15, while in a modem game the same notice
  // only posts 16 and leaves bHost at 0. An unknown type or a notice that is too short does
  // nothing.
  const Case cases[] = {
      {"a joiner reaches the host", PlayerSystemMessage(DPSYS_CREATEPLAYERORGROUP, kPeerId), 1, 1, {6}, {}, 1},
      {"a joiner reaches a member", PlayerSystemMessage(DPSYS_CREATEPLAYERORGROUP, kPeerId), 0, 1, {}, {}, 0},
      {"a LAN player leaves", PlayerSystemMessage(DPSYS_DESTROYPLAYERORGROUP, kPeerId), 1, 1, {}, {0}, 1},
      {"a LAN player leaves a member", PlayerSystemMessage(DPSYS_DESTROYPLAYERORGROUP, kPeerId), 0, 1, {}, {0}, 0},
      {"the modem opponent leaves the host", PlayerSystemMessage(DPSYS_DESTROYPLAYERORGROUP, kPeerId), 1, 0, {},
       {0, 16}, 1},
      {"the modem opponent leaves the joiner", PlayerSystemMessage(DPSYS_DESTROYPLAYERORGROUP, kPeerId), 0, 0, {},
       {0}, 0},
      {"this machine hosts a LAN game now", PlainSystemMessage(DPSYS_HOST), 0, 1, {6, 15}, {15}, 1},
      {"this machine hosts a modem game now", PlainSystemMessage(DPSYS_HOST), 0, 0, {}, {16}, 0},
      {"an unknown type", PlainSystemMessage(0x77), 1, 1, {}, {}, 1},
      {"a destroyed player cut short", {5, 0, 0, 0, 1, 0, 0, 0}, 1, 1, {}, {}, 1},
  };
  for (const Case& c : cases) {
    // Handling a notice changes slots, session and flags, so every case gets a world of its own.
    CoreWorld world;
    RecordingTransport transport;
    LoggingProcess listener(world, 27, static_cast<int32_t>(NETWORK_MESSAGE_CLASS));
    world.game.pPostOffice = &world.postOffice;
    world.game.Session = {&transport, nullptr, kOwnId, c.bHost};
    world.game.bLanGame = c.bLanGame;
    world.game.OwnSlotOffset() = 3;
    // Slot 5 belongs to the player who leaves. Slot 6 belongs to somebody else and must come
    // through every case untouched.
    world.game.NetSlots.bUsed[5] = world.game.NetSlots.bUsed[6] = 1;
    world.game.NetSlots.PlayerId[5] = kPeerId;
    world.game.NetSlots.PlayerId[6] = 0x42;
    // The drop record has to carry this name even in the cases where the slot itself is freed.
    std::strcpy(world.game.PlayerNameAt(5), "Wingnut");
    HandleSystemMessage(&world.game, c.message.data(), c.message.size());

    std::vector<int32_t> sentKinds;
    for (const auto& sent : transport.sent) {
      // The header is three little-endian numbers: kind at 0, addressee at 4 and sender at 8.
      sentKinds.push_back(platform::LoadLEInt32(sent.bytes.data()));
      EXPECT_EQ(platform::LoadLEInt32(sent.bytes.data() + 8), kOwnId) << c.what;
      EXPECT_EQ(sent.to, 0) << c.what;
    }
    EXPECT_EQ(sentKinds, c.sentKinds) << c.what;
    std::vector<int32_t> postedIds;
    for (const ProcessMsg& posted : Drain(listener)) {
      postedIds.push_back(posted.MsgId);
      // The record checked below comes only with this kind, so other posts are skipped.
      if (NetKindOfId(posted.MsgId) != NETMSG_PLAYERINFO) continue;
      auto record = NetPlayerInfo::Read(static_cast<const uint8_t*>(posted.pData), 60);
      ASSERT_TRUE(record) << c.what;
      EXPECT_EQ(record->Header.From, kPeerId) << c.what;
      // A record of a departed player carries -99 here instead of the slot he held.
      EXPECT_EQ(record->SlotOffset, -99) << c.what;
      EXPECT_EQ(std::string(record->Name.data()), "Wingnut") << c.what << ": the name his slot told";
      EXPECT_TRUE(posted.pPayload) << "the drop record owns its block";
    }
    EXPECT_EQ(postedIds, c.postedIds) << c.what;
    const bool dropped = std::find(c.postedIds.begin(), c.postedIds.end(), NetKindId(NETMSG_PLAYERDROPPED)) !=
                         c.postedIds.end();
    EXPECT_EQ(world.game.bOpponentGone, dropped ? 1 : 0) << c.what << ": the game remembers the opponent's drop";
    EXPECT_EQ(world.game.Session.bHost, c.bHostAfter) << c.what;
    // The host frees every slot of the departed, a LAN member its places.
    bool freed = c.message[0] == DPSYS_DESTROYPLAYERORGROUP && c.message.size() == 12 && (c.bHost || c.bLanGame);
    // In the one remaining case of a departure, the joiner of a modem game, the slot stays marked
    // as used.
    EXPECT_EQ(world.game.NetSlots.bUsed[5], freed ? 0 : 1) << c.what;
    EXPECT_EQ(world.game.NetSlots.PlayerId[6], 0x42) << c.what;
    bool tookOver = c.message[0] == 1 && c.bLanGame;  // DPSYS_HOST's low byte
    // Slot 3 is this player's own, set above through OwnSlotOffset. A new LAN host enters its id
    // there; in a modem game the slot stays 0.
    EXPECT_EQ(world.game.NetSlots.PlayerId[3], tookOver ? kOwnId : 0) << c.what;
  }
}

TEST(ReceiveThread, QueuesWhatArrivesAndHandsSystemNoticesToTheMainThreadInOrder) {
  std::string name = kelvo_test::UniqueSessionName("thread");
  kelvo_test::Member peer;
  ASSERT_EQ(peer.Host(8, name), DP_OK);

  CoreWorld world;
  LoggingProcess listener(world, 27, static_cast<int32_t>(NETWORK_MESSAGE_CLASS));
  world.game.pPostOffice = &world.postOffice;
  world.game.bLanGame = 1;
  CDirectPlay directPlay;
  directPlay.InitializeConnection(kelvo_test::LoopbackConnection());
  platform::SyncEvent playerEvent(false), stopEvent(false);
  // The receive thread gets this event through the session, and CreatePlayer is later given the
  // same one, so that arriving messages can wake the thread.
  world.game.Session.hPlayerEvent = &playerEvent;
  world.game.ReceiveThread.hStopEvent = &stopEvent;
  world.game.Session.pDirectPlay = &directPlay;  // set before the thread that reads it starts
  std::thread thread(ReceiveThreadProc, &world.game);

  // The deadlines below only guard against a hang; the loops end on what arrives.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  std::vector<SessionListing> heard;
  while (heard.empty() && std::chrono::steady_clock::now() < deadline) {
    // An asynchronous enumeration returns without waiting for answers, so it is repeated until the
    // host's session turns up. The callback can be given a null listing, and returning false then
    // ends that enumeration.
    directPlay.EnumSessions(
        [&](const SessionListing* s, uint32_t) {
          if (s && s->Name == name) heard.push_back(*s);
          return s != nullptr;
        },
        DPENUMSESSIONS_ASYNC);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_FALSE(heard.empty());
  SessionDesc join;
  join.Instance = heard[0].Instance;
  ASSERT_EQ(directPlay.Open(join, DPOPEN_JOIN), DP_OK);
  ASSERT_EQ(directPlay.CreatePlayer(&world.game.Session.OwnPlayerId, "me", &playerEvent), DP_OK);

  // The host sends two kills, one forged message and then leaves.
  for (int32_t slot : {4, 5}) {
    std::vector<uint8_t> kill = Message(NetKindId(NETMSG_KILL), 16, 0, peer.id);
    // The slot number goes behind the 12-byte header, where the drain below reads it again.
    platform::StoreLE32(kill.data() + 12, uint32_t(slot));
    peer.directPlay.Send(peer.id, 0, kill.data(), kill.size());
  }
  // The header names 0x4242 while the session reports the peer as the sender. The message must be
  // refused, so no third kill appears in the expected order.
  std::vector<uint8_t> forged = Message(NetKindId(NETMSG_KILL), 16, 0, 0x4242);
  peer.directPlay.Send(peer.id, 0, forged.data(), forged.size());
  peer.directPlay.Close();

  // The host's leaving brings two notices (player gone, new host) that may be
  // drained in one pass or in two; the notices seen in a row count as one.
  std::vector<std::string> order;
  // bHost turns 1 when the new-host notice has been handled. Until then the loop goes on, even if
  // the notice of the player's leaving has already been seen.
  auto noticesDone = [&] { return world.game.Session.bHost == 1 && !order.empty() && order.back() == "system"; };
  while (!noticesDone() && std::chrono::steady_clock::now() < deadline) {
    DrainNetInQueue(&world.game, [&](NetReceived received) {
      order.push_back("kill " + std::to_string(platform::LoadLEInt32(received.Buffer.get() + 12)));
    });
    // The notices themselves never reach the drain's callback. They are seen by what their
    // handling posts to the listener.
    if (!Drain(listener).empty() && (order.empty() || order.back() != "system")) order.push_back("system");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The thread uses the events and the session object, so it has to be stopped and joined before
  // the session is closed.
  stopEvent.Set();
  thread.join();
  directPlay.Close();
  // directPlay was declared after world and is destroyed before it, so the game must not keep a
  // pointer to it.
  world.game.Session.pDirectPlay = nullptr;
  EXPECT_EQ(order, (std::vector<std::string>{"kill 4", "kill 5", "system"}));
  EXPECT_EQ(world.game.Session.bHost, 1) << "the only one left hosts";
}

}  // namespace
