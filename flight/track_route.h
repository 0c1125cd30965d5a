#pragma once
// The route that the test-track model flies: each block's speed and offset
// come from the plane's route, which its AI pilot keeps where the flight
// models cannot see it. The program hands the test-track model a reader of
// that route; without one every block reads the default route below.

#include <cstdint>

class CPlaneObject;

struct TrackBlock {
  float speedMph = 0;
  float offset = 0;  // ft: the x coordinate of the block's route point
};

using TrackRouteReader = TrackBlock (*)(const CPlaneObject& plane, int32_t block);

// Sets the reader; null brings back the default route.
void SetTrackRouteReader(TrackRouteReader reader);

// Block k of the default route: 300 mph with the offset 1000 k ft, the AI
// pilot's unset route point k.
TrackBlock DefaultTrackBlock(int32_t block);

// Block k (0..3) of the plane's route. The default route flies every block
// at 300 mph with the offset 1000 k ft, the AI pilot's unset route point k.
TrackBlock ReadTrackBlock(const CPlaneObject& plane, int32_t block);
