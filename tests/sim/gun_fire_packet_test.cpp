// The gun-fire packet: what the writer puts where, the reader's round trip
// and the malformed packets it refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/byte_order.h"
#include "sim/plane/gun_fire_packet.h"

namespace {

// Slot 15 and gun type 115 are the highest values the reader takes: the refusal cases below use 16
// and 116. The shooter, the header's sender and each coordinate differ, so a value written at
// another field's offset shows up.
NetGunFire Sample() {
  NetGunFire p;
  p.Header.From = 0x00ABCDEF;
  p.Shooter = 15;
  p.GunType = 115;
  p.X = 123456.789012;
  p.Y = -98765.4321;
  p.Z = -8500.25f;
  p.Velocity = {2500.5f, -30.25f, 12.0f};
  p.Clock = 321.5f;
  return p;
}

// The block has exactly the size of the message kind, which the reader insists on, and starts as
// zeros, so bytes the writer leaves alone compare equal between two blocks.
std::vector<uint8_t> Written(const NetGunFire& p) {
  std::vector<uint8_t> block(size_t(NetMsgSize(NETMSG_GUNFIRE)), 0);
  p.Write(block.data());
  return block;
}

// The offsets are spelled out as numbers instead of taken from the packet code, so a shift in the
// layout fails here even if writer and reader move together.
TEST(GunFirePacket, WritesEveryFieldAtItsOffsetAndReadsItBack) {
  const NetGunFire sample = Sample();
  const std::vector<uint8_t> block = Written(sample);
  EXPECT_EQ(platform::LoadLEInt32(block.data()), 3);
  EXPECT_EQ(platform::LoadLEInt32(block.data() + 4), 0) << "to every player";
  EXPECT_EQ(platform::LoadLEInt32(block.data() + 8), 0x00ABCDEF);
  EXPECT_EQ(platform::LoadLEInt32(block.data() + 12), 15);
  EXPECT_EQ(platform::LoadLEInt32(block.data() + 16), 115);
  // This zero word brings X to offset 24, a multiple of eight for the two doubles; another zero
  // word follows the clock at 60.
  EXPECT_EQ(platform::LoadLEInt32(block.data() + 20), 0);
  EXPECT_EQ(platform::LoadLEDouble(block.data() + 24), 123456.789012);
  EXPECT_EQ(platform::LoadLEDouble(block.data() + 32), -98765.4321);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 40), -8500.25f);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 44), 2500.5f);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 48), -30.25f);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 52), 12.0f);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 56), 321.5f);
  EXPECT_EQ(platform::LoadLEInt32(block.data() + 60), 0);

  // The expected sender is passed beside the block, because the reader compares it with the one in
  // the header.
  const auto read = ReadGunFirePacket(block.data(), block.size(), sample.Header.From);
  ASSERT_TRUE(read.has_value());
  // Writing the read packet again compares every field at once, byte for byte.
  EXPECT_EQ(Written(*read), block);
}

// Each case spoils one thing in a packet the round trip above shows to be accepted, so a refusal
// can only come from that change.
TEST(GunFirePacket, RefusesMalformedPackets) {
  const int32_t sender = Sample().Header.From;
  const struct {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> spoil;
  } cases[] = {
      {"one byte short", [](auto& b) { b.pop_back(); }},
      {"one byte long", [](auto& b) { b.push_back(0); }},
      {"empty", [](auto& b) { b.clear(); }},
      {"another kind", [](auto& b) { platform::StoreLE32(b.data(), 2); }},
      {"another sender", [](auto& b) { platform::StoreLE32(b.data() + 8, 0x00ABCDEE); }},
      {"a negative shooter slot", [](auto& b) { platform::StoreLE32(b.data() + 12, uint32_t(-1)); }},
      {"a shooter slot past 15", [](auto& b) { platform::StoreLE32(b.data() + 12, 16); }},
      {"an AI round", [](auto& b) { platform::StoreLE32(b.data() + 16, 116); }},
      {"a bomb", [](auto& b) { platform::StoreLE32(b.data() + 16, 80); }},
      {"a fire effect", [](auto& b) { platform::StoreLE32(b.data() + 16, 999); }},
      {"x not a number", [](auto& b) { platform::StoreLEDouble(b.data() + 24, std::nan("")); }},
      {"infinite z", [](auto& b) { platform::StoreLEFloat(b.data() + 40, std::numeric_limits<float>::infinity()); }},
      {"velocity not a number", [](auto& b) { platform::StoreLEFloat(b.data() + 52, std::nanf("")); }},
      {"x far beyond the world", [](auto& b) { platform::StoreLEDouble(b.data() + 24, 1e300); }},
      {"y past the world's edge", [](auto& b) { platform::StoreLEDouble(b.data() + 32, -4.1e6); }},
      {"z far above any ceiling", [](auto& b) { platform::StoreLEFloat(b.data() + 40, -3e38f); }},
      {"a speed no round reaches", [](auto& b) { platform::StoreLEFloat(b.data() + 44, 3e38f); }},
      {"a speed just past a round's", [](auto& b) { platform::StoreLEFloat(b.data() + 48, 9000.0f); }},
  };
  for (const auto& c : cases) {
    // A fresh block for each case keeps one spoiling from reaching the next.
    std::vector<uint8_t> block = Written(Sample());
    c.spoil(block);
    EXPECT_FALSE(ReadGunFirePacket(block.data(), block.size(), sender).has_value()) << c.what;
  }
  // The size is right here, so the null pointer alone must cause the refusal.
  EXPECT_FALSE(ReadGunFirePacket(nullptr, size_t(NetMsgSize(NETMSG_GUNFIRE)), sender).has_value()) << "no block";
  // The lower ends of both ranges, slot 0 and gun type 0, must pass; a check that took zero for a
  // missing value would fail here.
  NetGunFire machineGun = Sample();
  machineGun.GunType = 0;
  machineGun.Shooter = 0;
  const std::vector<uint8_t> machineGunRound = Written(machineGun);
  EXPECT_TRUE(ReadGunFirePacket(machineGunRound.data(), machineGunRound.size(), sender).has_value());
}

}  // namespace
