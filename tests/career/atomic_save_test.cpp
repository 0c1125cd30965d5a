// A save that dies at any point (the process killed, or a write failing
// midway) leaves the stored file whole: the old file or the new one, never a
// mixture or a cut-off file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "core/pilots/af_player_data.h"
#include "career/player_file.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/player_file_writer.h"

namespace {

namespace fs = std::filesystem;

// Runs real saves in a forked child, breaks them off with SIGKILL or a file size limit, and lets
// the parent inspect what is on disk. The parent builds the complete file images beforehand, so
// the check is a byte comparison and SaveData must produce exactly what the writer encodes. The
// path is relative, so both processes depend on the working directory.
const char* const kPath = "PlayerData/afplayerdata.dat";

// A missing file reads as an empty vector, which equals none of the expected images and so fails
// the comparison.
std::vector<uint8_t> FileBytes() {
  std::ifstream in(kPath, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The stored file with `name` in row 2 and every other row as it was.
std::vector<uint8_t> FileWithRow2Named(const char* name) {
  std::vector<writers::PilotRecord> rows;
  for (int i = 0; i < 8; ++i) rows.push_back(writers::NewPilot(writers::kAirForce, "Row " + std::to_string(i)));
  rows[2].Name = name;
  return writers::EncodePlayerFile(writers::kAirForce, rows);
}

// Must return void, because ASSERT_TRUE returns from the function that contains it.
void StoreOldFile() {
  std::string error;
  std::vector<writers::PilotRecord> rows;
  for (int i = 0; i < 8; ++i) rows.push_back(writers::NewPilot(writers::kAirForce, "Row " + std::to_string(i)));
  ASSERT_TRUE(writers::WritePlayerFile(kPath, writers::kAirForce, rows, error)) << error;
}

CAFPlayerData LoadedRow2() {
  CAFPlayerData pilot;
  EXPECT_EQ(pilot.LoadData(2), 1);
  return pilot;
}

TEST(AtomicSaveTest, AKilledSaveLeavesTheOldOrTheNewFile) {
  kelvo_test::TempFolder folder;
  StoreOldFile();
  const std::vector<uint8_t> old = FileBytes();
  const std::vector<uint8_t> alpha = FileWithRow2Named("Alpha");
  const std::vector<uint8_t> bravo = FileWithRow2Named("Bravo");
  // The fixed seed gives the same series of delays in each run, though the point where the kill
  // lands still depends on timing.
  std::mt19937 random(1234);
  for (int round = 0; round < 20; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      CAFPlayerData pilot = LoadedRow2();
      // The child never leaves this loop; only the kill ends it. Alternating the names makes
      // successive saves differ, so a mixture of two files could be told apart.
      for (int i = 0;; ++i) {
        pilot.SetName(i % 2 ? "Bravo" : "Alpha");
        pilot.SaveData();
      }
    }
    usleep(useconds_t(std::uniform_int_distribution<int>(0, 20000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the file is read, or a save could still be under way.
    waitpid(child, &status, 0);
    std::vector<uint8_t> now = FileBytes();
    // Later rounds start from whatever the previous one left, so any of the three images may
    // stand.
    EXPECT_TRUE(now == old || now == alpha || now == bravo) << "round " << round << ", " << now.size() << " bytes";
    // Reading the last row through the game's own loader shows that the file is still usable to
    // its end.
    PlayerFile roster(kAirForceService);
    EXPECT_STREQ(roster.Name[7], "Row 7");
  }
}

TEST(AtomicSaveTest, AWriteFailingMidwayKeepsTheStoredFile) {
  kelvo_test::TempFolder folder;
  StoreOldFile();
  const std::vector<uint8_t> old = FileBytes();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Writes beyond 10,000 bytes fail: the new file cannot be written whole.
    signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the
    // process. The limit is set in the child, so the parent is unaffected.
    rlimit limit{10000, 10000};
    setrlimit(RLIMIT_FSIZE, &limit);
    CAFPlayerData pilot = LoadedRow2();
    pilot.SetName("Never stored");
    // _exit skips the destructors and the test framework's exit work, which belong to the parent.
    // Status 0 means that SaveData returned 0, its failure value.
    _exit(pilot.SaveData() == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The exit status has a meaning only if the child ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save reports its failure";
  EXPECT_EQ(FileBytes(), old);
  EXPECT_FALSE(fs::exists(std::string(kPath) + ".tmp"));
  EXPECT_STREQ(LoadedRow2().GetName(), "Row 2");
}

}  // namespace
