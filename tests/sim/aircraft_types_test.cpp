/*
 * Checks the lookups that turn an aircraft type code into a model index, a model file name and an
 * engine sound. The chain under test runs from the type's table row through the choice of model
 * for a mission slot, or for a LAN game, to the file name. Codes outside the table are fed in on
 * purpose, since such numbers can come from files and packets and must land on a default instead
 * of reading past the table.
 */
#include "core/model_files.h"
#include "core/sound_ids.h"
#include "sim/aircraft_types.h"
#include "sim/plane/plane_object.h"
#include "tests/support/id_printing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <vector>
#include <string>

namespace {

TEST(AircraftTypes, TypeCodesDrawTheModelsOfTheirRows) {
  struct Case {
    AircraftTypeCode type;
    int32_t model;
    const char* file;
  };
  const Case cases[] = {
      {kF86TypeCode, 8, "Models\\f86"},
      {kF86bTypeCode, 8, "Models\\f86"},  // the second F-86 entry draws the same model
      {kTestTrackTypeCode, 24, "Models\\F86"},  // the test track: the second F-86 model
      {kF94TypeCode, 14, "Models\\f94"},
      {kT33TypeCode, 28, "Models\\T33"},
      {kPo2TypeCode, 26, "Models\\PO2"},
      {kMig15UtiTypeCode, 30, "Models\\MIG15UTI"},
      {kDefaultTypeCode, 8, "Models\\f86"},
      {kValleyForgeTypeCode, 32, "Models\\ValleyForge"},
      {kTu2ModelTypeCode, 27, "Models\\TU2"},
      // Outside the table: the default row.
      {static_cast<AircraftTypeCode>(37), 8, "Models\\f86"},
      {kNoTypeCode, 8, "Models\\f86"},
      {static_cast<AircraftTypeCode>(1 << 30), 8, "Models\\f86"},
  };
  // Skill 1, controller 1 and career mode are held fixed, so the file depends on the type alone.
  // Type 37, for example, falls back to the default row, model 8, and so to the F-86 file.
  for (const Case& c : cases) {
    EXPECT_EQ(AircraftTypeEntry(c.type).ModelIndex, c.model) << c.type;
    EXPECT_EQ(std::string(ModelFileName(SlotModelIndex(c.type, 1, 1, kCareerMode))), c.file) << c.type;
  }
  // A number read from a file or a packet: its code, or the default row's
  // outside the table.
  EXPECT_EQ(TypeCodeOfNumber(TypeCodeNumber(kTu2ModelTypeCode)), kTu2ModelTypeCode);
  EXPECT_EQ(TypeCodeOfNumber(TypeCodeNumber(kF86TypeCode)), kF86TypeCode);
  // The first number past the end and a negative one test both edges of the range.
  EXPECT_EQ(TypeCodeOfNumber(kNumTypeCodes), kDefaultTypeCode);
  EXPECT_EQ(TypeCodeOfNumber(-5), kDefaultTypeCode);
  EXPECT_EQ(ValidTypeCode(kNoTypeCode), kDefaultTypeCode);
}

TEST(AircraftTypes, ModelIndicesWithoutAFileAndOutsideTheTableHaveNone) {
  // The nulls at 36 and below 39 show that a gap does not end the table: 35 and 39 still have
  // files.
  for (int32_t index : {11, 22, 31, 34, 36, 40, -1, 330}) EXPECT_EQ(ModelFileName(index), nullptr) << index;
  EXPECT_STREQ(ModelFileName(35), "Models\\Everston");
  EXPECT_STREQ(ModelFileName(39), "Models\\Mig15grey");
}

TEST(AircraftTypes, TheMig15LiveryFollowsSkillAndThePlayersGame) {
  // With controller 1, skill 3 gives brown, 1 and 2 grey, 0 and -1 green. Controller 0 gets brown
  // whatever the skill in custom combat, modem and network games, but in the career skill 0 still
  // gives green.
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

// Model 3 is the F-51, the answer for each type without a LAN model of its own. The MiG-15UTI gets
// it too, not the MiG-15's brown model.
TEST(AircraftTypes, ALanGameShowsThePersonalAircraftAndTheF51ForEveryOtherType) {
  const struct {
    AircraftTypeCode type;
    int32_t model;
  } cases[] = {{kF86TypeCode, 8},      {kF51TypeCode, 3},      {kF80TypeCode, 6},
               {kMig15TypeCode, kMig15BrownModel}, {kYak9TypeCode, 4},     {kF9FTypeCode, 3},
               {kB29TypeCode, 3},      {kMig15UtiTypeCode, 3}, {kTu2ModelTypeCode, 3},
               {kNoTypeCode, 3},       {static_cast<AircraftTypeCode>(99), 3}};
  for (const auto& c : cases) EXPECT_EQ(LanModelIndex(c.type), c.model) << "type " << c.type;
}

TEST(AircraftTypes, PistonAircraftGetThePropellerEngineSound) {
  std::vector<AircraftTypeCode> types(std::begin(kTypeCodes), std::end(kTypeCodes));
  // Two codes that stand for no aircraft are added to the listed ones; both must get the jet
  // sound.
  types.insert(types.end(), {kNoTypeCode, static_cast<AircraftTypeCode>(40)});
  for (AircraftTypeCode type : types) {
    bool propeller = type == kF51TypeCode || type == kAD4TypeCode || type == kF4UTypeCode || type == kYak9TypeCode ||
                     type == kT6TypeCode || type == kYak18TypeCode;
    EXPECT_EQ(EngineSound(type), propeller ? kPropellerEngineSound : kJetEngineSound) << type;
  }
}

}  // namespace
