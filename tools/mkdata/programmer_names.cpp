// The programmer-names setting with the names the game takes without it.

#include <filesystem>

#include "career/programmer_names.h"
#include "tools/mkdata/dataset_step.h"
#include "tools/writers/programmer_names_writer.h"

namespace {

bool WriteProgrammerNamesSetting(const std::filesystem::path& root, std::string& error) {
  return writers::WriteProgrammerNames(root / kProgrammerNamesPath,
                                       {kDefaultProgrammerNames.begin(), kDefaultProgrammerNames.end()}, error);
}

}  // namespace

KELVO_DATASET_STEP(71, "programmer names", WriteProgrammerNamesSetting);
