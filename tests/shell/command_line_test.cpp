/*
 * Runs a table of command lines through ParseCommandLine and compares both its verdict and the
 * three flags it fills in, pinning down which separators, repeats and spellings it takes.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* commandLine;
  bool accepted;
  CommandLineFlags flags;
};

TEST(CommandLine, AcceptsTheThreeWordsExactly) {
  const Case cases[] = {
      {"", true, {0, 0, 0}},
      {"-systemmemory -emulation", true, {1, 1, 0}},
      {"systemmemory", true, {1, 0, 0}},
      {"-isprogrammer", true, {0, 0, 1}},
      {"-systemmemory-emulation-isprogrammer", true, {1, 1, 1}},
      {"--emulation  -emulation", true, {0, 1, 0}},
      {"-foo", false, {}},
      {"-Emulation", false, {}},
      {"-SYSTEMMEMORY", false, {}},
      {"-emulation -x", false, {}},
      {"-system memory", false, {}},
      {"-emulation\t", false, {}},
  };
  for (const Case& c : cases) {
    CommandLineFlags flags;
    EXPECT_EQ(ParseCommandLine(c.commandLine, flags), c.accepted) << "'" << c.commandLine << "'";
    // A refused line has only its verdict checked; the flags in its row are placeholders, and what
    // the parser leaves in them is not pinned down.
    if (!c.accepted) continue;
    EXPECT_EQ(flags.bSystemMemory, c.flags.bSystemMemory) << c.commandLine;
    EXPECT_EQ(flags.bEmulation, c.flags.bEmulation) << c.commandLine;
    EXPECT_EQ(flags.bIsProgrammer, c.flags.bIsProgrammer) << c.commandLine;
  }
}

}  // namespace
