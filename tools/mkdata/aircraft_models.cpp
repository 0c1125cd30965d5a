// One model file per aircraft model index of the type table.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/flight_models.h"

namespace {

bool WriteAircraftModels(const std::filesystem::path& root, std::string& error) {
  return writers::WriteAircraftModels(root, error);
}

}  // namespace

KELVO_DATASET_STEP(50, "aircraft models", WriteAircraftModels);
