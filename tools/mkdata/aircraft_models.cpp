// One model file per aircraft model index of the type table.

#include <filesystem>
#include <string>

#include "sim/aircraft_types.h"
#include "tools/mkdata/dataset_step.h"
#include "tools/writers/aircraft_shape.h"
#include "tools/writers/output_file.h"

namespace {

bool IsShip(int32_t modelIndex) { return modelIndex == 32 || modelIndex == 33 || modelIndex == 35; }

bool WriteAircraftModels(const std::filesystem::path& root, std::string& error) {
  for (int32_t index = 0; index < kNumModelIndices; ++index) {
    const char* file = ModelFileName(index);
    if (!file || IsShip(index)) continue;
    std::string name = file;
    name = name.substr(name.rfind('\\') + 1);
    writers::ObjectModelFile model = writers::BuildAircraftModel(writers::ShapeForModel(name));
    if (!writers::WriteFileBytes(root / "Models" / (name + ".mdl"), writers::WriteObjectModel(model), error)) return false;
  }
  return true;
}

}  // namespace

KELVO_DATASET_STEP(50, "aircraft models", WriteAircraftModels);
