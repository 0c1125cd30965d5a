// The atmosphere table and the limit check of fuel, ammunition and damage.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/sim/plane_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::PlaneFixture;

// Rows are 5,000 ft apart, so 1000 ft lies 0.2 of the way from the first row to the second.
// Altitudes are held to a range: below 0 gives the first row, and 100000 gives the same density as
// 69000, which is 0.8 of the way from 65000 to 70000. NaN also ends at the first row.
TEST(Atmosphere, DensityInterpolatesBetweenRowsAndHoldsBeyondTheEnds) {
  const struct {
    float altitude, density;
  } cases[] = {
      {0, 0.0023769f},
      {-500, 0.0023769f},                           // below sea level: the first row
      {20000, 0.0012673f},                          // a row exactly
      {22500, (0.0012673f + 0.0010663f) / 2},       // half way between rows
      {1000, 0.0023769f + (0.0020482f - 0.0023769f) * 0.2f},
      {65000, 0.0001777f},
      {69000, 0.0001777f + (0.0000001f - 0.0001777f) * 0.8f},  // the top of the table
      {100000, 0.0001777f + (0.0000001f - 0.0001777f) * 0.8f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0023769f},
  };
  // Near 0.0024 neighbouring floats lie about 2.3e-10 apart, so this tolerance allows only a few
  // rounding steps.
  for (const auto& c : cases) EXPECT_NEAR(CPlaneObject::AirDensity(c.altitude), c.density, 1e-9) << c.altitude;
}

TEST(Atmosphere, MachUsesTheSoundSpeedTableUpTo36000Feet) {
  const struct {
    float altitude, speed, mach;
  } cases[] = {
      {0, 1116.4f, 1.0f},
      {2500, 1106.75f, 1.0f},                                // between the first two rows
      {35000, 973.14f, 1.0f},
      {36000, 1000, 1000 / (973.14f + (968.08f - 973.14f) * 0.2f)},
      {36000.1f, 1000, 1000 * 0.0010329725f},
      {60000, 500, 500 * 0.0010329725f},
      {-1000, 1000, 1000 / (1116.4f + (1097.1f - 1116.4f) * -0.2f)},  // the first interval extended
  };
  for (const auto& c : cases) EXPECT_NEAR(CPlaneObject::MachNumber(c.altitude, c.speed), c.mach, 1e-5) << c.altitude;
}

class CheckLimitedTest : public PlaneFixture {
 protected:
  // The result is 1 when the resource counts, 0 when it is unlimited and -1 for a kind the group
  // does not know. Kinds 1, 2 and 3 are fuel, ammunition and damage.
  int Check(int32_t slot, int32_t kind) {
    plane->nPlaneId = slot;
    return plane->CheckLimited(&game, slot, kind);
  }
  CPlaneObject* plane = MakePlane();
};

TEST_F(CheckLimitedTest, CareerCheatsSpareOnlyTheHumanPilot) {
  game.GameMode = kCareerMode;
  game.bUnlimitedFuel = 1;
  game.bNoDamage = 1;
  const struct {
    int32_t human, kind, result;
  } cases[] = {{1, 1, 0}, {1, 2, 1}, {1, 3, 0}, {0, 1, 1}, {0, 3, 1}, {1, 9, 1}};
  for (const auto& c : cases) {
    plane->bHuman = c.human;
    EXPECT_EQ(Check(0, c.kind), c.result) << "human " << c.human << " kind " << c.kind;
  }
}

TEST_F(CheckLimitedTest, CustomCombatReadsTheGroupOfTheSlot) {
  // Each group has one flag set, for a different kind, so reading the wrong group changes a
  // result. Slot 1 also lies among the allied slots 0-3, yet its ammunition gives 0: the player's
  // own group is chosen first.
  game.GameMode = kCustomCombatMode;
  game.CCombatSettings[28] = 2;  // the player flies slot 1
  game.CCombatSettings[12 + 1] = 1;  // own fuel counts
  game.CCombatSettings[18 + 2] = 1;  // allied ammunition counts
  game.CCombatSettings[23 + 3] = 1;  // enemy damage counts
  const struct {
    int32_t slot, kind, result;
  } cases[] = {
      {1, 1, 1}, {1, 2, 0}, {1, 3, 0},                        // own group
      {0, 1, 0}, {0, 2, 1}, {2, 2, 1}, {3, 2, 1}, {3, 3, 0},  // allied group
      {4, 3, 1}, {15, 3, 1}, {4, 1, 0},                       // enemy group
  };
  for (const auto& c : cases) EXPECT_EQ(Check(c.slot, c.kind), c.result) << c.slot << " " << c.kind;
  game.GameMode = kQuickCustomCombatMode;
  EXPECT_EQ(Check(4, 3), 1);
}

// The flags work the opposite way to custom combat: a set flag gives 0, a clear one 1. Slots 3 and
// 4 mark the border between the two human groups, while a computer-flown plane uses one group
// whatever its slot.
TEST_F(CheckLimitedTest, ModemFlagsMarkTheUnlimitedResources) {
  game.GameMode = kModemMode;
  game.LobbySettings.fill(0);
  game.LobbySettings[10 + 1] = 1;  // humans in slots 0-3: unlimited fuel
  game.LobbySettings[19 + 2] = 1;  // humans in slots 4-15: unlimited ammunition
  game.LobbySettings[14 + 3] = 1;  // computer-flown: no damage
  const struct {
    float control;
    int32_t slot, kind, result;
  } cases[] = {
      {3, 0, 1, 0}, {3, 3, 2, 1}, {3, 4, 2, 0}, {3, 4, 1, 1},
      {0, 2, 3, 0}, {0, 2, 1, 1}, {0, 9, 3, 0},
  };
  for (const auto& c : cases) {
    plane->fControlMode = c.control;
    EXPECT_EQ(Check(c.slot, c.kind), c.result) << c.control << " " << c.slot << " " << c.kind;
  }
}

TEST_F(CheckLimitedTest, UnknownKindsAreReportedWhereAGroupChecksThem) {
  const struct {
    GameModeId mode;
    int32_t slot, result;
    const char* message;
  } cases[] = {
      {kCustomCombatMode, 0, -1, "601: CheckLimited: personal type mismatch"},
      {kCustomCombatMode, 2, -1, "602: CheckLimited: allied type mismatch"},
      {kCustomCombatMode, 7, -1, "603: CheckLimited: enemy type mismatch"},
      {kModemMode, 7, -1, "601: CheckLimited: personal type mismatch"},
      {kCareerMode, 0, 1, nullptr},
      {kNetworkMode, 0, 1, nullptr},
  };
  // The setting counts from 1, so the player flies slot 0, and slots 0, 2 and 7 fall in the own,
  // allied and enemy groups.
  game.CCombatSettings[28] = 1;
  for (const auto& c : cases) {
    game.GameMode = c.mode;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Check(c.slot, 4), c.result) << GameModeNumber(c.mode) << " " << c.slot;
    const std::string shown = testing::internal::GetCapturedStderr();
    if (c.message) {
      EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    } else {
      EXPECT_EQ(shown, "");
    }
  }
}

TEST_F(CheckLimitedTest, OtherModesCountEverything) {
  for (GameModeId mode : {kTestFlightMode, kNavigationYak18, kGroundAttackF51, kNetworkMode}) {
    game.GameMode = mode;
    // With a human pilot this flag would give 0 in career mode; the modes here must ignore it.
    game.bNoDamage = 1;
    plane->bHuman = 1;
    EXPECT_EQ(Check(0, 3), 1) << mode;
  }
}

}  // namespace
