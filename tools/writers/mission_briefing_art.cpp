/*
 * Turns a career mission's file into its briefing: a map, a page of text and a recon photo. Each
 * picture loads the mission and has ReadFacts boil it down to MissionFacts; the map and the photo
 * then derive a View from those facts, which converts between feet in the world and pixels. The
 * ground under a View is worked out pixel by pixel and kept in stores shared by the threads, while
 * routes, aircraft and captions are drawn afresh over a copy. MakeReliefAhead can fill those
 * stores beforehand; it builds its views with the same functions as the pictures, so the later
 * lookups find them. Positions are (north, east) pairs throughout, whereas pixels are (x, y), so
 * the order swaps at each drawing call.
 */
#include "tools/writers/mission_briefing_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/aircraft_type_table.h"
#include "core/pilots/career_aircraft.h"
#include "core/service_id.h"
#include "core/units.h"
#include "tools/writers/film_greys.h"
#include "tools/writers/made_once.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/stand_in_korea.h"
#include "tools/writers/stand_in_missions.h"

namespace writers {
namespace {

constexpr int32_t kLandObjective = 15;
constexpr int32_t kShootDownObjective = 16;
constexpr int32_t kFirstZoneTarget = 20;
constexpr int32_t kEnemyFirstSlot = 4;
constexpr int32_t kOrbitAction = 0;  // waypoint action: circle its point

// Palette of the briefing pictures: the menu colours, then a 6 x 6 x 6 cube
// for the land and the photos.
constexpr int kCubeFirst = 32;
constexpr int kCubeSteps = 6;

std::vector<BmpColor> BriefingPalette() {
  std::vector<BmpColor> palette = MenuPalette();
  for (int r = 0; r < kCubeSteps; ++r) {
    for (int g = 0; g < kCubeSteps; ++g) {
      for (int b = 0; b < kCubeSteps; ++b) {
        // Red counts slowest and blue fastest: r = 5, g = 0, b = 2 lands on 32 + 30 * 6 + 2 = 214
        // with the colour (255, 0, 102). CubeIndex must keep the same order.
        palette[size_t(kCubeFirst + (r * kCubeSteps + g) * kCubeSteps + b)] = {uint8_t(r * 51), uint8_t(g * 51),
                                                                               uint8_t(b * 51)};
      }
    }
  }
  return palette;
}

// The recon photos: the menu colours, then 216 greys from black to white.
std::vector<BmpColor> PhotoPalette() {
  std::vector<BmpColor> palette = MenuPalette();
  for (int i = 0; i < kPhotoGreys; ++i) {
    // Dividing by one less than the count makes the first entry 0 and the last exactly 255.
    const auto grey = uint8_t(i * 255 / (kPhotoGreys - 1));
    palette[size_t(kCubeFirst + i)] = {grey, grey, grey};
  }
  return palette;
}

uint8_t CubeIndex(const BmpColor& c) {
  // Rounds to the nearest multiple of 51: 76 gives step 1, 77 gives step 2 and 255 gives 5, so the
  // index stays inside the cube.
  auto step = [](uint8_t v) { return (v + 25) / 51; };
  return uint8_t(kCubeFirst + (step(c.red) * kCubeSteps + step(c.green)) * kCubeSteps + step(c.blue));
}

Bmp8Image BriefingPicture(int width, int height) {
  Bmp8Image image = BlankMenuPicture(width, height, kMenuBlack);
  // The blank picture is filled with an index, so the palette can be swapped afterwards; the menu
  // colours below index 32 stay the same.
  image.palette = BriefingPalette();
  return image;
}

const char* TypeName(AircraftTypeCode typeCode) {
  // A type may have no long name, and the callers print the result with %s, which must not be
  // given null.
  const char* name = AircraftTypeEntry(typeCode).LongName;
  return name ? name : "aircraft";
}

const char* TourName(const CareerMissionId& id) {
  return TypeName(CareerTour(id.Service, id.Tour).Type);
}

CMissionFile LoadMission(const CareerMissionId& id) {
  // The mission is looked up by the aircraft flown on the tour, not by the tour itself.
  return CareerMission(id.Service, CareerAircraftOfTour(id.Service, id.Tour), id.Mission);
}

// What a briefing says of a mission, read from its file.
struct MissionFacts {
  double homeNorth = 0, homeEast = 0;
  // -1 when the mission has no landing objective; the home position then stays at 0, 0.
  int32_t homeZone = -1;
  // ReadFacts puts the player's start first, so the route is never empty after it, and [1], where
  // present, is the first route point, called the patrol point in the text.
  std::vector<std::pair<double, double>> route;  // north, east
  std::vector<std::pair<double, double>> enemies;
  AircraftTypeCode enemyType = kNoTypeCode;
  AircraftTypeCode playerType = kF86TypeCode;
  int32_t flightSize = 0;
  double cruiseFeet = 0;
  int32_t kills = 0;
  // Where the enemy flight is met: the point its leader circles, which the
  // player reaches on his way out, and where its leader jumps when the
  // player jumps to his patrol point (Z).
  std::optional<std::pair<double, double>> enemyWaits, enemyAfterJump;
};

MissionFacts ReadFacts(const CMissionFile& mission) {
  MissionFacts facts;
  const BriefedObjective objective = BriefedObjectiveOf(mission);
  facts.homeZone = objective.HomeZone;
  facts.kills = objective.Kills;
  const auto& fields = KoreaAirfields();
  // The zone number comes from the file, so it is checked before it indexes the airfields.
  if (facts.homeZone >= 0 && facts.homeZone < int32_t(fields.size())) {
    facts.homeNorth = fields[size_t(facts.homeZone)].north;
    facts.homeEast = fields[size_t(facts.homeZone)].east;
  }
  // Slot 0 is taken as the player, and his side decides who counts as friend or enemy below.
  const MsnSlot& player = mission.Slots[0];
  facts.playerType = player.TypeCode;
  facts.route.push_back({player.X, player.Y});
  for (int32_t p = 0; p < player.Route.NumPoints; ++p) {
    facts.route.push_back({player.Route.Points[p].X, player.Route.Points[p].Y});
    // Z is negative above the ground, hence the sign; the highest route point gives the height in
    // the briefing. The start's own height is not counted.
    facts.cruiseFeet = std::max(facts.cruiseFeet, -player.Route.Points[p].Z);
  }
  for (int32_t s = 0; s < kNumMissionSlots; ++s) {
    const MsnSlot& slot = mission.Slots[s];
    // A controller of -1 marks a slot that is not in use.
    if (slot.Controller == -1) continue;
    if (slot.Side == player.Side) {
      // Counts the player too, as the loop starts at his slot.
      ++facts.flightSize;
    } else if (s >= kEnemyFirstSlot) {
      facts.enemies.push_back({slot.X, slot.Y});
      // The last enemy slot sets the type for the whole flight, so a mixed flight is briefed under
      // one name.
      facts.enemyType = slot.TypeCode;
    }
  }
  const MsnSlot& leader = mission.Slots[kEnemyFirstSlot];
  // The waiting and jump points are read from the first enemy slot alone; if it is unused or
  // friendly, both stay empty and TargetLines falls back to the flight's average position.
  if (leader.Controller != -1 && leader.Side != player.Side) {
    const MsnWaypoint& first = leader.Waypoint[0];
    if (first.Action == kOrbitAction) facts.enemyWaits = std::pair{double(first.X), double(first.Y)};
    const MsnNavPoint& jump = leader.NavPoint[0];
    // A jump point at exactly 0, 0 counts as not set.
    if (jump.X != 0 || jump.Y != 0) facts.enemyAfterJump = std::pair{double(jump.X), double(jump.Y)};
  }
  return facts;
}

std::pair<double, double> TargetArea(const MissionFacts& facts) {
  // With no enemy the area is the patrol point, or the start if the route has no points; this also
  // keeps the division below from dividing by zero.
  if (facts.enemies.empty()) return facts.route.size() > 1 ? facts.route[1] : facts.route[0];
  double n = 0, e = 0;
  for (const auto& [north, east] : facts.enemies) {
    n += north;
    e += east;
  }
  // The plain average of the starting positions: enemies at (1000, 0) and (3000, 400) give (2000,
  // 200).
  return {n / double(facts.enemies.size()), e / double(facts.enemies.size())};
}

// Miles and a compass point from the home field.
std::string FromHome(const MissionFacts& facts, double north, double east) {
  const double dn = (north - facts.homeNorth) / kFeetPerMile;
  const double de = (east - facts.homeEast) / kFeetPerMile;
  constexpr const char* kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  // atan2 with east first measures clockwise from north, from -180 to 180. Adding 360 keeps it
  // positive, and 22.5 centres each sector on its point: a bearing of -10 becomes 372.5, then
  // 12.5, which falls in sector 0, "N".
  const double bearing = std::fmod(std::atan2(de, dn) * 180.0 / M_PI + 360.0 + 22.5, 360.0);
  char text[48];
  std::snprintf(text, sizeof text, "%.0f mi %s of home", std::hypot(dn, de), kPoints[int(bearing / 45.0) % 8]);
  return text;
}

// A view of the world onto a picture: north up, the same scale both ways.
struct View {
  double centreNorth, centreEast, feetPerPixel;
  int width, height;
  // X and Y turn world positions into pixels, and East and North go back again. Rows count
  // downwards while north counts up, so Y and North subtract where X and East add.
  int X(double east) const { return int(std::lround(width / 2.0 + (east - centreEast) / feetPerPixel)); }
  int Y(double north) const { return int(std::lround(height / 2.0 - (north - centreNorth) / feetPerPixel)); }
  double North(int y) const { return centreNorth + (height / 2.0 - y) * feetPerPixel; }
  double East(int x) const { return centreEast + (x - width / 2.0) * feetPerPixel; }
  // The comparisons use all five values exactly, so pictures share kept ground only when their
  // size and their computed centre and scale are identical.
  auto Fields() const { return std::tie(centreNorth, centreEast, feetPerPixel, width, height); }
  bool operator<(const View& other) const { return Fields() < other.Fields(); }
  bool operator==(const View& other) const { return Fields() == other.Fields(); }
};

// A picture's worth of values for each view, made once and kept for every
// thread: the maps of a tour's missions share a handful of views, and so do
// the photos of its target areas.
template <class Value, class Make>
const std::vector<Value>& KeptForView(MadeOnce<View, std::vector<Value>>& kept, const View& view, Make make) {
  // The rows run from the top and each from left to right, the order of Bmp8Image's pixels, so the
  // callers can copy the values straight across by index. The work runs only for a view that is
  // not yet kept.
  return kept.Get(view, [&] {
    std::vector<Value> values;
    values.reserve(size_t(view.width) * size_t(view.height));
    for (int y = 0; y < view.height; ++y) {
      for (int x = 0; x < view.width; ++x) values.push_back(make(view.North(y), view.East(x)));
    }
    return values;
  });
}

View FitView(const std::vector<std::pair<double, double>>& points, int width, int height, double minFeet) {
  // Needs at least one point; MapView always passes the home field as well as the route.
  double n0 = points[0].first, n1 = n0, e0 = points[0].second, e1 = e0;
  for (const auto& [n, e] : points) {
    n0 = std::min(n0, n);
    n1 = std::max(n1, n);
    e0 = std::min(e0, e);
    e1 = std::max(e1, e);
  }
  // The 1.4 leaves a margin, so the points span at most 1 / 1.4, about 71%, of either side. The
  // largest of the three scales wins: points 100 miles apart north to south on a picture 400 tall
  // need 140 / 400 = 0.35 miles per pixel, unless the width or the minimum asks for more.
  const double span = std::max({(n1 - n0) * 1.4 / height, (e1 - e0) * 1.4 / width, minFeet / width});
  return {(n0 + n1) / 2, (e0 + e1) / 2, span, width, height};
}

// A map shows the route, the home field and the enemy, with at least 60
// miles across.
View MapView(const MissionFacts& facts, int width, int height) {
  std::vector<std::pair<double, double>> points = facts.route;
  points.push_back({facts.homeNorth, facts.homeEast});
  points.insert(points.end(), facts.enemies.begin(), facts.enemies.end());
  return FitView(points, width, height, 60 * kFeetPerMile);
}

// A photo shows four miles across the target area.
View PhotoView(const MissionFacts& facts, int width, int height) {
  const auto [north, east] = TargetArea(facts);
  // The scale comes from the width alone, so the height shows more or less than four miles unless
  // the picture is square.
  return {north, east, 4.0 * kFeetPerMile / width, width, height};
}

void Plot(Bmp8Image& image, int x, int y, int size, uint8_t index) {
  // An odd size sits evenly round the point: size 3 covers x - 1 to x + 1. An even one reaches a
  // pixel further left and up.
  FillRect(image, {x - size / 2, y - size / 2, x - size / 2 + size, y - size / 2 + size}, index);
}

void Line(Bmp8Image& image, int x0, int y0, int x1, int y1, int size, uint8_t index) {
  // One step per pixel along the longer direction leaves no gaps. The 1 avoids dividing by zero
  // when both ends fall on the same pixel.
  const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
  for (int i = 0; i <= steps; ++i) {
    Plot(image, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, size, index);
  }
}

// An aircraft seen from above: fuselage and wings.
void Aircraft(Bmp8Image& image, int x, int y, int size, uint8_t index) {
  // The nose points up whatever the heading. At size 6 the fuselage is 3 wide and 12 tall, the
  // wings span 13 pixels, and the tail is 2 rows of 7 at the bottom.
  FillRect(image, {x - 1, y - size, x + 2, y + size}, index);
  FillRect(image, {x - size, y - 1, x + size + 1, y + 2}, index);
  FillRect(image, {x - size / 2, y + size - 2, x + size / 2 + 1, y + size}, index);
}

// The relief of the maps' views, in palette indices, and the ground of the
// photos' views.
MadeOnce<View, std::vector<uint8_t>>& PaintedViews() {
  // A local static is made on first use, and the language guarantees that threads arriving
  // together make only one.
  static MadeOnce<View, std::vector<uint8_t>> painted;
  return painted;
}
MadeOnce<View, std::vector<FilmGreys>>& LitViews() {
  static MadeOnce<View, std::vector<FilmGreys>> lit;
  return lit;
}

const std::vector<uint8_t>& MapRelief(const View& view) {
  return KeptForView(PaintedViews(), view, [](double north, double east) {
    // What is kept are indices into the cube, so they read correctly only on a picture with
    // BriefingPalette.
    return CubeIndex(GroundColour(KoreaRelief(), north, east));
  });
}

void Caption(Bmp8Image& image, const std::string& text) {
  // The bar covers the bottom 22 rows, so it is drawn last, over anything that reaches down there.
  FillRect(image, {0, image.height - 22, image.width, image.height}, kMenuOutline);
  WriteCentred(image, 0, image.width, image.height - 19, 14, text.c_str(), kMenuWhite);
}

// The ground's greys in a photo's view, its hills lit from the north-west.
const std::vector<FilmGreys>& LitGround(const View& view) {
  return KeptForView(LitViews(), view, [&view](double north, double east) {
    const Relief& relief = KoreaRelief();
    const BmpColor c = GroundColour(relief, north, east);
    // The difference between the ground one pixel north and one pixel east, per foot of ground.
    // Level ground gives 0 and keeps its own brightness.
    const double slope = (relief.height(north + view.feetPerPixel, east) -
                          relief.height(north, east + view.feetPerPixel)) /
                         view.feetPerPixel;
    // The weights 3, 6 and 1 add up to 10, so white stays 255. A slope of 0.25 brightens the
    // ground by 0.8 * 0.25, a fifth.
    return FilmGreys::Of((c.red * 3 + c.green * 6 + c.blue) / 10.0 * (1.0 + 0.8 * slope));
  });
}

// Any service but the air force gets the third colour; the map gives enemies the opposite one of
// the two.
uint8_t ServiceColour(const CareerMissionId& id) { return id.Service == kAirForceService ? kMenuServiceColour[0] : kMenuServiceColour[2]; }

// A height as a person reads it: to the nearest hundred feet, with a
// thousands comma ("6,000 ft").
std::string RoundHeight(double feet) {
  // Rounding comes before the choice of format, so 950 becomes 10 hundreds and prints as "1,000
  // ft", not "1000 ft". 5,960 gives 60 and prints as "6,000 ft".
  const auto hundreds = static_cast<long>(std::lround(feet / 100.0));
  char text[32];
  if (hundreds >= 10) {
    std::snprintf(text, sizeof text, "%ld,%03ld ft", hundreds / 10, hundreds % 10 * 100);
  } else {
    std::snprintf(text, sizeof text, "%ld ft", hundreds * 100);
  }
  return text;
}

double MilesBetween(const std::pair<double, double>& a, const std::pair<double, double>& b) {
  return std::hypot(a.first - b.first, a.second - b.second) / kFeetPerMile;
}

// Where the briefing says the enemy flight is met: where it waits on the
// way out, and, when the jump to the patrol point brings it along, how far
// beyond that point it comes.
std::vector<std::string> TargetLines(const MissionFacts& facts, const std::pair<double, double>& patrol) {
  const auto [tn, te] = TargetArea(facts);
  // The cases go from least to most known: no enemy, an enemy with only its starting positions,
  // then one whose leader circles a point, with or without a jump.
  if (facts.enemies.empty()) return {"Targets: none - a patrol " + FromHome(facts, tn, te)};
  if (!facts.enemyWaits) return {"Targets: the enemy flight " + FromHome(facts, tn, te)};
  std::vector<std::string> lines = {"Targets: the enemy flight, met on the way out " +
                                    FromHome(facts, facts.enemyWaits->first, facts.enemyWaits->second)};
  if (facts.enemyAfterJump) {
    char line[96];
    std::snprintf(line, sizeof line, "  (after Z to the patrol point: %.0f mi beyond it)",
                  MilesBetween(*facts.enemyAfterJump, patrol));
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

BriefedObjective BriefedObjectiveOf(const CMissionFile& mission) {
  BriefedObjective objective;
  const MsnObjectives& o = mission.Objectives;
  for (int32_t i = 0; i < kNumObjectives; ++i) {
    // Landing targets count from 20, so target 23 is home zone 3. If a kind appears twice, the
    // last one wins.
    if (o.ObjKind[i] == kLandObjective) objective.HomeZone = o.ObjTarget[i] - kFirstZoneTarget;
    if (o.ObjKind[i] == kShootDownObjective) objective.Kills = o.ObjTarget[i];
  }
  return objective;
}

Bmp8Image MissionMapPicture(const CareerMissionId& id, int width, int height) {
  const CMissionFile mission = LoadMission(id);
  const MissionFacts facts = ReadFacts(mission);
  const View view = MapView(facts, width, height);
  Bmp8Image image = BriefingPicture(width, height);
  // Copies the kept relief over the whole picture, so it must come before anything is drawn; the
  // copy leaves the shared one untouched.
  image.pixels = MapRelief(view);
  // A grid of ten-mile squares.
  const double grid = 10 * kFeetPerMile;
  // Starts at the ten-mile line at or west of the left edge, so the grid is fixed to the world and
  // not to the picture; FillRect drops a line that falls outside.
  for (double e = std::floor(view.East(0) / grid) * grid; e < view.East(width); e += grid) {
    FillRect(image, {view.X(e), 0, view.X(e) + 1, height}, kMenuDivider);
  }
  for (double n = std::floor(view.North(height) / grid) * grid; n < view.North(0); n += grid) {
    FillRect(image, {0, view.Y(n), width, view.Y(n) + 1}, kMenuDivider);
  }
  // Starts at 1 because each leg runs from the point before it; a route holding only the start
  // draws none.
  for (size_t i = 1; i < facts.route.size(); ++i) {
    Line(image, view.X(facts.route[i - 1].second), view.Y(facts.route[i - 1].first), view.X(facts.route[i].second),
         view.Y(facts.route[i].first), 3, kMenuTitle);
  }
  const int hx = view.X(facts.homeEast), hy = view.Y(facts.homeNorth);
  // Drawn after the route, so the home mark covers the line ends that meet there.
  Plot(image, hx, hy, 14, ServiceColour(id));
  WriteCentred(image, hx - 60, hx + 60, hy + 9, 14, "HOME", kMenuWhite);
  for (const auto& [n, e] : facts.enemies) Aircraft(image, view.X(e), view.Y(n), 6, kMenuServiceColour[id.Service == kAirForceService ? 2 : 0]);
  if (!facts.enemies.empty()) {
    // One label at the average position serves the whole flight, instead of one per aircraft.
    const auto [tn, te] = TargetArea(facts);
    WriteCentred(image, view.X(te) - 80, view.X(te) + 80, view.Y(tn) + 10, 14, "ENEMY", kMenuWhite);
  }
  char title[96];
  std::snprintf(title, sizeof title, "%s tour - mission %d - grid 10 mi", TourName(id), id.Mission);
  Caption(image, title);
  return image;
}

std::vector<std::string> MissionBriefingLines(const CMissionFile& mission) {
  const MissionFacts facts = ReadFacts(mission);
  std::vector<std::string> lines;
  std::string objective = "Objective: land at the home field (landing zone " + std::to_string(facts.homeZone) + ")";
  // A kill count replaces the landing text, which is then folded into the same line.
  if (facts.kills > 0) objective = "Objective: shoot down " + std::to_string(facts.kills) + " enemy, then land at home";
  lines.push_back(objective);
  // Falls back to the start when the route has no points, as TargetArea does.
  const auto& turn = facts.route.size() > 1 ? facts.route[1] : facts.route[0];
  for (std::string& line : TargetLines(facts, turn)) lines.push_back(std::move(line));
  // The height is the highest point of the route, which need not be the patrol point's own.
  lines.push_back("Route: out to the patrol point " + FromHome(facts, turn.first, turn.second) + " at " +
                  RoundHeight(facts.cruiseFeet) + ", back to the field");
  char line[160];
  if (facts.enemies.empty()) {
    lines.push_back("Expected enemy: none reported");
  } else {
    std::snprintf(line, sizeof line, "Expected enemy: %zu x %s", facts.enemies.size(), TypeName(facts.enemyType));
    lines.push_back(line);
  }
  std::snprintf(line, sizeof line, "Flight: %d x %s, you lead", facts.flightSize, TypeName(facts.playerType));
  lines.push_back(line);
  return lines;
}

Bmp8Image MissionTextPicture(const CareerMissionId& id, int width, int height) {
  const CMissionFile mission = LoadMission(id);
  Bmp8Image image = BriefingPicture(width, height);
  FillRect(image, {0, 0, width, height}, kMenuPaper);
  OutlineRect(image, {0, 0, width, height}, kMenuDivider);
  char line[160];
  std::snprintf(line, sizeof line, "MISSION %d - %s TOUR", id.Mission, TourName(id));
  WriteCentred(image, 0, width, 10, 22, line, kMenuOutline);
  FillRect(image, {20, 40, width - 20, 42}, ServiceColour(id));
  int y = 56;
  // The text takes five or six lines, depending on whether TargetLines adds the jump. At 30 pixels
  // each, the sixth starts at y = 206.
  for (const std::string& text : MissionBriefingLines(mission)) {
    WriteLeft(image, 24, width - 16, y, 17, text.c_str(), kMenuOutline);
    y += 30;
  }
  return image;
}

Bmp8Image ReconPhotoPicture(const CareerMissionId& id, int width, int height) {
  const CMissionFile mission = LoadMission(id);
  const MissionFacts facts = ReadFacts(mission);
  const auto [tn, te] = TargetArea(facts);
  const View view = PhotoView(facts, width, height);
  Bmp8Image image = BlankMenuPicture(width, height, kMenuBlack);
  // Goes on before the pixels are set: below, an index of 32 plus a grey means a shade of grey,
  // not a cube colour.
  image.palette = PhotoPalette();
  const std::vector<FilmGreys>& lit = LitGround(view);
  // The seed depends only on the mission's identity, so the same mission gives the same grain each
  // time it is drawn.
  uint32_t grain = uint32_t(ServiceNumber(id.Service) * 7919 + TourNumber(id.Tour) * 104729 + id.Mission * 1299709);
  for (size_t i = 0; i < lit.size(); ++i) {
    // A little film grain over the lit ground.
    grain = grain * 1664525u + 1013904223u;
    // The top three bits choose a grain value from 0 to 7; in this kind of generator the high bits
    // vary far better than the low ones. The grain is added here, so the kept ground can serve
    // photos of other missions.
    image.pixels[i] = uint8_t(kCubeFirst + lit[i].At(int(grain >> 29)));
  }
  // Drawn after the ground loop, which writes every pixel.
  for (const auto& [n, e] : facts.enemies) Aircraft(image, view.X(e), view.Y(n), 7, kMenuWhite);
  char caption[96];
  std::snprintf(caption, sizeof caption, "RECON - %s mission %d - target area %s", TourName(id), id.Mission,
                FromHome(facts, tn, te).c_str());
  Caption(image, caption);
  return image;
}

void MakeReliefAhead(std::span<const ReliefPicture> pictures, int part, int parts) {
  std::vector<std::pair<ReliefPicture::Kind, View>> views;
  for (const ReliefPicture& picture : pictures) {
    const MissionFacts facts = ReadFacts(LoadMission(picture.id));
    // The kind is part of the pair because the two stores are separate: a map and a photo with
    // equal views would still need both.
    const std::pair view{picture.kind, picture.kind == ReliefPicture::kMap ? MapView(facts, picture.width, picture.height)
                                                                            : PhotoView(facts, picture.width, picture.height)};
    // Views keep the order of their first appearance, so calls that share the work must be given
    // the same pictures in the same order, or their parts will not fit together.
    if (std::find(views.begin(), views.end(), view) == views.end()) views.push_back(view);
  }
  // Deals the views out in turn: with 7 views and 3 parts, part 0 makes 0, 3 and 6, part 1 makes 1
  // and 4, and part 2 makes 2 and 5. `parts` must be at least 1, or the loop would not advance.
  for (size_t i = size_t(part); i < views.size(); i += size_t(parts)) {
    const auto& [kind, view] = views[i];
    if (kind == ReliefPicture::kMap) {
      // The result is dropped on purpose; the call is made to leave the view in the store.
      MapRelief(view);
    } else {
      LitGround(view);
    }
  }
}

size_t KeptReliefViews() { return PaintedViews().Size() + LitViews().Size(); }

}  // namespace writers
