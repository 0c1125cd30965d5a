// Custom combat against bombers, set on the page as a player sets it: his
// F-51 alone against a pair of them at a start height the page offers, the
// flight built from the data set's mission. The leaders meet head on about
// 20 s after the start; after the pass each bomber holds the height it started at and
// stays in the air. And his F-86 against a lone IL-10, which holds its
// height closely through its turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "menus/custom_combat/ccombat_state.h"
#include "sim/plane/plane_object.h"
#include "tests/shell/test_flight_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::TestFlightShell;

// The page's aircraft choices and the type codes they fly.
constexpr int32_t kTu2Choice = 22, kIL10Choice = 17;
constexpr AircraftTypeCode kTu2Type = kTu2TypeCode, kIL10Type = kIL10TypeCode;
constexpr int32_t kPlayerSlot = 0, kBomberSlots[2] = {4, 5};

struct BomberPair {
  const char* name;
  int32_t leaderChoice, wingmanChoice;
  AircraftTypeCode leaderType, wingmanType;
  int32_t startZ;  // as the page stores it
};

constexpr BomberPair kPairs[] = {
    {"Tu2LeadsAt20000", kTu2Choice, kIL10Choice, kTu2Type, kIL10Type, -20000},
    {"IL10LeadsAt20000", kIL10Choice, kTu2Choice, kIL10Type, kTu2Type, -20000},
    {"Tu2LeadsAt10000", kTu2Choice, kIL10Choice, kTu2Type, kIL10Type, -10000},
    {"IL10LeadsAt30000", kIL10Choice, kTu2Choice, kIL10Type, kTu2Type, -30000},
};

class CustomCombatBombersTest : public TestFlightShell, public ::testing::WithParamInterface<BomberPair> {};

// The leaders meet no sooner than 15 s after the start, which gives the
// player time to find the enemy and line up, and the pass is over 30 s
// after the start; from then on, for a whole circuit
// of its leader's patrol, each bomber stays within kHeightBand of its start
// height and is not destroyed.
TEST_P(CustomCombatBombersTest, AfterTheHeadOnPassEachBomberHoldsItsStartHeight) {
  constexpr int kPassesPerSecond = 1000 / int(kFrameMs) + 1;
  constexpr int kEarliestMeeting = 15 * kPassesPerSecond;
  constexpr int kPassOver = 30 * kPassesPerSecond, kFlown = 340 * kPassesPerSecond;
  constexpr float kHeightBand = 1000;
  const BomberPair& pair = GetParam();
  CCombatState choices;
  choices.NumAllies = 1;
  choices.NumEnemies = 2;
  choices.EnemyChoice[1] = pair.leaderChoice;
  choices.EnemyChoice[2] = pair.wingmanChoice;
  choices.StartZ = pair.startZ;
  StartCustomCombat(choices, "");
  CPlaneObject* player = PlaneInSlot(kPlayerSlot);
  CPlaneObject* bombers[2] = {PlaneInSlot(kBomberSlots[0]), PlaneInSlot(kBomberSlots[1])};
  ASSERT_NE(player, nullptr);
  ASSERT_NE(bombers[0], nullptr);
  ASSERT_NE(bombers[1], nullptr);
  EXPECT_EQ(bombers[0]->nAircraftType, pair.leaderType);
  EXPECT_EQ(bombers[1]->nAircraftType, pair.wingmanType);
  const float startHeight = float(-pair.startZ);

  float lowest[2] = {1e9f, 1e9f}, highest[2] = {-1e9f, -1e9f}, closest = 1e9f;
  int meetingPass = 0;
  for (int pass = 0; pass < kFlown; ++pass) {
    RunPasses(1);
    const float apart = Vec3Length(Vec3{bombers[0]->vPosition.x - player->vPosition.x,
                                        bombers[0]->vPosition.y - player->vPosition.y,
                                        bombers[0]->vPosition.z - player->vPosition.z});
    if (apart < closest) {
      closest = apart;
      meetingPass = pass;
    }
    if (pass < kPassOver) continue;
    for (int b = 0; b < 2; ++b) {
      ASSERT_FALSE(bombers[b]->bDestroyed)
          << "bomber " << b << " destroyed " << (pass - kPassOver) / kPassesPerSecond << " s after the pass";
      lowest[b] = std::min(lowest[b], -bombers[b]->vPosition.z);
      highest[b] = std::max(highest[b], -bombers[b]->vPosition.z);
    }
  }
  EXPECT_LT(closest, 3000) << "the leaders met head on";
  EXPECT_GT(meetingPass, kEarliestMeeting) << "the leaders met " << meetingPass / kPassesPerSecond
                                           << " s after the start, too soon to find and line up on the enemy";
  for (int b = 0; b < 2; ++b) {
    SCOPED_TRACE("bomber " + std::to_string(b));
    EXPECT_GT(lowest[b], startHeight - kHeightBand);
    EXPECT_LT(highest[b], startHeight + kHeightBand);
  }
}

INSTANTIATE_TEST_SUITE_P(BomberPairs, CustomCombatBombersTest, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<BomberPair>& info) { return std::string(info.param.name); });

class CustomCombatLoneBomberTest : public TestFlightShell {};

// An F-86 against one IL-10 of the lowest skill at 20,000 ft, the player
// flying straight on: through the IL-10's first two end turns, and the
// straight legs after them, it stays within kHeightBand of its start
// height, so a pursuer can hold his sight on it.
TEST_F(CustomCombatLoneBomberTest, AnIL10HoldsItsHeightThroughItsTurns) {
  constexpr int32_t kF86Choice = 14, kLowestSkill = 1;
  constexpr int kPassesPerSecond = 1000 / int(kFrameMs) + 1;
  constexpr int kSettled = 10 * kPassesPerSecond, kFlown = 280 * kPassesPerSecond;
  constexpr float kHeightBand = 50, kStartHeight = 20000;
  CCombatState choices;
  choices.NumAllies = 1;
  choices.NumEnemies = 1;
  choices.AllyChoice[1] = kF86Choice;
  choices.EnemyChoice[1] = kIL10Choice;
  choices.EnemySkill = kLowestSkill;
  choices.StartZ = -int32_t(kStartHeight);
  StartCustomCombat(choices, "");
  CPlaneObject* bomber = PlaneInSlot(kBomberSlots[0]);
  ASSERT_NE(bomber, nullptr);
  ASSERT_EQ(bomber->nAircraftType, kIL10Type);

  float lowest = kStartHeight, highest = kStartHeight;
  bool turnedSouth = false, turnedBackNorth = false;  // its two end turns
  for (int pass = 0; pass < kFlown; ++pass) {
    RunPasses(1);
    const float north = bomber->mOrient[0][0];
    turnedSouth = turnedSouth || north < -0.99f;
    turnedBackNorth = turnedBackNorth || (turnedSouth && north > 0.99f);
    if (pass < kSettled) continue;
    lowest = std::min(lowest, -bomber->vPosition.z);
    highest = std::max(highest, -bomber->vPosition.z);
  }
  EXPECT_TRUE(turnedSouth && turnedBackNorth) << "both end turns flown";
  EXPECT_FALSE(bomber->bDestroyed);
  EXPECT_GT(lowest, kStartHeight - kHeightBand);
  EXPECT_LT(highest, kStartHeight + kHeightBand);
}

}  // namespace
