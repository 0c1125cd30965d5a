// kelvo-player-file FILE SERVICE PILOT...: writes a player file of the
// service (1 US Air Force, 2 US Navy, 3 Soviet) whose rows are the pilots
// described (see tools/writers/pilot_description.h), the other rows free.
// kelvo-player-file --veterans OUTDIR: writes the US Air Force and Soviet
// player files into OUTDIR/PlayerData, each with a retired pilot in row 1 and
// a pilot on the last mission of his career in row 2, for the runs that walk
// the retirement pages and the end of a career.

#include <cstdio>
#include <string>
#include <vector>

#include "tools/writers/pilot_description.h"
#include "tools/writers/veteran_pilots.h"

namespace {

constexpr const char* kUsage =
    "usage: kelvo-player-file FILE SERVICE PILOT...\n"
    "       kelvo-player-file --veterans OUTDIR\n"
    "Writes the player file FILE of SERVICE (1, 2 or 3) with one row per PILOT,\n"
    "e.g. \"name=Able,tour=0,mission=2,mail=7+18\"; or the US Air Force and Soviet\n"
    "player files of OUTDIR/PlayerData with a retired pilot and one on his last mission.\n";
constexpr int kMaxRows = 8;

int Fail(const std::string& error, int code) {
  std::fprintf(stderr, "kelvo-player-file: %s\n", error.c_str());
  return code;
}

int WriteVeterans(const char* outDir) {
  std::string error;
  return writers::WriteVeteranPilotFiles(outDir, error) ? 0 : Fail(error, 1);
}

int WriteDescribed(int argc, char** argv) {
  const int service = argv[2][0] - '0';
  std::vector<writers::PilotRecord> rows;
  std::string error;
  for (int i = 3; i < argc; ++i) {
    writers::PilotRecord pilot;
    if (!writers::ParsePilotDescription(service, argv[i], pilot, error)) return Fail(error, 2);
    rows.push_back(pilot);
  }
  return writers::WritePlayerFile(argv[1], service, rows, error) ? 0 : Fail(error, 1);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (first == "--veterans" && argc == 3) return WriteVeterans(argv[2]);
  const std::string service = argc > 2 ? argv[2] : "";
  if (first == "--veterans" || argc < 4 || argc - 3 > kMaxRows || (service != "1" && service != "2" && service != "3")) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return WriteDescribed(argc, argv);
}
