// kelvo-veteran-pilots OUTDIR: writes the US Air Force and Soviet player
// files into OUTDIR/PlayerData, each with a retired pilot in row 1 and a
// pilot on the last mission of his career in row 2, for the runs that walk
// the retirement pages and the end of a career.

#include <cstdio>
#include <string>

#include "tools/writers/veteran_pilots.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelvo-veteran-pilots OUTDIR\n");
    return 2;
  }
  std::string error;
  if (!writers::WriteVeteranPilotFiles(argv[1], error)) {
    std::fprintf(stderr, "kelvo-veteran-pilots: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
