#pragma once
// The nose arts a US Air Force pilot can have painted on his aircraft: ids
// 1 to 18 (0 in the record means none), each with its name. The flight
// lines show them small on the aircraft and zoomed from "Nose Art.bmp"; the
// albums show them on their two sheets of nine.

#include <cstdint>

#include "career/grid_layout.h"
#include "core/pilots/af_player_data.h"

// The zoomed pictures in "Nose Art.bmp": nose art n is the n-th of 18
// stacked downwards.
inline constexpr const char* kNoseArtSurface = "Nose Art.bmp";
inline constexpr int32_t kNoseArtZoomWidth = 200;
inline constexpr int32_t kNoseArtZoomHeight = 120;

// The name of nose art `id` (1..18); "" for any other id.
const char* NoseArtName(int32_t id);

// A grid whose frame k shows nose art k + 1 in a cell of width x height,
// packed into the page art; its index.
int32_t AddNoseArtGrid(GridPageLayout& layout, int32_t width, int32_t height);
// The grid of the zoomed nose arts, the whole of associated surface
// `surface` (which the layout names "Nose Art.bmp"); its index.
int32_t AddNoseArtZoomGrid(GridPageLayout& layout, int32_t surface);
