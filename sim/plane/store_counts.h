#pragma once
// The store counts that a plane's model parts, mass and drag may use: the
// mission's counts, none below 0 and none past the points of their kind
// (10 rails, 10 bomb points, 4 napalm points, 2 drop tanks).

#include <cstdint>

class CPlaneObject;

struct StoreCounts {
  int32_t rockets, bombs, napalm, tanks;
};

StoreCounts CheckedStoreCounts(const CPlaneObject& plane);
