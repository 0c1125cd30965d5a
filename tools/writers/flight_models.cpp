#include "tools/writers/flight_models.h"

#include "core/model_files.h"
#include "tools/writers/aircraft_shape.h"
#include "tools/writers/effect_models.h"
#include "tools/writers/output_file.h"

namespace writers {
namespace {

bool IsShip(int32_t modelIndex) { return modelIndex == 32 || modelIndex == 33 || modelIndex == 35; }

bool WriteModel(const std::filesystem::path& root, const std::string& name, const ObjectModelFile& model,
                std::string& error) {
  return WriteFileBytes(root / "Models" / (name + ".mdl"), WriteObjectModel(model), error);
}

}  // namespace

bool WriteAircraftModels(const std::filesystem::path& root, std::string& error) {
  for (int32_t index = 0; index < kNumModelIndices; ++index) {
    const char* file = ModelFileName(index);
    if (!file || IsShip(index)) continue;
    std::string name = file;
    name = name.substr(name.rfind('\\') + 1);
    if (!WriteModel(root, name, BuildAircraftModel(ShapeForModel(name)), error)) return false;
  }
  return true;
}

bool WriteEffectModels(const std::filesystem::path& root, std::string& error) {
  return WriteModel(root, "Ordinance", BuildOrdnanceModel(), error) &&
         WriteModel(root, "smoke", BuildSmokeModel(), error) && WriteModel(root, "Crater", BuildCraterModel(), error) &&
         WriteModel(root, "shadows", BuildShadowsModel(), error) &&
         WriteModel(root, "BailOutModel", BuildBailOutModel(), error) &&
         WriteModel(root, "ValleyForge", BuildShipModel(880, 93), error) &&
         WriteModel(root, "HeloScow", BuildShipModel(160, 40), error) &&
         WriteModel(root, "Everston", BuildShipModel(390, 41), error);
}

}  // namespace writers
