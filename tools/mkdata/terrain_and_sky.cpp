// The ground and the sky of a flight: the terrain map with its land cells,
// and the sky model.

#include <filesystem>

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/output_file.h"
#include "tools/writers/stand_in_korea.h"
#include "tools/writers/stand_in_sky.h"

namespace {

bool WriteTerrain(const std::filesystem::path& root, std::string& error) {
  return writers::WriteStandInKorea(root, error);
}

bool WriteSky(const std::filesystem::path& root, std::string& error) {
  return writers::WriteFileBytes(root / "Models" / "NewSky.mdl", writers::WriteSkyModel(writers::BuildNewSky()), error);
}

}  // namespace

KELVO_DATASET_STEP(60, "terrain map and land cells", WriteTerrain);
KELVO_DATASET_STEP(61, "sky", WriteSky);
