// The texture archive the models draw from.

#include <filesystem>

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/texture_maps.h"

namespace {

bool WriteTextureMaps(const std::filesystem::path& root, std::string& error) {
  return writers::WriteTexmaps(root / "KelvoData" / "Texmaps.tmr", error);
}

}  // namespace

KELVO_DATASET_STEP(30, "texture maps", WriteTextureMaps);
