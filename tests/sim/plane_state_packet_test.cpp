// The plane-state packet: written from a plane and read back, byte for byte;
// blocks of the wrong size or kind and non-finite numbers are refused.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/byte_order.h"
#include "sim/plane/plane_state_packet.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::PlaneFixture;

// The block is zeroed first, so a byte that Write leaves alone compares equal from one call to the
// next instead of holding leftovers.
std::vector<uint8_t> Bytes(const NetPlaneState& state) {
  std::vector<uint8_t> block(size_t(NetMsgSize(NETMSG_PLANESTATE)), 0);
  state.Write(block.data());
  return block;
}

class PlaneStatePacketTest : public PlaneFixture {
 protected:
  // The values differ from field to field, so two swapped fields cannot pass for each other. The x
  // and y positions have more digits than a float can hold, which makes a loss of their double
  // precision show up in the tests. The -7777.25 of z fits a float exactly.
  PlaneStatePacketTest() {
    game.Session.OwnPlayerId = 0x1234;
    plane = MakePlane();
    plane->nPlaneId = 5;
    plane->nAircraftType = kMig15TypeCode;
    MoveTo(*plane, 123456.789012345, -98765.4321, -7777.25);
    plane->vBodyVelocity = {401.5f, -2.25f, 3.125f};
    plane->vBodyAccel = {0.5f, -0.75f, 9.5f};
    plane->SetOrientation(0.3f, -0.2f, 1.1f);
    plane->vRates = {0.01f, -0.02f, 0.03f};
    plane->fDamage = 7.5f;
    plane->NetExtrapolatedTo = 321.75f;
  }
  CPlaneObject* plane = nullptr;
};

TEST_F(PlaneStatePacketTest, APlaneRoundTripsByteForByte) {
  // The offsets follow from the field sizes. Two 8-byte doubles, x and y, stand at 16 and 24, and
  // 4-byte floats run from 32: z at 32, velocity 36 to 44, acceleration 48 to 56, two rows of the
  // orientation 60 to 80, rates 84 to 92, damage 96 and the extrapolation time 100. A new field in
  // between moves all that follow it.
  const std::vector<uint8_t> block = Bytes(PlaneStateOf(*plane, game));
  EXPECT_EQ(platform::LoadLEInt32(block.data()), 2);
  EXPECT_EQ(platform::LoadLEInt32(block.data() + 8), 0x1234);
  EXPECT_EQ(platform::LoadLEInt32(block.data() + 12), 5);
  EXPECT_EQ(platform::LoadLEDouble(block.data() + 16), 123456.789012345);
  EXPECT_EQ(platform::LoadLEDouble(block.data() + 24), -98765.4321);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 32), -7777.25f);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 36), 401.5f);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 56), 9.5f);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 60), plane->mOrient[0][0]);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 80), plane->mOrient[1][2]);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 92), 0.03f);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 96), 7.5f);
  EXPECT_EQ(platform::LoadLEFloat(block.data() + 100), 321.75f);
  EXPECT_EQ(platform::LoadLEInt32(block.data() + 104), 6);
  EXPECT_EQ(platform::LoadLEInt32(block.data() + 108), 0);

  // Writing the read state again compares the whole block, including the bytes and fields that the
  // single checks above pass over.
  const std::optional<NetPlaneState> read = ReadPlaneState(block.data(), block.size());
  ASSERT_TRUE(read);
  EXPECT_EQ(Bytes(*read), block);
}

TEST_F(PlaneStatePacketTest, ALanGameSendsTheLobbyAircraft) {
  // The plane itself still has the MiG-15 type from the constructor, so the 3 can only come from
  // the lobby value.
  game.bLanGame = 1;
  game.NetValues[0] = 3;
  EXPECT_EQ(PlaneStateOf(*plane, game).AircraftType, 3);
}

TEST_F(PlaneStatePacketTest, WrongSizesKindsAndNonFiniteNumbersAreRefused) {
  const std::vector<uint8_t> good = Bytes(PlaneStateOf(*plane, game));
  // The null pointer comes with a valid size, so the size check alone cannot refuse it. One byte
  // less and one byte more are both refused: the size must match exactly.
  EXPECT_FALSE(ReadPlaneState(nullptr, good.size()));
  EXPECT_FALSE(ReadPlaneState(good.data(), good.size() - 1));
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  EXPECT_FALSE(ReadPlaneState(longer.data(), longer.size()));

  std::vector<uint8_t> otherKind = good;
  // The first integer holds the kind, 2 for this packet. With 3 the size still fits, so only the
  // kind can be the reason.
  platform::StoreLE32(otherKind.data(), 3);
  EXPECT_FALSE(ReadPlaneState(otherKind.data(), otherKind.size()));

  // Every float and double of the packet, made NaN and infinite in turn.
  const int doubles[] = {16, 24};
  const int floats[] = {32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80, 84, 88, 92, 96, 100};
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    for (int at : doubles) {
      // Each round starts from a fresh copy with one bad number in it. If bad values piled up, an
      // earlier one would cause the refusal and hide a field that is not checked.
      std::vector<uint8_t> block = good;
      platform::StoreLEDouble(block.data() + at, bad);
      EXPECT_FALSE(ReadPlaneState(block.data(), block.size())) << "double at " << at;
    }
    for (int at : floats) {
      std::vector<uint8_t> block = good;
      platform::StoreLEFloat(block.data() + at, float(bad));
      EXPECT_FALSE(ReadPlaneState(block.data(), block.size())) << "float at " << at;
    }
  }
}

}  // namespace
