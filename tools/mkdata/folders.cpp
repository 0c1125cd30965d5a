// The folder tree every data set has, even before any file is in it.

#include <filesystem>

#include "tools/mkdata/dataset_step.h"

namespace {

bool WriteFolders(const std::filesystem::path& root, std::string& error) {
  for (const char* folder : {"KelvoData", "Models", "Missions", "Sounds", "StickEffects", "PlayerData"}) {
    std::error_code code;
    std::filesystem::create_directories(root / folder, code);
    if (code) {
      error = code.message();
      return false;
    }
  }
  return true;
}

}  // namespace

KELVO_DATASET_STEP(0, "folders", WriteFolders);
