#pragma once
// Stand-in art of the mission-over page: the nine pictures of its
// background variants (killed, captured, rescued and end of tour, for each
// service). The debrief's art is painted from its grid layout.

#include <vector>

#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

// The pictures of page 80's background variants 0..8.
Bmp8Image MakeMissionOverPicture(int variant);
std::vector<ArchiveSource> MissionOverArtSources();

}  // namespace writers
