#pragma once
// The stand-in sky "Models\NewSky.mdl": a dome for every sky state (clear
// sky at the four times of day, below, inside and above the cloud deck),
// the cloud deck seen from below and from above, and the plain-background
// forms of all of them (keys + 20). The shaded domes take their colours from
// the sky textures of "KelvoData\Texmaps.tmr": from deep overhead to pale at
// eye level, and below eye level a band of distant haze down to where the
// land ends.

#include <vector>

#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/sky_writer.h"

namespace writers {

SkyModelFile BuildNewSky();
// The shade textures the sky's materials name.
std::vector<ArchiveEntry> SkyTextureEntries();

}  // namespace writers
