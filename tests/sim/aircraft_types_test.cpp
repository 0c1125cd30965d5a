#include "core/sound_ids.h"
#include "sim/aircraft_types.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using AI = AIPilotClass;
using FM = FlightModelClass;

TEST(AircraftTypes, TypeCodesDrawAndFlyByTheirEntries) {
  struct Case {
    int32_t type;
    int32_t model;
    AI ai;
    FM flight;
    const char* file;
  };
  const Case cases[] = {
      {0, 8, AI::CF86AIPilot, FM::CF86FlightModel, "Models\\f86"},
      {15, 8, AI::CF86bAIPilot, FM::CF86bFlightModel, "Models\\f86"},  // same model, other classes
      {21, 24, AI::CF51AIPilot, FM::CTestTrackModel, "Models\\F86"},   // the second F-86 model
      {9, 14, AI::CF94AIPilot, FM::CF9FFlightModel, "Models\\f94"},
      {28, 28, AI::CF80AIPilot, FM::CT33FlightModel, "Models\\T33"},
      {26, 26, AI::CF51AIPilot, FM::CPo2FlightModel, "Models\\PO2"},
      {30, 30, AI::CMig15AIPilot, FM::CMig15FlightModel, "Models\\MIG15UTI"},
      {31, 8, AI::CF51AIPilot, FM::CDefaultFlightModel, "Models\\f86"},
      {32, 32, AI::CF51AIPilot, FM::CDefaultFlightModel, "Models\\ValleyForge"},
      {36, 27, AI::CF51AIPilot, FM::CDefaultFlightModel, "Models\\TU2"},
      // Outside the table: the default entry.
      {37, 8, AI::CF51AIPilot, FM::CDefaultFlightModel, "Models\\f86"},
      {-1, 8, AI::CF51AIPilot, FM::CDefaultFlightModel, "Models\\f86"},
      {1 << 30, 8, AI::CF51AIPilot, FM::CDefaultFlightModel, "Models\\f86"},
  };
  for (const Case& c : cases) {
    const AircraftType& entry = AircraftTypeEntry(c.type);
    EXPECT_EQ(entry.ModelIndex, c.model) << c.type;
    EXPECT_EQ(entry.AIPilot, c.ai) << c.type;
    EXPECT_EQ(entry.FlightModel, c.flight) << c.type;
    EXPECT_EQ(std::string(ModelFileName(SlotModelIndex(c.type, 1, 1, 0))), c.file) << c.type;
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
    int32_t skill, controller, gameMode;
    int32_t model;
  };
  const Case cases[] = {
      {3, 1, 0, kMig15BrownModel},  {1, 1, 0, kMig15GreyModel},   {2, 1, 0, kMig15GreyModel},
      {0, 1, 0, kMig15GreenModel},  {-1, 1, 0, kMig15GreenModel},
      {0, 0, 1, kMig15BrownModel},  {1, 0, 12, kMig15BrownModel}, {0, 0, 13, kMig15BrownModel},  // the player's own
      {0, 0, 0, kMig15GreenModel},  {1, 1, 1, kMig15GreyModel},  // career player; computer in custom combat
  };
  for (const Case& c : cases)
    EXPECT_EQ(SlotModelIndex(kMig15TypeCode, c.skill, c.controller, c.gameMode), c.model)
        << c.skill << " " << c.controller << " " << c.gameMode;
}

TEST(AircraftTypes, PistonAircraftGetThePropellerEngineSound) {
  for (int32_t type = -1; type <= 40; ++type) {
    bool propeller = type == 1 || type == 4 || type == 5 || type == 7 || type == 17 || type == 29;
    EXPECT_EQ(EngineSound(type), propeller ? kPropellerEngineSound : kJetEngineSound) << type;
  }
}

}  // namespace
