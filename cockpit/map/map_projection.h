#pragma once
// Where the moving map draws its aircraft symbol: the symbol picture for a
// heading, and the symbol's top-left corner on the overlay surface for a
// position, by the map's projection:
//   world map (kind 0): 7,313 ft a pixel, north 0 east 0 at (231, 169);
//   airfield map (1): 180 ft a pixel, east 1,303,237 north 774,691 at
//     (268, 182);
//   area map (2): 988 ft a pixel, east 1,256,157 north 834,304 at (251, 54);
// then kept inside the map window, x 91-360 and y 2-381. A map picture's
// pixel (px, py) shows at (px + 53, py) of the overlay surface.

#include <cstdint>

inline constexpr int32_t kMapSymbols = 16;
inline constexpr int32_t kMapPictureToOverlayX = 53;

// Picture 4 points north; the pictures turn clockwise 22.5 degrees each,
// picture 0 pointing west. Degrees are rounded to the nearest whole degree.
int32_t MapSymbolOfHeading(float headingDegrees);

struct MapPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// North and east in feet; other kinds project as the world map.
MapPoint ProjectOnMap(int32_t kind, float north, float east);

// The world position (north, east, feet) that the projection puts at the
// overlay point, for the writers of the map pictures.
struct MapGround {
  double north = 0;
  double east = 0;
};
MapGround GroundAtMapPoint(int32_t kind, double x, double y);
