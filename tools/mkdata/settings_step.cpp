// PlayerData: the settings files with their defaults and a run counter of 0,
// so the first start counts as the first run.

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/settings_writer.h"

namespace {

bool WriteSettings(const std::filesystem::path& root, std::string& error) {
  return writers::WriteSettingsFiles(root / "PlayerData", kDefaultSetupVars, DefaultJoyMap(), 0, error);
}

}  // namespace

KELVO_DATASET_STEP(71, "PlayerData settings files", WriteSettings);
