/*
 * Builds the aircraft, effect and ship models and writes each under the root at the path derived
 * from its game name. WriteAircraftModels walks the model indices and leaves out the ships, which
 * WriteEffectModels writes at its end from the hull sizes below. Both stop at the first failure
 * and leave its message in `error`.
 */
#include "tools/writers/flight_models.h"

#include <algorithm>

#include "core/aircraft_type_table.h"
#include "core/model_files.h"
#include "tools/writers/aircraft_shape.h"
#include "tools/writers/bail_out_model.h"
#include "tools/writers/effect_models.h"
#include "tools/writers/output_file.h"

namespace writers {
namespace {

// The ships' hulls, in feet.
struct ShipSize {
  AircraftTypeCode TypeCode;
  float Length, Beam;
};
// BuildShipModel derives the bounding radius from these as half the length plus the beam, so 880
// by 93 gives 440 + 93 = 533.
constexpr ShipSize kShipSizes[] = {
    {kValleyForgeTypeCode, 880, 93}, {kHeloScowTypeCode, 160, 40}, {kEverstonTypeCode, 390, 41}};

// Ships share the model index range with the aircraft, so the type table has to tell them apart.
bool IsShipModel(int32_t modelIndex) {
  return std::ranges::any_of(kAircraftTypes, [&](const AircraftType& type) {
    return type.Kind == kShipType && type.ModelIndex == modelIndex;
  });
}

bool WriteModel(const std::filesystem::path& root, const char* modelFile, const ObjectModelFile& model,
                std::string& error) {
  return WriteFileBytes(ModelFilePath(root, modelFile), WriteObjectModel(model), error);
}

bool WriteShipModels(const std::filesystem::path& root, std::string& error) {
  for (const ShipSize& ship : kShipSizes) {
    // The name goes on unchecked, so each type listed in kShipSizes must have a model file.
    const char* file = ModelFileName(AircraftTypeEntry(ship.TypeCode).ModelIndex);
    if (!WriteModel(root, file, BuildShipModel(ship.Length, ship.Beam), error)) return false;
  }
  return true;
}

}  // namespace

// Turns the game's backslashes into path separators, so "Models\KoreaMap" becomes
// root/Models/KoreaMap.mdl.
std::filesystem::path ModelFilePath(const std::filesystem::path& root, const char* modelFile) {
  std::string name = modelFile;
  std::replace(name.begin(), name.end(), '\\', '/');
  return root / (name + ".mdl");
}

bool WriteAircraftModels(const std::filesystem::path& root, std::string& error) {
  for (int32_t index = 0; index < kNumModelIndices; ++index) {
    const char* file = ModelFileName(index);
    // An index may have no file name, and a ship has a hull instead of an aircraft shape; neither
    // is an error.
    if (!file || IsShipModel(index)) continue;
    const std::string path = file;
    // Without a backslash rfind gives npos, which wraps to 0 when 1 is added, so the whole name is
    // kept.
    const std::string name = path.substr(path.rfind('\\') + 1);
    const std::optional<AircraftShape> shape = ShapeForModel(name);
    if (!shape) {
      error = "no aircraft shape for the model " + name;
      return false;
    }
    if (!WriteModel(root, file, BuildAircraftModel(*shape), error)) return false;
  }
  return true;
}

bool WriteEffectModels(const std::filesystem::path& root, std::string& error) {
  return WriteModel(root, FlightModelFileName(kOrdnanceModel), BuildOrdnanceModel(), error) &&
         WriteModel(root, FlightModelFileName(kSmokeModel), BuildSmokeModel(), error) &&
         WriteModel(root, FlightModelFileName(kCraterModel), BuildCraterModel(), error) &&
         WriteModel(root, FlightModelFileName(kShadowsModel), BuildShadowsModel(), error) &&
         WriteModel(root, FlightModelFileName(kBailOutModel), BuildBailOutModel(), error) &&
         WriteShipModels(root, error);
}

}  // namespace writers
