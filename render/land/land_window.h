#pragma once
// The window of 9 x 9 land blocks of 26,400 ft that the land pager lays over
// the camera each frame: which blocks keep their land instances, which get
// new ones from the terrain map, and which lie far (drawn in the world's
// first, fogged land pass). Positions are simulation order (north, east).

#include <cstdint>
#include <vector>

#include "render/land/land_squares.h"

class CLandInstance;
class CMapModel;

struct LandBlock {
  int32_t RawNorth = 0;
  int32_t RawEast = 0;
  int32_t CornerNorth = 0;
  int32_t CornerEast = 0;
  int32_t bPresent = 0;
  int32_t bFar = 0;
};

class CLandWindow {
 public:
  static constexpr int32_t kSide = 9;
  static constexpr int32_t kBlocks = kSide * kSide;
  static constexpr float kNearDistance = 89760.0f;

  // Index i = 9 x (north step + 4) + (east step + 4); every block starts
  // without an instance.
  void Lay(float north, float east);
  // Finds the instance's block: marks it present and hands the instance the
  // block's far flag. False for an instance whose block left the window.
  bool Keep(CLandInstance& instance);
  // New instances from the map for the blocks that have none, in block
  // order; a block whose land cannot be built stays empty until next time.
  std::vector<CLandInstance*> Fill(CMapModel& map);

  LandBlock Blocks[kBlocks];
};

// The largest multiple of 26,400 not above the value (below zero too).
int32_t LandBlockCorner(int32_t raw);
