// The training flights as the training pages hand them on: the mission file
// of each game mode, the weather and the ground-attack load applied to the
// mission.

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "sim/mission_file.h"
#include "sim/training_flight.h"
#include "tools/writers/stand_in_missions.h"

namespace {

TEST(TrainingFlight, EachModeHasItsMissionFile) {
  const char* expected[] = {"Training\\NavTrainYak18.ssv", "Training\\NavTrainT6.ssv", "Training\\TOTrainYak18.ssv",
                            "Training\\TOTrainMIG15.ssv",  "Training\\TOTrainT6.ssv",  "Training\\TOTrainT33.ssv",
                            "Training\\GATrainYak9.ssv",   "Training\\GATrainF51.ssv"};
  // The table starts at mode 3, so mode 7 reads expected[4], the T-6 take-off.
  for (int32_t mode = 3; mode <= 10; ++mode) EXPECT_STREQ(TrainingMissionFile(mode), expected[mode - 3]) << mode;
  // Modes on both sides of the range 3 to 10 must give null, not the nearest file.
  for (int32_t mode : {-1, 0, 1, 2, 11, 12, 13, 1000}) EXPECT_EQ(TrainingMissionFile(mode), nullptr) << mode;
}

TEST(TrainingFlight, TheWeatherGoesIntoTheEnvironment) {
  // The time setting is moved on by one and wraps: 0 to 3 become 1, 2, 3 and 0. Cloud settings 1
  // to 4 choose the base, and 0 means none.
  struct Case {
    int32_t time, clouds;
    int32_t environmentTime, bClouds;
    float base;
  } cases[] = {
      {0, 0, 1, 0, 0}, {1, 0, 2, 0, 0}, {2, 0, 3, 0, 0}, {3, 0, 0, 0, 0},
      {0, 1, 1, 1, 1000}, {0, 2, 1, 1, 3000}, {0, 3, 1, 1, 6000}, {0, 4, 1, 1, 10000},
      {4, 5, 1, 0, 0}, {-1, -3, 1, 0, 0},  // out of range: day, no clouds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.time) + "/" + std::to_string(c.clouds));
    CGame game;
    game.GameMode = 7;
    game.CCombatSettings[CGame::kMsnTimeOfDay] = c.time;
    game.CCombatSettings[CGame::kVisibility] = c.clouds;
    CMissionFile mission;
    mission.Environment.CloudBase = 0;
    SetupTrainingMission(game, mission);
    EXPECT_EQ(mission.Environment.TimeOfDay, c.environmentTime);
    EXPECT_EQ(mission.Environment.bClouds, c.bClouds);
    // The layer is 2,000 thick, so setting 3 gives 6000 to 8000. Without clouds its heights are
    // left unchecked.
    if (c.bClouds) {
      EXPECT_EQ(mission.Environment.CloudBase, c.base);
      EXPECT_EQ(mission.Environment.CloudTop, c.base + 2000);
    }
  }
}

TEST(TrainingFlight, GroundAttackLoadsTheHumanPlaneOnly) {
  // Mode 8 is the last one before the ground-attack modes 9 and 10, and must leave the load alone.
  for (int32_t mode : {8, 9, 10}) {
    CGame game;
    game.GameMode = mode;
    // The stores are ammunition, rockets and bomb load, in that order.
    game.TrainingStores = {1600, 8, 200};
    CMissionFile mission;
    // Controller 0 marks the human. He sits in slot 2 here, so a load given blindly to slot 0
    // would fail the test.
    mission.Slots[2].Controller = 0;
    mission.Slots[3].Controller = 1;
    // Both planes start with 5 of everything, a number found nowhere in the stores, so an
    // untouched load can be told from a set one.
    mission.Slots[2].Ammo = mission.Slots[3].Ammo = 5;
    mission.Slots[2].Rockets = mission.Slots[3].Rockets = 5;
    mission.Slots[2].BombLoad = mission.Slots[3].BombLoad = 5;
    SetupTrainingMission(game, mission);
    const bool loaded = mode >= 9;
    EXPECT_EQ(mission.Slots[2].Ammo, loaded ? 1600 : 5) << mode;
    EXPECT_EQ(mission.Slots[2].Rockets, loaded ? 8 : 5);
    EXPECT_EQ(mission.Slots[2].BombLoad, loaded ? 200 : 5);
    EXPECT_EQ(mission.Slots[3].Ammo, 5) << "an AI plane keeps its load";
  }
}

TEST(TrainingFlight, TheStandInMissionsFlyTheModesAircraft) {
  // Yak-18, T-6, Yak-18, MiG-15UTI, T-6, T-33, Yak-9, F-51 on the side of
  // their service.
  const int32_t types[] = {29, 17, 29, 30, 17, 28, 7, 1};
  const int32_t sides[] = {1, 0, 1, 1, 0, 0, 1, 0};
  for (int32_t mode = 3; mode <= 10; ++mode) {
    const CMissionFile mission = writers::TrainingMission(mode);
    int players = 0;
    // The comparison adds 1 for each human slot. Exactly one is allowed, and the next check wants
    // it in slot 0.
    for (const MsnSlot& slot : mission.Slots) players += slot.Controller == 0;
    EXPECT_EQ(players, 1) << mode;
    EXPECT_EQ(mission.Slots[0].Controller, 0) << mode;
    EXPECT_EQ(mission.Slots[0].TypeCode, types[mode - 3]) << mode;
    EXPECT_EQ(mission.Slots[0].Side, sides[mode - 3]) << mode;
  }
}

}  // namespace
