#pragma once
// Stand-in art of the aircraft information page: "acinfo.bmp" (640 x 960:
// the model's window in the page's colour key inside a white frame, the
// knobs' positions and the buttons labelled where their spots are, and below
// row 480 every item frame where the layout puts it) and the 26 aircraft
// surfaces "acinfo*.bmp", each with the aircraft's text at (0, 0)-(379, 145)
// (its name, crew, engines, guns and top speed) and its picture at (0, 146)-
// (329, 355), both naming it.

#include <cstdint>
#include <vector>

#include "tools/writers/archive_writer.h"

namespace writers {

std::vector<ArchiveSource> ACInfoArtSources();

// The top speed (mph at 10,000 ft) the text gives for an aircraft code of
// the page.
int ACInfoTopSpeedMph(int32_t code);

}  // namespace writers
