// Whole-file reads, replacements and exclusive creation on game paths.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/whole_file.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::WholeFileCreate;
using platform::WholeFileRead;

std::string Contents(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

TEST(WholeFileTest, ReadsWholeOrUpToTheLimit) {
  kelvo_test::TempFolder folder;
  std::vector<uint8_t> bytes{1, 2, 3};
  EXPECT_EQ(platform::ReadWholeFile("missing.dat", 10, bytes), WholeFileRead::Missing);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(platform::ReadWholeFile("NoFolder/missing.dat", 10, bytes), WholeFileRead::Missing);
  std::ofstream("plain") << "x";
  EXPECT_EQ(platform::ReadWholeFile("plain/under a file", 10, bytes), WholeFileRead::Missing);
  fs::create_directory("Folder");
  EXPECT_EQ(platform::ReadWholeFile("folder", 10, bytes), WholeFileRead::Failed);

  std::ofstream("Folder/Data.bin") << "0123456789";
  EXPECT_EQ(platform::ReadWholeFile("folder\\data.bin", 4, bytes), WholeFileRead::Read);
  EXPECT_EQ(bytes, Bytes("0123"));
  EXPECT_EQ(platform::ReadWholeFile("folder//data.bin", 100, bytes), WholeFileRead::Read);
  EXPECT_EQ(bytes, Bytes("0123456789"));
}

TEST(WholeFileTest, ReplacesInOneStepAndLeavesNoTemporaryFile) {
  kelvo_test::TempFolder folder;
  fs::create_directory("Saves");
  EXPECT_TRUE(platform::ReplaceWholeFile("saves/game.dat", Bytes("first")));
  EXPECT_TRUE(platform::ReplaceWholeFile("SAVES/GAME.DAT", Bytes("second, longer")));
  EXPECT_EQ(Contents("Saves/game.dat"), "second, longer");
  EXPECT_FALSE(fs::exists("Saves/game.dat.tmp"));
  // Without its folder nothing is written.
  EXPECT_FALSE(platform::ReplaceWholeFile("Nowhere/game.dat", Bytes("lost")));
  EXPECT_FALSE(fs::exists("Nowhere"));
}

// A replacement takes the name only: another name of the old file (a
// hard-linked copy of a data set, as the program tests make) keeps its bytes.
TEST(WholeFileTest, AReplacedFileLeavesItsOtherHardLinkAsItWas) {
  kelvo_test::TempFolder folder;
  fs::create_directory("Shared");
  fs::create_directory("Copy");
  std::ofstream("Shared/SetupVars.bin") << "shared";
  fs::create_hard_link("Shared/SetupVars.bin", "Copy/SetupVars.bin");
  EXPECT_TRUE(platform::ReplaceWholeFile("copy/setupvars.bin", Bytes("written by the run")));
  EXPECT_EQ(Contents("Copy/SetupVars.bin"), "written by the run");
  EXPECT_EQ(Contents("Shared/SetupVars.bin"), "shared");
  EXPECT_EQ(fs::hard_link_count("Shared/SetupVars.bin"), 1u);
}

// A file made read-only keeps its contents, as a plain write would leave it,
// whoever runs the test (the superuser too); a writable one is replaced and
// keeps its mode.
TEST(WholeFileTest, AReadOnlyFileIsKeptAndAReplacedFileKeepsItsMode) {
  struct ModeCase {
    fs::perms mode;
    bool replaced;
  };
  const fs::perms ownerRead = fs::perms::owner_read;
  const ModeCase cases[] = {
      {ownerRead | fs::perms::group_read | fs::perms::others_read, false},
      {ownerRead, false},
      {fs::perms::none, false},
      {ownerRead | fs::perms::owner_write, true},
      {ownerRead | fs::perms::owner_write | fs::perms::group_read, true},
  };
  kelvo_test::TempFolder folder;
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(int(c.mode));
    std::ofstream("kept.dat") << "stored";
    fs::permissions("kept.dat", c.mode);
    EXPECT_EQ(platform::ReplaceWholeFile("kept.dat", Bytes("new")), c.replaced);
    EXPECT_EQ(fs::status("kept.dat").permissions(), c.mode);
    fs::permissions("kept.dat", fs::perms::owner_read);
    EXPECT_EQ(Contents("kept.dat"), c.replaced ? "new" : "stored");
    EXPECT_FALSE(fs::exists("kept.dat.tmp"));
    fs::remove("kept.dat");
  }
}

TEST(WholeFileTest, CreatesOnlyWhereNoFileIs) {
  kelvo_test::TempFolder folder;
  EXPECT_EQ(platform::CreateWholeFile("new.dat", Bytes("made")), WholeFileCreate::Created);
  EXPECT_EQ(platform::CreateWholeFile("NEW.dat", Bytes("again")), WholeFileCreate::Exists);
  EXPECT_EQ(Contents("new.dat"), "made");
  EXPECT_EQ(platform::CreateWholeFile("Nowhere/new.dat", Bytes("x")), WholeFileCreate::Failed);
  EXPECT_FALSE(fs::exists("new.dat.tmp"));

  fs::create_directory("PlayerData");
  EXPECT_TRUE(platform::MakeFolder("playerdata"));  // the existing folder, in any case
  EXPECT_TRUE(platform::MakeFolder("Other"));
  EXPECT_TRUE(fs::is_directory("Other"));
  EXPECT_FALSE(platform::MakeFolder("new.dat"));
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 3);
}

}  // namespace
