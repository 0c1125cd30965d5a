// The relief of the career pages' mission maps and recon photos, made in
// parts on the threads the large steps leave free, so that the menu art,
// which draws those pictures on the first thread, finds it made.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/grid_page_art.h"

namespace {

// About a dozen views, each 10 to 30 ms of work.
constexpr int kParts = 12;

bool MakeMissionRelief(const std::filesystem::path&, int part, std::string&) {
  writers::MakeMissionReliefAhead(part, kParts);
  return true;
}

}  // namespace

KELVO_DATASET_WORK_AHEAD_IN_PARTS(25, "the relief of the mission maps and recon photos", kParts, MakeMissionRelief);
