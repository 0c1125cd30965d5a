/*
 * Cuts the command line into words and sets a flag for each known one; null counts as empty and
 * succeeds.
 */
#include "shell/command_line.h"

#include <string_view>

bool ParseCommandLine(const char* commandLine, CommandLineFlags& flags) {
  std::string_view rest = commandLine ? commandLine : "";
  constexpr std::string_view kDelimiters = " -";
  while (true) {
    size_t begin = rest.find_first_not_of(kDelimiters);
    if (begin == std::string_view::npos) return true;
    size_t end = rest.find_first_of(kDelimiters, begin);
    // For "-systemmemory -emulation", begin is 1 and end 13, and the rest starts at the space. The
    // last word has no end and empties the rest.
    std::string_view word = rest.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    if (word == "systemmemory") flags.bSystemMemory = 1;
    else if (word == "emulation") flags.bEmulation = 1;
    else if (word == "isprogrammer") flags.bIsProgrammer = 1;
    else return false;
  }
}
