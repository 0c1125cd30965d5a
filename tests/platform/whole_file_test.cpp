// Whole-file reads, replacements and exclusive creation on game paths.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_paths.h"
#include "platform/whole_file.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::SaveError;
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
  EXPECT_EQ(platform::ReplaceWholeFile("saves/game.dat", Bytes("first")), SaveError::None);
  EXPECT_EQ(platform::ReplaceWholeFile("SAVES/GAME.DAT", Bytes("second, longer")), SaveError::None);
  EXPECT_EQ(Contents("Saves/game.dat"), "second, longer");
  EXPECT_FALSE(fs::exists("Saves/game.dat.tmp"));
  // Without its folder nothing is written.
  EXPECT_EQ(platform::ReplaceWholeFile("Nowhere/game.dat", Bytes("lost")), SaveError::NoFolder);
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
  EXPECT_EQ(platform::ReplaceWholeFile("copy/setupvars.bin", Bytes("written by the run")), SaveError::None);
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
    EXPECT_EQ(platform::ReplaceWholeFile("kept.dat", Bytes("new")), c.replaced ? SaveError::None : SaveError::ReadOnlyFile);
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
  EXPECT_EQ(platform::MakeFolder("playerdata"), SaveError::None);  // the existing folder, in any case
  EXPECT_EQ(platform::MakeFolder("Other"), SaveError::None);
  EXPECT_TRUE(fs::is_directory("Other"));
  EXPECT_EQ(platform::MakeFolder("new.dat"), SaveError::NoFolder) << "a file has its name";
  EXPECT_EQ(platform::MakeFolder("Nowhere/Deeper"), SaveError::NoFolder) << "the folder above is missing";
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 3);
}

// A named pipe or a folder in place of a file is neither read (opening a
// pipe would wait for a writer for ever) nor replaced.
TEST(WholeFileTest, ANamedPipeOrFolderInPlaceOfAFileIsRefusedAtOnce) {
  kelvo_test::TempFolder folder;
  ASSERT_EQ(::mkfifo("SetupVars.bin", 0644), 0);
  fs::create_directory("JoyStick.bin");
  for (const char* name : {"SetupVars.bin", "JoyStick.bin"}) {
    SCOPED_TRACE(name);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(platform::ReadWholeFile(name, 76, bytes), WholeFileRead::Failed);
    EXPECT_EQ(platform::OpenFile(name, "rb"), nullptr);
    EXPECT_FALSE(platform::OpenInputFile(name));
    EXPECT_EQ(platform::ReplaceWholeFile(name, Bytes("settings")), SaveError::NotAFile);
    EXPECT_FALSE(fs::exists(std::string(name) + ".tmp"));
  }
  EXPECT_TRUE(fs::is_fifo("SetupVars.bin"));
  EXPECT_TRUE(fs::is_directory("JoyStick.bin"));
}

// A link that leads to itself is no file: neither read nor replaced, and a
// save says so instead of blaming the disk.
TEST(WholeFileTest, ALinkToItselfIsNoFile) {
  kelvo_test::TempFolder folder;
  fs::create_symlink("GameVars.bin", "GameVars.bin");
  std::vector<uint8_t> bytes;
  EXPECT_EQ(platform::ReadWholeFile("GameVars.bin", 4, bytes), WholeFileRead::Failed);
  const SaveError failure = platform::ReplaceWholeFile("GameVars.bin", Bytes("runs"));
  EXPECT_EQ(failure, SaveError::NotAFile);
  EXPECT_STREQ(platform::DescribeSaveError(failure), "something that is not a file has its name");
  EXPECT_TRUE(fs::is_symlink("GameVars.bin"));
}

// Under a file size limit a save that cannot grow its file fails like a
// write to a full disk: the program goes on, the old file is kept and no
// temporary file is left. The limit is set in a child process.
TEST(WholeFileTest, ASavePastTheFileSizeLimitFailsAndKeepsTheOldFile) {
  kelvo_test::TempFolder folder;
  std::ofstream("Pilots.dat") << "old";
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::FailWritesPastFileSizeLimit();
    rlimit limit{1024, 1024};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    bool replaced = platform::ReplaceWholeFile("Pilots.dat", std::vector<uint8_t>(4096, 7)) != SaveError::TooLarge;
    SaveError failure = SaveError::None;
    bool created = platform::CreateWholeFile("New.dat", std::vector<uint8_t>(4096, 7), &failure) !=
                       WholeFileCreate::Failed || failure != SaveError::TooLarge;
    ::_exit(replaced ? 1 : created ? 2 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Contents("Pilots.dat"), "old");
  EXPECT_FALSE(fs::exists("Pilots.dat.tmp"));
  EXPECT_FALSE(fs::exists("New.dat"));
  EXPECT_FALSE(fs::exists("New.dat.tmp"));
}

// Whatever has a saved file's temporary name (what a save killed midway
// leaves, or anything put there) is removed, a folder only when it is
// empty; the saved file itself and whatever a link points at stay.
TEST(WholeFileTest, ALeftoverAtTheTemporaryNameIsRemovedWhateverItIs) {
  kelvo_test::TempFolder folder;
  fs::create_directory("PlayerData");
  std::ofstream("PlayerData/afplayerdata.dat") << "pilots";
  std::ofstream("outside.txt") << "someone else's";
  std::ofstream("PlayerData/afplayerdata.dat.tmp") << "half a save";
  fs::create_directory("PlayerData/SetupVars.bin.tmp");
  fs::create_symlink("../outside.txt", "PlayerData/GameVars.bin.tmp");
  ASSERT_EQ(::mkfifo("PlayerData/JoyStick.bin.tmp", 0644), 0);
  fs::create_directories("PlayerData/rusplayerdata.dat.tmp/inside");
  for (const char* saved : {"playerdata//afplayerdata.dat", "PlayerData\\SetupVars.bin", "PlayerData\\GameVars.bin",
                            "PlayerData\\JoyStick.bin", "PlayerData\\rusplayerdata.dat", "PlayerData\\Missing.bin"})
    platform::RemoveReplacementLeftover(saved);
  for (const char* gone : {"PlayerData/afplayerdata.dat.tmp", "PlayerData/SetupVars.bin.tmp",
                           "PlayerData/GameVars.bin.tmp", "PlayerData/JoyStick.bin.tmp"})
    EXPECT_EQ(fs::symlink_status(gone).type(), fs::file_type::not_found) << gone;
  EXPECT_TRUE(fs::is_directory("PlayerData/rusplayerdata.dat.tmp/inside")) << "a folder with something in it stays";
  EXPECT_EQ(Contents("PlayerData/afplayerdata.dat"), "pilots");
  EXPECT_EQ(Contents("outside.txt"), "someone else's");
}

// Whatever has the temporary's name when a save starts is never opened or
// followed: a link's target is not written (nor made), a named pipe does not
// hold the save up, an empty folder goes; the save is done. A folder with
// something in it is kept and the save refused with that cause, the saved
// file as it was. Each case runs under an alarm, so a save that waits on the
// pipe fails the test instead of holding it.
TEST(WholeFileTest, ASaveWritesOnlyItsOwnFileWhateverHasTheTemporaryName) {
  struct Obstacle {
    const char* what;
    std::function<void(const char* temporary)> put;
    bool saved;
  };
  const Obstacle obstacles[] = {
      {"a link to a file outside", [](const char* t) { fs::create_symlink("../outside.txt", t); }, true},
      {"a link to no file yet", [](const char* t) { fs::create_symlink("../made.txt", t); }, true},
      {"a named pipe", [](const char* t) { ASSERT_EQ(::mkfifo(t, 0644), 0); }, true},
      {"an empty folder", [](const char* t) { fs::create_directory(t); }, true},
      {"a folder with a file in it",
       [](const char* t) {
         fs::create_directory(t);
         std::ofstream(std::string(t) + "/kept") << "kept";
       },
       false},
  };
  struct Save {
    const char* what;
    std::function<bool()> save;  // true when done
  };
  const Save saves[] = {
      {"a replacement",
       [] {
         SaveError failure = platform::ReplaceWholeFile("PlayerData\\GameVars.bin", Bytes("saved"));
         EXPECT_TRUE(failure == SaveError::None || failure == SaveError::TemporaryInTheWay);
         return failure == SaveError::None;
       }},
      {"a creation",
       [] {
         SaveError failure = SaveError::None;
         WholeFileCreate made = platform::CreateWholeFile("PlayerData\\GameVars.bin", Bytes("saved"), &failure);
         EXPECT_TRUE(made == WholeFileCreate::Created || failure == SaveError::TemporaryInTheWay);
         return made == WholeFileCreate::Created;
       }},
  };
  for (const Save& save : saves) {
    for (const Obstacle& obstacle : obstacles) {
      SCOPED_TRACE(std::string(save.what) + " past " + obstacle.what);
      kelvo_test::TempFolder folder;
      fs::create_directory("PlayerData");
      std::ofstream("outside.txt") << "someone else's";
      obstacle.put("PlayerData/GameVars.bin.tmp");
      ::alarm(10);
      const bool done = save.save();
      ::alarm(0);
      EXPECT_EQ(done, obstacle.saved);
      EXPECT_EQ(Contents("outside.txt"), "someone else's");
      EXPECT_FALSE(fs::exists("made.txt"));
      if (done) {
        EXPECT_EQ(Contents("PlayerData/GameVars.bin"), "saved");
        EXPECT_FALSE(fs::is_symlink("PlayerData/GameVars.bin"));
        EXPECT_EQ(fs::hard_link_count("PlayerData/GameVars.bin"), 1u);
        EXPECT_EQ(fs::symlink_status("PlayerData/GameVars.bin.tmp").type(), fs::file_type::not_found);
      } else {
        EXPECT_FALSE(fs::exists("PlayerData/GameVars.bin"));
        EXPECT_EQ(Contents("PlayerData/GameVars.bin.tmp/kept"), "kept");
      }
    }
  }
}

}  // namespace
