#pragma once
// The command line: words split at every space and every hyphen, each one of
// "systemmemory", "emulation" and "isprogrammer" exactly (case-sensitive);
// words may repeat and the hyphen is optional.

#include <cstdint>

struct CommandLineFlags {
  int32_t bSystemMemory = 0;
  int32_t bEmulation = 0;
  int32_t bIsProgrammer = 0;
};

// False at the first word that is none of the three.
bool ParseCommandLine(const char* commandLine, CommandLineFlags& flags);
