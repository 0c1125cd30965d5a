#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <deque>
#include <optional>
#include <thread>

#include "net/session/lan_provider.h"
#include "tests/net/lan_session_fixture.h"
#include "tests/net/session_fixture.h"

namespace {

using kelvo_test::CountSystem;
using kelvo_test::Member;
using kelvo_test::RawPeer;
using kelvo_test::Received;
using kelvo_test::UniqueSessionName;

// A host, one honest joiner and a raw peer admitted like any joiner.
struct HostileSession {
  std::string name = UniqueSessionName("hostile");
  Member host;
  Member honest;
  RawPeer raw;

  HostileSession() {
    EXPECT_EQ(host.Host(8, name), DP_OK);
    EXPECT_EQ(honest.JoinNamed(name), DP_OK);
    EXPECT_TRUE(raw.Join(name));
    EXPECT_TRUE(host.WaitFor([](const auto& got) { return CountSystem(got, DPSYS_CREATEPLAYERORGROUP) == 2; }));
  }

  // The honest members still talk to each other.
  bool StillWorks() { return Talk(host, honest); }

  // A message from the joiner reaches the host, the time bounded.
  static bool Talk(Member& host, Member& honest) {
    host.got.clear();
    honest.SendInt(0, 77);
    return host.WaitFor(
        [&](const std::vector<Received>& got) {
          for (const Received& message : got) {
            if (message.From == honest.id && platform::LoadLE32(message.Bytes.data()) == 77) return true;
          }
          return false;
        },
        5000);
  }

  bool RawPeerDropped() {
    return raw.ClosedWithin(3000) &&
           host.WaitFor([](const auto& got) { return CountSystem(got, DPSYS_DESTROYPLAYERORGROUP) == 1; });
  }
};

std::vector<uint8_t> LengthPrefix(uint32_t length, uint8_t type) {
  std::vector<uint8_t> bytes(5);
  platform::StoreLE32(bytes.data(), length);
  bytes[4] = type;
  return bytes;
}

TEST(HostilePeer, IsDroppedForBadFramesAndTheSessionLivesOn) {
  struct Case {
    const char* what;
    std::function<void(RawPeer&)> misbehave;
  };
  const Case cases[] = {
      {"a frame longer than any allowed", [](RawPeer& raw) { raw.SendBytes(LengthPrefix(1u << 30, 6)); }},
      {"an empty frame", [](RawPeer& raw) { raw.SendBytes(LengthPrefix(0, 6)); }},
      {"an unknown frame type", [](RawPeer& raw) { raw.SendBytes(LengthPrefix(1, 99)); }},
      {"a welcome after joining", [](RawPeer& raw) { raw.SendFrame(LanFrameType::Welcome, {}); }},
      {"a game message of no bytes", [](RawPeer& raw) { raw.SendFrame(LanFrameType::Data, {0, 0, 0, 0}); }},
      {"a flood far beyond play traffic",
       [](RawPeer& raw) {
         std::vector<uint8_t> message(kMaxGameMessageSize, 1);
         std::vector<uint8_t> frame = EncodeLanFrame(LanFrameType::Data, EncodeData(0, message.data(), message.size()));
         std::vector<uint8_t> burst;
         for (int i = 0; i < 64; ++i) burst.insert(burst.end(), frame.begin(), frame.end());
         for (int i = 0; i < 100 && raw.SendBytes(burst); ++i) {
         }
       }},
  };
  for (const Case& c : cases) {
    HostileSession session;
    c.misbehave(session.raw);
    EXPECT_TRUE(session.RawPeerDropped()) << c.what;
    EXPECT_TRUE(session.StillWorks()) << c.what;
  }
}

TEST(HostilePeer, ALinkClaimingAMembersIdIsRefused) {
  HostileSession session;
  // The raw peer's welcome names the honest member's listening address; an
  // impostor goes there and claims to be the host.
  ASSERT_EQ(session.raw.welcome.Members.size(), 1u);
  RawPeer impostor;
  impostor.link = platform::net::ConnectTcp({platform::net::kLoopbackAddress, session.raw.welcome.Members[0].Port}, 2000);
  ASSERT_TRUE(impostor.link.IsOpen());
  impostor.SendFrame(LanFrameType::Hello, EncodeHello({session.host.id, 1234}));
  EXPECT_TRUE(impostor.ClosedWithin(2000));
  EXPECT_TRUE(session.StillWorks());
}

// A link that greets a member as that member itself is an impostor too: it
// is closed at once, not left to wait for an admission that never comes,
// and the trace says so. The check runs in a fresh process of
// its own (the death test's), where the debug trace is switched on before
// its first line.
TEST(HostilePeer, AGreetingClaimingTheReceiversOwnIdIsRefusedAtOnceAndTraced) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  setenv("KELVO_DEBUG_TRACE", "1", 1);
  auto claimOwnId = [] {
    HostileSession session;
    RawPeer impostor;
    impostor.link =
        platform::net::ConnectTcp({platform::net::kLoopbackAddress, session.raw.welcome.Members[0].Port}, 2000);
    if (!impostor.link.IsOpen() || session.raw.welcome.Members[0].Id != session.honest.id) std::exit(2);
    impostor.SendFrame(LanFrameType::Hello, EncodeHello({session.honest.id, 1234}));
    const bool refusedAtOnce = impostor.ClosedWithin(LanProvider::kPendingLinkTimeoutMs / 2);
    std::exit(refusedAtOnce && session.StillWorks() ? 0 : 1);
  };
  EXPECT_EXIT(claimOwnId(), testing::ExitedWithCode(0), "LAN: refused a greeting as member [0-9A-F]+\n");
}

TEST(HostilePeer, MessagesAddressedToAnotherMemberAreNotDelivered) {
  HostileSession session;
  uint8_t message[16] = {9};
  session.raw.SendFrame(LanFrameType::Data, EncodeData(session.honest.id, message, sizeof message));
  session.raw.SendFrame(LanFrameType::Data, EncodeData(0, message, sizeof message));
  ASSERT_TRUE(session.host.WaitFor([&](const std::vector<Received>& got) {
    for (const Received& m : got) {
      if (m.From == session.raw.welcome.YourId) return true;
    }
    return false;
  }));
  size_t fromRaw = 0;
  for (const Received& m : session.host.got) fromRaw += m.From == session.raw.welcome.YourId;
  EXPECT_EQ(fromRaw, 1u) << "only the broadcast reaches the host, named with the link's sender";
  EXPECT_TRUE(session.StillWorks());
}

// The three attacks a hostile peer was seen to win with, each against a host
// and an honest joiner on the loopback address: credit for kills, a claim to
// host while the host flies, and a flood of links that never say who they are.

using kelvo_test::SessionWorld;

LanProvider& ProviderOf(Member& member) { return *static_cast<LanProvider*>(member.directPlay.Provider()); }

bool SendOn(const platform::net::IoHandle& link, LanFrameType type, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> bytes = EncodeLanFrame(type, payload);
  return platform::net::WriteAll(link, bytes.data(), bytes.size(), 2000);
}

// A game message of the raw peer, as a data frame to every member.
template <typename Message>
std::vector<uint8_t> DataFrom(Message message, int32_t from) {
  message.Header.From = from;
  std::vector<uint8_t> bytes(static_cast<size_t>(NetMsgSize(Message::kKind)));
  message.Write(bytes.data());
  return EncodeData(0, bytes.data(), bytes.size());
}

std::vector<uint8_t> KillFrom(int32_t from, int32_t credited) {
  std::vector<uint8_t> kill(static_cast<size_t>(NetMsgSize(NETMSG_KILL)));
  NetSlotNotice{{NETMSG_KILL, 0, from}, credited}.Write(kill.data());
  return EncodeData(0, kill.data(), kill.size());
}

// What a member's game makes of the messages its session delivered: its
// session process, fed as the receive thread feeds it and told the host the
// member's session names, in a game where the host holds place 0 and the
// member its own place.
struct MemberGame {
  Member& member;
  SessionWorld w;
  double t = 0.0;

  MemberGame(Member& member, int32_t hostId, int32_t place) : member(member), w(member.id == hostId) {
    w.game().Session.OwnPlayerId = member.id;
    w.session.hostId = hostId;
    w.game().NetSlots = {};
    for (auto [holder, at] : {std::pair{hostId, 0}, std::pair{member.id, place}}) {
      w.game().NetSlots.PlayerId[at] = holder;
      w.game().NetSlots.bUsed[at] = 1;
    }
  }

  // Waits until count messages from the sender have come, then runs a frame
  // on everything the session delivered.
  bool TakeFrom(int32_t sender, size_t count) {
    bool all = member.WaitFor(
        [&](const std::vector<Received>& got) {
          return size_t(std::count_if(got.begin(), got.end(), [&](const Received& m) { return m.From == sender; })) >=
                 count;
        },
        5000);
    for (const Received& m : member.got) {
      if (m.From == DPID_SYSMSG) continue;
      uint8_t* block = AllocNetBuffer(static_cast<int32_t>(m.Bytes.size()));
      std::copy(m.Bytes.begin(), m.Bytes.end(), block);
      QueueNetMessage(&w.game(), block, static_cast<int32_t>(m.Bytes.size()), m.From, member.id);
    }
    member.got.clear();
    w.session.hostId = member.directPlay.Provider()->HostId();
    w.Frame(t += 0.1);
    return all;
  }
  size_t Posted(NetMsgKind kind) const { return w.listener->Count(kind); }
};

TEST(HostilePeer, KillsFromAPeerWhoseAircraftNeverDiedCountNothing) {
  std::string name = UniqueSessionName("kills");
  Member host;
  Member honest;
  ASSERT_EQ(host.Host(8, name), DP_OK);
  ASSERT_EQ(honest.JoinNamed(name), DP_OK);
  RawPeer raw;
  ASSERT_TRUE(raw.Join(name));
  const int32_t rawId = raw.welcome.YourId;
  ASSERT_EQ(raw.welcome.Members.size(), 1u);
  platform::net::IoHandle toHonest =
      platform::net::ConnectTcp({platform::net::kLoopbackAddress, raw.welcome.Members[0].Port}, 2000);
  ASSERT_TRUE(SendOn(toHonest, LanFrameType::Hello, EncodeHello({rawId, raw.welcome.Members[0].Token})));
  MemberGame hostGame(host, host.id, 0), honestGame(honest, host.id, 1);

  // A free place claimed with one player information, then five kills
  // crediting the host and five the joiner.
  std::vector<std::vector<uint8_t>> attack{DataFrom(kelvo_test::PlayerInfo(3, "raw"), rawId)};
  for (int i = 0; i < 5; ++i) {
    for (int32_t credited : {0, 1}) attack.push_back(KillFrom(rawId, credited));
  }
  for (const platform::net::IoHandle* link : {&raw.link, &toHonest}) {
    for (const std::vector<uint8_t>& message : attack) ASSERT_TRUE(SendOn(*link, LanFrameType::Data, message));
  }
  for (MemberGame* game : {&hostGame, &honestGame}) {
    ASSERT_TRUE(game->TakeFrom(rawId, 11));
    EXPECT_EQ(game->w.game().NetSlots.PlayerId[3], rawId) << "the place was free";
    EXPECT_EQ(game->Posted(NETMSG_KILL), 0u) << "no kill reaches the aircraft at " << game->member.id;
  }

  // Its aircraft seen flying undamaged, it may die once: one kill of five,
  // each crediting its own place as a crash of its own does (no other
  // aircraft came near it).
  NetPlaneState flying = kelvo_test::PlaneState(3, 0.0f);
  for (const platform::net::IoHandle* link : {&raw.link, &toHonest}) {
    ASSERT_TRUE(SendOn(*link, LanFrameType::Data, DataFrom(flying, rawId)));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(SendOn(*link, LanFrameType::Data, KillFrom(rawId, 3)));
  }
  for (MemberGame* game : {&hostGame, &honestGame}) {
    ASSERT_TRUE(game->TakeFrom(rawId, 6));
    EXPECT_EQ(game->Posted(NETMSG_KILL), 1u) << "one death at " << game->member.id;
  }
}

TEST(HostilePeer, ANewHostClaimWhileTheHostIsLinkedIsIgnored) {
  std::string name = UniqueSessionName("hijack");
  Member host;
  Member honest;
  RawPeer raw;
  ASSERT_EQ(host.Host(8, name), DP_OK);
  ASSERT_TRUE(raw.Join(name));  // first, so next in line
  ASSERT_EQ(honest.JoinNamed(name), DP_OK);
  platform::net::IoHandle toHonest = raw.AcceptMember();
  ASSERT_TRUE(toHonest.IsOpen());
  const int32_t rawId = raw.welcome.YourId;
  MemberGame honestGame(honest, host.id, 2);

  // The claim on each link, the game's word of it to the joiner, and then a
  // message after it, so the joiner has read the claim once that has come.
  ASSERT_TRUE(raw.SendFrame(LanFrameType::NewHost, {}));
  ASSERT_TRUE(SendOn(toHonest, LanFrameType::NewHost, {}));
  std::vector<uint8_t> newHost(12);
  NetMsgHeader{NETMSG_NEWHOST, 0, rawId}.Write(newHost.data());
  ASSERT_TRUE(SendOn(toHonest, LanFrameType::Data, EncodeData(0, newHost.data(), newHost.size())));
  ASSERT_TRUE(SendOn(toHonest, LanFrameType::Data, DataFrom(kelvo_test::PlayerInfo(1, "raw"), rawId)));
  ASSERT_TRUE(honestGame.TakeFrom(rawId, 2));

  EXPECT_EQ(ProviderOf(honest).HostId(), host.id) << "the joiner keeps the host it is linked to";
  EXPECT_FALSE(ProviderOf(honest).IsHost());
  EXPECT_TRUE(ProviderOf(host).IsHost());
  EXPECT_EQ(kelvo_test::CountSystem(honest.got, DPSYS_DESTROYPLAYERORGROUP), 0u);
  EXPECT_EQ(honestGame.Posted(NETMSG_NEWHOST), 0u) << "no flight ends";
  EXPECT_TRUE(HostileSession::Talk(host, honest));

  // Once the joiner has lost the host itself, the member next in line hosts
  // there, and its word reaches the game.
  host.directPlay.Close();
  ASSERT_TRUE(honest.WaitFor([](const auto& got) { return kelvo_test::CountSystem(got, DPSYS_DESTROYPLAYERORGROUP) == 1; }));
  EXPECT_EQ(ProviderOf(honest).HostId(), rawId);
  honestGame.TakeFrom(DPID_SYSMSG, 0);
  EXPECT_EQ(honestGame.Posted(NETMSG_NEWHOST), 1u);
}

TEST(HostilePeer, AFloodOfSilentLinksStaysWithinItsBoundAndAJoinGoesThrough) {
  std::string name = UniqueSessionName("flood");
  Member host;
  ASSERT_EQ(host.Host(8, name), DP_OK);
  LanProvider& provider = ProviderOf(host);
  const platform::net::Endpoint hostLinks{platform::net::kLoopbackAddress, provider.LinkPort()};

  // Links opened as fast as one thread can, a few hundred held at a time,
  // for at most ten seconds.
  constexpr int kMostLinks = 20000;
  std::atomic<bool> stop{false}, floodEnded{false};
  std::atomic<int> opened{0};
  std::atomic<size_t> mostPending{0};
  std::thread flood([&] {
    std::deque<platform::net::IoHandle> links;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!stop && opened < kMostLinks && std::chrono::steady_clock::now() < end) {
      links.push_back(platform::net::ConnectTcp(hostLinks, 100));
      ++opened;
      if (links.size() > 300) links.pop_front();
    }
    floodEnded = true;
  });
  std::thread watch([&] {
    while (!stop) {
      mostPending = std::max(mostPending.load(), provider.PendingLinkCount());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  while (opened < 200 && !floodEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  Member honest;
  HRESULT joined = honest.JoinNamed(name);
  const bool duringTheFlood = !floodEnded;
  const int openedBeforeTheJoin = opened;
  stop = true;
  flood.join();
  watch.join();

  EXPECT_EQ(joined, DP_OK);
  EXPECT_TRUE(duringTheFlood);
  EXPECT_GE(openedBeforeTheJoin, 200);
  EXPECT_LE(mostPending.load(), LanProvider::kMaxPendingLinks);
  EXPECT_TRUE(HostileSession::Talk(host, honest));

  // A link that never says who it is goes within its two seconds.
  RawPeer silent;
  silent.link = platform::net::ConnectTcp(hostLinks, 2000);
  ASSERT_TRUE(silent.link.IsOpen());
  EXPECT_TRUE(silent.ClosedWithin(3000));
}

// The admission frame the host sends the raw peer about a newcomer.
std::optional<LanAdmit> AdmitFor(RawPeer& raw, int32_t newcomer) {
  LanFrameReader reader;
  for (int waited = 0; waited < 3000; waited += 10) {
    uint8_t bytes[1024];
    long got = platform::net::ReadAvailable(raw.link, bytes, sizeof bytes);
    if (got > 0) reader.Append(bytes, size_t(got));
    LanFrame frame;
    while (reader.Next(frame) == LanFrameReader::Result::Frame) {
      if (frame.Type != LanFrameType::Admit) continue;
      std::optional<LanAdmit> admit = DecodeAdmit(frame.Payload);
      if (admit && admit->Member.Id == newcomer) return admit;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

// A member told of a newcomer greets another member as the newcomer before
// the newcomer links there: the token it was told is its own, so the greeting
// is refused, nothing it sends passes for the newcomer's, and the newcomer
// links as it should.
TEST(HostilePeer, AMemberCannotGreetAnotherAsANewcomer) {
  std::string name = UniqueSessionName("impostor");
  Member host;
  Member honest;
  RawPeer raw;
  RawPeer newcomer;
  ASSERT_EQ(host.Host(8, name), DP_OK);
  ASSERT_EQ(honest.JoinNamed(name), DP_OK);
  ASSERT_TRUE(raw.Join(name));
  ASSERT_TRUE(newcomer.Join(name));
  const int32_t newId = newcomer.welcome.YourId;
  std::optional<LanAdmit> told = AdmitFor(raw, newId);
  ASSERT_TRUE(told);
  const auto honestAt = std::find_if(newcomer.welcome.Members.begin(), newcomer.welcome.Members.end(),
                                     [&](const LanWelcomeMember& m) { return m.Id == honest.id; });
  ASSERT_NE(honestAt, newcomer.welcome.Members.end());
  EXPECT_NE(told->Token, honestAt->Token) << "each member has a token of its own for the newcomer";

  RawPeer impostor;
  impostor.link = platform::net::ConnectTcp({platform::net::kLoopbackAddress, honestAt->Port}, 2000);
  ASSERT_TRUE(impostor.SendFrame(LanFrameType::Hello, EncodeHello({newId, told->Token})));
  ASSERT_TRUE(impostor.SendFrame(LanFrameType::Data, KillFrom(newId, 1)));
  EXPECT_TRUE(impostor.ClosedWithin(LanProvider::kPendingLinkTimeoutMs + 2000)) << "the greeting is refused";
  EXPECT_FALSE(honest.WaitFor(
      [&](const std::vector<Received>& got) {
        return std::any_of(got.begin(), got.end(), [&](const Received& m) { return m.From == newId; });
      },
      200))
      << "nothing passed for the newcomer's";

  newcomer.link = platform::net::ConnectTcp({platform::net::kLoopbackAddress, honestAt->Port}, 2000);
  ASSERT_TRUE(newcomer.SendFrame(LanFrameType::Hello, EncodeHello({newId, honestAt->Token})));
  ASSERT_TRUE(newcomer.SendFrame(LanFrameType::Data, KillFrom(newId, 1)));
  EXPECT_TRUE(honest.WaitFor(
      [&](const std::vector<Received>& got) {
        return std::any_of(got.begin(), got.end(),
                           [&](const Received& m) { return m.From == newId && m.Bytes.size() == 16; });
      },
      3000))
      << "the newcomer's own greeting is taken";
}

}  // namespace
