// The ground and the sky of a flight: the terrain map, its land cells (a
// part for each row of blocks) and the sky model.
//
// The rows of land cells are taken from the north down: the northern rows
// hold the most land and take the longest, and the short southern rows left
// to the end let the threads end together.

#include <filesystem>

#include "core/model_files.h"
#include "tools/mkdata/dataset_step.h"
#include "tools/writers/flight_models.h"
#include "tools/writers/output_file.h"
#include "tools/writers/stand_in_korea.h"
#include "tools/writers/stand_in_sky.h"

namespace {

bool WriteTerrainMap(const std::filesystem::path& root, std::string& error) {
  return writers::WriteStandInKoreaMap(root, error);
}

bool WriteLandCells(const std::filesystem::path& root, int part, std::string& error) {
  return writers::WriteStandInKoreaCells(root, writers::kKoreaBlocksNorth - 1 - part, error);
}

bool WriteSky(const std::filesystem::path& root, std::string& error) {
  return writers::WriteFileBytes(writers::ModelFilePath(root, FlightModelFileName(kSkyModel)),
                                 writers::WriteSkyModel(writers::BuildNewSky()), error);
}

}  // namespace

KELVO_DATASET_STEP_IN_PARTS(28, "land cells", writers::kKoreaBlocksNorth, WriteLandCells);
KELVO_DATASET_STEP(60, "terrain map", WriteTerrainMap);
KELVO_DATASET_STEP(61, "sky", WriteSky);
