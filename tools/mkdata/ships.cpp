// The three ship models.

#include <filesystem>

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/stand_in_ships.h"

namespace {

// Only the root is passed on, so the writer itself settles the paths below it and reports failure
// through error.
bool WriteShips(const std::filesystem::path& root, std::string& error) { return writers::WriteStandInShips(root, error); }

}  // namespace

KELVO_DATASET_STEP(51, "ship models", WriteShips);
