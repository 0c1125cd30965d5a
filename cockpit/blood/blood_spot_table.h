#pragma once
// The blood spots of the flight, one table for the whole program: every
// blood-spot layer adds to it and draws from it, so the kneeboard and both
// radio panels show the same spots at the same places. Emptied whole when a
// layer is destroyed, so each flight starts clean.

#include <array>
#include <cstdint>

inline constexpr int32_t kMaxBloodSpots = 45;
inline constexpr int32_t kBloodRegions = 13;

// Where a spot's top-left corner may fall (overlay pixels, right and bottom
// exclusive) and how many spots the region may hold.
struct BloodRegion {
  int32_t left, top, right, bottom;
  int32_t cap;
};
inline constexpr std::array<BloodRegion, kBloodRegions> kBloodRegionTable = {{
    {1, 1, 20, 149, 6},
    {116, 1, 238, 22, 5},
    {457, 14, 530, 18, 2},
    {532, 14, 607, 18, 1},
    {474, 264, 526, 299, 2},
    {474, 300, 526, 335, 1},
    {57, 338, 195, 349, 5},
    {71, 122, 159, 210, 8},
    {159, 122, 248, 210, 9},
    {71, 210, 159, 299, 9},
    {159, 210, 248, 299, 8},
    {1, 180, 10, 243, 3},
    {549, 160, 572, 165, 2},
}};

// Spot sizes: 1 small, 2 medium, 3 large.
struct BloodSpotEntry {
  int32_t x = 0;
  int32_t y = 0;
  int32_t size = 0;
};

struct BloodSpotTable {
  int32_t nSpots = 0;
  std::array<BloodSpotEntry, kMaxBloodSpots> Spots{};
  std::array<int32_t, kBloodRegions> RegionCount{};
  int32_t bWounded = 0;     // latched at the first pass that sees the pilot wounded
  float fLastSpotTime = 0;  // frame time of the last spot added
};

extern BloodSpotTable BloodSpots;
