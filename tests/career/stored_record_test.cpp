// Records stored by earlier builds of the game, byte for byte: the game reads
// each field where those builds put it and saves the same bytes again, and the
// data set's writer writes the same bytes for the same pilot.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "platform/byte_order.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/player_file_writer.h"

namespace {

using writers::kAirForce;
using writers::kNavy;
using writers::kSoviet;

constexpr char kStoredName[] = "Kept Since Then";

// The words of the common part that are not zero, at their offsets: tour
// mission 4, the mail 18, 5 and 40, two discipline acts, 31 successful and 47
// completed missions, 123 victories, the films of missions 1 and 10, the first
// and last destroyed-object entries, trained and retired.
const std::vector<std::pair<size_t, int32_t>> kCommonWords = {
    {20, 4},  {24, 3},   {28, 18},  {32, 5},  {36, 40},  {128, 2},  {132, 31},
    {136, 47}, {140, 123}, {144, 1}, {180, 1}, {184, 7}, {2180, 9}, {2184, 1}, {2188, 1}};

struct StoredRecord {
  int service;
  size_t size;
  std::vector<std::pair<size_t, int32_t>> serviceWords;  // after the common part
};

// Tour 1 at rank 3; the US records with medals 0, 5 and 12 (devices 2 and 3
// on 0 and 12), wings 2 and nose art 17 for the Air Force; the Soviet record
// with medals 0, 5, 12 and 17 and wings 2.
const StoredRecord kStored[] = {
    {kAirForce, 2312, {{2192, 1}, {2196, 3}, {2200, 1}, {2204, 2}, {2240, 1}, {2296, 1}, {2300, 3}, {2304, 2}, {2308, 17}}},
    {kNavy, 2304, {{2192, 1}, {2196, 3}, {2200, 1}, {2204, 2}, {2240, 1}, {2296, 1}, {2300, 3}}},
    {kSoviet, 2276, {{2192, 1}, {2196, 3}, {2200, 1}, {2220, 1}, {2248, 1}, {2268, 1}, {2272, 2}}},
};

std::vector<uint8_t> Bytes(const StoredRecord& stored) {
  std::vector<uint8_t> bytes(stored.size, 0);
  std::memcpy(bytes.data(), kStoredName, sizeof kStoredName);
  for (const auto& words : {kCommonWords, stored.serviceWords}) {
    for (auto [offset, value] : words) platform::StoreLE32(bytes.data() + offset, uint32_t(value));
  }
  return bytes;
}

// The pilot of the stored record as the writer takes it.
writers::PilotRecord StoredPilot() {
  writers::PilotRecord pilot;
  pilot.Name = kStoredName;
  pilot.CurMsnNum = 4;
  pilot.QueueMail(MedalMail(kAirForceService, kNationalDefenseMedal));  // 18
  pilot.QueueMail(MailOfNumber(MailNumber(kFirstDisciplineMail) + 1));           // 5
  pilot.QueueMail(MedalMail(kSovietService, kOrderOfGlory3));              // 40
  pilot.NumDisciplineAct = 2;
  pilot.num_SucessMsns = 31;
  pilot.num_CompleteMsns = 47;
  pilot.num_vics = 123;
  pilot.MsnFilmAvl[0] = pilot.MsnFilmAvl[9] = 1;
  pilot.ObjDestroyed[0] = 7;
  pilot.ObjDestroyed[499] = 9;
  pilot.TrainingStatus = pilot.RetirementStatus = 1;
  pilot.aircraft = TourOfNumber(1);
  pilot.rank = 3;
  // The places 0, 5, 12 and 17 of either service's medals.
  for (MedalIndex medal : {kDistinguishedServiceCross, kPurpleHeart, kUnitedNationsService, kMeritoriousService}) {
    pilot.Award(medal);
  }
  pilot.SetDevices(kDistinguishedServiceCross, 2);
  pilot.SetDevices(kUnitedNationsService, 3);
  pilot.wings = 2;
  pilot.NoseArt = 17;
  return pilot;
}

std::vector<uint8_t> EightRows(const std::vector<uint8_t>& record) {
  std::vector<uint8_t> file;
  for (int row = 0; row < 8; ++row) file.insert(file.end(), record.begin(), record.end());
  return file;
}

std::vector<uint8_t> PutAndReload(int service, const std::vector<uint8_t>& file,
                                  const std::function<void()>& loadAndSave) {
  const std::string path = std::string("PlayerData/") + writers::PlayerFileName(service);
  std::filesystem::create_directories("PlayerData");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  loadAndSave();
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void ExpectCommonPart(const CPlayerData& record) {
  EXPECT_STREQ(record.Name, kStoredName);
  EXPECT_EQ(record.CurMsnNum, 4);
  EXPECT_EQ(std::vector<int32_t>(record.MailQue.begin(), record.MailQue.begin() + 4),
            (std::vector<int32_t>{18, 5, 40, 0}));
  EXPECT_EQ(record.NumMail, 3);
  EXPECT_EQ(record.NumDisciplineAct, 2);
  EXPECT_EQ(record.num_SucessMsns, 31);
  EXPECT_EQ(record.num_CompleteMsns, 47);
  EXPECT_EQ(record.num_vics, 123);
  EXPECT_TRUE(record.IsMsnFilmAvl(1) && record.IsMsnFilmAvl(10) && !record.IsMsnFilmAvl(2));
  EXPECT_EQ(record.GetObjDestroyed(0), 7);
  EXPECT_EQ(record.GetObjDestroyed(499), 9);
  EXPECT_EQ(record.TrainingStatus, 1);
  EXPECT_EQ(record.RetirementStatus, 1);
}

template <typename Record>
void ExpectUSPart(const Record& record) {
  EXPECT_EQ(TourNumber(record.aircraft), 1);
  EXPECT_EQ(record.rank, 3);
  EXPECT_TRUE(record.HasMedal(kDistinguishedServiceCross) && record.HasMedal(kPurpleHeart) &&
              record.HasMedal(kUnitedNationsService) && !record.HasMedal(kMedalOfHonor));
  EXPECT_EQ(record.GetMedalDevices(kDistinguishedServiceCross), 2);
  EXPECT_EQ(record.GetMedalDevices(kUnitedNationsService), 3);
}

TEST(StoredRecord, TheGameReadsAndSavesEachServicesStoredBytesUnchanged) {
  kelvo_test::TempFolder folder;
  const int row = 3;
  for (const StoredRecord& stored : kStored) {
    SCOPED_TRACE(stored.service);
    const std::vector<uint8_t> file = EightRows(Bytes(stored));
    const std::vector<uint8_t> saved = PutAndReload(stored.service, file, [&] {
      if (stored.service == kAirForce) {
        CAFPlayerData record;
        ASSERT_EQ(record.LoadData(row), 1);
        ExpectCommonPart(record);
        ExpectUSPart(record);
        EXPECT_EQ(record.wings, 2);
        EXPECT_EQ(record.NoseArt, 17);
        EXPECT_EQ(record.SaveData(), 1);
      } else if (stored.service == kNavy) {
        CNavyPlayerData record;
        ASSERT_EQ(record.LoadData(row), 1);
        ExpectCommonPart(record);
        ExpectUSPart(record);
        EXPECT_EQ(record.SaveData(), 1);
      } else {
        CRusPlayerData record;
        ASSERT_EQ(record.LoadData(row), 1);
        ExpectCommonPart(record);
        EXPECT_EQ(TourNumber(record.aircraft), 1);
        EXPECT_EQ(record.rank, 3);
        const std::vector<MedalIndex> earned = {kGoldStar1, kRedBanner, kFriendshipMedal, kMeritoriousService};
        for (int number = 0; number < CRusPlayerData::kNumMedals; ++number) {
          const MedalIndex medal = MedalOfNumber(number);
          EXPECT_EQ(record.HasMedal(medal) != 0, std::count(earned.begin(), earned.end(), medal) == 1) << number;
        }
        EXPECT_EQ(record.wings, 2);
        EXPECT_EQ(record.SaveData(), 1);
      }
    });
    EXPECT_EQ(saved, file);
  }
}

TEST(StoredRecord, TheWriterWritesTheStoredBytesOfEachService) {
  for (const StoredRecord& stored : kStored) {
    EXPECT_EQ(writers::PilotRecordSize(stored.service), stored.size) << stored.service;
    EXPECT_EQ(writers::EncodePilotRecord(stored.service, StoredPilot()), Bytes(stored)) << stored.service;
  }
}

}  // namespace
