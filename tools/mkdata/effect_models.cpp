// The ordnance, smoke, crater, shadow, bail-out pilot and ship models that
// every flight loads.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/flight_models.h"

namespace {

bool WriteEffectModels(const std::filesystem::path& root, std::string& error) {
  return writers::WriteEffectModels(root, error);
}

}  // namespace

KELVO_DATASET_STEP(52, "ordnance, smoke, crater, shadow, bail-out and ship models", WriteEffectModels);
