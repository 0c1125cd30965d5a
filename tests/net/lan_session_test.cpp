/*
 * Runs whole LAN sessions on the loopback address inside one process and checks what the members
 * are told and what they receive. Most tests set up a group of joined members, act through one of
 * them, then wait with a deadline for the others' inboxes to show the result. An inbox only grows
 * here, so counts cover a member's whole life and not just the last step. Where a surplus message
 * would be the failure, a short pause comes before the final count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "net/session/lan_provider.h"
#include "tests/net/lan_session_fixture.h"

namespace {

using kelvo_test::CountSystem;
using kelvo_test::IsSystem;
using kelvo_test::Member;
using kelvo_test::Received;
using kelvo_test::UniqueSessionName;

// The player messages of got, as (sender, number) in arrival order.
std::vector<std::pair<int32_t, uint32_t>> PlayerMessages(const std::vector<Received>& got) {
  // Reads the number from the first four bytes, so each player message must hold at least four;
  // SendInt sends sixteen.
  std::vector<std::pair<int32_t, uint32_t>> messages;
  for (const Received& message : got) {
    if (message.From != DPID_SYSMSG) messages.push_back({message.From, platform::LoadLE32(message.Bytes.data())});
  }
  return messages;
}

// A session of joined members in which index 0 hosts and the rest follow in join order, which the
// host takeover test relies on. Members sit behind pointers because each hands the address of its
// own event to CreatePlayer, and a growing vector must not move it.
struct Session {
  std::string name = UniqueSessionName("lan");
  std::vector<std::unique_ptr<Member>> members;

  explicit Session(int players, int maxPlayers = 8) {
    members.push_back(std::make_unique<Member>());
    EXPECT_EQ(members[0]->Host(maxPlayers, name), DP_OK);
    for (int i = 1; i < players; ++i) {
      members.push_back(std::make_unique<Member>());
      EXPECT_EQ(members.back()->JoinNamed(name), DP_OK) << "joiner " << i;
    }
    // Everyone has seen everyone else arrive.
    for (size_t i = 0; i < members.size(); ++i) {
      // A joiner is sent arrivals only for those who came after it: with four players the counts
      // are 3, 2, 1 and 0.
      size_t expected = i == 0 ? members.size() - 1 : members.size() - 1 - i;
      EXPECT_TRUE(members[i]->WaitFor([&](const auto& got) {
        return CountSystem(got, DPSYS_CREATEPLAYERORGROUP) >= expected;
      })) << "member " << i;
    }
  }
};

TEST(LanSession, EightPlayersGetEachBroadcastOnceInOrderAndTargetedSendsOnlyAtTheTarget) {
  Session session(8);
  constexpr uint32_t kPerSender = 25;
  for (uint32_t n = 0; n < kPerSender; ++n) {
    for (auto& member : session.members) ASSERT_TRUE(member->SendInt(0, n));
  }
  Member& target = *session.members[5];
  ASSERT_TRUE(session.members[2]->SendInt(target.id, 1000));
  for (auto& member : session.members) {
    ASSERT_TRUE(member->WaitFor([&](const auto& got) {
      // Seven other senders with 25 broadcasts each make 175 messages, and the target waits for
      // one more, 176.
      return PlayerMessages(got).size() >= 7 * kPerSender + (member.get() == &target ? 1 : 0);
    })) << "member " << member->id;
  }
  // The wait above ends as soon as enough messages are in; this pause lets an echo, a duplicate or
  // a misdirected send turn up before the exact comparison.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  for (auto& member : session.members) {
    member->Take();
    std::map<int32_t, std::vector<uint32_t>> bySender;
    for (auto [from, number] : PlayerMessages(member->got)) bySender[from].push_back(number);
    EXPECT_EQ(bySender.count(member->id), 0u) << "a broadcast is not echoed";
    EXPECT_EQ(bySender.size(), 7u);
    for (auto& [from, numbers] : bySender) {
      std::vector<uint32_t> expected;
      for (uint32_t n = 0; n < kPerSender; ++n) expected.push_back(n);
      // Sent after that sender's broadcasts, so it must come last: 0 to 24, then 1000.
      if (member.get() == &target && from == session.members[2]->id) expected.push_back(1000);
      EXPECT_EQ(numbers, expected) << "from " << from << " at " << member->id;
    }
  }
}

TEST(LanSession, ANinthJoinIsRefusedAndAFullSessionIsNoLongerListed) {
  // Seven players leave exactly one place, which the eighth takes below.
  Session session(7);
  Member eighth;
  Member ninth;
  std::vector<SessionListing> heard = ninth.Sessions();
  auto ours = std::find_if(heard.begin(), heard.end(), [&](const auto& s) { return s.Name == session.name; });
  ASSERT_NE(ours, heard.end());
  EXPECT_EQ(ours->CurrentPlayers, 7);
  EXPECT_EQ(ours->MaxPlayers, 8);
  ASSERT_EQ(eighth.JoinNamed(session.name), DP_OK);
  // Joins by the listing heard while a place was still free, so the refusal comes from the join
  // itself and not from a search by name.
  EXPECT_EQ(ninth.JoinSession(ours->Instance), DPERR_NONEWPLAYERS);
  EXPECT_EQ(ninth.id, 0);
}

TEST(LanSession, SessionsOnOneMachineAreAllListed) {
  Member hostA, hostB, looker;
  std::string nameA = UniqueSessionName("a"), nameB = UniqueSessionName("b");
  ASSERT_EQ(hostA.Host(8, nameA), DP_OK);
  ASSERT_EQ(hostB.Host(2, nameB), DP_OK);
  bool both = false;
  // Sessions(2) stops at any two sessions, which need not be these two, so the search repeats
  // until both names are in one answer.
  for (int attempt = 0; attempt < 50 && !both; ++attempt) {
    std::vector<SessionListing> heard = looker.Sessions(2);
    auto named = [&](const std::string& name) {
      return std::any_of(heard.begin(), heard.end(), [&](const auto& s) { return s.Name == name; });
    };
    both = named(nameA) && named(nameB);
  }
  EXPECT_TRUE(both);
}

TEST(LanSession, WhenTheHostLeavesTheEarliestJoinedBecomesHostAndSaysSoFirst) {
  Session session(4);
  session.members[0]->directPlay.Close();
  for (size_t i = 1; i < 4; ++i) {
    Member& member = *session.members[i];
    ASSERT_TRUE(member.WaitFor([&](const auto& got) { return CountSystem(got, DPSYS_DESTROYPLAYERORGROUP) >= 1; }));
  }
  // Gives a second member that wrongly took over time to show it before hosts are counted.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  int hosts = 0;
  for (size_t i = 1; i < 4; ++i) {
    auto* provider = static_cast<LanProvider*>(session.members[i]->directPlay.Provider());
    session.members[i]->Take();
    bool host = provider->IsHost();
    hosts += host;
    EXPECT_EQ(host, i == 1) << "the earliest joiner takes over";
    EXPECT_EQ(CountSystem(session.members[i]->got, DPSYS_HOST), host ? 1u : 0u);
  }
  EXPECT_EQ(hosts, 1);
  // The new host admits newcomers.
  Member late;
  EXPECT_EQ(late.JoinNamed(session.name), DP_OK);
  // Member 2 already holds one arrival, that of member 3, so the newcomer makes two.
  EXPECT_TRUE(session.members[2]->WaitFor(
      [&](const auto& got) { return CountSystem(got, DPSYS_CREATEPLAYERORGROUP) == 2; }));
}

TEST(LanSession, AMemberThatGoesSilentIsDroppedWithinTheKeepalive) {
  std::string name = UniqueSessionName("silent");
  Member host(kelvo_test::LoopbackConnection(600));
  ASSERT_EQ(host.Host(8, name), DP_OK);
  kelvo_test::RawPeer silent;
  // After its welcome this peer sends nothing yet keeps its link open, so the drop has to come
  // from the host's 600 ms keepalive and not from a closed link.
  ASSERT_TRUE(silent.Join(name));
  ASSERT_TRUE(host.WaitFor([](const auto& got) { return CountSystem(got, DPSYS_CREATEPLAYERORGROUP) == 1; }));
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(host.WaitFor([](const auto& got) { return CountSystem(got, DPSYS_DESTROYPLAYERORGROUP) == 1; }, 3000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

// Every member listens on the first free port of the link range, so a
// firewall opened for the range lets the game through; a port taken by
// anything else moves it on, and with the whole range taken there is no
// session.
TEST(LanSession, EveryMemberListensOnAFreePortOfTheLinkRange) {
  const uint16_t first = kelvo_test::TestLinkPort();
  const uint16_t end = first + LanProvider::kLinkPorts;
  auto linkPort = [](Member& member) { return static_cast<LanProvider*>(member.directPlay.Provider())->LinkPort(); };
  std::string name = UniqueSessionName("ports");
  {
    // Held until the block ends, so both members must move past the first port, and to different
    // ones as they share the machine.
    platform::net::IoHandle taken = platform::net::ListenTcp(0, first);
    Member host, joiner;
    ASSERT_EQ(host.Host(8, name), DP_OK);
    ASSERT_EQ(joiner.JoinNamed(name), DP_OK);
    for (Member* member : {&host, &joiner}) {
      EXPECT_GT(linkPort(*member), first) << "the first port is taken";
      EXPECT_LT(linkPort(*member), end);
    }
    EXPECT_NE(linkPort(host), linkPort(joiner));
  }
  std::vector<platform::net::IoHandle> everyPort;
  // The handles are kept so that the ports stay occupied while Host tries the range.
  for (uint16_t port = first; port < end; ++port) everyPort.push_back(platform::net::ListenTcp(0, port));
  Member host;
  EXPECT_EQ(host.Host(8, name), DPERR_CANTCREATESESSION);
}

}  // namespace
