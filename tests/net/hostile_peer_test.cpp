#include <gtest/gtest.h>

#include "tests/net/lan_session_fixture.h"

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
  bool StillWorks() {
    host.got.clear();
    honest.SendInt(0, 77);
    return host.WaitFor([&](const std::vector<Received>& got) {
      for (const Received& message : got) {
        if (message.From == honest.id && platform::LoadLE32(message.Bytes.data()) == 77) return true;
      }
      return false;
    });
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

}  // namespace
