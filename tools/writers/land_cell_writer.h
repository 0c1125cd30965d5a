#pragma once
// Builds one land cell of the terrain map: its terrain model (type 2) with
// every material the naming rules of the land need, and the texture archive
// that goes with it. The ground comes from a relief: height (feet) and
// water at a world position (north, east in feet).
//
// Materials of a cell c, for every grid id gg and quarter letters L, M, S:
//   c_gg_L_Flat              plain colour beyond the detail distances
//   c_gg_L64, c_gg_L128      26,400-ft quarter, textured "c_ggL.bmp"
//   c_gg_LM128, c_gg_LM256   13,200-ft square, textured "c_ggLM.bmp"
//   c_gg_LMS128, c_gg_LMS256 6,600-ft square, plain colour
// and a target-land tile "c_gg_LMSTARGETLAND" (the square's ground with the
// runways of its airfields on it) on every 6,600-ft square that holds the
// centre of an airfield.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"
#include "tools/writers/terrain_writer.h"

namespace writers {

struct Relief {
  std::function<float(double north, double east)> height;
  std::function<bool(double north, double east)> water;
};

// An airfield: the landing zone of a runway, centre (north, east, feet) and
// half sizes along north and east. Its runway is drawn over the zone: what a
// pilot sees paved is where a landing counts.
struct Airfield {
  double north = 0, east = 0;
  double halfNorth = 0, halfEast = 0;
};

struct LandCellFiles {
  TerrainModelFile model;
  std::vector<ArchiveEntry> textures;
};

// Colours of the land textures: water, sand, grass to rock and snow by height.
BmpColor GroundColour(const Relief& relief, double north, double east);

LandCellFiles BuildLandCell(const std::string& name, int32_t originEastMiles, int32_t originNorthMiles,
                            const Relief& relief, const std::vector<Airfield>& airfields);

}  // namespace writers
