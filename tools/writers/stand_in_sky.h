#pragma once
// The stand-in sky "Models\NewSky.mdl": a dome for every sky state (clear
// sky at the four times of day, below, inside and above the cloud deck),
// the cloud deck seen from below and from above, and the plain-background
// forms of all of them (keys + 20).

#include "tools/writers/sky_writer.h"

namespace writers {

SkyModelFile BuildNewSky();

}  // namespace writers
