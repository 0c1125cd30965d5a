/*
 * Checks that paths written with backslashes, doubled slashes and any letter case are matched to
 * the entries really on disk, both when resolved and when opened. The paths are relative, so each
 * test sets up its TempFolder before it creates or looks up an entry.
 */
#include "platform/file_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ResolvePath, MatchesExistingComponentsWithoutRegardToCase) {
  kelvo_test::TempFolder folder;
  fs::create_directories("KelvoData/Sub");
  std::ofstream("KelvoData/Sub/Texmaps.tmr") << "x";

  struct Case {
    const char* gamePath;
    const char* expected;
  };
  // A component that exists takes the spelling on disk; one that does not keeps its own. In the
  // first case Texmaps.tmr stands only under Sub, so the name passes through unchanged.
  const Case cases[] = {
      {"KelvoData\\Texmaps.tmr", "KelvoData/Texmaps.tmr"},
      {"kelvodata\\sub\\TEXMAPS.TMR", "KelvoData/Sub/Texmaps.tmr"},
      {"kelvodata//sub///texmaps.tmr", "KelvoData/Sub/Texmaps.tmr"},
      {".\\KELVODATA\\Sub", "./KelvoData/Sub"},
      {"KelvoData\\NewFile.bin", "KelvoData/NewFile.bin"},
      {"NoSuchFolder\\NewFile.bin", "NoSuchFolder/NewFile.bin"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ResolvePath(c.gamePath), c.expected) << c.gamePath;
}

TEST(ResolvePath, PrefersTheExactSpellingWhenTwoEntriesDifferOnlyInCase) {
  kelvo_test::TempFolder folder;
  std::ofstream("data.bin") << "lower";
  std::ofstream("DATA.bin") << "upper";
  EXPECT_EQ(platform::ResolvePath("DATA.bin"), "DATA.bin");
  EXPECT_EQ(platform::ResolvePath("data.bin"), "data.bin");
}

TEST(OpenFile, CreatesNewFilesWithTheGivenSpellingAndReopensThemInAnyCase) {
  kelvo_test::TempFolder folder;
  fs::create_directory("PlayerData");
  FILE* out = platform::OpenFile("playerdata\\GameVars.bin", "wb");
  ASSERT_NE(out, nullptr);
  std::fputs("abc", out);
  std::fclose(out);
  EXPECT_TRUE(fs::exists("PlayerData/GameVars.bin"));

  FILE* in = platform::OpenFile("PLAYERDATA//gamevars.BIN", "rb");
  ASSERT_NE(in, nullptr);
  // The zeroed fourth byte ends the string after the three bytes read.
  char text[4] = {};
  EXPECT_EQ(std::fread(text, 1, 3, in), 3u);
  std::fclose(in);
  EXPECT_STREQ(text, "abc");
}

}  // namespace
