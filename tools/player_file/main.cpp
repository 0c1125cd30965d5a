// kelvo-player-file FILE SERVICE PILOT...: writes a player file of the
// service (1 US Air Force, 2 US Navy, 3 Soviet) whose rows are the pilots
// described (see tools/writers/pilot_description.h), the other rows free.

#include <cstdio>
#include <string>
#include <vector>

#include "tools/writers/pilot_description.h"

namespace {

constexpr const char* kUsage =
    "usage: kelvo-player-file FILE SERVICE PILOT...\n"
    "Writes the player file FILE of SERVICE (1, 2 or 3) with one row per PILOT,\n"
    "e.g. \"name=Able,tour=0,mission=2,mail=7+18\".\n";
constexpr int kMaxRows = 8;

}  // namespace

int main(int argc, char** argv) {
  const std::string service = argc > 2 ? argv[2] : "";
  if (argc < 4 || argc - 3 > kMaxRows || (service != "1" && service != "2" && service != "3")) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::vector<writers::PilotRecord> rows;
  std::string error;
  for (int i = 3; i < argc; ++i) {
    writers::PilotRecord pilot;
    if (!writers::ParsePilotDescription(service[0] - '0', argv[i], pilot, error)) {
      std::fprintf(stderr, "kelvo-player-file: %s\n", error.c_str());
      return 2;
    }
    rows.push_back(pilot);
  }
  if (!writers::WritePlayerFile(argv[1], service[0] - '0', rows, error)) {
    std::fprintf(stderr, "kelvo-player-file: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
