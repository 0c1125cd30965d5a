// kelvo-mkdata OUTDIR: writes the stand-in data set into OUTDIR.
// kelvo-mkdata --contact-sheet FILE: draws every menu page of it into one PNG.

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/contact_sheet.h"

namespace mkdata {
namespace {

std::vector<DatasetStep>& Steps() {
  static std::vector<DatasetStep> steps;
  return steps;
}

}  // namespace

bool RegisterStep(DatasetStep step) {
  Steps().push_back(step);
  return true;
}

}  // namespace mkdata

namespace {

constexpr const char* kUsage =
    "usage: kelvo-mkdata OUTDIR\n"
    "       kelvo-mkdata --contact-sheet FILE\n"
    "Writes the stand-in data set into OUTDIR, or draws its 87 menu pages with\n"
    "their hot spots outlined into the PNG picture FILE.\n";

// The steps make and let go of many pictures, sounds and archives of a few
// hundred KB to a few MB: memory they free is kept for the next rather than
// handed back to the system and faulted in again, page by page.
void KeepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

int WriteSheet(const char* file) {
  std::string message;
  if (!writers::WriteContactSheet(file, message)) {
    std::fprintf(stderr, "kelvo-mkdata: %s\n", message.c_str());
    return 1;
  }
  std::printf("kelvo-mkdata: wrote the contact sheet %s\n", file);
  return 0;
}

}  // namespace

// --help prints the usage; any other option, or a count of arguments other
// than one, is refused with it. Neither writes anything.
int main(int argc, char** argv) {
  const std::string_view argument = argc == 2 ? argv[1] : "";
  if (argument == "--help" || argument == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 3 && std::string_view(argv[1]) == "--contact-sheet" && argv[2][0] != '\0') return WriteSheet(argv[2]);
  if (argc != 2 || argument.empty() || argument.front() == '-') {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::filesystem::path root = argv[1];
  std::error_code error;
  std::filesystem::create_directories(root, error);
  if (error) {
    std::fprintf(stderr, "kelvo-mkdata: cannot create %s: %s\n", root.c_str(), error.message().c_str());
    return 1;
  }
  KeepFreedMemory();
  auto steps = mkdata::Steps();
  std::stable_sort(steps.begin(), steps.end(),
                   [](const mkdata::DatasetStep& a, const mkdata::DatasetStep& b) { return a.order < b.order; });
  for (const mkdata::DatasetStep& step : steps) {
    std::string message;
    if (!step.write(root, message)) {
      std::fprintf(stderr, "kelvo-mkdata: %s failed: %s\n", step.name, message.c_str());
      return 1;
    }
    std::printf("kelvo-mkdata: wrote %s\n", step.name);
  }
  return 0;
}
