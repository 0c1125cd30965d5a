// Files made once and kept: the first call for a key makes them, every later
// call (of this process or another of the same program) copies the kept
// ones, each folder getting copies of its own; a maker that fails keeps
// nothing.

#include "tools/writers/files_made_once.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so the bytes come back unchanged; a file that cannot be opened reads as an empty
// string, which fails the comparisons below instead of throwing.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts its runs and writes its own text, so a folder's files show which maker they came from.
struct CountingMaker {
  int made = 0;
  std::string text;
  bool Make(const fs::path& folder, std::string& error) {
    ++made;
    fs::create_directories(folder / "art");
    // The unnamed stream closes at the end of the statement, so the file is complete before Make
    // returns.
    std::ofstream(folder / "art" / "panel.bin", std::ios::binary) << text;
    std::ofstream(folder / "sounds.dat", std::ios::binary) << text << text;
    error.clear();
    return true;
  }
  // The returned function holds a pointer to this object, so the object must outlive it and its
  // count rises with each run.
  writers::FolderMaker Maker() {
    return [this](const fs::path& folder, std::string& error) { return Make(folder, error); };
  }
};

TEST(FilesMadeOnce, AKeysFilesAreMadeOnceAndEachFolderGetsCopiesOfItsOwn) {
  kelvo_test::TempFolder temp;
  // A folder new to this test: files kept by an earlier run would leave first.made at 0.
  const fs::path kept = temp.Path() / "kept";
  CountingMaker first{0, "first"}, later{0, "later"};
  std::string error;
  ASSERT_TRUE(writers::WriteFilesMadeOnce("shell 81 82", temp.Path() / "one", first.Maker(), error, kept)) << error;
  ASSERT_TRUE(writers::WriteFilesMadeOnce("shell 81 82", temp.Path() / "two", later.Maker(), error, kept)) << error;
  EXPECT_EQ(first.made, 1);
  EXPECT_EQ(later.made, 0) << "the kept files serve every later call, whoever makes it";
  for (const char* folder : {"one", "two"}) {
    EXPECT_EQ(ReadText(temp.Path() / folder / "art" / "panel.bin"), "first") << folder;
    EXPECT_EQ(ReadText(temp.Path() / folder / "sounds.dat"), "firstfirst") << folder;
  }
  // Overwrites one folder's copy in place. Were the copies links to a shared file, the change
  // would show in "two", or in "three", which is filled from the kept files afterwards.
  std::ofstream(temp.Path() / "one" / "art" / "panel.bin", std::ios::binary) << "changed by its test";
  ASSERT_TRUE(writers::WriteFilesMadeOnce("shell 81 82", temp.Path() / "three", later.Maker(), error, kept));
  EXPECT_EQ(ReadText(temp.Path() / "two" / "art" / "panel.bin"), "first") << "a folder's files are its own";
  EXPECT_EQ(ReadText(temp.Path() / "three" / "art" / "panel.bin"), "first");

  // This key begins with the whole of the earlier one, so matching by prefix would wrongly bring
  // back "firstfirst".
  ASSERT_TRUE(writers::WriteFilesMadeOnce("shell 81 82 104", temp.Path() / "four", later.Maker(), error, kept));
  EXPECT_EQ(later.made, 1) << "another key is made afresh";
  EXPECT_EQ(ReadText(temp.Path() / "four" / "sounds.dat"), "laterlater");
}

TEST(FilesMadeOnce, AMakerThatFailsKeepsNothing) {
  kelvo_test::TempFolder temp;
  const fs::path kept = temp.Path() / "kept";
  std::string error;
  // Leaves a file behind before failing, so that the checks can look for it in both folders.
  const writers::FolderMaker failing = [](const fs::path& folder, std::string& why) {
    std::ofstream(folder / "half.bin", std::ios::binary) << "half";
    why = "no art";
    return false;
  };
  EXPECT_FALSE(writers::WriteFilesMadeOnce("flight fixture", temp.Path() / "one", failing, error, kept));
  EXPECT_EQ(error, "no art");
  EXPECT_FALSE(fs::exists(temp.Path() / "one" / "half.bin"));
  // Same key and kept folder as the failed call, so anything kept from it would leave made at 0 or
  // bring half.bin into "two".
  CountingMaker working{0, "whole"};
  ASSERT_TRUE(writers::WriteFilesMadeOnce("flight fixture", temp.Path() / "two", working.Maker(), error, kept)) << error;
  EXPECT_EQ(working.made, 1) << "a failed making leaves the key to be made again";
  EXPECT_FALSE(fs::exists(temp.Path() / "two" / "half.bin"));
  EXPECT_EQ(ReadText(temp.Path() / "two" / "art" / "panel.bin"), "whole");
}

TEST(FilesMadeOnce, TheProgramsKeptFilesLieBesideItAndNameIt) {
  // On Linux this link leads to the running program's own file, whatever the working directory.
  const fs::path program = fs::read_symlink("/proc/self/exe");
  const fs::path& kept = writers::KeptFilesFolder();
  EXPECT_EQ(kept.parent_path(), program.parent_path() / "made-files");
  // Only the start of the name is checked; what follows the hyphen is left open.
  EXPECT_TRUE(kept.filename().string().starts_with(program.filename().string() + "-")) << kept;
}

}  // namespace
