// The stand-in moving maps: a route drawn on a map picture lies where the
// map shows the aircraft symbol when the aircraft flies there.

#include "tools/writers/console_art.h"

#include <gtest/gtest.h>

#include "cockpit/map/map_projection.h"

namespace {

// The palette's colour of a picture pixel.
writers::BmpColor ColourAt(writers::Bmp8Image& picture, int x, int y) {
  return picture.palette[picture.At(x, y)];
}

bool Same(const writers::BmpColor& a, const writers::BmpColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// A route from a start to two nav points, on the world map and on an area
// map: each nav point's marker covers the middle of the symbol that the map
// draws for an aircraft at that point (the symbol is 19 by 18 pixels, its
// top left corner at the projected place), and a map without the route
// shows no marker there.
TEST(MovingMapArt, ANavPointsMarkerLiesUnderTheAircraftSymbolThere) {
  const struct {
    int kind;
    writers::MapRoute route;
  } maps[] = {
      {0, {{6202, -36085}, {201731, -36085}, {16762, -78325}}},
      {2, {{834304 - 100000, 1256157 + 50000}, {834304 - 150000, 1256157 + 60000}, {834304 - 60000, 1256157 + 20000}}},
  };
  for (const auto& map : maps) {
    writers::Bmp8Image plain = writers::MakeMovingMap(map.kind, 0, "MAP", {});
    writers::Bmp8Image routed = writers::MakeMovingMap(map.kind, 0, "MAP", map.route);
    for (size_t i = 1; i < map.route.size(); ++i) {
      const MapPoint symbol = ProjectOnMap(map.kind, float(map.route[i].first), float(map.route[i].second));
      const int x = symbol.x + 9 - kMapPictureToOverlayX, y = symbol.y + 9;
      SCOPED_TRACE("kind " + std::to_string(map.kind) + ", nav point " + std::to_string(i - 1));
      EXPECT_FALSE(Same(ColourAt(routed, x, y), ColourAt(plain, x, y)));
      EXPECT_EQ(ColourAt(routed, x, y).red, 255) << "the marker's yellow";
      EXPECT_EQ(ColourAt(routed, x, y).blue, 40) << "the marker's yellow";
    }
  }
}

}  // namespace
