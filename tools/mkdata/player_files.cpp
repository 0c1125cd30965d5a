// The three player files, each with a few stand-in pilots in its first rows.

#include <filesystem>

#include "tools/mkdata/dataset_step.h"
#include "tools/writers/player_file_writer.h"
#include "tools/writers/stand_in_pilots.h"

namespace {

bool WritePlayerFiles(const std::filesystem::path& root, std::string& error) {
  for (int service : {writers::kAirForce, writers::kNavy, writers::kSoviet}) {
    std::filesystem::path path = root / "PlayerData" / writers::PlayerFileName(service);
    if (!writers::WritePlayerFile(path, service, writers::StandInPilots(service), error)) return false;
  }
  return true;
}

}  // namespace

KELVO_DATASET_STEP(70, "player files", WritePlayerFiles);
