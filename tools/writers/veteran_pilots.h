#pragma once
// Pilots near or past the end of a career, as the player file stores them:
// for the US Air Force and the Soviet service, an ace retired after the
// last tour (row 1) and a pilot about to fly the last mission of the last
// tour (row 2), each with a record full enough to fill the file pages.

#include <filesystem>
#include <string>

#include "tools/writers/player_file_writer.h"

namespace writers {

PilotRecord RetiredPilot(int service);
PilotRecord LastMissionPilot(int service);
// Player files of the US Air Force and the Soviet service below `root`
// ("PlayerData/..."), each with its retired pilot in row 1 and its pilot on
// the last mission in row 2.
bool WriteVeteranPilotFiles(const std::filesystem::path& root, std::string& error);

}  // namespace writers
