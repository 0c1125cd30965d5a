// The one accessor of the game's pilot records and their save: each service
// reaches its own record, and a save writes that record into its own player
// file and no other.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/current_pilot.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/player_file_writer.h"

namespace kelvo_test {
namespace {

// The game only points at the three records, which are members here, so a test can change a record
// or drop a pointer directly. folder_ is declared first, so it is built before the records and
// outlives them.
class CurrentPilotTest : public ::testing::Test {
 protected:
  static constexpr ServiceId kServices[] = {CAFPlayerData::kService, CNavyPlayerData::kService,
                                            CRusPlayerData::kService};

  // Row 0 of every service's file holds a new pilot, logged on.
  void SetUp() override {
    // The path is relative, and the files must be written before LoadData, which gets only a row
    // number and has to find them itself.
    std::filesystem::create_directories("PlayerData");
    for (ServiceId service : kServices) {
      const int number = ServiceNumber(service);
      std::string error;
      ASSERT_TRUE(writers::WritePlayerFile(std::filesystem::path("PlayerData") / writers::PlayerFileName(number),
                                           number, {writers::NewPilot(number, "Able")}, error))
          << error;
    }
    ASSERT_EQ(af_.LoadData(0), 1);
    ASSERT_EQ(navy_.LoadData(0), 1);
    ASSERT_EQ(rus_.LoadData(0), 1);
    game_.pAFPilot = &af_;
    game_.pNavyPilot = &navy_;
    game_.pRusPilot = &rus_;
  }

  // The victories row 0 of the service's file holds.
  static int32_t FiledVictories(ServiceId service) {
    // The count is read through a newly made record, so it comes from the file and not from the
    // values a test has set in af_, navy_ or rus_.
    if (service == CAFPlayerData::kService) return Filed<CAFPlayerData>();
    if (service == CNavyPlayerData::kService) return Filed<CNavyPlayerData>();
    return Filed<CRusPlayerData>();
  }
  template <typename Record>
  static int32_t Filed() {
    Record record;
    EXPECT_EQ(record.LoadData(0), 1);
    return record.num_vics;
  }

  TempFolder folder_;
  CAFPlayerData af_;
  CNavyPlayerData navy_;
  CRusPlayerData rus_;
  CGame game_;
};

TEST_F(CurrentPilotTest, EachServiceReachesAndSavesItsOwnRecord) {
  const CPlayerData* records[] = {&af_, &navy_, &rus_};
  for (size_t i = 0; i < 3; ++i) {
    const ServiceId service = kServices[i];
    SCOPED_TRACE(ServiceNumber(service));
    game_.Service = service;
    EXPECT_EQ(CurrentPilot(game_), records[i]);
    EXPECT_EQ(ServiceRecord(game_, service), records[i]);
    // All three records get the same new value, so a save that picked the wrong record or wrote
    // too many files would show. In the second pass every record holds 11, file 1 still holds 10
    // from the first pass and must keep it, and only file 2 may become 11.
    af_.num_vics = navy_.num_vics = rus_.num_vics = int32_t(10 + i);
    const int32_t before[] = {FiledVictories(kServices[0]), FiledVictories(kServices[1]), FiledVictories(kServices[2])};
    EXPECT_EQ(SaveCurrentPilot(game_), 1);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(FiledVictories(kServices[k]), k == i ? int32_t(10 + i) : before[k]) << "file of service " << k + 1;
    }
  }
}

TEST_F(CurrentPilotTest, NoServiceOrNoRecordSavesNothing) {
  // Both values name no service with a record, so the lookup gives null and the save returns 0.
  for (ServiceId service : {kNoService, ServiceOfNumber(4)}) {
    game_.Service = service;
    EXPECT_EQ(CurrentPilot(game_), nullptr);
    EXPECT_EQ(SaveCurrentPilot(game_), 0);
  }
  // A valid service whose pointer is null must end the same way.
  game_.Service = CNavyPlayerData::kService;
  game_.pNavyPilot = nullptr;
  EXPECT_EQ(CurrentPilot(game_), nullptr);
  EXPECT_EQ(SaveCurrentPilot(game_), 0);
}

}  // namespace
}  // namespace kelvo_test
