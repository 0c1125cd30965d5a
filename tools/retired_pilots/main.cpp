// kelvo-retired-pilots OUTDIR: writes the US Air Force and Soviet player
// files into OUTDIR/PlayerData, each with a retired pilot in row 1, for the
// runs that walk the retirement pages.

#include <cstdio>
#include <string>

#include "tools/writers/retired_pilots.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelvo-retired-pilots OUTDIR\n");
    return 2;
  }
  std::string error;
  if (!writers::WriteRetiredPilotFiles(argv[1], error)) {
    std::fprintf(stderr, "kelvo-retired-pilots: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
