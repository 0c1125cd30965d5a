// The stand-in moving maps: a route drawn on a map picture lies where the
// map shows the aircraft symbol when the aircraft flies there, and custom
// combat's maps mark the field where their side's landing ends the flight.

#include "tools/writers/console_art.h"

#include <gtest/gtest.h>

#include "cockpit/map/map_projection.h"
#include "sim/plane/plane_tables.h"
#include "tools/writers/menu_art_set.h"
#include "tools/writers/stand_in_missions.h"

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

// Each custom-combat map of the data set (both sides, every time of day)
// marks its side's home field under the aircraft symbol's middle when the
// aircraft is over the runway, red ringed in white, where a map without
// the mark shows the airfield's dark red; that field is a landing zone of
// the side in the custom-combat mission.
TEST(MovingMapArt, CustomCombatMapsMarkTheirSidesFieldToLandAt) {
  const CMissionFile mission = writers::CustomCombatMission();
  writers::Bmp8Image plain = writers::MakeMovingMap(0, 0, "MAP", {});
  int checked = 0;
  for (const writers::ArchiveSource& source : writers::ConsoleArtSources()) {
    if (source.name.rfind("MapCC", 0) != 0) continue;
    const int side = source.name.rfind("MapCCRUS", 0) == 0 ? 1 : 0;
    SCOPED_TRACE(source.name);
    const auto [north, east] = writers::HomeFieldOfSide(side);
    int zone = 0;
    while (zone < kNumOwnZones && (kLandingZones[zone].centre.x != float(north) || kLandingZones[zone].centre.y != float(east))) {
      ++zone;
    }
    ASSERT_LT(zone, kNumOwnZones) << "the home field is a landing zone's runway";
    EXPECT_EQ(mission.GroundObjects[zone].Side, side);
    EXPECT_EQ(mission.GroundObjects[zone].ObjIndex, 81) << "a landing zone of the side";

    std::optional<writers::Bmp8Image> map = writers::DecodeBmp8(source.make());
    ASSERT_TRUE(map);
    const MapPoint symbol = ProjectOnMap(0, float(north), float(east));
    const int x = symbol.x + 9 - kMapPictureToOverlayX, y = symbol.y + 9;
    EXPECT_TRUE(Same(ColourAt(*map, x, y), {170, 0, 0})) << "the mark's red middle";
    const writers::BmpColor white{255, 255, 255};
    EXPECT_TRUE(Same(ColourAt(*map, x - 3, y), white) || Same(ColourAt(*map, x + 3, y), white)) << "the mark's white";
    EXPECT_TRUE(Same(ColourAt(plain, x, y), {100, 0, 0})) << "the plain map's airfield lies there too";
    ++checked;
  }
  EXPECT_EQ(checked, 6) << "two sides, three times of day";
}

}  // namespace
