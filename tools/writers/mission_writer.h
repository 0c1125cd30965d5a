#pragma once
// Writes mission files (".ssv") in the exact 112,840-byte layout that
// CMissionFile::Read reads. Reserved fields and the skipped bytes after each
// relation's role are written as zeros.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "sim/mission_file.h"

namespace writers {

// The reader's defaults with every slot on side 0 as an F-86 (type code 0,
// the first row of the type table) and a valid waypoint action (0) in every
// waypoint record: the starting point of every mission the tools write.
CMissionFile NewMission();

std::vector<uint8_t> EncodeMission(const CMissionFile& mission);
bool WriteMission(const std::filesystem::path& path, const CMissionFile& mission, std::string& error);

}  // namespace writers
