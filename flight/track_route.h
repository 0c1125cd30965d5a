#pragma once
// The route that the test-track model flies: each block's speed and offset
// come from the route the plane's AI pilot keeps.

#include <cstdint>

class CPlaneObject;

struct TrackBlock {
  float speedMph = 0;
  float offset = 0;  // ft: the x coordinate of the block's route point
};

// Block k (0..3) of the plane's route: fRouteSpeed[k] with the x of
// vRoutePoint[k] as its offset. A plane without an AI pilot, or a block
// outside its route table, flies the unset route point k: 300 mph with the
// offset 1000 k ft.
TrackBlock ReadTrackBlock(const CPlaneObject& plane, int32_t block);
