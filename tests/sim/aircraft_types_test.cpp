#include "core/model_files.h"
#include "core/sound_ids.h"
#include "sim/aircraft_types.h"
#include "sim/plane/plane_object.h"
#include "tests/support/id_printing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

TEST(AircraftTypes, TypeCodesDrawTheModelsOfTheirRows) {
  struct Case {
    int32_t type;
    int32_t model;
    const char* file;
  };
  const Case cases[] = {
      {0, 8, "Models\\f86"},
      {15, 8, "Models\\f86"},  // the second F-86 entry draws the same model
      {21, 24, "Models\\F86"},  // the test track: the second F-86 model
      {9, 14, "Models\\f94"},
      {28, 28, "Models\\T33"},
      {26, 26, "Models\\PO2"},
      {30, 30, "Models\\MIG15UTI"},
      {31, 8, "Models\\f86"},
      {32, 32, "Models\\ValleyForge"},
      {36, 27, "Models\\TU2"},
      // Outside the table: the default row.
      {37, 8, "Models\\f86"},
      {-1, 8, "Models\\f86"},
      {1 << 30, 8, "Models\\f86"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AircraftTypeEntry(c.type).ModelIndex, c.model) << c.type;
    EXPECT_EQ(std::string(ModelFileName(SlotModelIndex(c.type, 1, 1, kCareerMode))), c.file) << c.type;
  }
  EXPECT_EQ(ValidTypeCode(36), 36);
  EXPECT_EQ(ValidTypeCode(37), kDefaultTypeCode);
  EXPECT_EQ(ValidTypeCode(-5), kDefaultTypeCode);
}

TEST(AircraftTypes, ModelIndicesWithoutAFileAndOutsideTheTableHaveNone) {
  for (int32_t index : {11, 22, 31, 34, 36, 40, -1, 330}) EXPECT_EQ(ModelFileName(index), nullptr) << index;
  EXPECT_STREQ(ModelFileName(35), "Models\\Everston");
  EXPECT_STREQ(ModelFileName(39), "Models\\Mig15grey");
}

TEST(AircraftTypes, TheMig15LiveryFollowsSkillAndThePlayersGame) {
  struct Case {
    int32_t skill, controller;
    GameModeId gameMode;
    int32_t model;
  };
  const Case cases[] = {
      {3, 1, kCareerMode, kMig15BrownModel},
      {1, 1, kCareerMode, kMig15GreyModel},
      {2, 1, kCareerMode, kMig15GreyModel},
      {0, 1, kCareerMode, kMig15GreenModel},
      {-1, 1, kCareerMode, kMig15GreenModel},
      // the player's own
      {0, 0, kCustomCombatMode, kMig15BrownModel},
      {1, 0, kModemMode, kMig15BrownModel},
      {0, 0, kNetworkMode, kMig15BrownModel},
      // career player; computer in custom combat
      {0, 0, kCareerMode, kMig15GreenModel},
      {1, 1, kCustomCombatMode, kMig15GreyModel},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SlotModelIndex(kMig15TypeCode, c.skill, c.controller, c.gameMode), c.model)
        << c.skill << " " << c.controller << " " << c.gameMode;
}

TEST(AircraftTypes, ALanGameShowsThePersonalAircraftAndTheF51ForEveryOtherType) {
  const struct {
    int32_t type, model;
  } cases[] = {{0, 8},  {1, 3},  {3, 6},  {6, kMig15BrownModel}, {7, 4},
               {2, 3},  {11, 3}, {30, 3}, {36, 3},               {-1, 3}, {99, 3}};
  for (const auto& c : cases) EXPECT_EQ(LanModelIndex(c.type), c.model) << "type " << c.type;
}

TEST(AircraftTypes, PistonAircraftGetThePropellerEngineSound) {
  for (int32_t type = -1; type <= 40; ++type) {
    bool propeller = type == 1 || type == 4 || type == 5 || type == 7 || type == 17 || type == 29;
    EXPECT_EQ(EngineSound(type), propeller ? kPropellerEngineSound : kJetEngineSound) << type;
  }
}

}  // namespace
