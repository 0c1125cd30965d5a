// The force-feedback effect files of the StickEffects folder.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/force_effect_writer.h"

namespace {

bool WriteStickEffects(const std::filesystem::path& root, std::string& error) {
  return writers::WriteStandInStickEffects(root, error);
}

}  // namespace

KELVO_DATASET_STEP(47, "stick effects", WriteStickEffects);
