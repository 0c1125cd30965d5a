#pragma once
// Land or water from the colour of one texel of a terrain texture: water is
// a texel whose blue is above a quarter while red and green are both below a
// quarter; everything else is land.

#include <cstdint>

namespace platform {
class Surface;
}

// The texel at the fractions (east, north) of the texture's square, its
// first row being the north edge; fractions outside 0..1 take the nearest
// edge texel. 1 land, 0 water or failure (reported).
int TerrainTypeOfTexel(platform::Surface& surface, float fractionEast, float fractionNorth);

// 1 land, 0 water, for colour channels in 0..1.
int TerrainTypeOfColour(float red, float green, float blue);
