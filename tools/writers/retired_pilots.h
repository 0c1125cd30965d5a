#pragma once
// Pilots of finished careers, as the player file stores them: a US Air
// Force ace retired after the F-86 tour and a Soviet ace retired after the
// MiG-15 tour, each with a record full enough to fill the retirement pages.

#include <filesystem>
#include <string>

#include "tools/writers/player_file_writer.h"

namespace writers {

PilotRecord RetiredPilot(int service);
// Player files of the US Air Force and the Soviet service below `root`
// ("PlayerData/..."), each with its retired pilot in row 1.
bool WriteRetiredPilotFiles(const std::filesystem::path& root, std::string& error);

}  // namespace writers
