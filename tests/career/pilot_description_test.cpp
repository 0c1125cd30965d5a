// The one-line pilot descriptions of kelvo-player-file, read into records
// that the pilot records load as written.

#include <gtest/gtest.h>

#include "core/pilots/af_player_data.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/pilot_description.h"

namespace {

using writers::PilotRecord;

// Turns comma-separated key=value descriptions into pilot records through ParsePilotDescription,
// which reports success by its return value and the cause of a refusal through the error string.
// The first test carries one parsed record through WritePlayerFile into a temporary folder and
// reads row 0 back with CAFPlayerData, so that parser, writer and loader have to agree. The second
// gives bad fields to the parser alone and needs no file.
TEST(PilotDescriptionTest, FieldsOverANewPilotLoadAsWritten) {
  PilotRecord pilot;
  std::string error;
  ASSERT_TRUE(writers::ParsePilotDescription(writers::kAirForce, "name=Able,tour=1,mission=4,mail=7+18,rank=3,medal=7x2+8,noseart=5,retired=2",
                                      pilot, error))
      << error;
  kelvo_test::TempFolder folder;
  ASSERT_TRUE(writers::WritePlayerFile("PlayerData/afplayerdata.dat", writers::kAirForce, {pilot}, error)) << error;
  CAFPlayerData loaded;
  ASSERT_EQ(loaded.LoadData(0), 1);
  EXPECT_STREQ(loaded.GetName(), "Able");
  EXPECT_EQ(TourNumber(loaded.aircraft), 1);
  EXPECT_EQ(loaded.CurMsnNum, 4);
  EXPECT_EQ(loaded.GetNumMail(), 2);
  EXPECT_EQ(loaded.GetMail(1), 18);
  // medal=7x2+8 gives medal 7 two devices and lists medal 8 without a count, with + parting the
  // entries as it does for the letters 7 and 18.
  EXPECT_EQ(loaded.GetMedalDevices(kAirMedal), 2);
  EXPECT_EQ(loaded.HasMedal(kNationalDefenseMedal), 1);
  EXPECT_EQ(loaded.NoseArt, 5);
  EXPECT_EQ(loaded.RetirementStatus, kKilledInAction);
}

TEST(PilotDescriptionTest, BadFieldsAreRefusedWithTheirReason) {
  struct Case {
    int service;
    const char* description;
  } cases[] = {
      {1, "name=A,colour=red"},     {1, "tour=3"},         {1, "mission=0"},           {1, "mission=4x"},
      {1, "mail=44"},               {1, "medal=13"},       {3, "medal=2x1"},           {3, "tour=2"},
      {1, "name=ABCDEFGHIJKLMNOPQRST"}, {1, "rank"},           {1, "retired=3"},
      {1, "mail=1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1"},
  };
  for (const Case& c : cases) {
    PilotRecord pilot;
    std::string error;
    EXPECT_FALSE(writers::ParsePilotDescription(c.service, c.description, pilot, error)) << c.description;
    EXPECT_FALSE(error.empty()) << c.description;
  }
}

}  // namespace
