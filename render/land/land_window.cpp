/*
 * Chooses the ground blocks around the camera and matches them with land instances. Lay must run
 * first in a frame: it places the blocks and clears their present marks. Keep then claims the
 * block of an instance passed to it, and Fill asks the map only for blocks that were not claimed.
 */
#include "render/land/land_window.h"

#include <cmath>

#include "render/land/land_instance.h"
#include "render/land/map_model.h"

int32_t LandBlockCorner(int32_t raw) {
  // A C++ remainder takes the sign of the value: -1 leaves -1, raised to 26,399, so the corner is
  // -26,400 and not 0.
  int32_t remainder = raw % kLandBlockFeet;
  if (remainder < 0) remainder += kLandBlockFeet;
  return raw - remainder;
}

void CLandWindow::Lay(float north, float east) {
  // A camera far off every map (or not a number) is held to the map range,
  // so the window's corners stay whole numbers.
  const int32_t ni = TruncateFeet(north), ei = TruncateFeet(east);
  const float half = float(kLandBlockFeet) / 2;
  for (int32_t i = 0; i < kBlocks; ++i) {
    LandBlock& block = Blocks[i];
    block.bPresent = 0;
    block.RawNorth = ni + (i / kSide - 4) * kLandBlockFeet;
    block.RawEast = ei + (i % kSide - 4) * kLandBlockFeet;
    block.CornerNorth = LandBlockCorner(block.RawNorth);
    block.CornerEast = LandBlockCorner(block.RawEast);
    const float dn = float(block.CornerNorth) - north + half;
    const float de = float(block.CornerEast) - east + half;
    // Measured from the camera to the block's centre; exactly 89,760 ft still counts as near.
    block.bFar = std::sqrt(dn * dn + de * de) <= kNearDistance ? 0 : 1;
  }
}

bool CLandWindow::Keep(CLandInstance& instance) {
  float corner[3];
  instance.GetBlockCorner(corner);
  const int32_t north = int32_t(corner[0]), east = int32_t(corner[1]);
  for (LandBlock& block : Blocks) {
    if (block.CornerNorth == north && block.CornerEast == east) {
      block.bPresent = 1;
      instance.bFar = block.bFar;
      return true;
    }
  }
  return false;
}

std::vector<CLandInstance*> CLandWindow::Fill(CMapModel& map) {
  std::vector<CLandInstance*> made;
  for (LandBlock& block : Blocks) {
    if (block.bPresent) continue;
    const float corner[3] = {float(block.CornerNorth), float(block.CornerEast), 0.0f};
    if (CLandInstance* instance = map.GetLandTile(corner)) {
      instance->bFar = block.bFar;
      made.push_back(instance);
    }
  }
  return made;
}
