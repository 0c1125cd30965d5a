// The effect and engine sounds of the Sounds folder.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/stand_in_sounds.h"

namespace {

bool WriteSounds(const std::filesystem::path& root, std::string& error) {
  return writers::WriteStandInSounds(root, error);
}

}  // namespace

KELVO_DATASET_STEP(26, "sounds", WriteSounds);
