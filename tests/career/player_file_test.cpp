// Player files byte for byte: new files, every field of each service at its
// place, saves and roster writes that touch one row only, short and damaged
// files (one numbered message, nothing good lost), values brought into range.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "career/player_file.h"
#include "core/pilots/rus_player_data.h"
#include "platform/byte_order.h"
#include "tests/support/temp_folder.h"
#include "tests/support/id_printing.h"
#include "tools/writers/player_file_writer.h"
#include "tools/writers/stand_in_pilots.h"

namespace {

namespace fs = std::filesystem;
using writers::kAirForce;
using writers::kNavy;
using writers::kSoviet;
using writers::PilotRecord;

// Stores player files in a temporary folder, runs the game's loaders and savers on them, and
// compares the bytes on disk and the messages on stderr with what is expected. EncodePlayerFile of
// the writers makes the stored bytes, PutFile puts them under PlayerData, the pilot records or the
// PlayerFile roster read and rewrite them, and FileBytes reads the outcome back. The paths are
// relative, so each test makes its TempFolder before it touches a file. Messages wraps the calls
// under test so that both the number and the wording of the reports can be checked.
std::string FilePath(int service) { return std::string("PlayerData/") + writers::PlayerFileName(service); }

std::string Contents(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint8_t> FileBytes(int service) {
  std::ifstream in(FilePath(service), std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void PutFile(int service, const std::vector<uint8_t>& bytes) {
  fs::create_directories("PlayerData");
  // The stream is a temporary, so the file is closed, with its bytes written out, when the
  // statement ends and before the code under test opens it. An earlier file of that name is
  // truncated.
  std::ofstream(FilePath(service), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Player files hold little-endian 32-bit numbers, so they are decoded from bytes instead of being
// copied in the host's order.
int32_t At(const std::vector<uint8_t>& bytes, size_t offset) { return platform::LoadLEInt32(bytes.data() + offset); }

// The messages shown while `action` runs.
template <typename Action>
std::vector<std::string> Messages(Action action) {
  // GoogleTest can capture stderr only once at a time, so an action must not call Messages itself.
  // An ASSERT that fails inside the action leaves just that lambda, and the capture is still ended
  // below.
  testing::internal::CaptureStderr();
  action();
  std::string out = testing::internal::GetCapturedStderr();
  std::vector<std::string> messages;
  const std::string prefix = "[Kelvo Ryn Message] ";
  // Each message runs from its prefix to the next CR LF; one without that ending is taken to the
  // end of the output. Other text on stderr is skipped.
  for (size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at + 1)) {
    size_t start = at + prefix.size();
    messages.push_back(out.substr(start, out.find("\r\n", start) - start));
  }
  return messages;
}

// The first and last byte that differ, or {-1, -1}.
std::pair<long, long> ChangedRange(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
  long first = -1, last = -1;
  // The loop runs over the longer vector, so bytes that only one side has count as changed:
  // lengths 4 and 6 with equal starts give {4, 5}.
  for (size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    bool same = i < before.size() && i < after.size() && before[i] == after[i];
    if (same) continue;
    if (first < 0) first = long(i);
    last = long(i);
  }
  return {first, last};
}

// A pilot with a distinct value in every field, each in its range.
PilotRecord EveryFieldSet(int service) {
  PilotRecord pilot;
  pilot.Name = "Fieldmarked Pilot";
  pilot.CurMsnNum = 4;
  for (int i = 0; i < 25; ++i) pilot.QueueMail(MailOfNumber(1 + i));
  pilot.NumDisciplineAct = 2;
  pilot.num_SucessMsns = 31;
  pilot.num_CompleteMsns = 47;
  pilot.num_vics = 123;
  for (int i = 0; i < 10; ++i) pilot.MsnFilmAvl[i] = i % 2;
  for (int i = 0; i < 500; ++i) pilot.ObjDestroyed[i] = 1000 + i;
  pilot.TrainingStatus = 1;
  pilot.RetirementStatus = 1;
  // Tour 1 and rank 3 are in range for all three services, rank 3 being the Soviet top, so a load
  // leaves them as stored.
  pilot.aircraft = TourOfNumber(1);
  pilot.rank = 3;
  for (int i = 0; i < 18; ++i) pilot.earnedMedal[i] = (i % 3) != 0;
  // Medal 1 takes no devices and a load would set its count to 0, which would break the byte
  // comparison. The rest stay at 9 or less: index 9 gives 9 and index 12 gives 2. Some counts
  // belong to medals not earned, such as index 3, and have to survive as well.
  for (int i = 0; i < 13; ++i) pilot.medalDevices[i] = i == 1 ? 0 : i % 10;
  pilot.wings = 2;
  pilot.NoseArt = 17;
  return pilot;
}

void ExpectCommonFields(const CPlayerData& record, const PilotRecord& pilot) {
  EXPECT_STREQ(record.Name, pilot.Name.c_str());
  EXPECT_EQ(record.CurMsnNum, pilot.CurMsnNum);
  EXPECT_EQ(record.NumMail, pilot.NumMail);
  EXPECT_TRUE(std::equal(record.MailQue.begin(), record.MailQue.end(), pilot.MailQue.begin()));
  EXPECT_EQ(record.NumDisciplineAct, pilot.NumDisciplineAct);
  EXPECT_EQ(record.num_SucessMsns, pilot.num_SucessMsns);
  EXPECT_EQ(record.num_CompleteMsns, pilot.num_CompleteMsns);
  EXPECT_EQ(record.num_vics, pilot.num_vics);
  EXPECT_TRUE(std::equal(record.MsnFilmAvl.begin(), record.MsnFilmAvl.end(), pilot.MsnFilmAvl.begin()));
  EXPECT_TRUE(std::equal(record.ObjDestroyed.begin(), record.ObjDestroyed.end(), pilot.ObjDestroyed.begin()));
  EXPECT_EQ(record.TrainingStatus, pilot.TrainingStatus);
  EXPECT_EQ(record.RetirementStatus, pilot.RetirementStatus);
}

// PilotRecord has room for 18 medals but a US record stores 13, so the loop stops at kNumUSMedals.
template <typename Record>
void ExpectUSFields(const Record& record, const PilotRecord& pilot) {
  EXPECT_EQ(record.aircraft, pilot.aircraft);
  EXPECT_EQ(record.rank, pilot.rank);
  for (int i = 0; i < kNumUSMedals; ++i) {
    EXPECT_EQ(record.earnedMedal[i], pilot.earnedMedal[i]) << i;
    EXPECT_EQ(record.medalDevices[i], pilot.medalDevices[i]) << i;
  }
}

// Constructing the roster is what creates the file. The sizes are eight rows of 2312, 2304 and
// 2276 bytes: the Air Force record ends with wings and nose art, the Navy's has neither, and the
// Soviet one stores 18 medals without device counts.
TEST(PlayerFileTest, MissingFilesAreMadeWithEightFreeRows) {
  kelvo_test::TempFolder folder;
  const struct {
    int service;
    size_t size;
  } cases[] = {{kAirForce, 18496}, {kNavy, 18432}, {kSoviet, 18208}};
  for (const auto& c : cases) {
    std::vector<std::string> messages = Messages([&] {
      PlayerFile roster(ServiceOfNumber(c.service));
      for (int row = 0; row < kRosterRows; ++row) EXPECT_STREQ(roster.Name[row], "");
      EXPECT_EQ(roster.CurMsnNum[0], 1);
    });
    EXPECT_TRUE(messages.empty());
    std::vector<uint8_t> bytes = FileBytes(c.service);
    EXPECT_EQ(bytes.size(), c.size);
    EXPECT_EQ(bytes, writers::EncodePlayerFile(c.service, {}));
  }
  EXPECT_TRUE(fs::is_directory("PlayerData"));

  std::vector<uint8_t> af = FileBytes(kAirForce);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(af[i], 0);
  // Offsets follow from the fields before them: 20 bytes of name, then four bytes a number. The 25
  // mail places take 28 to 127, and four counters, 10 films, 500 object counts and two status
  // fields bring the tour to 2192.
  EXPECT_EQ(At(af, 20), 1);     // CurMsnNum
  EXPECT_EQ(At(af, 24), 1);     // NumMail
  EXPECT_EQ(At(af, 28), 18);    // the national defence medal's letter
  EXPECT_EQ(At(af, 136), 15);   // num_CompleteMsns
  EXPECT_EQ(At(af, 2192), 2);   // tour
  EXPECT_EQ(At(af, 2196), 2);   // rank
  // US medals are stored in pairs, the earned flag followed by its device count, so medal 8 starts
  // at 2200 + 8 * 8 = 2264 and its devices are at 2268.
  EXPECT_EQ(At(af, 2264), 1);   // medal 8 earned
  EXPECT_EQ(At(af, 2268), 0);   // without devices
}

// An existing file counts as success and keeps its bytes. A service number without a player file
// gives 0.
TEST(PlayerFileTest, CreatingNeverReplacesAnExistingFile) {
  kelvo_test::TempFolder folder;
  std::vector<uint8_t> stored = writers::EncodePlayerFile(kAirForce, {writers::NewPilot(kAirForce, "Kept")});
  PutFile(kAirForce, stored);
  EXPECT_EQ(PlayerFile::CreatePlayerFile(kAirForceService), 1);
  EXPECT_EQ(FileBytes(kAirForce), stored);
  EXPECT_EQ(PlayerFile::CreatePlayerFile(ServiceOfNumber(7)), 0);
}

// Row 5 differs from the seven rows around it, so a load from a wrong offset would show the name
// Other or shifted values. Saving the loaded record unchanged has to give back the whole file byte
// for byte, which also shows that no neighbour was touched.
TEST(PlayerFileTest, EveryFieldOfEachServiceRoundTripsAtItsPlace) {
  kelvo_test::TempFolder folder;
  const int row = 5;
  for (int service : {kAirForce, kNavy, kSoviet}) {
    PilotRecord pilot = EveryFieldSet(service);
    std::vector<PilotRecord> rows(8, writers::NewPilot(service, "Other"));
    rows[row] = pilot;
    std::vector<uint8_t> stored = writers::EncodePlayerFile(service, rows);
    PutFile(service, stored);

    std::vector<std::string> messages = Messages([&] {
      if (service == kAirForce) {
        CAFPlayerData record;
        ASSERT_EQ(record.LoadData(row), 1);
        EXPECT_EQ(record.PlayerIndex, row);
        ExpectCommonFields(record, pilot);
        ExpectUSFields(record, pilot);
        EXPECT_EQ(record.wings, pilot.wings);
        EXPECT_EQ(record.NoseArt, pilot.NoseArt);
        // CurAircraft is not a stored field of its own; the load derives it from tour 1, which is
        // the F-80 here, the AD-4 for the Navy and the MiG-15 for the Soviets.
        EXPECT_EQ(record.CurAircraft, kCareerF80);
        EXPECT_EQ(record.SaveData(), 1);
      } else if (service == kNavy) {
        CNavyPlayerData record;
        ASSERT_EQ(record.LoadData(row), 1);
        ExpectCommonFields(record, pilot);
        ExpectUSFields(record, pilot);
        EXPECT_EQ(record.CurAircraft, kCareerAD4);
        EXPECT_EQ(record.SaveData(), 1);
      } else {
        CRusPlayerData record;
        ASSERT_EQ(record.LoadData(row), 1);
        ExpectCommonFields(record, pilot);
        EXPECT_EQ(record.aircraft, pilot.aircraft);
        EXPECT_EQ(record.rank, pilot.rank);
        for (int i = 0; i < CRusPlayerData::kNumMedals; ++i) EXPECT_EQ(record.earnedMedal[i], pilot.earnedMedal[i]);
        EXPECT_EQ(record.wings, pilot.wings);
        EXPECT_EQ(record.CurAircraft, kCareerMig15);
        EXPECT_EQ(record.SaveData(), 1);
      }
    });
    EXPECT_TRUE(messages.empty()) << service;
    EXPECT_EQ(FileBytes(service), stored) << service;
  }
}

TEST(PlayerFileTest, SavingARecordRewritesItsRowOnly) {
  kelvo_test::TempFolder folder;
  std::vector<PilotRecord> rows;
  for (const char* name : {"Able", "Baker", "Charlie", "Dog", "Easy", "Fox", "George", "How"})
    rows.push_back(writers::NewPilot(kAirForce, name));
  std::vector<uint8_t> before = writers::EncodePlayerFile(kAirForce, rows);
  PutFile(kAirForce, before);

  CAFPlayerData pilot;
  ASSERT_EQ(pilot.LoadData(3), 1);
  EXPECT_STREQ(pilot.GetName(), "Dog");
  pilot.SetName("Zebra Dog");
  pilot.aircraft = TourOfNumber(1);
  pilot.SetNoseArt(9);
  ASSERT_EQ(pilot.SaveData(), 1);
  std::vector<uint8_t> after = FileBytes(kAirForce);
  std::pair<long, long> changed = ChangedRange(before, after);
  // Row 3 covers 3 * 2312 = 6936 to 4 * 2312 - 1 = 9247. The first change is exactly at its start
  // because the name goes from D to Z in the first byte.
  EXPECT_EQ(changed.first, 6936);
  EXPECT_LE(changed.second, 9247);
  PilotRecord saved = rows[3];
  saved.Name = "Zebra Dog";
  saved.aircraft = TourOfNumber(1);
  saved.NoseArt = 9;
  std::vector<uint8_t> expected = writers::EncodePilotRecord(kAirForce, saved);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), after.begin() + 6936));
  // The save goes through a temporary file next to the player file, which must be gone once it has
  // succeeded.
  EXPECT_FALSE(fs::exists(FilePath(kAirForce) + ".tmp"));
}

// alterPlayer takes the name from the roster and builds the rest from the service's default
// record, so the old pilot's counters and medals must not survive. The Soviet row 3 covers 3 *
// 2276 = 6828 to 9103.
TEST(PlayerFileTest, AlterPlayerPutsANewNamedPilotInItsRowOnly) {
  kelvo_test::TempFolder folder;
  std::vector<PilotRecord> rows;
  for (int i = 0; i < 8; ++i) {
    PilotRecord pilot = EveryFieldSet(kSoviet);
    pilot.Name = "Old " + std::to_string(i);
    rows.push_back(pilot);
  }
  std::vector<uint8_t> before = writers::EncodePlayerFile(kSoviet, rows);
  PutFile(kSoviet, before);

  PlayerFile roster(kSovietService);
  EXPECT_STREQ(roster.Name[3], "Old 3");
  std::strcpy(roster.Name[3], "New Pilot");
  ASSERT_EQ(roster.alterPlayer(kSovietService, 3), 1);
  std::vector<uint8_t> after = FileBytes(kSoviet);
  std::pair<long, long> changed = ChangedRange(before, after);
  EXPECT_GE(changed.first, 6828);
  EXPECT_LE(changed.second, 9103);
  std::vector<uint8_t> expected = writers::EncodePilotRecord(kSoviet, writers::NewPilot(kSoviet, "New Pilot"));
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), after.begin() + 6828));

  // Removing: an empty name gives the default record with an empty name.
  roster.Name[0][0] = 0;
  ASSERT_EQ(roster.alterPlayer(kSovietService, 0), 1);
  expected = writers::EncodePilotRecord(kSoviet, writers::NewPilot(kSoviet, ""));
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), FileBytes(kSoviet).begin()));
  EXPECT_EQ(roster.alterPlayer(kSovietService, 8), 0);
}

TEST(PlayerFileTest, AShortFileIsMadeUpToEightRowsKeepingItsBytes) {
  kelvo_test::TempFolder folder;
  std::vector<PilotRecord> rows(8, EveryFieldSet(kNavy));
  std::vector<uint8_t> stored = writers::EncodePlayerFile(kNavy, rows);
  const size_t record = writers::PilotRecordSize(kNavy);
  stored.resize(2 * record + 100);  // two rows and the start of a third
  PutFile(kNavy, stored);

  CNavyPlayerData pilot;
  // The record is not loaded first: setting PlayerIndex by hand is enough for SaveData to write
  // its row, which here lies beyond the end of the stored file.
  pilot.PlayerIndex = 6;
  ASSERT_EQ(pilot.SaveData(), 1);
  std::vector<uint8_t> after = FileBytes(kNavy);
  ASSERT_EQ(after.size(), 8 * record);
  EXPECT_TRUE(std::equal(stored.begin(), stored.end(), after.begin()));
  // The rest of row 2 and rows 3..5 and 7 come from a free row's record.
  std::vector<uint8_t> free = writers::EncodePlayerFile(kNavy, {});
  // Row 6 is left out of both comparisons, since the save wrote the record there. Row 2 is checked
  // from its byte 100 on, as its first 100 bytes were stored.
  EXPECT_TRUE(std::equal(free.begin() + stored.size(), free.begin() + 6 * record, after.begin() + stored.size()));
  EXPECT_TRUE(std::equal(free.begin() + 7 * record, free.end(), after.begin() + 7 * record));
}

// Field starts of a record (and one cut inside a field): a file that ends
// there fails the load of that record with one message, the record untouched.
TEST(PlayerFileTest, ARecordCutShortShowsOneMessageAndChangesNothing) {
  kelvo_test::TempFolder folder;
  const struct {
    int service;
    // The cut is counted within the record, and the index in a message follows from it: 40 gives
    // mail place (40 - 28) / 4 = 3, and 1000 gives object count (1000 - 184) / 4 = 204. At 142 the
    // cut falls inside num_vics, which starts at 140, and a half-read number fails like a missing
    // one.
    size_t cut;
    const char* message;
  } cases[] = {
      {kAirForce, 0, "279-Error reading from afplayerdata... Name "},
      {kAirForce, 19, "279-Error reading from afplayerdata... Name "},
      {kAirForce, 20, "280-Error reading from afplayerdata... CurMsnNum "},
      {kAirForce, 24, "281-Error reading from afplayerdata... NumMail "},
      {kAirForce, 40, "282-Error reading from afplayerdata... MailQue[3]"},
      {kAirForce, 128, "283-Error reading from afplayerdata... NumDisciplineAct"},
      {kAirForce, 132, "284-Error reading from afplayerdata... num_SucessMsns"},
      {kAirForce, 136, "285-Error reading from afplayerdata... num_CompleteMsns"},
      {kAirForce, 142, "286-Error reading from afplayerdata... num_vics "},
      {kAirForce, 180, "287-Error reading from afplayerdata... MsnFilmAvl[9]"},
      {kAirForce, 2180, "288-Error reading from afplayerdata... ObjDestroyed[499]"},
      {kAirForce, 2184, "289-Error reading from afplayerdata... TrainingStatus"},
      {kAirForce, 2188, "289-Error reading from afplayerdata... Retirement status"},
      {kAirForce, 2192, " 202- Error reading from afplayerdata... aircraft "},
      {kAirForce, 2196, " 203 -Error reading from afplayerdata... rank "},
      {kAirForce, 2200, "204-Error reading from afplayerdata... earnedMedal[0]"},
      {kAirForce, 2300, "205-Error reading from afplayerdata... medalDevices[12]"},
      {kAirForce, 2304, "206-Error reading from afplayerdata... wings"},
      {kAirForce, 2311, "207-Error reading from afplayerdata... NoseArt"},
      {kNavy, 1000, "288-Error reading from navyplayerdata... ObjDestroyed[204]"},
      {kNavy, 2192, "Error reading from navyplayerdata... aircraft "},
      {kNavy, 2196, "Error reading from navyplayerdata... rank "},
      {kNavy, 2208, "Error reading from navyplayerdata... earnedMedal[1]"},
      {kNavy, 2300, "Error reading from navyplayerdata... medalDevices[12]"},
      {kSoviet, 2192, "269-Error reading from rusplayerdata... aircraft "},
      {kSoviet, 2196, "270-Error reading from rusplayerdata... rank "},
      {kSoviet, 2268, "271-Error reading from rusplayerdata... earnedMedal[17]"},
      {kSoviet, 2272, "272-SaveData: Error reading to rusplayerdata... wings"},
  };
  for (const auto& c : cases) {
    const size_t record = writers::PilotRecordSize(c.service);
    std::vector<uint8_t> bytes = writers::EncodePlayerFile(c.service, {EveryFieldSet(c.service)});
    bytes.resize(record + c.cut);  // row 0 whole, row 1 cut
    PutFile(c.service, bytes);
    auto load = [&](auto& pilot) {
      pilot.SetName("Before");
      auto before = pilot;
      std::vector<std::string> messages = Messages([&] { EXPECT_EQ(pilot.LoadData(1), 0); });
      EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.cut;
      EXPECT_EQ(std::memcmp(&pilot, &before, sizeof pilot), 0) << c.cut;
      // The index stays at -1, which tells SaveData that there is no row to write; it then reports
      // success and leaves the file alone.
      EXPECT_EQ(pilot.PlayerIndex, -1);
      // Nothing was loaded, so nothing is saved over the stored row.
      EXPECT_EQ(pilot.SaveData(), 1);
      EXPECT_EQ(FileBytes(c.service), bytes);
    };
    if (c.service == kAirForce) {
      CAFPlayerData pilot;
      load(pilot);
    } else if (c.service == kNavy) {
      CNavyPlayerData pilot;
      load(pilot);
    } else {
      CRusPlayerData pilot;
      load(pilot);
    }
  }
}

TEST(PlayerFileTest, EveryCutOfEveryServiceGivesOneMessage) {
  kelvo_test::TempFolder folder;
  for (int service : {kAirForce, kNavy, kSoviet}) {
    std::vector<uint8_t> whole = writers::EncodePlayerFile(service, {EveryFieldSet(service)});
    const size_t record = writers::PilotRecordSize(service);
    // Steps of 4 stop at each number's start, and inside the name as well; a cut of 0 is an empty
    // file, which is read as damaged and not made anew as a missing one would be.
    for (size_t cut = 0; cut < record; cut += 4) {
      PutFile(service, std::vector<uint8_t>(whole.begin(), whole.begin() + long(cut)));
      std::vector<std::string> messages = Messages([&] {
        int loaded = service == kAirForce ? CAFPlayerData().LoadData(0)
                     : service == kNavy   ? CNavyPlayerData().LoadData(0)
                                          : CRusPlayerData().LoadData(0);
        EXPECT_EQ(loaded, 0);
      });
      EXPECT_EQ(messages.size(), 1u) << service << " " << cut;
    }
  }
}

TEST(PlayerFileTest, ARosterOfAShortFileKeepsTheRowsItRead) {
  kelvo_test::TempFolder folder;
  std::vector<PilotRecord> rows;
  for (int i = 0; i < 8; ++i) {
    PilotRecord pilot = writers::NewPilot(kAirForce, "Row " + std::to_string(i));
    pilot.CurMsnNum = 1 + i;
    rows.push_back(pilot);
  }
  std::vector<uint8_t> bytes = writers::EncodePlayerFile(kAirForce, rows);
  // Rank takes bytes 2196 to 2199, so 2199 bytes leave it one byte short. Row 5 then has its name,
  // mission and tour in full, yet the roster gives up the whole row and leaves it blank like the
  // two after it.
  bytes.resize(5 * writers::PilotRecordSize(kAirForce) + 2199);  // row 5 ends inside its rank
  PutFile(kAirForce, bytes);

  std::vector<std::string> messages = Messages([&] {
    PlayerFile roster(kAirForceService);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(std::string(roster.Name[i]), "Row " + std::to_string(i));
      EXPECT_EQ(roster.CurMsnNum[i], 1 + i);
      EXPECT_EQ(TourNumber(roster.aircraft[i]), 2);
      EXPECT_EQ(roster.rank[i], 2);
    }
    for (int i = 5; i < 8; ++i) {
      EXPECT_STREQ(roster.Name[i], "");
      EXPECT_EQ(roster.CurMsnNum[i], 0);
      EXPECT_EQ(roster.rank[i], 0);
    }
  });
  EXPECT_EQ(messages, std::vector<std::string>{"221-an error occured during read of AFplayerdata.dat"});
  // Reading a roster does not repair a short file; that happens in a save.
  EXPECT_EQ(FileBytes(kAirForce), bytes);
}

TEST(PlayerFileTest, ValuesReadAreBroughtIntoTheirRanges) {
  kelvo_test::TempFolder folder;
  PilotRecord wild = EveryFieldSet(kAirForce);
  // Twenty letters fill the name field to its last byte. The load keeps 19 and ends the string in
  // the twentieth.
  wild.Name = std::string(20, 'W');  // no terminator in the field
  wild.CurMsnNum = 50;
  // The count is far past the 25 places, so the load cannot use it as stored. It keeps the letters
  // with numbers from 1 to 43, moves them to the front and counts them: 5, 99, -4, 43 become 5, 43
  // with NumMail 2.
  wild.NumMail = 1000000;
  wild.MailQue = {};
  wild.MailQue[0] = 5;
  wild.MailQue[1] = 99;  // no such letter
  wild.MailQue[2] = -4;
  wild.MailQue[3] = 43;
  wild.num_vics = 5000;
  wild.num_SucessMsns = -7;
  wild.num_CompleteMsns = 100;
  wild.NumDisciplineAct = 9;
  wild.aircraft = TourOfNumber(7);
  wild.rank = -2;
  // Devices are held to the cap of each medal: a count of 3 becomes 0 for medal 1, 40 becomes 10
  // for medal 4 and 22 for medal 7, and -1 becomes 0.
  wild.medalDevices[1] = 3;
  wild.medalDevices[4] = 40;
  wild.medalDevices[7] = 40;
  wild.medalDevices[9] = -1;
  wild.wings = 8;
  wild.NoseArt = 19;
  PutFile(kAirForce, writers::EncodePlayerFile(kAirForce, {wild}));

  CAFPlayerData pilot;
  ASSERT_EQ(pilot.LoadData(0), 1);
  EXPECT_EQ(std::string(pilot.GetName()), std::string(19, 'W'));
  EXPECT_EQ(TourNumber(pilot.aircraft), 2);
  EXPECT_EQ(pilot.CurMsnNum, 10);
  EXPECT_EQ(pilot.NumMail, 2);
  EXPECT_EQ(std::vector<int>(pilot.MailQue.begin(), pilot.MailQue.begin() + 3), (std::vector<int>{5, 43, 0}));
  EXPECT_EQ(pilot.num_vics, 999);
  EXPECT_EQ(pilot.num_SucessMsns, 0);
  EXPECT_EQ(pilot.num_CompleteMsns, 99);
  EXPECT_EQ(pilot.NumDisciplineAct, 3);
  EXPECT_EQ(pilot.rank, 0);
  EXPECT_EQ(pilot.medalDevices[1], 0);
  EXPECT_EQ(pilot.medalDevices[4], 10);
  EXPECT_EQ(pilot.medalDevices[7], 22);
  EXPECT_EQ(pilot.medalDevices[9], 0);
  EXPECT_EQ(pilot.wings, 2);
  EXPECT_EQ(pilot.NoseArt, 18);

  PilotRecord soviet = EveryFieldSet(kSoviet);
  soviet.aircraft = TourOfNumber(-9);
  soviet.rank = 12;
  soviet.CurMsnNum = 0;
  soviet.wings = 3;
  PutFile(kSoviet, writers::EncodePlayerFile(kSoviet, {soviet}));
  CRusPlayerData rus;
  ASSERT_EQ(rus.LoadData(0), 1);
  EXPECT_EQ(TourNumber(rus.aircraft), 0);
  EXPECT_EQ(rus.CurAircraft, kCareerYak9);
  EXPECT_EQ(rus.rank, 3);
  EXPECT_EQ(rus.CurMsnNum, 1);
  EXPECT_EQ(rus.wings, 2);

  PlayerFile roster(kSovietService);
  EXPECT_EQ(TourNumber(roster.aircraft[0]), 0);
  EXPECT_EQ(roster.rank[0], 3);
  EXPECT_EQ(roster.CurMsnNum[0], 1);
}

TEST(PlayerFileTest, AFileThatCannotBeOpenedIsNeverReplaced) {
  kelvo_test::TempFolder folder;
  // A folder under the file's name exists but cannot be read as a file, which must not be taken
  // for a missing file that may be created.
  fs::create_directories(FilePath(kAirForce));  // a folder where the file should be
  fs::create_directories(FilePath(kSoviet));
  std::vector<std::string> messages = Messages([] {
    PlayerFile roster(kAirForceService);
    EXPECT_STREQ(roster.Name[0], "");
    CAFPlayerData pilot;
    EXPECT_EQ(pilot.LoadData(0), 0);
    // The failed load left PlayerIndex at -1, and SaveData would then have nothing to write; a row
    // set by hand makes it try.
    pilot.PlayerIndex = 0;
    EXPECT_EQ(pilot.SaveData(), 0);
    // The roster's name for row 0 is empty, so this is a removal, and the message says so. With a
    // name in the row, as in the read-only test, it speaks of a new pilot.
    EXPECT_EQ(roster.alterPlayer(kAirForceService, 0), 0);
    CRusPlayerData rus;
    rus.PlayerIndex = 2;
    EXPECT_EQ(rus.SaveData(), 0);
  });
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "221-an error occured during read of AFplayerdata.dat",
                          "201- afplayerdata.dat failed to open for write of new player: the file cannot be read",
                          "208-afplayerdata.dat failed to open for write of new player: "
                          "the stored file cannot be read",
                          "226-afplayerdata.dat failed to open for write of new player: "
                          "the stored file cannot be read. The pilot is not removed.",
                          "273-rusplayerdata.dat failed to open for write of new player: "
                          "the stored file cannot be read",
                      }));
  EXPECT_TRUE(fs::is_directory(FilePath(kAirForce)));
}

// A player file made read-only is kept as a plain write would keep it, by
// whoever runs the program: each save reports with its own message and
// changes nothing, while the loads still read the file.
TEST(PlayerFileTest, AReadOnlyFileIsKeptAndEverySaveReports) {
  kelvo_test::TempFolder folder;
  for (int service : {kAirForce, kSoviet}) {
    PutFile(service, writers::EncodePlayerFile(service, writers::StandInPilots(service)));
    fs::permissions(FilePath(service), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  const std::vector<uint8_t> airForce = FileBytes(kAirForce);
  const std::vector<uint8_t> soviet = FileBytes(kSoviet);
  std::vector<std::string> messages = Messages([] {
    CAFPlayerData pilot;
    EXPECT_EQ(pilot.LoadData(1), 1);
    pilot.SetName("Never Stored");
    EXPECT_EQ(pilot.SaveData(), 0);
    PlayerFile roster(kAirForceService);
    EXPECT_EQ(roster.alterPlayer(kAirForceService, 1), 0);
    CRusPlayerData rus;
    EXPECT_EQ(rus.LoadData(0), 1);
    rus.rank = 0;
    EXPECT_EQ(rus.SaveData(), 0);
  });
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "208-afplayerdata.dat failed to open for write of new player: the file is read-only",
                          "226-afplayerdata.dat failed to open for write of new player: the file is read-only. "
                          "The new pilot is not saved.",
                          "273-rusplayerdata.dat failed to open for write of new player: the file is read-only",
                      }));
  EXPECT_EQ(FileBytes(kAirForce), airForce);
  EXPECT_EQ(FileBytes(kSoviet), soviet);
  // The permissions are compared too, because a save that replaced the file through a new one
  // could leave the bytes alike and the mode changed.
  EXPECT_EQ(fs::status(FilePath(kAirForce)).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// The logged-on pilot's save of any service, loaded first.
int SaveLoadedPilot(int service, int row) {
  // The && stops at a failed load, so nothing is saved in that case, and it turns both results
  // into 1 or 0.
  if (service == kAirForce) {
    CAFPlayerData pilot;
    return pilot.LoadData(row) && pilot.SaveData();
  }
  if (service == kNavy) {
    CNavyPlayerData pilot;
    return pilot.LoadData(row) && pilot.SaveData();
  }
  CRusPlayerData pilot;
  return pilot.LoadData(row) && pilot.SaveData();
}

// Whatever has a player file's temporary name ("<file>.tmp") when the file
// is saved is never written through or waited on: the roster's creation of
// the file, a new pilot's row and a pilot's save, of each service, are
// done past a link, a named pipe or an empty folder; past a folder with
// something in it each is refused with one message giving that cause. The
// file a link points at keeps its bytes, and no save waits on the pipe (an
// alarm ends a test that would).
TEST(PlayerFileTest, ASaveWritesOnlyThePlayerFileWhateverHasItsTemporaryName) {
  struct Obstacle {
    const char* what;
    std::function<void(const std::string& temporary)> put;
    bool saved;
  };
  const Obstacle obstacles[] = {
      {"a link to a file outside", [](const std::string& t) { fs::create_symlink("../outside.txt", t); }, true},
      {"a named pipe", [](const std::string& t) { ASSERT_EQ(::mkfifo(t.c_str(), 0644), 0); }, true},
      {"an empty folder", [](const std::string& t) { fs::create_directory(t); }, true},
      {"a folder with a file in it",
       [](const std::string& t) {
         // A folder with contents cannot be removed by a plain delete, which is what sets this
         // case apart from the empty folder.
         fs::create_directory(t);
         std::ofstream(t + "/kept") << "kept";
       },
       false},
  };
  enum class Save { RosterMakesTheFile, NewPilot, PilotsSave };
  const Save saves[] = {Save::RosterMakesTheFile, Save::NewPilot, Save::PilotsSave};
  for (int service : {kAirForce, kNavy, kSoviet}) {
    for (const Obstacle& obstacle : obstacles) {
      for (Save save : saves) {
        SCOPED_TRACE(std::string(writers::PlayerFileName(service)) + " past " + obstacle.what + ", save " +
                     std::to_string(int(save)));
        kelvo_test::TempFolder folder;
        std::ofstream("outside.txt") << "someone else's";
        // The roster creates the file only when there is none, so that case starts without one;
        // the other two saves need a file of free rows. PlayerData is then made in any case, since
        // the obstacle has to be placed inside it.
        if (save != Save::RosterMakesTheFile) PutFile(service, writers::EncodePlayerFile(service, {}));
        fs::create_directories("PlayerData");
        const std::vector<uint8_t> before = FileBytes(service);
        obstacle.put(FilePath(service) + ".tmp");
        int done = 0;
        ::alarm(10);
        std::vector<std::string> messages = Messages([&] {
          PlayerFile roster(ServiceOfNumber(service));
          if (save == Save::RosterMakesTheFile) done = fs::exists(FilePath(service));
          std::strcpy(roster.Name[2], "Charlie");
          if (save == Save::NewPilot) done = roster.alterPlayer(ServiceOfNumber(service), 2);
          if (save == Save::PilotsSave) done = SaveLoadedPilot(service, 0);
        });
        ::alarm(0);
        EXPECT_EQ(done != 0, obstacle.saved);
        EXPECT_EQ(Contents("outside.txt"), "someone else's");
        if (obstacle.saved) {
          // The streamed text is evaluated only if the expectation fails, so front() is not called
          // on an empty list.
          EXPECT_TRUE(messages.empty()) << messages.front();
          EXPECT_EQ(FileBytes(service).size(), writers::EncodePlayerFile(service, {}).size());
          // Were the link itself renamed into place, the player file would be a link to the
          // outside file.
          EXPECT_FALSE(fs::is_symlink(FilePath(service)));
          // symlink_status looks at the name itself and does not follow a link, so a leftover link
          // would be found even without its target.
          EXPECT_EQ(fs::symlink_status(FilePath(service) + ".tmp").type(), fs::file_type::not_found);
        } else {
          ASSERT_EQ(messages.size(), 1u);
          EXPECT_NE(messages[0].find(": a folder with files in it is in the way of its temporary file"),
                    std::string::npos)
              << messages[0];
          EXPECT_EQ(FileBytes(service), before);
        }
      }
    }
  }
}

TEST(PlayerFileTest, AFolderThatCannotBeMadeReportsTheCreation) {
  kelvo_test::TempFolder folder;
  // A plain file named PlayerData keeps the folder from being made, so the constructor fails
  // before it reaches the player file.
  std::ofstream("PlayerData") << "a file in the folder's place";
  std::vector<std::string> messages = Messages([] { PlayerFile roster(kNavyService); });
  EXPECT_EQ(messages, std::vector<std::string>{
                          "222-PlayerFile: Could not create initial player data file: its folder is missing and cannot be made"});
}

TEST(PlayerFileTest, StandInPilotsLoadCleanly) {
  kelvo_test::TempFolder folder;
  for (int service : {kAirForce, kNavy, kSoviet}) {
    std::vector<PilotRecord> pilots = writers::StandInPilots(service);
    PutFile(service, writers::EncodePlayerFile(service, pilots));
    std::vector<std::string> messages = Messages([&] {
      PlayerFile roster(ServiceOfNumber(service));
      for (size_t row = 0; row < pilots.size(); ++row) {
        EXPECT_EQ(roster.Name[row], pilots[row].Name);
        EXPECT_EQ(roster.aircraft[row], pilots[row].aircraft);
        EXPECT_EQ(roster.rank[row], pilots[row].rank);
        EXPECT_EQ(roster.CurMsnNum[row], pilots[row].CurMsnNum);
        EXPECT_EQ(roster.RetirementStatus[row], pilots[row].RetirementStatus);
      }
      EXPECT_STREQ(roster.Name[pilots.size()], "");
      // Loaded and saved unchanged, each record keeps its bytes.
      std::vector<uint8_t> before = FileBytes(service);
      // All eight rows are loaded and saved, free ones included, since a default record too has to
      // keep its bytes.
      for (int row = 0; row < kRosterRows; ++row) {
        if (service == kAirForce) {
          CAFPlayerData pilot;
          EXPECT_EQ(pilot.LoadData(row) && pilot.SaveData(), 1);
        } else if (service == kNavy) {
          CNavyPlayerData pilot;
          EXPECT_EQ(pilot.LoadData(row) && pilot.SaveData(), 1);
        } else {
          CRusPlayerData pilot;
          EXPECT_EQ(pilot.LoadData(row) && pilot.SaveData(), 1);
        }
      }
      EXPECT_EQ(FileBytes(service), before);
    });
    EXPECT_TRUE(messages.empty()) << service;
  }
}

}  // namespace
