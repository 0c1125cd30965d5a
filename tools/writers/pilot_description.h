#pragma once
// A pilot described in one line for the tools and the scripted runs:
// comma-separated key=value pairs over a new pilot of the service, e.g.
// "name=Able,tour=0,mission=2,mail=7+18,rank=3,medal=7x2+8". Keys: name,
// tour, mission, mail (ids joined by '+', oldest first), rank, vics,
// complete, success, discipline, medal (index, or index x devices, joined by
// '+'), wings, noseart, trained, retired (1 after the last tour, 2 killed in
// action).

#include <string>

#include "tools/writers/player_file_writer.h"

namespace writers {

// False, with the reason, for an unknown key, a value that is no number or
// one outside its field (a name of more than 19 characters, more than 25
// letters, a medal index past the service's medals).
bool ParsePilotDescription(int service, const std::string& description, PilotRecord& pilot, std::string& error);

}  // namespace writers
