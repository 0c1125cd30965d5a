// kelvo-mkdata OUTDIR: writes the stand-in data set into OUTDIR.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "tools/mkdata/dataset_step.h"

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

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelvo-mkdata OUTDIR\n");
    return 2;
  }
  std::filesystem::path root = argv[1];
  std::error_code error;
  std::filesystem::create_directories(root, error);
  if (error) {
    std::fprintf(stderr, "kelvo-mkdata: cannot create %s: %s\n", root.c_str(), error.message().c_str());
    return 1;
  }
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
