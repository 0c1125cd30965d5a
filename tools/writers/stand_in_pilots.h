#pragma once
// The stand-in pilots of the data set's player files: a few careers at
// different points in each service, so the roster and the career pages have
// rows to show without typing names first. The other rows are free.

#include <vector>

#include "tools/writers/player_file_writer.h"

namespace writers {

std::vector<PilotRecord> StandInPilots(int service);

}  // namespace writers
