#pragma once
// The squares the land is cut into, each side half the one before. A land
// cell (one terrain model) is a square of 211,200 ft about its origin, cut
// into 4 x 4 grid blocks of 52,800 ft (10 miles); a grid block into 2 x 2
// land blocks of 26,400 ft (5 miles): the cells of the terrain map, the
// blocks the land pager lays and the land instances build. A land instance
// draws its block whole, in halves of 13,200 ft or in quarters of 6,600 ft.
// The terrain's heights are sampled every 3,300 ft. The terrain model, the
// terrain map, the land pager and the data set's land cell writer all cut
// the land by these.

#include <cstdint>

inline constexpr int32_t kLandCellHalfSpanFeet = 105600;
inline constexpr int32_t kGridBlockFeet = 52800;
inline constexpr int32_t kLandBlockFeet = kGridBlockFeet / 2;
inline constexpr int32_t kHalfLandBlockFeet = kLandBlockFeet / 2;
inline constexpr int32_t kQuarterLandBlockFeet = kLandBlockFeet / 4;
inline constexpr int32_t kTerrainSampleFeet = 3300;
// A land cell's side in terrain squares (a sample at each corner).
inline constexpr int32_t kTerrainSideSquares = 2 * kLandCellHalfSpanFeet / kTerrainSampleFeet;

static_assert(2 * kLandCellHalfSpanFeet == 4 * kGridBlockFeet, "a land cell holds 4 x 4 grid blocks");
static_assert(kQuarterLandBlockFeet == 2 * kTerrainSampleFeet, "a quarter block spans two terrain samples");
static_assert(kTerrainSideSquares * kTerrainSampleFeet == 2 * kLandCellHalfSpanFeet, "whole terrain squares");
