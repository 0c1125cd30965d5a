// kelvo-frame-probe: measures of the frames a run captured, for the program
// tests (probe_command.h lists them).

#include <iostream>
#include <string>
#include <vector>

#include "tools/frame_probe/probe_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  return frame_probe::RunProbeCommand(words, std::cout, std::cerr);
}
