// The target-group models and the targets database.

#include <filesystem>

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/stand_in_targets.h"

namespace {

bool WriteTargets(const std::filesystem::path& root, std::string& error) {
  return writers::WriteStandInTargets(root, error);
}

}  // namespace

KELVO_DATASET_STEP(55, "target models and Models/KelvoRynTargets.tdb", WriteTargets);
