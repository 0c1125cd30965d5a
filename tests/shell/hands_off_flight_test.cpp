// The player's aircraft let go in level flight at 20,000 ft and about
// 500 ft/s, alone over the sea, stick and rudder centred, flown 30 s through
// the game on its full component model. The personal jets and the Yak-9 keep
// their wings level. The F-51 (and the OE-1 on its airframe) does not: its
// right outer wing panel is flat and its left one has 7.5 degrees of
// dihedral, so the left panel's lift leans inboard, its side force builds a
// sideslip to the right and the dihedral rolls the aircraft slowly to the
// left; a pilot holds a little right stick.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/aircraft_type_table.h"
#include "sim/plane/plane_object.h"
#include "tests/shell/test_flight_fixture.h"
#include "tools/writers/flight_fixture.h"

namespace {

using kelvo_test::TestFlightShell;

constexpr float kRadToDeg = 57.29578f;

struct HandsOff {
  const char* name;
  AircraftTypeCode typeCode;
  float leastBank, mostBank;  // right wing down, degrees, after 30 s
};

// The symmetric airframes stay within half a degree; the F-51's airframe
// banks left, about 23 degrees in the 30 s.
constexpr HandsOff kAircraft[] = {
    {"F86", kF86TypeCode, -0.5f, 0.5f},     {"MiG15", kMig15TypeCode, -0.5f, 0.5f},
    {"F80", kF80TypeCode, -0.5f, 0.5f},     {"Yak9", kYak9TypeCode, -0.5f, 0.5f},
    {"F51", kF51TypeCode, -35.0f, -10.0f},  {"OE1", kOE1TypeCode, -35.0f, -10.0f},
};

// The sea mission with the player's aircraft alone, level at 20,000 ft and
// about 500 ft/s.
CMissionFile AloneAt20000(AircraftTypeCode typeCode) {
  CMissionFile mission = writers::SeaTestMission();
  for (int32_t slot = 1; slot < kNumMissionSlots; ++slot) mission.Slots[slot].Controller = -1;
  MsnSlot& player = mission.Slots[0];
  player.TypeCode = typeCode;
  player.Z = -20000;
  player.Pitch = 0;
  player.Speed = 340;  // mph, about 500 ft/s
  for (MsnNavPoint& nav : player.NavPoint) nav.Z = float(player.Z);
  return mission;
}

class HandsOffFlightTest : public TestFlightShell, public ::testing::WithParamInterface<HandsOff> {};

TEST_P(HandsOffFlightTest, BankAfterThirtySeconds) {
  constexpr int kPassesPerSecond = 1000 / int(kFrameMs) + 1;
  constexpr int kFlown = 30 * kPassesPerSecond;
  const HandsOff& c = GetParam();
  StartTestFlight(AloneAt20000(c.typeCode), "");
  if (HasFatalFailure()) return;
  CPlaneObject* player = PlaneInSlot(0);
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(player->nAircraftType, c.typeCode);
  ASSERT_GE(player->fControlMode, 1.0f) << "human-flown: the full model flies it";
  ASSERT_EQ(RunPasses(kFlown), kFlown);
  EXPECT_EQ(player->fStickX, 0.0f);
  const float bank = std::asin(player->mOrient[1][2]) * kRadToDeg;
  EXPECT_GE(bank, c.leastBank);
  EXPECT_LE(bank, c.mostBank);
  EXPECT_GT(-player->vPosition.z, 17000.0f) << "still flying, not spiralling down";
}

INSTANTIATE_TEST_SUITE_P(PlayersAircraft, HandsOffFlightTest, ::testing::ValuesIn(kAircraft),
                         [](const ::testing::TestParamInfo<HandsOff>& info) { return std::string(info.param.name); });

}  // namespace
