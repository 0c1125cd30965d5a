// The logon's decisions: name characters, roster cells, the record the game
// forgets when its row is replaced, logging on (programmer names, records
// that do not load), the page that follows, and the programmer-names setting.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "career/logon.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rank_names.h"
#include "career/player_file.h"
#include "career/programmer_names.h"
#include "core/pilots/rus_player_data.h"
#include "core/game.h"
#include "tests/support/id_printing.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/player_file_writer.h"
#include "tools/writers/programmer_names_writer.h"

namespace {

namespace fs = std::filesystem;

// A game whose records are freed with it, as the shell does at quit.
struct GameWithRecords : CGame {
  // Records belong to the game once a pointer is stored here, whether the test or LogOnPilot put
  // it there, so a test must not delete one itself. Deleting a null pointer does nothing, so a
  // test may fill just the services it needs.
  ~GameWithRecords() {
    delete pAFPilot;
    delete pNavyPilot;
    delete pRusPilot;
  }
};

// The path is relative to the working directory, so a test needs its TempFolder alive while it
// calls this. A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> FileBytes(int service) {
  std::ifstream in(std::string("PlayerData/") + writers::PlayerFileName(service), std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Rows lie back to back with no header before them, so row r starts at byte r * size. The range is
// not checked: the file must already hold row + 1 whole records.
std::vector<uint8_t> RowBytes(int service, int row) {
  std::vector<uint8_t> bytes = FileBytes(service);
  size_t size = writers::PilotRecordSize(service);
  return std::vector<uint8_t>(bytes.begin() + long(row * size), bytes.begin() + long((row + 1) * size));
}

// The letters are accepted as one run from 'A' to 'z', which takes in the punctuation between 'Z'
// and 'a', such as '[', '^', '_' and '`'. Digits and the space are accepted besides.
TEST(LogonTest, NameCharacters) {
  for (char c : std::string("AZaz_^[`09 "))
    EXPECT_TRUE(IsNameCharacter(c)) << c;
  // '@' and '{' are the neighbours just outside 'A' to 'z', and '/' the one just below '0', so a
  // bound moved by one fails here.
  for (char c : std::string("-.@{~\r\b\t/"))
    EXPECT_FALSE(IsNameCharacter(c)) << c;
  // Where char is signed this value is negative, so the test must refuse it without relying on a
  // character being positive.
  EXPECT_FALSE(IsNameCharacter(char(200)));
}

TEST(LogonTest, RosterCellsOfEachService) {
  kelvo_test::TempFolder folder;
  struct Case {
    ServiceId service;
    RosterCells cells;
  };
  const Case newPilots[] = {{kAirForceService, {"F86", "1", "Captain"}},
                            {kNavyService, {"F4U", "1", "Ensign"}},
                            {kSovietService, {"YAK9", "1", "Jr. Lt."}}};
  for (const Case& c : newPilots) {
    RosterCells cells = NewPilotCells(c.service);
    EXPECT_EQ(cells.aircraft, c.cells.aircraft);
    EXPECT_EQ(cells.mission, c.cells.mission);
    EXPECT_EQ(cells.rank, c.cells.rank);
  }

  // The retired pilot differs from a new one in each cell: tour 1 turns YAK9 into MIG15, rank 2
  // reads "Sr. Lt.", and "Ret." takes the place of mission number 10.
  writers::PilotRecord retired = writers::NewPilot(writers::kSoviet, "Old");
  retired.aircraft = TourOfNumber(1);
  retired.rank = 2;
  retired.CurMsnNum = 10;
  retired.RetirementStatus = 1;
  writers::PilotRecord flying = writers::NewPilot(writers::kSoviet, "Young");
  flying.CurMsnNum = 7;
  flying.rank = 1;
  std::string error;
  ASSERT_TRUE(writers::WritePlayerFile("PlayerData/rusplayerdata.dat", writers::kSoviet, {retired, flying}, error));
  // The roster reads the file when it is constructed, so the file has to be written first.
  PlayerFile roster(kSovietService);
  RosterCells old = RosterRowCells(kSovietService, roster, 0);
  EXPECT_EQ(old.aircraft, "MIG15");
  EXPECT_EQ(old.mission, "Ret.");
  EXPECT_EQ(old.rank, "Sr. Lt.");
  RosterCells young = RosterRowCells(kSovietService, roster, 1);
  EXPECT_EQ(young.aircraft, "YAK9");
  EXPECT_EQ(young.mission, "7");
  EXPECT_EQ(young.rank, "Lieutenant");

  // A rank past the ranks the career reaches has no text, from the first
  // one past on (the US Air Force record holds ranks up to 9).
  for (ServiceId service : {kAirForceService, kNavyService, kSovietService}) {
    // Row 2 is changed in memory alone, as the file holds just rows 0 and 1. The same Soviet
    // roster serves the three services because the service argument, not the roster, picks the
    // rank names.
    roster.rank[2] = kCareerRanks - 1;
    EXPECT_NE(RosterRowCells(service, roster, 2).rank, "") << service;
    for (int32_t past : {kCareerRanks, 6}) {
      roster.rank[2] = past;
      EXPECT_EQ(RosterRowCells(service, roster, 2).rank, "") << service << " rank " << past;
    }
  }
  // RetirementStatus holds more than yes or no: 1 shows "Ret." and this value "KIA", so a plain
  // test for nonzero would mix them up.
  roster.RetirementStatus[2] = kKilledInAction;
  EXPECT_EQ(RosterRowCells(kAirForceService, roster, 2).mission, "KIA") << "a fallen pilot is no retired one";
}

TEST(LogonTest, RetirementIsReadFromTheCurrentService) {
  GameWithRecords game;
  game.pAFPilot = new CAFPlayerData;
  game.pNavyPilot = new CNavyPlayerData;
  game.pRusPilot = new CRusPlayerData;
  // The Navy record is marked retired too, yet the Navy case expects 0: that service does not
  // report retirement. The Air Force case expects 0 because its own record is still unmarked.
  game.pRusPilot->RetirementStatus = 1;
  game.pNavyPilot->RetirementStatus = 1;
  const struct {
    ServiceId service;
    int retired;
  } cases[] = {{kAirForceService, 0}, {kNavyService, 0}, {kSovietService, 1}};
  for (const auto& c : cases) {
    game.Service = c.service;
    EXPECT_EQ(IsPilotRetired(game), c.retired) << c.service;
  }
  // Marking the Air Force record now turns its answer to 1, which shows the earlier 0 came from
  // the record and not from the service.
  game.pAFPilot->RetirementStatus = 1;
  game.Service = kAirForceService;
  EXPECT_EQ(IsPilotRetired(game), 1);
}

// Able is filed in row 0 and logged on, then the row is emptied and given to Baker while Able's
// record is still in memory. The row change must cut that record's tie to the row, or the next
// save would put Able back over Baker.
TEST(LogonTest, AReplacedRowIsNeverSavedOverByTheOldPilot) {
  kelvo_test::TempFolder folder;
  GameWithRecords game;
  game.Service = kAirForceService;
  game.pAFPilot = new CAFPlayerData;
  PlayerFile roster(kAirForceService);
  std::strcpy(roster.Name[0], "Able");
  // The order matters: AlterRosterRow puts the typed name into the player file as a new pilot, and
  // LogOnPilot then loads the record from that row.
  ASSERT_EQ(AlterRosterRow(game, roster, kAirForceService, 0), 1);
  ASSERT_EQ(LogOnPilot(game, roster, 0, {}), 1);
  EXPECT_STREQ(game.pAFPilot->GetName(), "Able");
  EXPECT_EQ(game.pAFPilot->PlayerIndex, 0);

  roster.Name[0][0] = 0;  // removed
  ASSERT_EQ(AlterRosterRow(game, roster, kAirForceService, 0), 1);
  std::strcpy(roster.Name[0], "Baker");  // and retyped
  ASSERT_EQ(AlterRosterRow(game, roster, kAirForceService, 0), 1);
  // An index of -1 means the record has no row. SaveData below still reports success, so callers
  // that save before a flight need no special case, but Baker's row stays as it was.
  EXPECT_EQ(game.pAFPilot->PlayerIndex, -1);
  EXPECT_EQ(game.pAFPilot->SaveData(), 1);  // as before every flight

  // The whole row is compared with a freshly made Baker, so a single byte left over from Able
  // fails the test, not just a wrong name.
  EXPECT_EQ(RowBytes(1, 0), writers::EncodePilotRecord(1, writers::NewPilot(1, "Baker")));
  PlayerFile again(kAirForceService);
  EXPECT_STREQ(again.Name[0], "Baker");

  // Another row's pilot stays logged on.
  ASSERT_EQ(LogOnPilot(game, again, 0, {}), 1);
  CAFPlayerData* loggedOn = game.pAFPilot;
  std::strcpy(again.Name[4], "Charlie");
  ASSERT_EQ(AlterRosterRow(game, again, kAirForceService, 4), 1);
  EXPECT_EQ(game.pAFPilot, loggedOn);
}

TEST(LogonTest, APilotWhoseRecordDoesNotLoadIsNotLoggedOn) {
  kelvo_test::TempFolder folder;
  std::vector<uint8_t> bytes = writers::EncodePlayerFile(3, {writers::NewPilot(3, "Whole"), writers::NewPilot(3, "Cut")});
  // The file keeps one whole record and 2250 bytes of the second, so row 0 loads and row 1 runs
  // out partway.
  bytes.resize(writers::PilotRecordSize(3) + 2250);  // row 1's medals end early
  fs::create_directories("PlayerData");
  std::ofstream("PlayerData/rusplayerdata.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));

  GameWithRecords game;
  game.Service = kSovietService;
  game.pRusPilot = new CRusPlayerData;
  CRusPlayerData* before = game.pRusPilot;
  // Capturing starts before the roster is read, so a message from either the roster or the logon
  // is caught.
  testing::internal::CaptureStderr();
  PlayerFile roster(kSovietService);
  // The name of the cut row can still be read, so the roster shows the pilot as present. The
  // damage is found when the logon loads the full record.
  EXPECT_STREQ(roster.Name[1], "Cut");
  EXPECT_EQ(LogOnPilot(game, roster, 1, {}), 0);
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(messages.find("271-Error reading from rusplayerdata... earnedMedal[12]"), std::string::npos);
  // A failed logon must leave the earlier record in place, so the game never points at a
  // half-loaded pilot.
  EXPECT_EQ(game.pRusPilot, before);
  EXPECT_EQ(LogOnPilot(game, roster, 2, {}), 0);  // a free row
  EXPECT_EQ(LogOnPilot(game, roster, 0, {}), 1);
  EXPECT_STREQ(game.pRusPilot->GetName(), "Whole");
}

TEST(LogonTest, ProgrammerNamesSetTheFlagForTheUSAFAndSovietServices) {
  kelvo_test::TempFolder folder;
  const std::vector<std::string> names = {"tobrikum", "Second"};
  for (ServiceId service : {kAirForceService, kNavyService, kSovietService}) {
    // A new game for each service keeps a flag set by one from passing as the result of the next.
    // No record is made beforehand, so LogOnPilot has to supply it.
    GameWithRecords game;
    game.Service = service;
    PlayerFile roster(service);
    std::strcpy(roster.Name[2], "tobrikum");
    std::strcpy(roster.Name[3], "Tobrikum");
    ASSERT_EQ(AlterRosterRow(game, roster, service, 2), 1);
    ASSERT_EQ(AlterRosterRow(game, roster, service, 3), 1);
    // The capitalised name logs on first, while the flag is still unset. After the exact match the
    // flag would be 1 and could hide a wrong comparison.
    ASSERT_EQ(LogOnPilot(game, roster, 3, names), 1);
    EXPECT_EQ(game.bIsProgrammer, 0) << "names are case-sensitive";
    ASSERT_EQ(LogOnPilot(game, roster, 2, names), 1);
    // The name matches for the Navy as well, but that service leaves the flag at 0.
    EXPECT_EQ(game.bIsProgrammer, service == kNavyService ? 0 : 1) << ServiceNumber(service);
  }
}

TEST(LogonTest, ThePageAfterTheLogon) {
  GameWithRecords game;
  game.pAFPilot = new CAFPlayerData;
  game.pNavyPilot = new CNavyPlayerData;
  game.pRusPilot = new CRusPlayerData;
  // LogonNextPage takes newPilot by reference and may clear it; newPilotAfter is the value it must
  // leave.
  struct Case {
    const char* name;
    ServiceId service;
    int tour, retired;
    bool training, newPilot;
    PageId page;
    bool newPilotAfter;
  };
  // The rows fix the order of the checks. Retirement beats training, and training beats the new
  // pilot's movie. The movie clears newPilot, but going to training keeps it true, so the movie is
  // still owed afterwards.
  const Case cases[] = {
      {"USAF new pilot on tour 2", kAirForceService, 2, 0, false, true, F86_SCENE_PAGE_ID, false},
      {"USAF new pilot on tour 1", kAirForceService, 1, 0, false, true, F80_SCENE_PAGE_ID, false},
      {"USAF new pilot on tour 0", kAirForceService, 0, 0, false, true, F51_SCENE_PAGE_ID, false},
      // A tour one past the service's last is none: the first tour's movie,
      // not the last's.
      {"USAF new pilot one tour past the last", kAirForceService, 3, 0, false, true, F51_SCENE_PAGE_ID, false},
      {"Soviet new pilot one tour past the last", kSovietService, 2, 0, false, true, YAK_SCENE_PAGE_ID, false},
      {"USAF retired", kAirForceService, 2, 1, false, false, RETIRED_MENU_PAGE_ID, false},
      {"USAF retired with training", kAirForceService, 2, 1, true, false, RETIRED_MENU_PAGE_ID, false},
      {"USAF training", kAirForceService, 2, 0, true, true, TRAIN_AF_SELECT_PAGE_ID, true},
      {"USAF base", kAirForceService, 2, 0, false, false, USAF_BASE_PAGE_ID, false},
      {"Navy new pilot", kNavyService, 0, 0, false, true, F51_SCENE_PAGE_ID, false},
      {"Navy pilot", kNavyService, 2, 1, false, false, NAVY_BASE_PAGE_ID, false},
      {"Navy training", kNavyService, 0, 0, true, false, TRAIN_NAVY_SELECT_PAGE_ID, false},
      {"Soviet new pilot on tour 1", kSovietService, 1, 0, false, true, MIG_SCENE_PAGE_ID, false},
      {"Soviet new pilot on tour 0", kSovietService, 0, 0, false, true, YAK_SCENE_PAGE_ID, false},
      {"Soviet retired", kSovietService, 1, 1, false, false, RETIRED_MENU_PAGE_ID, false},
      {"Soviet training", kSovietService, 0, 0, true, false, TRAIN_RUS_SELECT_PAGE_ID, false},
      {"Soviet base", kSovietService, 0, 0, false, false, RUS_BASE_PAGE_ID, false},
  };
  for (const Case& c : cases) {
    game.Service = c.service;
    game.pAFPilot->aircraft = game.pNavyPilot->aircraft = TourOfNumber(c.tour);
    game.pRusPilot->aircraft = TourOfNumber(c.tour);
    game.pAFPilot->RetirementStatus = game.pRusPilot->RetirementStatus = c.retired;
    // A copy is passed because the call writes to it and the table is const.
    bool newPilot = c.newPilot;
    EXPECT_EQ(LogonNextPage(game, c.training, newPilot), c.page) << c.name;
    EXPECT_EQ(newPilot, c.newPilotAfter) << c.name;
  }
}

TEST(LogonTest, ProgrammerNamesSetting) {
  kelvo_test::TempFolder folder;
  // With no settings file in the new folder the built-in names are used. Once a file exists, its
  // names replace them and are not added to them.
  EXPECT_EQ(LoadProgrammerNames(), (std::vector<std::string>{"brisvantolm", "musterpavol", "tobrikum", "plovtask"}));

  std::string error;
  ASSERT_TRUE(writers::WriteProgrammerNames(kProgrammerNamesPath, {"alpha", "beta"}, error)) << error;
  EXPECT_EQ(LoadProgrammerNames(), (std::vector<std::string>{"alpha", "beta"}));

  // Both kinds of line end work, empty lines are skipped, and a last line without an end still
  // counts. A name has at most 19 characters: the 20-character line is dropped whole, not cut
  // short.
  const struct {
    const char* text;
    std::vector<std::string> names;
  } cases[] = {
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"\n\nlast without end", {"last without end"}},
      {"nineteen characters\ntwenty characters!!!\n", {"nineteen characters"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseProgrammerNames(c.text), c.names) << c.text;
  // The explicit length of 5 is needed, since a view made from the bare literal would stop at the
  // zero byte. The line holding that byte is dropped whole, giving neither "a" nor "b", and
  // reading goes on with "c".
  EXPECT_TRUE(ParseProgrammerNames(std::string_view("a\0b\nc", 5)) == std::vector<std::string>{"c"});
}

}  // namespace
