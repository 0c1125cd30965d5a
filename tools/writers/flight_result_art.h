#pragma once
// Stand-in art of the pages after a flight: "af_debrief.bmp" (640 x 661:
// the debrief's box and counter labels and dial positions on the page, and
// below row 480 the frames of its items as the debrief layout places them:
// comment texts, digits, boxes, lights, knob, lever, buttons and dial texts)
// and the nine mission-over pictures (killed, captured, rescued and end of
// tour, for each service).

#include <vector>

#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

Bmp8Image MakeDebriefArt();
// The pictures of page 80's background variants 0..8.
Bmp8Image MakeMissionOverPicture(int variant);
std::vector<ArchiveEntry> FlightResultArtEntries();

}  // namespace writers
