/*
 * Posts messages on a world's post office and checks which subscribed processes get them, how many
 * copies, in what order, and how long a payload lives. A post puts copies into the inboxes of the
 * subscribers of its class bits, and GetMsg takes them out again; posts from another thread wait
 * until DeliverThreadPosts runs. The NetSend tests put a recording transport into the world's
 * session, so the recipient, sender and bytes can be read back after the call. A process must be
 * destroyed before the world it is attached to, so each test declares its world first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <type_traits>

#include "core/globals.h"
#include "core/net_buffer.h"
#include "core/net_kinds.h"
#include "core/raw_input_messages.h"
#include "platform/byte_order.h"
#include "tests/core/core_fixture.h"

namespace {

using kelvo_test::CoreWorld;
using kelvo_test::LoggingProcess;

// Stops at the first message of class 0, which is what GetMsg returns once the inbox is empty.
std::vector<ProcessMsg> Drain(CProcessObj& process) {
  std::vector<ProcessMsg> messages;
  for (ProcessMsg message = process.GetMsg(); message.MsgClass != 0; message = process.GetMsg()) {
    messages.push_back(message);
  }
  return messages;
}

// The two vectors run in parallel: entry i of copiesPerSubscriber is the count expected for the
// process attached with mask i, so they must have the same length.
struct BusCase {
  const char* what;
  std::vector<uint32_t> subscriberMasks;  // in attach order
  uint32_t postedClass;
  std::vector<int> copiesPerSubscriber;
};

TEST(MessageBus, DeliversOneCopyPerSetBitToEverySubscriber) {
  // Copies are counted by the bits that post and mask share: mask 0x6 and post 0x6 share 0x2 and
  // 0x4, which gives two. In the last row post 0x80000001 and mask 0x80000000 share only the top
  // bit, which gives one.
  const BusCase cases[] = {
      {"single class, single subscriber", {0x2}, 0x2, {1}},
      {"two bits of one mask give two copies", {0x6}, 0x6, {2}},
      {"subscribers of other classes get nothing", {0x2, 0x4, 0x8}, 0x4, {0, 1, 0}},
      {"class without subscribers is dropped", {0x2}, 0x10, {0}},
      {"mask 0 delivers nothing", {0x1}, 0, {0}},
      {"every subscriber of the class in attach order", {0x40000, 0x40000}, 0x40000, {1, 1}},
      {"high bit", {0x80000000u}, static_cast<uint32_t>(0x80000001u), {1}},
  };
  for (const BusCase& c : cases) {
    CoreWorld world;
    std::vector<std::unique_ptr<LoggingProcess>> processes;
    for (uint32_t mask : c.subscriberMasks) processes.push_back(std::make_unique<LoggingProcess>(world, 30, mask));
    // The result is 1 even when nobody gets the message, as for class 0x10 and for class 0.
    EXPECT_EQ(world.postOffice.Post(ProcessMsg{static_cast<int32_t>(c.postedClass), 5, 6, 7}), 1) << c.what;
    for (size_t i = 0; i < processes.size(); ++i) {
      std::vector<ProcessMsg> got = Drain(*processes[i]);
      ASSERT_EQ(got.size(), static_cast<size_t>(c.copiesPerSubscriber[i])) << c.what << " subscriber " << i;
      for (const ProcessMsg& message : got) {
        // A copy keeps the whole posted class, not just the bit it was delivered for: both copies
        // of 0x6 read 0x6.
        EXPECT_EQ(static_cast<uint32_t>(message.MsgClass), c.postedClass) << c.what;
        EXPECT_EQ(message.MsgId, 5);
        EXPECT_EQ(message.Value2, 7);
      }
    }
  }
}

// Logs each delivery, across processes, as "name:id".
class DeliveryLog : public LoggingProcess {
 public:
  DeliveryLog(CoreWorld& world, uint32_t mask, std::vector<std::string>& deliveries, std::string name)
      : LoggingProcess(world, 30, mask), deliveries_(deliveries), name_(std::move(name)) {}
  // Logs at the moment of delivery and then lets the base class queue the message, so reading the
  // inbox still works. Separate inboxes alone could not show the order between processes.
  int PutMsg(const ProcessMsg& message) override {
    deliveries_.push_back(name_ + ":" + std::to_string(message.MsgId));
    return CProcessObj::PutMsg(message);
  }

 private:
  // Shared by the logs of one test and not owned, so the vector must outlive them.
  std::vector<std::string>& deliveries_;
  std::string name_;
};

TEST(MessageBus, LowestBitFirstThenAttachOrder) {
  CoreWorld world;
  std::vector<std::string> deliveries;
  constexpr uint32_t kLow = CONTROL_MESSAGE_CLASS, kHigh = RAW_INPUT_MESSAGE_CLASS;
  // The order of these declarations is the attach order under test: the high list becomes high,
  // both and the low list both, low.
  DeliveryLog high(world, kHigh, deliveries, "high"), both(world, kLow | kHigh, deliveries, "both");
  DeliveryLog low(world, kLow, deliveries, "low");
  world.postOffice.Post(ProcessMsg{int32_t(kLow | kHigh), 1});
  world.postOffice.Post(ProcessMsg{int32_t(kHigh), 2});
  // Message 1 has both bits, so it goes through the low list (both, low) and then the high list
  // (high, both). Message 2 goes through the high list only.
  EXPECT_EQ(deliveries, (std::vector<std::string>{"both:1", "low:1", "high:1", "both:1", "high:2", "both:2"}));
  EXPECT_EQ(Drain(both).size(), 3u);
}

TEST(MessageBus, ProcessReceivesItsOwnPostsAndEmptyInboxReadsZero) {
  CoreWorld world;
  LoggingProcess process(world, 30, SYSTEM_MESSAGE_CLASS);
  // The sender is also the only subscriber, so this shows that a post does not skip the process
  // that made it.
  process.Post(SYSTEM_MESSAGE_CLASS, 9, MessageValue::FromInt(1), MessageValue::FromFloat(2.5f), &world);
  ProcessMsg message = process.GetMsg();
  EXPECT_EQ(message.MsgClass, SYSTEM_MESSAGE_CLASS);
  EXPECT_EQ(ValueToFloat(message.Value2), 2.5f);
  EXPECT_EQ(message.pData, &world);
  EXPECT_EQ(process.GetMsg().MsgClass, 0);
}

TEST(MessageBus, DestroyedProcessLeavesEveryList) {
  CoreWorld world;
  // With all 32 bits set the process joins the list of every class, so a list missed on
  // destruction would show up below.
  auto process = std::make_unique<LoggingProcess>(world, 30, 0xFFFFFFFFu);
  process.reset();
  for (const auto& list : world.postOffice.Subscribers) EXPECT_TRUE(list.empty());
  EXPECT_EQ(world.game.pProcessHead, nullptr);
  EXPECT_EQ(world.executeList->pHead, nullptr);
}

TEST(MessageBus, OwnedPayloadOfUnreadMessagesIsFreedWithThem) {
  CoreWorld world;
  auto reader = std::make_unique<LoggingProcess>(world, 30, NETWORK_MESSAGE_CLASS);
  LoggingProcess other(world, 31, NETWORK_MESSAGE_CLASS);
  auto payload = std::make_shared<std::string>("Could not join session");
  // Watches the string without keeping it alive, so expired() tells when the last message copy has
  // let go of it.
  std::weak_ptr<std::string> watch = payload;
  // The message carries the raw pointer for reading and the shared pointer for ownership; each
  // queued copy shares that ownership.
  world.postOffice.Post(ProcessMsg{NETWORK_MESSAGE_CLASS, NetKindId(NETMSG_ERRORTEXT), 0, 0, payload.get(), payload});
  payload.reset();
  ProcessMsg read = other.GetMsg();
  EXPECT_EQ(*static_cast<std::string*>(read.pData), "Could not join session");
  reader.reset();  // dies with its copy unread
  EXPECT_FALSE(watch.expired()) << "the read copy still holds it";
  // Overwriting the message drops the last owner, since the test's own pointer was reset and the
  // other copy died with its process.
  read = ProcessMsg{};
  EXPECT_TRUE(watch.expired());
}

TEST(MessageBus, ThreadPostsWaitForTheMainThread) {
  CoreWorld world;
  LoggingProcess process(world, 27, NETWORK_MESSAGE_CLASS);
  std::thread receiver([&] {
    for (int i = 0; i < 100; ++i)
      world.postOffice.PostFromThread(
          ProcessMsg{NETWORK_MESSAGE_CLASS, NetKindId(NETMSG_PLAYERDROPPED), i, 0, nullptr, nullptr});
  });
  // Joining first means all 100 posts are made and no other thread is running when the inbox is
  // looked at.
  receiver.join();
  EXPECT_TRUE(process.Inbox.empty()) << "nothing reaches an inbox from the other thread";
  world.postOffice.DeliverThreadPosts();
  std::vector<ProcessMsg> got = Drain(process);
  ASSERT_EQ(got.size(), 100u);
  // Value1 holds the loop index, so this also checks that the posts kept their order.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(got[i].Value1, i);
}

TEST(MessageBus, PostGlobalUsesTheGlobalBus) {
  CoreWorld world;
  LoggingProcess process(world, 30, RAW_INPUT_MESSAGE_CLASS);
  EXPECT_EQ(PostGlobal(RAW_INPUT_MESSAGE_CLASS, kRawKeyDown, MessageValue::FromInt(65)), 0) << "no bus yet";
  SetGlobals(&world.postOffice, &world.game, &world.gameHandle, world.executeList.get());
  EXPECT_EQ(PostGlobal(RAW_INPUT_MESSAGE_CLASS, kRawKeyDown, MessageValue::FromInt(65)), 1);
  // The globals point at this test's local world and must be cleared before it goes out of scope.
  // The message already queued stays readable.
  SetGlobals(nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(process.GetMsg().Value1, 65);
}

// A network kind is a type of its own: neither a plain number nor another
// id passes for one, nor one for them, without saying so.
template <typename Kind>
concept NetSendTakes = requires(CPostOffice& office, Kind kind) {
  office.NetSend(NETWORK_MESSAGE_CLASS, kind, 0, 0, nullptr, nullptr);
};
static_assert(NetSendTakes<NetMsgKind> && !NetSendTakes<int32_t>);
static_assert(!std::is_convertible_v<int32_t, NetMsgKind> && !std::is_convertible_v<NetMsgKind, int32_t>);

// A session that records what it is asked to send.
class RecordingTransport : public CNetTransport {
 public:
  // Copies the bytes so that they can be read after NetSend has returned. It always succeeds, so a
  // result of 0 in these tests comes from NetSend itself.
  bool Send(int32_t from, int32_t to, const uint8_t* data, size_t size) override {
    sends.push_back({from, to, std::vector<uint8_t>(data, data + size)});
    return true;
  }
  struct Sent {
    int32_t from, to;
    std::vector<uint8_t> bytes;
  };
  std::vector<Sent> sends;
};

// Writes the recipient at byte 4 and the sender at byte 8, and leaves the first four bytes for the
// kind that NetSend writes. The size must be at least 12 to hold these fields.
uint8_t* HeaderBuffer(int32_t size, int32_t recipient, int32_t sender) {
  uint8_t* buffer = AllocNetBuffer(size);
  platform::StoreLE32(buffer + 4, static_cast<uint32_t>(recipient));
  platform::StoreLE32(buffer + 8, static_cast<uint32_t>(sender));
  return buffer;
}

TEST(NetSend, SendsToTheRightPlayerAndWritesTheKind) {
  struct Case {
    const char* what;
    int32_t kind, size, recipient, headerRecipient;
    int expectedResult;
    int32_t expectedTo;
  };
  // Kinds 5, 7 and 8 take the recipient from the header and ignore the argument: kind 8 with
  // argument 55 and header 77 goes to 77. Kinds 2 and 3 use the argument.
  const Case cases[] = {
      {"0 goes to all players", 2, 112, 0, 0, 1, 0},
      {"a player id goes to that player", 3, 64, 1234, 0, 1, 1234},
      {"kind 8 goes to the header's recipient", 8, 24, 55, 77, 1, 77},
      {"kind 7 goes to the header's recipient", 7, 16, 0, 88, 1, 88},
      {"kind 5 goes to the header's recipient", 5, 24, 0, 66, 1, 66},
      {"kind 8 shorter than its fields is not sent", 8, 20, 0, 77, 0, 0},
      {"shorter than the header is not sent", 14, 8, 0, 0, 0, 0},
      {"a negative size is not sent", 14, -4, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CoreWorld world;
    RecordingTransport transport;
    world.game.Session.pDirectPlay = &transport;
    world.game.Session.OwnPlayerId = 42;
    // The header names another sender; NetSend puts the own id there.
    uint8_t* buffer = HeaderBuffer(std::max(c.size, 24), c.headerRecipient, 0x777);
    EXPECT_EQ(world.postOffice.NetSend(NETWORK_MESSAGE_CLASS, NetKindOfId(c.kind), c.size, c.recipient, buffer,
                                       &world.game),
              c.expectedResult)
        << c.what;
    // The expected result doubles as the number of sends, and stopping here on a mismatch keeps
    // sends[0] below from reading an empty vector.
    ASSERT_EQ(transport.sends.size(), static_cast<size_t>(c.expectedResult)) << c.what;
    if (c.expectedResult) {
      EXPECT_EQ(transport.sends[0].to, c.expectedTo) << c.what;
      EXPECT_EQ(transport.sends[0].from, 42);
      EXPECT_EQ(transport.sends[0].bytes.size(), static_cast<size_t>(c.size));
      EXPECT_EQ(platform::LoadLE32(transport.sends[0].bytes.data()), static_cast<uint32_t>(c.kind)) << c.what;
      EXPECT_EQ(platform::LoadLE32(transport.sends[0].bytes.data() + 8), 42u) << c.what;
    }
  }
}

TEST(NetSend, FreesTheBufferWhenNothingIsSent) {
  // Run under the sanitizers, a leak here fails the test program.
  CoreWorld world;
  EXPECT_EQ(world.postOffice.NetSend(NETWORK_MESSAGE_CLASS, NETMSG_KILL, 16, 0, AllocNetBuffer(16), &world.game), 0)
      << "no session";
  RecordingTransport transport;
  world.game.Session.pDirectPlay = &transport;
  // A session is present from here on, so the message class alone makes this call fail.
  EXPECT_EQ(world.postOffice.NetSend(SOUND_CUE_MESSAGE_CLASS, NETMSG_KILL, 16, 0, AllocNetBuffer(16), &world.game), 0)
      << "wrong class";
  EXPECT_EQ(world.postOffice.NetSend(NETWORK_MESSAGE_CLASS, NETMSG_KILL, 16, 0, nullptr, &world.game), 0)
      << "null buffer";
  EXPECT_TRUE(transport.sends.empty());
}

}  // namespace
